#pragma once

#include "core/display_object.hpp"
#include "lib_ads/house/template_record.hpp"

namespace nidrello::ads {

/// An app's stars and its number of users, standing on the line y = 0.
class RatingWidget : public DisplayObject {
 public:
  RatingWidget(Game& game, const TemplateRecord& layout, const TemplateRecord& creative);

 private:
  void add_stars(const TemplateRecord& layout, double rating);
  void add_users(const TemplateRecord& layout, double users);

  float left_;
};

}  // namespace nidrello::ads
