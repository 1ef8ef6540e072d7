#pragma once

#include <array>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/network/http_network.hpp"

namespace nidrello {

/// One GET of one address, part of a multi handle for as long as it lives. A redirect ends it at
/// its headers, and the next address is asked for by a transfer of its own.
class Transfer {
 public:
  using Clock = std::chrono::steady_clock;

  /// What every hop of a request keeps to.
  struct Terms {
    Clock::time_point deadline;
    std::size_t max_body_bytes = 0;
    Network::HeaderCheck headers;
    int redirects_left = 8;
  };

  /// Whether the address is http or https, and cannot break the request line.
  static bool allows(const std::string& url);

  /// It stops as soon as the body passes `max_body_bytes`, or its length says that it will, and at
  /// the headers of a redirect or of an answer that `terms.headers` refuses.
  Transfer(CURLM* multi, const std::string& url, Terms terms);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_; }

  /// Where the answer leads, when it is a redirect; its body has not been read.
  const std::optional<std::string>& redirect() const { return redirect_; }
  /// The terms of the next hop, which has one redirect fewer left.
  Terms next_terms() const;

  HttpResponse finish(CURLcode result);

 private:
  /// Why the body is refused as too large, when it is.
  std::optional<std::string> size_fault(CURLcode result) const;
  /// At the end of each block of headers: false stops the transfer before its body.
  bool headers_end();
  /// Where a redirect leads, as a whole address; none when it names nowhere.
  std::optional<std::string> location() const;
  static std::size_t receive(char* data, std::size_t, std::size_t count, void* self);
  static std::size_t receive_header(char* data, std::size_t, std::size_t count, void* self);

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  Terms terms_;
  bool too_large_ = false;
  std::optional<std::string> redirect_;
  std::optional<std::string> header_fault_;
  std::string body_;
  std::array<char, CURL_ERROR_SIZE> error_{};
};

}  // namespace nidrello
