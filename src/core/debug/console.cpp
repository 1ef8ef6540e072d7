/*
 * Keeps a scrolling list of text lines in one group on the stage, and its running state is simply
 * whether that group exists. start() makes the group, print() adds a line below the last one, and
 * scroll_to() then moves the whole group and drops lines that have left the band. info() writes
 * the device's data through print(), so it obeys the same rules.
 */
#include "core/debug/console.hpp"

#include <fmt/core.h>

#include "core/debug/style.hpp"
#include "core/game.hpp"

namespace nidrello {

void Console::start(const Options& options) {
  if (options.height) console_height_ = options.height;
  font_color_ = options.font_color.value_or(font_color_);
  font_size_ = options.font_size.value_or(font_size_);
  // Once switched on, the terminal output stays on: a later start() without the option does not
  // end it.
  terminal_ |= options.terminal;
  // The old group has to go before group_ is given a new one, or its lines would stay on the stage
  // with nothing left to remove them.
  stop();
  group_ = game_.engine.stage().add_group();
}

// The handles in lines_ point into the group, so they are cleared along with it. Otherwise the
// next print() would take its position from a line that is gone.
void Console::stop() {
  group_.destroy();
  lines_.clear();
}

void Console::print(const std::string& text, std::optional<Color> color) {
  if (!enabled()) return;
  Engine& engine = game_.engine;
  if (terminal_) {
    engine.log(fmt::format("> ({}): {}", engine.wall_time().time_since_epoch().count(), text));
  }

  const Rect visible = game_.screen;
  TextStyle style = debug_style::label(font_size_, color.value_or(font_color_));
  style.wrap_width = visible.width();
  // A line's position is within the group and never changes afterwards. It starts at the bottom of
  // the line before, whose height includes any wrapping.
  const float top = lines_.empty() ? visible.top : lines_.back()->y + lines_.back()->height();
  Text& line = group_->add_text("> " + text, style, {visible.left, top});
  line.anchor = reference::top_left;
  lines_.emplace_back(line);
  // Repeated for each line, because other nodes may have been put on the stage since the last one.
  group_->to_front();
  scroll_to(line);
}

// Moves the group so that the newest line ends at the bottom of the screen, then drops lines from
// the front while their top is above the band. With a bottom of 480, a height of 120 and lines of
// 10 from y = 0, the 13th line puts the group at 350; the first line is then above 360 and goes,
// which leaves twelve.
void Console::scroll_to(const Text& newest) {
  const Rect visible = game_.screen;
  group_->y = visible.bottom - newest.y - newest.height();
  const float band_top = visible.bottom - console_height_.value_or(visible.height());
  // A newest line taller than the band is dropped too, hence the test for an empty list. Its
  // position and height have been read by then.
  while (!lines_.empty() && group_->y + lines_.front()->y < band_top) {
    lines_.front().destroy();
    lines_.pop_front();
  }
}

void Console::info() {
  const DeviceInfo& device = game_.engine.device().info();
  const auto property = [this](std::string_view name, const auto& value) {
    print(fmt::format("{}: {}", name, value));
  };
  // The title has 12 characters, so 45 dashes make it as long as the closing line of 57.
  print("-- SYS INFO " + std::string(45, '-'));
  if (device.kind == DeviceKind::android) {
    property("androidApiLevel", device.android_api);
    property("androidAppPackageName", device.package_id);
  }
  property("appName", game_.settings.app_name);
  property("appVersionString", device.app_version);
  property("build", device.engine_build);
  property("environment", device.kind == DeviceKind::simulator ? "simulator" : "device");
  property("model", device.model);
  property("platformName", device.platform_name());
  property("platformVersion", device.platform_version);
  property("screenPixels", fmt::format("{} x {}", device.screen_pixels.x, device.screen_pixels.y));
  property("targetAppStore", target_name(game_.settings.target_platform));
  property("textureMemoryUsed", game_.engine.graphics().texture_bytes());
  const TextureLimits limits = game_.engine.graphics().texture_limits();
  property("maxTextureSize", limits.largest_size);
  property("maxTextureUnits", limits.units);
  for (const auto& [name, value] : device.details) property(name, value);
  print(std::string(57, '-'));
}

}  // namespace nidrello
