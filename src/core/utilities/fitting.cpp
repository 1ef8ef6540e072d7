/*
 * Fits a line of text into a width by cutting characters off its end, and gives a node a scaled
 * and shifted picture mask.
 */
#include "core/utilities/fitting.hpp"

#include <utf8cpp/utf8.h>

#include "engine/engine.hpp"

namespace nidrello {
namespace {

constexpr int most_removals = 101;

// Steps back a whole code point, so no multi-byte character is split. The text must not be empty,
// which the caller's loop checks.
std::string without_last_character(const std::string& text) {
  auto end = text.end();
  utf8::prior(end, text.begin());
  return {text.begin(), end};
}

}  // namespace

void trim_new_text(Text& text, const TrimOptions& options) {
  const auto width = [&] { return text.stage_bounds().width(); };
  const float left = text.x - width() / 2;
  const float right = text.x + width() / 2;

  int removed = 0;
  for (; removed < most_removals && width() > options.width && !text.text().empty(); ++removed) {
    text.set_text(without_last_character(text.text()));
    // `x` is the centre, so it is worked out again after each cut: a left edge at 100 and a new
    // width of 80 put it at 140.
    if (options.align == TextAlign::left) text.x = left + width() / 2;
    if (options.align == TextAlign::right) text.x = right - width() / 2;
  }
  if (removed > 0) text.set_text(text.text() + options.suffix);
}

float set_thumb_mask(Node& node, const std::string& base_name, const ThumbMask& options) {
  // The engine picks the "-hd" picture and measures it in content units, so it needs no halving.
  Mask& mask = node.set_mask(base_name + ".png");
  mask.scale = {options.scale_x.value_or(options.scale), options.scale_y.value_or(options.scale)};
  mask.position = options.offset;
  return node.engine().screen().hd ? 0.5f : 1.0f;
}

}  // namespace nidrello
