/*
 * Keeps alerts in a queue whose front is the one on screen. show builds the panel only when the
 * queue was empty; otherwise close does so once the alerts before it are gone. Buttons, the back
 * key and answer all end in close.
 */
#include "engine/widgets/alerts.hpp"

#include "engine/engine.hpp"

namespace nidrello {
namespace {

constexpr float panel_width = 300;
constexpr float margin = 16;
constexpr float button_height = 34;
constexpr Color paper = Color::rgb(0xfffaf0);
constexpr Color ink = Color::rgb(0x4a3548);
constexpr Color button_color = Color::rgb(0x7a5bc7);

}  // namespace

void Alerts::show(const Owner& owner, Alert alert, Answer answer) {
  // build divides the width by the number of buttons, so there must be one.
  if (alert.buttons.empty()) alert.buttons = {"OK"};
  if (answer) answer = owner.guard(std::move(answer));
  queue_.push_back({std::move(alert), std::move(answer)});
  if (queue_.size() == 1) build();
}

bool Alerts::answer(int button) {
  if (!current() || button < 1 || button > std::ssize(current()->buttons)) return false;
  close(button);
  return true;
}

bool Alerts::handle_key(const KeyEvent& key) {
  if (!current()) return false;
  if (key.is_back && key.phase == KeyPhase::down) close(std::nullopt);
  // Keys of every kind are taken while an alert is open, also those that do nothing.
  return true;
}

void Alerts::close(std::optional<int> button) {
  // Needs an open alert. The answer is moved out because pop_front destroys its entry. It runs
  // after the next alert is built, so an alert that it shows lines up behind, or is built at once
  // when none waits.
  const Answer answer = std::move(queue_.front().answer);
  queue_.pop_front();
  layer_.clear();
  if (current()) build();
  if (answer) layer_.engine().events().guarded("alert", [&] { answer(button); });
  layer_.engine().dispatch(AlertClosed{});
}

void Alerts::build() {
  Engine& engine = layer_.engine();
  const Alert& alert = *current();
  const Rect screen = engine.screen().actual;
  layer_.add_rect(screen.size(), screen.centre(), {0, 0, 0, 0.5f}).swallow_touches();

  Group& panel = layer_.add_group(screen.centre());
  auto& sheet = panel.add<Rectangle>(engine, Vec2{panel_width, 0}, 14.0f);
  sheet.anchor = reference::top_centre;
  sheet.fill = paper;

  float y = margin;
  const auto add_paragraph = [&](const std::string& words, const char* font, float size) {
    Text& text = panel.add_text(
        words, {font, size, ink, panel_width - 2 * margin, TextAlign::centre}, {0, y});
    text.anchor = reference::top_centre;
    y += text.size.y + margin / 2;
  };
  add_paragraph(alert.title, system_font_bold, 16);
  add_paragraph(alert.message, system_font, 13);
  y += margin / 2;

  const float pitch = (panel_width - margin) / static_cast<float>(alert.buttons.size());
  int number = 0;
  for (const std::string& label : alert.buttons) {
    // Two buttons have a pitch of (300 - 16) / 2 = 142 and centres at -71 and 71; each is 134
    // wide, which leaves 8 between them.
    const float x = (margin - panel_width) / 2 + pitch * (static_cast<float>(number) + 0.5f);
    Group& button = panel.add_group({x, y + button_height / 2});
    button.add<Rectangle>(engine, Vec2{pitch - margin / 2, button_height}, 12.0f).fill =
        button_color;
    button.add_text(label, {system_font_bold, 11, white, pitch - margin, TextAlign::centre});
    // x has used the number from 0 by now; raising it here makes answers count from 1.
    button.on_tap([this, chosen = ++number] { close(chosen); });
  }

  sheet.size.y = y + button_height + margin;
  // The panel's origin is the sheet's top, so moving up by half the height centres it.
  panel.y -= sheet.size.y / 2;
  engine.input().cancel_touch();
}

}  // namespace nidrello
