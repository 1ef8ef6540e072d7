#include "app/app.hpp"

namespace nidrello {

App::App(Platform platform, BuildOptions options)
    : options_{std::move(options)}, engine_{std::move(platform)} {}

}  // namespace nidrello
