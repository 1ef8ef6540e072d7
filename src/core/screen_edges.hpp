#pragma once

#include "core/settings.hpp"

namespace nidrello {

class Group;

/// The part of the screen that the game uses: all of it, up to the size of the design area.
class ScreenEdges : public Rect {
 public:
  enum class Axis { landscape, portrait };

  struct Suffix {
    std::string_view text;  ///< "" or "-hd".
    float size_factor;
    float scale;
  };

  ScreenEdges(const Screen& screen, const Settings& settings);

  /// The same distance from the screen's top as `y` has from the content's; lower with ads on.
  float calc_y(float y) const { return y + top + (settings_.show_ads ? settings_.ads_offset : 0); }

  /// The same distance from the screen's bottom as `y` has from the content's.
  float calc_y_bottom(float y) const { return y - top; }

  Suffix get_suffix() const;

  // The margins that a cut-out takes
  float get_safe_offset(Axis axis = Axis::landscape) const;
  float get_left_safe_offset() const;
  float get_right_safe_offset() const;
  float get_safe_width() const { return screen_.actual.width() - 2 * get_safe_offset(); }
  float get_safe_origin() const { return left + get_safe_offset(); }

  /// Black over whatever the screen shows beyond these edges.
  void add_black_bars(Group& parent) const;

  /// For developers: outlines the content area.
  void safe_frame(Group& parent) const;

 private:
  /// The unsafe margins on the near side and the far one.
  std::pair<float, float> margins(Axis axis) const;

  const Screen& screen_;
  const Settings& settings_;
};

}  // namespace nidrello
