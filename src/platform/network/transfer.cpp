#include "platform/network/transfer.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace nidrello {

bool Transfer::allows(const std::string& url) {
  const auto has_scheme = [&](std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
  };
  return (has_scheme("http://") || has_scheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

Transfer::Transfer(CURLM* multi, const std::string& url, std::chrono::milliseconds timeout,
                   std::size_t max_body_bytes)
    : multi_{multi}, max_body_bytes_{max_body_bytes} {
  curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle_, CURLOPT_PROXY, "");  // Also overrules the environment's.
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // An answer whose length says that it is too large ends before its body.
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_body_bytes));
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // Ending never waits for a name lookup.
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_.data());
  curl_multi_add_handle(multi_, handle_);
}

Transfer::~Transfer() {
  curl_multi_remove_handle(multi_, handle_);
  curl_easy_cleanup(handle_);
}

HttpResponse Transfer::finish(CURLcode result) {
  if (std::optional<std::string> why = size_fault(result)) {
    HttpResponse response = HttpResponse::failure(*why);
    response.body_passed = false;
    response.body_fault = *std::move(why);
    return response;
  }
  if (result != CURLE_OK) {
    const std::string detail = error_.data();
    return HttpResponse::failure(detail.empty() ? curl_easy_strerror(result) : detail);
  }
  long status = 0;
  const char* content_type = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_TYPE, &content_type);
  return {.is_error = false,
          .status = static_cast<int>(status),
          .content_type = content_type ? content_type : "",
          .body = std::move(body_)};
}

std::optional<std::string> Transfer::size_fault(CURLcode result) const {
  if (!too_large_ && result != CURLE_FILESIZE_EXCEEDED) return std::nullopt;
  // Refused on its length alone, the answer has said how long it is.
  curl_header* header = nullptr;
  std::uint64_t length = 0;
  if (!too_large_ &&
      curl_easy_header(handle_, "Content-Length", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
    const std::string_view value = header->value;
    if (std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc{}) {
      return fmt::format("too large: {} bytes, at most {}", length, max_body_bytes_);
    }
  }
  return fmt::format("too large: more than {0} bytes, at most {0}", max_body_bytes_);
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  if (transfer.body_.size() + count > transfer.max_body_bytes_) {
    transfer.too_large_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body_.append(data, count);
  return count;
}

}  // namespace nidrello
