#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

class Game;

/// Tells how much memory the heap and the textures take, and the most that they have taken.
class MemoryMonitor : public Owner {
 public:
  explicit MemoryMonitor(Game& game);

  /// Writes one line to the log, and gives it back.
  std::string mem_usage(std::string_view prefix = {});

  /// That line in every frame.
  void monitor_mem(bool stop = false);

  /// A strip along the top of the screen, with the frame rate too.
  void display_mem_usage(bool hide = false);
  bool mem_running() const { return static_cast<bool>(strip_); }

 private:
  /// In megabytes.
  struct Gauge {
    double now = 0;
    double high = 0;

    void set(double value);
  };

  void measure();
  void add_value(Vec2 top_right, const double& value);

  Game& game_;
  Gauge heap_;
  Gauge textures_;
  Ticket monitor_;
  Handle<Group> strip_;
};

}  // namespace nidrello
