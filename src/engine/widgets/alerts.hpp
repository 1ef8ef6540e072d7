#pragma once

#include <deque>

#include "engine/display/group.hpp"

namespace nidrello {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// Event: after the alert's own callback.
struct AlertClosed {};

/// The device's dialogs, drawn above everything. The game runs on beneath, without touches or keys.
class Alerts {
 public:
  /// Gets the button's number, from 1; none when the back key closed the alert.
  using Answer = std::function<void(std::optional<int> button)>;

  explicit Alerts(Group& layer) : layer_(layer) {}

  /// Waits its turn when another is open.
  void show(const Owner& owner, Alert alert, Answer answer = {});

  const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }

  /// Presses a button of the open alert. False when there is no such button.
  bool answer(int button);

  // For the input

  bool covers(const Node& node) const { return current() && !node.is_inside(layer_); }
  bool handle_key(const KeyEvent& key);

 private:
  struct Entry {
    Alert alert;
    Answer answer;
  };

  void build();
  void close(std::optional<int> button);

  Group& layer_;
  std::deque<Entry> queue_;
};

}  // namespace nidrello
