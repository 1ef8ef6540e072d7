/*
 * Drives one running stage: `frame` moves it on, `draw` and `capture` turn it into pixels, and
 * `suspend` and `resume` halt and restart it. `frame` calls the subsystems in a fixed order and
 * frees the nodes in `graveyard_` last, so that a node buried by a callback outlives the work of
 * that frame. Errors arrive through `events_.on_error`, are kept by `record`, and may end in an
 * alert.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <utility>

#include "engine/display/canvas.hpp"

namespace nidrello {
namespace {

// An error in every frame must not fill the memory.
constexpr std::size_t most_kept = 1000;

// Leaves out the group itself: a group that holds one group of two nodes counts 1 + 2 = 3.
std::size_t count_below(const Group& group) {
  std::size_t count = group.children().size();
  for (const auto& child : group.children()) {
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) count += count_below(*inner);
  }
  return count;
}

}  // namespace

Engine::Engine(Platform platform, const EngineConfig& config)
    : platform_(std::move(platform)),
      screen_(config, platform_.device.info()),
      resources_(platform_.resources_path),
      documents_(platform_.documents_path),
      random_(platform_.seed),
      mixer_(*this, platform_.audio),
      http_(*this, platform_.network),
      plugins_(events_, platform_.plugins) {
  // Set in the body, when `root_` and `alerts_`, which `record` uses, have been built.
  events_.on_error = [this](const UnhandledError& error, bool handled) { record(error, handled); };
}

Engine::~Engine() {
  // Done while every member still exists. Left to member destruction, `scenes_` and `alerts_`
  // would be gone before `root_`.
  shut_down();
}

void Engine::shut_down() {
  root_.destroy();
  mixer_.stop_all();
}

void Engine::frame(Duration delta) {
  if (suspended_) return;
  if (!std::exchange(started_, true)) dispatch(SystemEvent::start);

  input_.deliver();
  http_.deliver();
  plugins_.deliver();
  scheduler_.advance(delta);
  mixer_.advance(delta);
  dispatch(FrameEvent{now(), delta});
  scenes_.update();

  events_.sweep();
  if (!graveyard_.empty()) {
    // The list is moved out first, so a node buried during the clearing lands in a fresh list and
    // waits for a later frame.
    std::exchange(graveyard_, {}).clear();
    pictures_.trim();
  }
}

// Starts from the parent's transform, so a node composed alone lies where it does on the stage.
// The result is the shared `draw_list_`, which the next call uses again.
const DrawList& Engine::compose(Node& node) {
  Canvas canvas(draw_list_, screen_.actual, screen_.scale);
  if (node.parent()) canvas.state.transform = node.parent()->to_stage();
  events_.guarded("drawing", [&] { node.render(canvas); });
  return draw_list_;
}

void Engine::draw() {
  graphics().present(compose(root_));
}

Bitmap Engine::capture() {
  return capture(root_);
}

Bitmap Engine::capture(Node& node) {
  return graphics().capture(compose(node));
}

void Engine::suspend() {
  if (suspended_) return;
  // Must come before `suspended_` is set: what is queued is delivered now instead of after the
  // pause, and a finger that has just gone down is begun and then cancelled.
  input_.deliver();
  input_.cancel_touch();
  dispatch(SystemEvent::suspend);
  suspended_ = true;
  mixer_.set_suspended(true);
}

void Engine::resume() {
  if (!std::exchange(suspended_, false)) return;
  mixer_.set_suspended(false);
  dispatch(SystemEvent::resume);
}

bool Engine::open_url(const std::string& url) {
  dispatch(UrlOpened{url});
  return device().open_url(url);
}

void Engine::report_missing(const std::string& resource) {
  if (missing_.size() == most_kept || std::ranges::count(missing_, resource) > 0) return;
  missing_.push_back(resource);
  log("missing resource: " + resource);
}

void Engine::record(const UnhandledError& error, bool handled) {
  // Past the limit an error is neither kept nor logged, but it can still raise the alert.
  if (errors_.size() < most_kept) {
    errors_.push_back(error.message);
    log("unhandled error " + error.stack_trace + ": " + error.message);
  }
  if (handled) return;
  // Not at once: the error may have come from the middle of a walk of the tree.
  root_.after(0ms, [this, message = error.message] {
    // Asked when the task runs, so several errors in one frame lead to a single alert.
    if (!alerts_.current()) alerts_.show(root_, {"Runtime error", message, {"OK"}});
  });
}

LiveCounts Engine::live() const {
  return {count_below(root_), scheduler_.count(TaskKind::timer), scheduler_.count(TaskKind::tween),
          events_.listener_count()};
}

}  // namespace nidrello
