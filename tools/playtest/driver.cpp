/*
 * Plays an engine by script: sends it input, moves time on in fixed steps and looks at what it
 * shows. Time passes through frame(), which wait(), wait_until() and the input methods build on,
 * except in resume(), which moves the clock alone. attach() subscribes to the engine's events and
 * collects them in `events`, which plugin_calls() and subjects() filter.
 */
#include "playtest/driver.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/io/json.hpp"

namespace nidrello {
namespace {

HeadlessOptions platform_options(const HarnessOptions& options) {
  const bool android = options.device == DeviceKind::android;
  return {.device = {.kind = options.device,
                     .android_api = android ? options.api : 0,
                     .screen_pixels = options.screen,
                     .unsafe = options.unsafe,
                     .locale = Locale::parse(options.locale),
                     .model = "playtest",
                     .platform_version = "13"},
          .start = options.start,
          .seed = options.seed,
          .documents = options.documents,
          .resources = options.resources,
          .online = options.host.has_value(),
          .stand_ins = {.ads_fill = options.ads_fill}};
}

// Rounds up to whole frames, but forgives a tiny excess from division: 2.0000001 frames count as
// 2, while 2.1 count as 3.
std::int64_t frames_in(Duration time) {
  constexpr double rounding = 1e-6;
  return static_cast<std::int64_t>(std::ceil(time / frame_time - rounding));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedEvent& event) {
  return out << event.subject << (event.call.empty() ? "" : ".") << event.call << event.args;
}

Driver::Driver(const HarnessOptions& options) : platform_{platform_options(options)} {
  device().echo_log = options.echo_log;
}

void Driver::attach(Engine& engine) {
  using enum RecordedEvent::Kind;
  // Replaces the recorder of an earlier engine; `events` is not cleared and keeps what was
  // recorded before.
  Owner& recorder = recorder_.emplace(engine);
  recorder.listen<SoundPlayed>([this](const auto& it) { events.push_back({sound, it.file}); });
  recorder.listen<RequestStarted>([this](const auto& it) { events.push_back({request, it.url}); });
  recorder.listen<UrlOpened>([this](const auto& it) { events.push_back({open_url, it.url}); });
  recorder.listen<PluginCalled>([this](const PluginCalled& it) {
    events.push_back(
        {plugin, std::string{it.plugin}, std::string{it.operation}, encode_json(it.args)});
  });
}

void Driver::frame() {
  // The device's clock moves first, so the engine's frame already sees the new time.
  device().advance(frame_time);
  engine().frame(frame_time);
}

void Driver::wait(Duration time) {
  for (auto left = frames_in(time); left > 0; --left) frame();
}

bool Driver::wait_until(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first frame and after the last: a limit of two frames
  // allows three tests, and a limit of zero still allows one.
  for (auto left = frames_in(limit); !condition(); --left) {
    if (left <= 0) return false;
    frame();
  }
  return true;
}

bool Driver::wait_for_scene(std::string_view name, Duration limit) {
  return wait_until([&] { return scene() == name && !engine().scenes().changing(); }, limit);
}

void Driver::touch(TouchPhase phase, Vec2 point, FingerId finger) {
  engine().input().touch(phase, point, finger);
  // Runs a frame per touch, so that successive phases do not fall into the same frame.
  frame();
}

void Driver::tap(Vec2 point) {
  down(point);
  up(point);
}

// Expects the finger to be down already and leaves it down. From x = 0 to 100 in 4 steps it moves
// to 25, 50 and 75, then to `to` itself, free of rounding. With fewer than two steps only the last
// move remains.
void Driver::slide(Vec2 from, Vec2 to, int steps) {
  for (int step = 1; step < steps; ++step) {
    move(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
  }
  move(to);
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  slide(from, to, steps);
  up(to);
}

void Driver::key(const std::string& name) {
  engine().input().key(name, KeyPhase::down);
  // Both phases arrive before the same frame, unlike those of a touch.
  engine().input().key(name, KeyPhase::up);
  frame();
}

void Driver::resume(Duration away) {
  // No frame runs for the time away, so the engine meets it as one gap.
  device().advance(away);
  engine().resume();
}

bool Driver::go_to(std::string_view name, SceneParams params) {
  SceneManager& scenes = engine().scenes();
  if (!scenes.has(name)) return false;
  // Lets a running or waiting change finish first, so that the jump does not collide with it.
  wait_until([&] { return !scenes.changing() && !scenes.change_waiting(); });
  if (before_jump) before_jump(name);
  scenes.go_to(name, 0ms, std::move(params));
  // Updates the scenes directly, without a frame() that would move the clock.
  scenes.update();
  return true;
}

std::vector<SeenPicture> Driver::find_pictures(std::string_view suffix) const {
  std::vector<SeenPicture> found = pictures();
  std::erase_if(found, [&](const SeenPicture& picture) { return !picture.file.ends_with(suffix); });
  return found;
}

std::optional<SeenPicture> Driver::find_picture(std::string_view suffix) const {
  const std::vector<SeenPicture> found = find_pictures(suffix);
  // The last match in the list wins, as in find_text().
  return found.empty() ? std::nullopt : std::optional{found.back()};
}

std::optional<SeenText> Driver::find_text(std::string_view text) const {
  const std::vector<SeenText> all = texts();
  const auto found = std::ranges::find(all.rbegin(), all.rend(), text, &SeenText::text);
  return found == all.rend() ? std::nullopt : std::optional{*found};
}

bool Driver::shot(const std::string& file) {
  const std::string png = engine().graphics().encode_png(engine().capture());
  std::ofstream out{file, std::ios::binary};
  out << png;
  // Closed before the check, so that an error in writing out the buffer counts too.
  out.close();
  return !png.empty() && out.good();
}

Color Driver::pixel(const Bitmap& capture, Vec2 point) const {
  const Screen& screen = engine().screen();
  // From the engine's units to pixels of the capture: with left = -20 and scale 2, x = 10 becomes
  // 60.
  const Vec2 at = (point - Vec2{screen.actual.left, screen.actual.top}) * screen.scale;
  // A point on the right or bottom edge would fall one past the last pixel, so it is clamped.
  const int x = std::clamp(static_cast<int>(at.x), 0, capture.width - 1);
  const int y = std::clamp(static_cast<int>(at.y), 0, capture.height - 1);
  // Four bytes per pixel, row by row: at a width of 100, pixel (3, 2) is number 203 and starts at
  // byte 812.
  const std::uint8_t* const bytes = &capture.pixels[std::size_t{4} * (y * capture.width + x)];
  return Color::rgb(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
}

// An empty name stands for every plugin. Works on a copy, so `events` stays whole.
std::vector<RecordedEvent> Driver::plugin_calls(std::string_view plugin) const {
  std::vector<RecordedEvent> calls = events;
  std::erase_if(calls, [&](const RecordedEvent& event) {
    return event.kind != RecordedEvent::Kind::plugin ||
           !(plugin.empty() || event.subject == plugin);
  });
  return calls;
}

// In the order of recording, with repeats kept.
std::vector<std::string> Driver::subjects(RecordedEvent::Kind kind) const {
  std::vector<std::string> found;
  for (const RecordedEvent& event : events) {
    if (event.kind == kind) found.push_back(event.subject);
  }
  return found;
}

}  // namespace nidrello
