#include "app/scene_table.hpp"

#include "app/app.hpp"

namespace nidrello {
namespace {

template <class SceneType, class... Services>
void add(App& app, std::string_view name, Services&... services) {
  app.engine().scenes().add(name, [&game = app.game(), &services...] {
    return std::make_unique<SceneType>(game, services...);
  });
}

}  // namespace

void add_scenes([[maybe_unused]] App& app) {}

}  // namespace nidrello
