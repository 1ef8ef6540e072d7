#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

/// Shows its pressed face while a finger is on it, and acts when that finger lifts there.
class PushButton : public Group {
 public:
  struct Pictures {
    std::string normal, pressed;
  };

  PushButton(Engine& engine, Vec2 size, const Pictures& faces);

  /// In the plain theme.
  PushButton(Engine& engine, Vec2 size, std::string label, float font_size);

  void on_release(const Owner& owner, Callback released);

  /// Of a button in the plain theme.
  const std::string& label() const { return label_->text(); }
  void set_label(std::string label) { label_->set_text(std::move(label)); }

 private:
  Node& add_plain_face(Vec2 size, Color color);
  void show_pressed(bool pressed);

  Node& normal_;
  Node& pressed_;
  Handle<Text> label_;
};

}  // namespace nidrello
