#pragma once

#include <deque>

#include "lib_ads/mediation_settings.hpp"

namespace nidrello::ads {

/// The hooks of one ad type in the order of their priority, and the walk over them. A pass begins
/// at some hook, wraps round, and is over when it comes back to that hook.
class Waterfall {
 public:
  /// What makes the walk pass over a hook, beside its own counts.
  struct Conditions {
    WallTime now;
    std::chrono::seconds retry_failed_after;
    std::function<bool(const std::string& network)> is_ready;
  };

  /// There is at least one hook.
  explicit Waterfall(std::vector<Hook> hooks);

  const std::vector<Hook>& hooks() const { return hooks_; }
  Hook* current() { return counter_ ? &hooks_[*counter_] : nullptr; }
  const Hook* current() const { return counter_ ? &hooks_[*counter_] : nullptr; }

  /// The current hook, if its ad has loaded.
  Hook* loaded();

  /// Walks on to the next full-screen hook to ask. None when the pass is over.
  Hook* next_to_load(const Conditions& conditions);

  /// The same for banners and panels, which know no caps or turns. Unless `next`, the current hook
  /// is tried again first.
  Hook* next_to_place(bool next, const Conditions& conditions);

  /// The current hook's load has been answered.
  void note_answer(bool success, WallTime now);

  /// The current hook has been shown, and is current no longer.
  void note_show();

  bool any_capped() const;

  /// For a new pass. Which hooks have failed, and when, is kept.
  void reset();

  /// The network whose answer is awaited.
  std::optional<std::string> listen_to;

 private:
  std::size_t following() const { return counter_ ? (*counter_ + 1) % hooks_.size() : 0; }
  Hook& move_to(std::size_t index);

  std::vector<Hook> hooks_;
  std::optional<std::size_t> counter_;
  std::optional<std::size_t> starting_id_;
  std::optional<std::string> last_provider_shown_;
  std::deque<std::size_t> skipped_;
  bool retrying_skipped_ = false;
};

}  // namespace nidrello::ads
