#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

/// Shows one of two faces, and flips at touch-down.
class ToggleSwitch : public Group {
 public:
  /// A picture of the given size; else a text; else the picture at its own size.
  struct Face {
    std::string picture;
    std::optional<Vec2> size;
    std::optional<std::string> text;
    std::optional<Color> text_color;  ///< White for the on face, and that face's for the off face.
  };

  struct Options {
    Face on, off;
    bool state = true;
    std::function<void(ToggleSwitch&)> callback;
    TextStyle text_style;
    Vec2 reference_point = reference::centre;
  };

  ToggleSwitch(Engine& engine, Options options);

  bool state() const { return on_.visible; }
  void set_state(bool on, bool fire = false);
  void set_enabled(bool on) { take_touches(on); }

 private:
  Node& add_face(const Face& face);

  Options options_;
  Node& on_ = add_face(options_.on);
  Node& off_ = add_face(options_.off);
};

}  // namespace nidrello
