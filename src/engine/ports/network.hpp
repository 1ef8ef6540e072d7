#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
  /// The verdict of the request's check on the body, when it carried one and the answer is
  /// complete; false also where the body was too large for its transfer, or its headers were
  /// refused, and the transfer then stopped. A refusal on the headers keeps the status and the
  /// content type.
  std::optional<bool> body_passed;
  std::string body_fault;  ///< Why the check refused the body, when it did.

  static HttpResponse failure(std::string why) {
    HttpResponse response;
    response.error = std::move(why);
    return response;
  }

  /// A complete answer with the status 200 or 304.
  bool accepted() const { return !is_error && (status == 200 || status == 304); }
};

/// HTTP GET that never blocks. An address is sent as it stands, unescaped; one that is not http or
/// https, or that would break the request line, fails. Redirects are followed, 8 at most and only
/// to such addresses, and their bodies are never read.
class Network {
 public:
  using RequestId = std::uint64_t;
  /// Judges a body off the game's thread, so that a costly check holds up no frame: why it is
  /// refused, or none. It may be run after its request was cancelled, so it must use only what it
  /// holds.
  using BodyCheck = std::function<std::optional<std::string>(std::string_view body)>;
  /// Judges an answer by its status and content type alone, before any of its body is read: why it
  /// is refused, or none. It runs on the network's thread, under the same terms as a `BodyCheck`.
  using HeaderCheck =
      std::function<std::optional<std::string>(int status, std::string_view content_type)>;

  /// What a request asks of its answer's body.
  struct BodyRules {
    /// The transfer stops as soon as the body passes this many bytes, and the answer fails as too
    /// large. None leaves the network's own limit.
    std::optional<std::size_t> most_bytes;
    BodyCheck check;
    /// Refuses the final answer, not a redirect, on its headers.
    HeaderCheck headers;
  };

  struct Answer {
    RequestId id;
    HttpResponse response;
  };

  virtual ~Network() = default;

  /// Every request that is not cancelled gets one answer from a later `poll`, failures too.
  virtual RequestId get(const std::string& url, BodyRules body = {}) = 0;
  virtual void cancel(RequestId id) = 0;

  /// Called once a frame. The answers come in the order of their requests.
  virtual std::vector<Answer> poll() = 0;
};

}  // namespace nidrello
