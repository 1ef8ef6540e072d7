#pragma once

#include "engine/display/group.hpp"
#include "scenes/feeding/closeup/ingredients.hpp"

namespace nidrello::feeding {

/// A jar or a whole fruit on its shadow. It comes from, and leaves by, the screen's nearest corner.
class Choice : public Group {
 public:
  static constexpr Duration flight_time = 400ms;

  Choice(Engine& engine, const Setting& setting);

  /// The thing itself, which takes the touches; its shadow neither does that nor bounces.
  Image& picture() const { return picture_; }

  void fly_in(Vec2 distance);
  void fly_out(Vec2 distance);

  /// Asks to be chosen.
  void beckon();

  /// Answers a tap, and then calls back, unless it is tapped again meanwhile.
  void nod(Callback done);

 private:
  Vec2 further_out(Vec2 distance) const;

  Vec2 place_;
  Image& picture_;
};

}  // namespace nidrello::feeding
