/*
 * Sets up one libcurl request, judges its answer as it arrives and turns the outcome into a
 * response. libcurl calls back for each header line and each piece of body; the end of a header
 * block decides between redirect, refusal and reading on. Stopping from a callback looks like a
 * write error to libcurl, so the reason is kept in a member, which the owner reads through
 * redirect or finish.
 */
#include "platform/network/transfer.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/core.h>

namespace nidrello {

// The scheme is compared without regard to case. Spaces, control characters and DEL are refused;
// as unsigned char, bytes above 0x7f do not turn negative and so pass.
bool Transfer::allows(const std::string& url) {
  const auto has_scheme = [&](std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
  };
  return (has_scheme("http://") || has_scheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

Transfer::Transfer(CURLM* multi, const std::string& url, Terms terms)
    : multi_{multi}, terms_{std::move(terms)} {
  using std::chrono::milliseconds;
  const auto left = std::chrono::duration_cast<milliseconds>(terms_.deadline - Clock::now());
  curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle_, CURLOPT_PROXY, "");  // Also overrules the environment's.
  // libcurl takes 0 as no timeout at all, so a deadline that has passed, say by 250 ms, becomes 1
  // ms.
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(left.count(), 1L)));
  // An answer whose length says that it is too large ends before its body.
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(terms_.max_body_bytes));
  // Keeps libcurl from using signals for timeouts, which does not work with several threads.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // Ending never waits for a name lookup.
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Transfer::receive_header);
  // libcurl keeps this pointer and the error buffer's, so a transfer must stay at its address. It
  // cannot be copied, and a std::map does not move its entries.
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_.data());
  curl_multi_add_handle(multi_, handle_);
}

Transfer::~Transfer() {
  // A handle has to leave the multi handle before it is cleaned up.
  curl_multi_remove_handle(multi_, handle_);
  curl_easy_cleanup(handle_);
}

Transfer::Terms Transfer::next_terms() const {
  Terms next = terms_;
  --next.redirects_left;
  return next;
}

// The body is moved out, so this is to be called once. Refusals by header or size are looked at
// before the result, because they too end with a libcurl error, whose text would hide the real
// reason.
HttpResponse Transfer::finish(CURLcode result) {
  long status = 0;
  const char* content_type = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_TYPE, &content_type);
  // A refusal also counts as a body that did not pass, unlike a plain transport error below.
  const auto refused = [&](std::string why) {
    HttpResponse response = HttpResponse::failure(why);
    response.body_passed = false;
    response.body_fault = std::move(why);
    return response;
  };
  if (header_fault_) {
    HttpResponse response = refused(*header_fault_);
    response.status = static_cast<int>(status);
    response.content_type = content_type ? content_type : "";
    return response;
  }
  if (std::optional<std::string> why = size_fault(result)) return refused(*std::move(why));
  if (result != CURLE_OK) {
    // libcurl does not fill the buffer for every error; the general text then serves.
    const std::string detail = error_.data();
    return HttpResponse::failure(detail.empty() ? curl_easy_strerror(result) : detail);
  }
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
      return fmt::format("too large: {} bytes, at most {}", length, terms_.max_body_bytes);
    }
  }
  // Stopped while reading, or with no readable length, the full size is unknown and only the limit
  // can be given.
  return fmt::format("too large: more than {0} bytes, at most {0}", terms_.max_body_bytes);
}

bool Transfer::headers_end() {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200) return true;  // Informational: the answer's own headers follow.
  if (status >= 300 && status < 400) {
    // A 3xx answer without a usable address, such as a 304, is treated as an ordinary answer.
    if ((redirect_ = location())) return false;
  }
  if (!terms_.headers) return true;
  const char* content_type = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_TYPE, &content_type);
  header_fault_ = terms_.headers(static_cast<int>(status), content_type ? content_type : "");
  return !header_fault_;
}

// The header's address, read against the one asked for, as it may be relative.
std::optional<std::string> Transfer::location() const {
  curl_header* header = nullptr;
  const char* asked = nullptr;
  if (curl_easy_header(handle_, "Location", 0, CURLH_HEADER, -1, &header) != CURLHE_OK ||
      curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &asked) != CURLE_OK || !asked) {
    return std::nullopt;
  }
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), &curl_url_cleanup};
  char* resolved = nullptr;
  // The second set resolves the header against the first address: from /a/b, a Location of c leads
  // to /a/c. Unsupported schemes are let through here so that the caller can refuse them by name
  // instead of seeing no redirect.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, asked, 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, header->value, CURLU_NON_SUPPORT_SCHEME) !=
          CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  std::string next = resolved;
  // The text belongs to libcurl, hence the copy before it is freed.
  curl_free(resolved);
  return next;
}

std::size_t Transfer::receive_header(char* data, std::size_t, std::size_t count, void* self) {
  const std::string_view line{data, count};
  // Headers come one whole line at a time, and an empty line ends a block.
  if (line != "\r\n" && line != "\n") return count;
  // Returning anything but count makes libcurl abort the transfer.
  return static_cast<Transfer*>(self)->headers_end() ? count : 0;
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // Tested before appending, so body_ never exceeds the limit. With a limit of 100 and 60 held, 40
  // more fit and 41 do not.
  if (transfer.body_.size() + count > transfer.terms_.max_body_bytes) {
    transfer.too_large_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body_.append(data, count);
  return count;
}

}  // namespace nidrello
