#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nidrello {

struct HttpResponse {
  /// No complete answer came: refused, cut off, too slow, too large or not to be trusted.
  bool is_error = true;
  int status = 0;
  std::string content_type;
  std::string body;
  std::string error;  ///< What went wrong, in the transfer's own words, when `is_error`.

  static HttpResponse failure(std::string why) {
    HttpResponse response;
    response.error = std::move(why);
    return response;
  }

  /// A complete answer with the status 200 or 304.
  bool accepted() const { return !is_error && (status == 200 || status == 304); }
};

/// HTTP GET that never blocks. An address is sent as it stands, unescaped; one that is not http or
/// https, or that would break the request line, fails.
class Network {
 public:
  using RequestId = std::uint64_t;

  struct Answer {
    RequestId id;
    HttpResponse response;
  };

  virtual ~Network() = default;

  /// Every request that is not cancelled gets one answer from a later `poll`, failures too.
  virtual RequestId get(const std::string& url) = 0;
  virtual void cancel(RequestId id) = 0;

  /// Called once a frame. The answers come in the order of their requests.
  virtual std::vector<Answer> poll() = 0;
};

}  // namespace nidrello
