/*
 * Builds the bar in the constructor, fades it in and, through `close`, fades it out before
 * destroying it. The constructor hides the ad banner and `on_destroy` brings it back, so the two
 * belong together. The parts are placed relative to the centre of the bar.
 */
#include "services/notice_bar.hpp"

#include <algorithm>
#include <utility>

#include "core/storage.hpp"

namespace nidrello {
namespace {

constexpr float line_pitch = 13;
constexpr Duration fade_time = 50ms;

/// More than any screen has room for.
constexpr std::size_t most_lines = 40;

}  // namespace

NoticeBar::NoticeBar(Game& game, Options options)
    : DisplayObject(game), options_(std::move(options)) {
  game.ads->hide_banner();
  listen<FrameEvent>([this](const FrameEvent&) { to_front(); });

  std::vector<std::string> lines = split(options_.text, "\\n");
  // There is at least one line, so the bar keeps a height even for an empty text. Lines past the
  // limit are cut off.
  lines.resize(std::clamp<std::size_t>(lines.size(), 1, most_lines));
  const ScreenEdges& screen = game.screen;
  // Three lines make a bar 3 * 13 + 10 = 49 high.
  const Vec2 size{screen.width(), line_pitch * static_cast<float>(lines.size()) + 10};
  const bool landscape = game.settings.orientation == "landscape";
  const float inset = landscape ? 0 : screen.get_safe_offset(ScreenEdges::Axis::portrait);
  move_to({screen.centre().x, screen.top + inset + options_.y_offset + size.y / 2});
  add_background(size);
  add_cross(size);
  add_lines(lines);

  alpha = 0;
  sequence("transition")
      .tween(*this, fade_time, {.alpha = 1, .easing = Easing::in_sine})
      .then(options_.on_shown);
  if (options_.close_time > 0ms) after(options_.close_time, [this] { close(); });
}

void NoticeBar::add_background(Vec2 size) {
  add_rect(size, {}, {0, 0, 0, 0.6f}).on_touch([this](const Touch& touch) {
    // Once the cross has been pressed, a tap on the fading bar no longer counts.
    if (touch.phase == TouchPhase::ended && !clicked_) options_.on_tap();
    return true;
  });
}

void NoticeBar::add_cross(Vec2 bar_size) {
  const Vec2 position{bar_size.x / 2 - 13 - game().screen.get_safe_offset(), 13 - bar_size.y / 2};
  add_image("images/gdpr_notice/cancel.png", {25, 25}, position)
      .on_touch([this](const Touch& touch) {
        if (touch.began() && !std::exchange(clicked_, true)) close();
        return true;
      });
}

void NoticeBar::add_lines(const std::vector<std::string>& lines) {
  Group& block = add_group();
  // Centres the block: three lines sit at -13, 0 and 13.
  float y = -line_pitch * static_cast<float>(lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    block.add_text(line, {.font = system_font_bold, .size = 10}, {0, y});
    y += line_pitch;
  }

  const float room = game().screen.width() - 30;
  if (const float widest = block.width(); widest > room) {
    // All lines shrink by the factor of the widest, so they stay equal in size: 400 wide with room
    // for 300 gives 0.75.
    for (const auto& line : block.children()) line->set_scale(room / widest);
  }
}

void NoticeBar::close() {
  cancel_transition();
  sequence("transition")
      .tween(*this, fade_time, {.alpha = 0, .easing = Easing::out_sine})
      .then([this] { destroy(); });
}

void NoticeBar::on_destroy() {
  game().ads->show_banner();
  options_.on_gone();
}

}  // namespace nidrello
