#pragma once

#include <vector>

#include "engine/display/group.hpp"

namespace nidrello {

struct OsdLabelOptions {
  std::string text = "x";
  float size = 16;
  std::string font = system_font_bold;
  Color color = white;
  std::optional<std::string> image;  ///< Shown in place of the text,
  Vec2 image_size{100, 100};         ///< at this size.
  Vec2 position{};
  Group* group = nullptr;  ///< The stage when there is none.
  Duration delay = 0ms;
  Duration scalein_time = 250ms;
  Duration fadeout_delay = 100ms;
  Duration fadeout_time = 250ms;
  bool fixed = false;  ///< Does not rise.
  float distance = 50;
  int cnt = 1;
  Duration cnt_delay = 0ms;
};

/// Floating labels that grow, rise, fade and go.
class Osd : public Owner {
 public:
  using Owner::Owner;

  void show(const OsdLabelOptions& options);

  /// Takes away every label, also those still to come.
  void destroy();

 private:
  void make_label(Group& group, const OsdLabelOptions& options);

  std::vector<Handle<Node>> labels_;
};

}  // namespace nidrello
