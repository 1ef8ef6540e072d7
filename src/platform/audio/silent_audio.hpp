#pragma once

#include "engine/ports/audio.hpp"

namespace nidrello {

/// Opens no device, and reads nothing of a sound but its length.
class SilentAudio final : public Audio {
 public:
  std::shared_ptr<Clip> load(const std::string& path) override;
  void play(int, const std::shared_ptr<Clip>&, int) override {}
  void stop(int) override {}
  void set_paused(int, bool) override {}
  void set_volume(int, float) override {}
  void update() override {}
};

}  // namespace nidrello
