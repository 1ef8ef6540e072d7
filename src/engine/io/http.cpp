/*
 * Ties each network request to its owner's life and hands the answers out once per `deliver`.
 * `get` files a request under the id the network gave it, and `download` is a `get` whose listener
 * saves the body first. `deliver` cancels requests that are no longer active, then polls for
 * answers and runs their listeners under the event guard.
 */
#include "engine/io/http.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello {

Ticket Http::get(const Owner& owner, const std::string& url, Listener listener,
                 Network::BodyRules body) {
  engine_.dispatch(RequestStarted{url});
  auto request = std::make_shared<Request>(Request{{owner.life()}, std::move(listener)});
  requests_[network_.get(url, std::move(body))] = request;
  return Ticket{request};
}

Ticket Http::download(const Owner& owner, const std::string& url, std::string name,
                      Listener listener, Check acceptable) {
  return get(
      owner, url,
      [this, name = std::move(name), listener = std::move(listener),
       acceptable = std::move(acceptable)](HttpResponse response) {
        // `acceptable` is asked only about a 200 answer without error. In the other cases nothing
        // is saved, but the listener still gets the answer.
        if (!response.is_error && response.status == 200 && (!acceptable || acceptable(response))) {
          if (!engine_.documents().write(name, response.body)) {
            response = HttpResponse::failure("could not save " + name);
          }
        }
        if (listener) listener(response);
      });
}

void Http::deliver() {
  std::erase_if(requests_, [this](const auto& entry) {
    if (entry.second->active()) return false;
    network_.cancel(entry.first);
    return true;
  });

  for (const Network::Answer& answer : network_.poll()) {
    // The request leaves the map before its listener runs, so the listener may start new ones.
    // Activity is tested again because an earlier listener in this loop may have ended it.
    const auto entry = requests_.extract(answer.id);
    if (!entry || !entry.mapped()->active()) continue;
    Request& request = *entry.mapped();
    request.ended = true;
    if (request.listener) {
      engine_.events().guarded("request's answer", [&] { request.listener(answer.response); });
    }
  }
}

Network::BodyRules json_rules(const JsonLimits& limits) {
  return {.most_bytes = limits.most_bytes,
          .check = [limits](std::string_view body) { return json_refusal(body, limits); }};
}

std::optional<std::string> refusal_of(const HttpResponse& answer) {
  return answer.body_passed == false ? std::optional{answer.body_fault} : std::nullopt;
}

std::string body_for_log(std::string_view body) {
  // A cut at 4096 inside a character at bytes 4095 to 4097 moves back to 4095, leaving that
  // character out. Going back at most 4 bytes bounds the loop for bodies that are not text.
  constexpr std::size_t shown = 4 << 10;
  if (body.size() <= shown) return std::string{body};
  // Not in the middle of a character, when the body is text.
  std::size_t cut = shown;
  while (cut > shown - 4 && (static_cast<unsigned char>(body[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes in all)", body.substr(0, cut), body.size());
}

bool is_web_address(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace nidrello
