#pragma once

#include "scenes/feeding/spoon.hpp"

namespace nidrello::feeding {

/// Offers a spoon once it holds both milk and cereal. Two spoonfuls empty it.
class Bowl : public DisplayObject {
 public:
  /// The cereal box and the milk carton pour as soon as they are carried in here.
  static constexpr Rect pour_zone{193, 131, 293, 281};

  Bowl(FeedingGame& table, Vec2 place);

  bool milk_in() const { return milk_.poured; }
  bool cereal_in() const { return cereal_.poured; }
  void fill_milk() { fill(milk_, 2800ms); }
  void fill_cereal() { fill(cereal_, 3500ms); }

  /// Between the bowl's back and its front.
  Group& inside() const { return middle_; }

  /// None unless one is on offer.
  Spoon* spoon() const { return spoon_.get(); }

 private:
  struct Content {
    Image& image;
    float low;  ///< Its y with next to nothing left.
    bool poured = false;
  };

  void fill(Content& content, Duration time);
  void sink(float milk_level, float cereal_level);
  void offer_spoon();
  void spoonful_eaten();
  void finish_meal();

  FeedingGame& table_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Content milk_{middle_.add_image(picture("milk_bowl"), {50, 25}), 8};
  Content cereal_{middle_.add_image(picture("musli_bowl"), {50, 25}), 15};
  Handle<Spoon> spoon_;
  int fed_ = 0;
};

}  // namespace nidrello::feeding
