#pragma once

#include <deque>

#include "engine/display/group.hpp"

namespace nidrello {

class Game;

/// A band of text lines above everything, which scrolls up from the bottom of the screen.
class Console {
 public:
  /// What is left out stays as it was.
  struct Options {
    std::optional<float> height;
    std::optional<Color> font_color;
    std::optional<float> font_size;
    bool terminal = false;  ///< Also writes each line to the log.
  };

  explicit Console(Game& game) : game_(game) {}

  /// Starts empty, also when it was running.
  void start(const Options& options);
  void stop();
  bool enabled() const { return static_cast<bool>(group_); }

  /// Both do nothing unless it is running.
  void print(const std::string& text, std::optional<Color> color = {});
  void info();

 private:
  void scroll_to(const Text& newest);

  Game& game_;
  std::optional<float> console_height_;  // The whole screen's when there is none.
  Color font_color_{0, 1, 0};
  float font_size_ = 8;
  bool terminal_ = false;
  Handle<Group> group_;
  std::deque<Handle<Text>> lines_;
};

}  // namespace nidrello
