#include "playtest/harness.hpp"

#include "app/app.hpp"

namespace nidrello {
namespace {

BuildOptions build_options(const HarnessOptions& options) {
  const std::optional<Target> target = parse_target(options.target);
  if (!target) throw std::invalid_argument{"there is no target '" + options.target + "'"};
  return {.target = *target,
          .debug = options.debug,
          .host = options.host,
          .adjust_settings = options.settings};
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : Driver{options}, app_{std::make_unique<App>(ports(), build_options(options))} {
  attach(app_->engine());
}

Harness::~Harness() = default;

bool Harness::start() {
  return wait_until([this] { return !scene().empty() && !engine().scenes().changing(); }, 2s);
}

bool Harness::go_to(std::string_view name, SceneParams params) {
  if (scene().empty()) start();
  return Driver::go_to(name, std::move(params));
}

}  // namespace nidrello
