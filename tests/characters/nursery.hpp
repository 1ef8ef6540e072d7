/*
 * Gives tests an engine, a game and empty scenes, so that babies can be created and their taps can
 * change scene without the real scenes. `make()` puts a baby into the current scene, and `slot()`
 * and `bone()` look up parts of its skeleton by name.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/baby_character.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "playtest/engine_harness.hpp"

namespace nidrello {

/// An empty scene to put babies in, from which the activities' scenes can be reached.
class Nursery : public testing::Test, protected EngineHarness {
 protected:
  static constexpr Vec2 seat{240, 270};
  static constexpr Rig rigs[] = {Rig::general, Rig::hub};

  Nursery() {
    const auto empty_scene = [this] { return std::make_unique<Scene>(engine()); };
    engine().scenes().add(scene_names::hub, empty_scene);
    for (const ActivityInfo& activity : activities)
      engine().scenes().add(activity.scene, empty_scene);
    go_to(scene_names::hub);
  }

  // Shuts down before reading the errors, so that those raised while closing fail the test too.
  ~Nursery() override {
    engine().shut_down();
    EXPECT_THAT(errors(), testing::IsEmpty());
  }

  BabyCharacter& make(Rig rig = Rig::general, BabyRecord record = {.diaper = 3}, float scale = 1) {
    BabyCharacter& baby = new_baby(game, *engine().scenes().current(), scale, record, rig);
    baby.move_to(seat);
    return baby;
  }

  // An unknown name throws, as it does in `bone()`.
  static const Slot& slot(const BabyCharacter& baby, std::string_view name) {
    return baby.skeleton().slots[index_of(baby.skeleton().data().slots, name).value()];
  }

  static Vec2 bone(const BabyCharacter& baby, std::string_view name) {
    return baby.skeleton().bones[index_of(baby.skeleton().data().bones, name).value()].world(
        Vec2{});
  }

  // Declared in order of need: the game refers to both members above it.
  Settings settings;
  DebugLog debug_log{engine(), settings};
  Game game{engine(), settings, debug_log};
};

}  // namespace nidrello
