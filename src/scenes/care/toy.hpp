#pragma once

#include "scenes/care/tool.hpp"

namespace nidrello::care {

/// The first three lie about the room; the bear and the cube come out of the chest.
enum class ToyKind { duck, rattle, bubble, bear, cube };

inline constexpr ToyKind room_toys[] = {ToyKind::duck, ToyKind::rattle, ToyKind::bubble};

constexpr bool lives_in_chest(ToyKind kind) {
  return kind == ToyKind::bear || kind == ToyKind::cube;
}

/// A toy, made at its home. The baby plays with it until something else comes along.
class Toy : public Tool {
 public:
  Toy(CareGame& care, ToyKind kind);

 private:
  void on_grabbed() override;
  void on_given() override;
  void on_fallen(bool given) override;

  ToyKind kind_;
};

class TeddyBear : public Toy {
 public:
  enum class Arm { left = -1, right = 1 };

  explicit TeddyBear(CareGame& care);

  void wave(Arm arm, Callback done = {});

 private:
  Image& add_arm(float at_x);

  Image& left_arm_;
  Image& right_arm_;
};

}  // namespace nidrello::care
