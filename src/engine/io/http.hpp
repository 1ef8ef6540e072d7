#pragma once

#include <map>

#include "engine/basics/owner.hpp"
#include "engine/io/json_fwd.hpp"
#include "engine/ports/network.hpp"

namespace nidrello {

/// Event.
struct RequestStarted {
  std::string url;
};

/// Requests that end with their owner. The answer comes in a later frame, never inside the call.
class Http {
 public:
  using Listener = std::function<void(const HttpResponse&)>;
  using Check = std::function<bool(const HttpResponse&)>;

  Http(Engine& engine, Network& network) : engine_(engine), network_(network) {}

  /// `body` may limit the answer's bytes, and its check, when given, judges the body of a complete
  /// answer before the listener hears of it.
  Ticket get(const Owner& owner, const std::string& url, Listener listener = {},
             Network::BodyRules body = {});

  /// Saves the body as the document `name`, but only from a complete answer with the status 200
  /// that `acceptable` agrees to. A failure to save counts as an error.
  Ticket download(const Owner& owner, const std::string& url, std::string name, Listener listener,
                  Check acceptable = {});

  /// For the engine.
  void deliver();

 private:
  struct Request : Registration {
    Listener listener;
  };

  Engine& engine_;
  Network& network_;
  std::map<Network::RequestId, std::shared_ptr<Request>> requests_;
};

/// For a request of JSON: the transfer stops past its bytes, and its values are counted on the
/// network's thread, without building anything, so that an answer over either limit is refused
/// before it reaches the game.
Network::BodyRules json_rules(const JsonLimits& limits);

/// Why the request's rules refused the answer, on its headers, its length or its check, when they
/// did: a refused answer that is not an error still holds the bytes that were checked.
std::optional<std::string> refusal_of(const HttpResponse& answer);

/// A body as a log may show it: whole when short, else its first few KiB and its full length.
std::string body_for_log(std::string_view body);

/// Whether the address begins with "http://" or "https://".
bool is_web_address(std::string_view url);

}  // namespace nidrello
