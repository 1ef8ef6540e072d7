/*
 * Measures heap and texture memory into two gauges and shows them as a log line or as a strip on
 * the screen. Both ways go through measure() and share the gauges, so a peak seen by one also
 * appears in the other. The strip works by frame events: one listener on it measures, and each
 * label reads its value by reference and writes it anew.
 */
#include "core/debug/memory_monitor.hpp"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "core/debug/style.hpp"
#include "core/game.hpp"

namespace nidrello {
namespace {

struct Caption {
  const char* text;
  Vec2 top_left;
};

constexpr Caption captions[] = {
    {"MEM: ", {3, 2}}, {"TEX: ", {4, 12}}, {"high: ", {100, 2}}, {"high: ", {100, 12}}};

Text& add_label(Group& strip, std::string text, Vec2 position, Vec2 anchor) {
  Text& label =
      strip.add_text(std::move(text), debug_style::label(8, debug_style::green), position);
  label.anchor = anchor;
  return label;
}

// Shows the latest frame rate and the lowest of the last 30, so a slow frame stays visible as the
// minimum until 30 newer ones have pushed it out.
void add_frame_rate_meter(Group& strip, Vec2 top_left) {
  constexpr std::size_t remembered_frames = 30;
  Text& meter = add_label(strip, "", top_left, reference::top_left);
  meter.listen<FrameEvent>([&meter, rates = std::deque<float>{}](const FrameEvent& frame) mutable {
    // A frame without a duration would mean a division by zero, so it is skipped. A frame of 20 ms
    // counts as 50.
    if (frame.delta <= 0ms) return;
    rates.push_back(1 / in_seconds(frame.delta));
    if (rates.size() > remembered_frames) rates.pop_front();
    meter.set_text(fmt::format("FPS: {:.0f} - min: {:.0f}", rates.back(), std::ranges::min(rates)));
  });
}

}  // namespace

// The peak is brought up to date with every value, so it is never below the current one. It knows
// only what was measured: a rise and fall between two measurements leaves no trace.
void MemoryMonitor::Gauge::set(double value) {
  now = value;
  high = std::max(high, value);
}

MemoryMonitor::MemoryMonitor(Game& game) : Owner(game.engine), game_(game) {}

// Measures first, so the line holds the state at this call and not that of an earlier frame.
std::string MemoryMonitor::mem_usage(std::string_view prefix) {
  measure();
  std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |",
                                 prefix, heap_.now, heap_.high, textures_.now, textures_.high);
  engine().log(line);
  return line;
}

void MemoryMonitor::monitor_mem(bool stop) {
  // The old listener is cancelled in either case, so that a second call does not log twice in each
  // frame.
  monitor_.cancel();
  if (!stop) monitor_ = listen<FrameEvent>([this](const FrameEvent&) { mem_usage(); });
}

void MemoryMonitor::display_mem_usage(bool hide) {
  // Removing the old strip first lets the same call hide it or build it afresh, and there is never
  // more than one.
  strip_.destroy();
  if (hide) return;

  const Rect visible = game_.screen;
  strip_ = engine().stage().add_group({visible.left, visible.top});
  strip_->add_rect({visible.width(), 26}, {}, {0, 0, 0, 0.5f}).anchor = reference::top_left;
  for (const auto& [text, top_left] : captions) {
    add_label(*strip_, text, top_left, reference::top_left);
  }
  // The listeners belong to the strip and its labels and not to this object's monitor_, so
  // monitor_mem() can be started and stopped without touching the display.
  strip_->listen<FrameEvent>(guard([this](const FrameEvent&) { measure(); }));
  // Values are placed by their right edge, so they grow to the left, towards their captions. The
  // current ones end at 90, short of the "high: " captions at 100.
  add_value({90, 2}, heap_.now);
  add_value({90, 12}, textures_.now);
  add_value({190, 2}, heap_.high);
  add_value({190, 12}, textures_.high);
  add_frame_rate_meter(*strip_, {230, 2});
}

void MemoryMonitor::measure() {
  heap_.set(static_cast<double>(engine().device().heap_bytes()) / 1024 / 1000);
  textures_.set(static_cast<double>(engine().graphics().texture_bytes()) / 1'000'000);
}

// The value must be one of the gauges' fields, because the listener keeps the reference and reads
// it again in every frame. A temporary would be gone by then. The label stays empty until the
// first frame event.
void MemoryMonitor::add_value(Vec2 top_right, const double& value) {
  Text& label = add_label(*strip_, "", top_right, reference::top_right);
  label.listen<FrameEvent>(
      guard([&label, &value](const FrameEvent&) { label.set_text(fmt::format("{:.8f}", value)); }));
}

}  // namespace nidrello
