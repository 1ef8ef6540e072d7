#pragma once

namespace nidrello {

class App;

/// Tells the scene manager how each scene is made.
void add_scenes(App& app);

}  // namespace nidrello
