#include "engine/io/http.hpp"

#include "engine/engine.hpp"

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
    const auto entry = requests_.extract(answer.id);
    if (!entry || !entry.mapped()->active()) continue;
    Request& request = *entry.mapped();
    request.ended = true;
    if (request.listener) {
      engine_.events().guarded("request's answer", [&] { request.listener(answer.response); });
    }
  }
}

bool is_web_address(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace nidrello
