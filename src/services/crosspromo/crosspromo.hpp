#pragma once

#include "engine/display/group.hpp"
#include "services/crosspromo/catalogue.hpp"

namespace nidrello {

/// Advertises the maker's other apps: a button for the title menu, and the panel that it opens.
class Crosspromo {
 public:
  static constexpr std::string_view lib_version = "v3";

  explicit Crosspromo(Game& game) : game_(game), catalogue_(game) {}

  /// It places itself in the bottom right corner, and shows while the settings allow it.
  Node& add_button(Group& layer, bool mini = false);

  /// Above everything on the screen, unless it is open already.
  void open_panel();

  /// Closes the panel at once.
  void destroy() { panel_.destroy(); }

  void prefetch() { catalogue_.prefetch(); }

  crosspromo::Catalogue& catalogue() { return catalogue_; }

 private:
  Game& game_;
  crosspromo::Catalogue catalogue_;
  Handle<Node> panel_;
};

}  // namespace nidrello
