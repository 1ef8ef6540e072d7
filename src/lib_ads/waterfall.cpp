/*
 * Chooses the next ad hook to try by stepping an index round a sorted list and testing the hook it
 * lands on. `next_to_load` and `next_to_place` leave the index on the hook they return, and
 * `note_answer` and `note_show` then act on that hook. A failed answer lets the pass go on from
 * there, while a successful one ends it.
 */
#include "lib_ads/waterfall.hpp"

#include <algorithm>

namespace nidrello::ads {
namespace {

bool failed_lately(const Hook& hook, const Waterfall::Conditions& conditions) {
  return !hook.success && hook.last_try &&
         conditions.now - *hook.last_try < conditions.retry_failed_after;
}

}  // namespace

Waterfall::Waterfall(std::vector<Hook> hooks) : hooks_(std::move(hooks)) {
  std::ranges::stable_sort(hooks_, {}, &Hook::pr);
}

Hook* Waterfall::loaded() {
  // While an answer is awaited, `success` is that of an earlier load, whose ad is used up.
  return current() && current()->success && !listen_to ? current() : nullptr;
}

Hook& Waterfall::move_to(std::size_t index) {
  counter_ = index;
  if (!starting_id_) starting_id_ = index;
  return hooks_[index];
}

Hook* Waterfall::next_to_load(const Conditions& conditions) {
  for (;;) {
    std::size_t index = following();
    // Once the round is done, the hooks put aside for repeating the network last shown are taken
    // from the queue, one a turn. Forgetting that network keeps them from being put aside again,
    // so the loop ends.
    if (index == starting_id_ || retrying_skipped_) {
      starting_id_.reset();
      if (skipped_.empty()) return nullptr;
      retrying_skipped_ = true;
      last_provider_shown_.reset();
      index = skipped_.front();
      skipped_.pop_front();
    }

    Hook& hook = move_to(index);
    if (hook.capped() || failed_lately(hook, conditions)) continue;
    if (hook.fpe && hook.p == last_provider_shown_) {
      skipped_.push_back(index);
    } else if (conditions.is_ready(hook.p)) {
      return &hook;
    }
  }
}

Hook* Waterfall::next_to_place(bool next, const Conditions& conditions) {
  for (next |= !counter_;; next = true) {
    if (next && following() == starting_id_) {
      starting_id_.reset();
      return nullptr;
    }
    Hook& hook = next ? move_to(following()) : *current();
    if (!failed_lately(hook, conditions) && conditions.is_ready(hook.p)) return &hook;
  }
}

void Waterfall::note_answer(bool success, WallTime now) {
  listen_to.reset();
  if (success) starting_id_.reset();
  if (Hook* hook = current()) {
    hook->success = success;
    hook->last_try = now;
  }
}

void Waterfall::note_show() {
  Hook* shown = current();
  if (!shown) return;
  last_provider_shown_ = shown->p;
  if (!retrying_skipped_) skipped_.clear();
  ++shown->displayed;
  for (Hook& hook : hooks_) {
    // Hooks with the same nonzero `mid` share one count: when the shown hook goes from 2 to 3, the
    // others are set to 3 as well.
    if (shown->mid != 0 && hook.mid == shown->mid) hook.displayed = shown->displayed;
  }
  counter_.reset();
}

bool Waterfall::any_capped() const {
  return std::ranges::any_of(hooks_, &Hook::capped);
}

void Waterfall::reset() {
  for (Hook& hook : hooks_) hook.displayed = 0;
  counter_.reset();
  listen_to.reset();
  last_provider_shown_.reset();
  skipped_.clear();
  retrying_skipped_ = false;
}

}  // namespace nidrello::ads
