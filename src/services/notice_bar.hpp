#pragma once

#include "core/display_object.hpp"

namespace nidrello {

/// A dark strip of text across the top of the screen, with a cross. It keeps itself above
/// everything, and the ad banner away.
class NoticeBar : public DisplayObject {
 public:
  struct Options {
    std::string text;     ///< A backslash and an "n" break the line.
    Duration close_time;  ///< Above 0, it closes by itself after that long.
    float y_offset;
    Callback on_shown;  ///< Once it has faded in.
    Callback on_tap;
    Callback on_gone;
  };

  NoticeBar(Game& game, Options options);

 private:
  void on_destroy() override;
  void add_background(Vec2 size);
  void add_cross(Vec2 bar_size);
  void add_lines(const std::vector<std::string>& lines);
  void close();

  Options options_;
  bool clicked_ = false;
};

}  // namespace nidrello
