#pragma once

#include <array>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/network/http_network.hpp"

namespace nidrello {

/// One GET, part of a multi handle for as long as it lives.
class Transfer {
 public:
  /// Whether the address is http or https, and cannot break the request line.
  static bool allows(const std::string& url);

  /// It stops as soon as the body passes `max_body_bytes`, or its length says that it will.
  Transfer(CURLM* multi, const std::string& url, std::chrono::milliseconds timeout,
           std::size_t max_body_bytes);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_; }
  HttpResponse finish(CURLcode result);

 private:
  /// Why the body is refused as too large, when it is.
  std::optional<std::string> size_fault(CURLcode result) const;
  static std::size_t receive(char* data, std::size_t, std::size_t count, void* self);

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  std::size_t max_body_bytes_;
  bool too_large_ = false;
  std::string body_;
  std::array<char, CURL_ERROR_SIZE> error_{};
};

}  // namespace nidrello
