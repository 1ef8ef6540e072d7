/*
 * Asks a sum in a dialog over the stage and reports through two callbacks. Opening draws the
 * question and marks the back key as taken; the keypad edits the answer text, and the continue
 * button compares it with the sum. A right answer closes the dialog after a second, a wrong one
 * shakes it and clears the input. The game holds a handle to the dialog, so that a second one is
 * not opened over it.
 */
#include "core/parental_gate.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/display_object.hpp"

namespace nidrello {
namespace {

constexpr const char* font = "OpenSans-Bold.ttf";
constexpr Color question_grey = Color::rgb(0x3b3b3b);
constexpr Color answer_grey = Color::rgb(0xa1a1a1);

std::string picture(const std::string& name) {
  return "images/parental_gate/" + name + ".png";
}

Sheet age_gate() {
  Sheet sheet = Sheet::grid(picture("age_gate"), {45, 45}, 80, 5, {2, 2}, {49, 49});
  for (const Vec2 corner : {Vec2{2, 786}, {2, 835}, {2, 884}, {2, 933}, {51, 786}}) {
    sheet.frames.push_back({corner.x, corner.y, corner.x + 45, corner.y + 45});
  }
  return sheet;
}

class GateDialog : public DisplayObject {
 public:
  GateDialog(Game& game, Callback success, Callback fail)
      : DisplayObject(game), success_(std::move(success)), fail_(std::move(fail)) {
    note(fmt::format("{} + {} = {}", question_.a, question_.b, question_.answer()));
    move_to(game.screen.centre());
    add_rect(engine().screen().actual.size() + Vec2{20, 0}, {}, {0, 0, 0, 0.35f}).swallow_touches();
    add_image(picture("bg"), {183, 265});
    add_keypad();
    add_question();
    add_button("cancel", {85, 30}, {-42.5f, 110}, [this] { give_up(); });
    add_button("continue", {85, 30}, {42.5f, 110}, [this] { check(); });
    add_button("cancel_big", {41, 41}, {83, -115}, [this] { give_up(); });

    listen<KeyEvent>([this](const KeyEvent& key) {
      note(fmt::format("key pressed - phase: {}, keyName: {}",
                       key.phase == KeyPhase::down ? "down" : "up", key.name));
      if (key.is_back && key.phase == KeyPhase::down) destroy();
      return key.is_back;
    });
  }

 private:
  // Puts back what was found at opening, so a popup beneath that had already claimed the back key
  // keeps it.
  void on_destroy() override { game().key_event_blocked = was_blocked_; }
  void note(std::string_view message) const { game().log("PARENTRAL_GATE", message); }

  void add_question() {
    auto& animation = add<Sprite>(engine(), age_gate());
    animation.move_to({-44, -97});
    animation.set_animation({.time = 3120ms});
    animation.play();
    add_text("FOR\nPARENTS", {font, 13, black}, {32, -94.5f});
    add_text("FOR\nPARENTS", {font, 13}, {32, -95.5f});

    question_text_ =
        add_text(fmt::format("{} + {} = ", question_.a, question_.b), {font, 25, question_grey});
    // Centres the question on x -17, which leaves room for the answer. With a width of 100 it runs
    // from -67 to 33, and the answer starts at 33, as both are anchored at their left edge below.
    question_text_->move_to({-question_text_->size.x / 2 - 17, -50});
    answer_text_ = add_text("", {font, 25, answer_grey},
                            question_text_->position() + Vec2{question_text_->size.x, 0});
    question_text_->anchor = answer_text_->anchor = reference::centre_left;
  }

  void add_keypad() {
    constexpr const char* keys[] = {"1", "2", "3", "4",     "5", "6",
                                    "7", "8", "9", nullptr, "0", "back"};
    for (int i = 0; i < std::ssize(keys); ++i) {
      // The null leaves a gap at the bottom left. "1" lies at (-58, -14) and "0", with index 10,
      // at (0, 76).
      if (keys[i]) add_key(keys[i], {(i % 3 - 1) * 58, (i / 3 - 1) * 30 + 16});
    }
  }

  void add_key(const std::string& name, Vec2 position) {
    constexpr Vec2 size{58, 30};
    Group& key = add_group(position);
    Node& idle = key.add_image(picture(name == "back" ? "button_back" : "button_inactive"), size);
    Node& pressed = key.add_image(picture("button_active"), size);
    pressed.visible = false;
    key.add_image(picture(name), size);

    key.on_touch([this, name, &key, &idle, &pressed](const Touch& touch) {
      if (touch.began() && accepting_) key.take_focus();
      if (!key.has_focus()) return true;
      // Sliding off the key gives up the focus, and only a new touch can take it again, so a later
      // lift enters nothing.
      if (touch.lifted() || !key.stage_bounds().touches(touch.position)) key.release_focus();
      pressed.visible = key.has_focus();
      idle.visible = !pressed.visible;
      if (touch.lifted()) enter(name);
      return true;
    });
  }

  void add_button(const char* name, Vec2 size, Vec2 position, Callback act) {
    Node& button = add_image(picture(name), size, position);
    button.on_touch([this, &button, act = std::move(act)](const Touch& touch) {
      if (touch.began() && accepting_) button.take_focus();
      // Unlike a key, a button keeps its focus when the finger slides off; what counts is where it
      // is lifted.
      if (!touch.lifted() || !button.has_focus()) return true;
      button.release_focus();
      if (button.stage_bounds().touches(touch.position)) act();
      return true;
    });
  }

  void enter(const std::string& key) {
    std::string input = answer_text_->text();
    if (key != "back") {
      input += key;
    } else if (!input.empty()) {
      input.pop_back();
    }
    // Drops a third digit: "42" and then "7" stays "42". No sum is above 99.
    answer_text_->set_text(input.substr(0, 2));
  }

  void give_up() {
    note("FAILED");
    destroy();
    if (fail_) fail_();
  }

  void check() {
    // Holds off the keypad and the buttons, cancel included, until the shake ends; after a right
    // answer it stays so.
    accepting_ = false;
    const bool right = answer_text_->text() == std::to_string(question_.answer());
    note(right ? "SUCCESS" : "WRONG");
    question_text_->fill = answer_text_->fill = right ? Color::rgb(0x96d87e) : Color{1, 0, 0};
    if (!right) return shake_head();
    // The dialog goes first, so that what follows has the last word on the back key.
    after(1000ms, [this] {
      destroy();
      if (success_) success_();
    });
  }

  void shake_head() {
    constexpr std::pair<float, Duration> steps[] = {{-5, 40ms}, {5, 80ms},  {-5, 80ms},
                                                    {3, 70ms},  {-3, 70ms}, {0, 40ms}};
    Sequence shake = sequence();
    // Each target is worked out now from the resting x, not from where the last step ended: at 160
    // they are 155, 165, 155, 163, 157 and 160.
    for (const auto& [offset, time] : steps) shake.tween(*this, time, {.x = x + offset});
    shake.then([this] {
      accepting_ = true;
      question_text_->fill = question_grey;
      answer_text_->fill = answer_grey;
      answer_text_->set_text("");
    });
  }

  Callback success_, fail_;
  GateQuestion question_ = GateQuestion::draw(engine().random());
  bool was_blocked_ = std::exchange(game().key_event_blocked, true);
  bool accepting_ = true;
  Handle<Text> question_text_, answer_text_;
};

}  // namespace

// The last digit of the sum must be at least 2, so that it splits into two parts of 1 or more with
// no carry. For 47, tens 2 and ones 3 give 23 + 24; tens 4 would give 43 + 4.
GateQuestion GateQuestion::draw(Random& random) {
  int sum = 0;
  while (sum % 10 < 2) sum = random.between(15, 99);
  const int tens = random.between(1, sum / 10);
  const int first = 10 * tens + random.between(1, sum % 10 - 1);
  return {first, sum - first};
}

Handle<Node> show_dialog(Game& game, const Owner& owner, Callback success, Callback fail) {
  if (game.parental_gate) return {};
  if (!game.settings.parental_gate) {
    if (success) success();
    return {};
  }
  // An empty callback is left empty, as the dialog tests for that before it calls one.
  if (success) success = owner.guard(std::move(success));
  if (fail) fail = owner.guard(std::move(fail));
  return game.parental_gate =
             game.engine.stage().add<GateDialog>(game, std::move(success), std::move(fail));
}

}  // namespace nidrello
