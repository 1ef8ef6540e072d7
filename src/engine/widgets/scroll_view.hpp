#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

/// A window, centred on its position, onto content that a finger slides along one axis. The content
/// coasts when it is let go, and springs back from beyond its ends.
///
/// Touch-down takes no focus, so a child can still be tapped. The view takes the touch at the first
/// real move that reaches it, or when a child hands it over.
class ScrollView : public Group {
 public:
  enum class Axis { horizontal, vertical };

  struct Options {
    Vec2 size;
    Axis axis = Axis::horizontal;
    float scroll_length = 0;  ///< The content is this long, or as long as what it holds.
    float end_padding = 0;
    bool bounces = true;  ///< Whether a finger can pull the content beyond its ends.
  };

  ScrollView(Engine& engine, const Options& options);

  /// A finger then moves nothing.
  bool locked = false;

  void set_scroll_length(float length) { options_.scroll_length = length; }

  /// Its origin is the window's top left corner while nothing is scrolled.
  Group& content() const { return content_; }

  /// 0 at the start, and negative further on.
  float content_position() const { return offset_; }

  /// Any position, also beyond the ends. A touch that cuts the glide short still calls `arrived`.
  void scroll_to(float position, Duration time, Callback arrived = {});

  void take_over(const Touch& touch);

  /// Runs when a touch on the view ends, in place of the coasting.
  void on_release(const Owner& owner, Callback released) {
    released_ = owner.guard(std::move(released));
  }

 private:
  void touch(const Touch& touch);
  void hold();
  void drag_to(float finger);
  void coast();
  void set_offset(float offset);
  float within_ends(float offset) const;
  float along(Vec2 vector) const { return options_.axis == Axis::horizontal ? vector.x : vector.y; }

  Options options_;
  Group& content_;
  Callback released_;
  Callback arrived_;
  float offset_ = 0;
  float finger_ = 0;
  float velocity_ = 0;
  Duration last_move_{};
  bool touched_ = false;
};

}  // namespace nidrello
