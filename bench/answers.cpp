/*
 * Measures what the largest JSON texts that the limits admit cost to count and to parse, and
 * formats one table row for each owner. For every entry of its table, answer_rows has costliest
 * build a text that fills the limits, passes it to cost_of and divides the times by the caller's
 * unit. Memory is measured through replacements of the global operators new and delete, which
 * serve the whole program and keep two shared counters. cost_of resets the peak counter just
 * before each parse and reads it just after, so that order matters.
 */
#include "answers.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/io/json.hpp"
#include "lib_ads/ad_data.hpp"
#include "lib_ads/house/house_endpoint.hpp"
#include "lib_ads/house_banner.hpp"
#include "lib_ads/mediation_settings.hpp"
#include "services/crosspromo/catalogue.hpp"
#include "services/privacy_notice.hpp"
#include "services/remote_config.hpp"

// What the parse holds is counted where the containers get their memory.
namespace {

// Bytes now allocated, and below it their high-water mark. They are atomic because any thread may
// allocate, and constant-initialized, so allocations made by other static initializers find them
// ready.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> most{0};

void* counted(void* pointer) {
  if (!pointer) throw std::bad_alloc();
  // The block's usable size may exceed the request. uncounted asks for the same figure, so
  // additions and subtractions balance without storing a size.
  const std::size_t now = held += malloc_usable_size(pointer);
  std::size_t seen = most.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once this thread's total is recorded or
  // another thread has recorded one at least as high.
  while (now > seen && !most.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return pointer;
}

void uncounted(void* pointer) noexcept {
  if (!pointer) return;
  // The size has to be read before the block is freed.
  held -= malloc_usable_size(pointer);
  std::free(pointer);
}

}  // namespace

void* operator new(std::size_t bytes) {
  // malloc(0) may return null, which counted would take for exhausted memory, so an empty request
  // asks for one byte.
  return counted(std::malloc(bytes ? bytes : 1));
}
void* operator new[](std::size_t bytes) {
  return counted(std::malloc(bytes ? bytes : 1));
}
void operator delete(void* pointer) noexcept {
  uncounted(pointer);
}
void operator delete[](void* pointer) noexcept {
  uncounted(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  uncounted(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  uncounted(pointer);
}

namespace nidrello {
namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

struct Kind {
  const char* name;
  JsonLimits limits;
  /// The answer's own fields, which the filler stands beside.
  std::string fields;
};

/// Empty objects beside the fields, as many as the limits let through, and then a string of the
/// bytes that are left: of all that a text can hold, they cost its parse the most memory for their
/// count and for their bytes.
std::string costliest(const Kind& owner) {
  // Finds how many values the fields take by raising the value limit from 0 until they are
  // accepted. With keys counted as values, {"success":1} takes 3.
  std::size_t used = 0;
  while (json_refusal(owner.fields, {owner.fields.size(), used})) ++used;
  // Drops the closing brace to add one more field, so the fields must be an object with at least
  // one member.
  std::string text = owner.fields.substr(0, owner.fields.size() - 1) + R"(,"filler":[)";
  // The filler's key, its array and the string are 3 values; the string's quotes and the ends are 4
  // bytes.
  const std::size_t objects = std::min(owner.limits.most_values - used - 3,
                                       (owner.limits.most_bytes - text.size() - 4) / 3);
  // Each object takes one value and 3 bytes. With limits of 100 bytes and 10 values, {"success":1}
  // gives a text of 23 bytes and min(4, 24) = 4 objects; the string then gets 100 - 35 - 4 = 61
  // bytes, which makes exactly 100.
  for (std::size_t i = 0; i < objects; ++i) text += "{},";
  text += '"' + std::string(owner.limits.most_bytes - text.size() - 4, 'x') + "\"]}";
  return text;
}

struct Cost {
  double count_ms = 0;
  double parse_ms = 0;
  std::size_t peak_bytes = 0;
};

/// None where the limits refuse it.
std::optional<Cost> cost_of(const std::string& text, const JsonLimits& limits) {
  // The times start high so that the first run replaces them. They keep the fastest of five runs,
  // while the peak is that of the last run.
  Cost best{1e9, 1e9, 0};
  for (int i = 0; i < 5; ++i) {
    Clock::time_point start = Clock::now();
    if (json_refusal(text, limits)) return std::nullopt;
    best.count_ms = std::min(best.count_ms, Millis{Clock::now() - start}.count());

    const std::size_t before = held;
    // Lowers the mark to the present level, so earlier peaks do not count and the difference taken
    // after the parse cannot be negative. What other threads allocate meanwhile is included.
    most = before;
    start = Clock::now();
    std::optional<Json> parsed = parse_json(text, limits);
    best.parse_ms = std::min(best.parse_ms, Millis{Clock::now() - start}.count());
    // The answer's own bytes are held beside what is built of them.
    best.peak_bytes = text.size() + (most - before);
    // The parsed value dies at the end of each pass, so the next one starts without it in held.
    if (!parsed) return std::nullopt;
  }
  return best;
}

}  // namespace

// The unit is in milliseconds and must not be zero.
std::vector<std::string> answer_rows(double unit) {
  const Kind owners[] = {
      {"remote configuration", RemoteConfig::answer_limits, R"({"success":1,"rd":"1","mg":"1"})"},
      {"privacy notice", PrivacyNotice::answer_limits,
       R"({"t":"We keep no data of yours.\nRead more.","ttc":8000,"y":40,"pp":"https://a.example/privacy","n":1})"},
      {"more-games list", crosspromo::Catalogue::list_limits,
       R"({"version":2,"games":[{"app_id":"app1","app_name":"App","url_store":"a.example/app1","url_icon":"a.example/icons/app1.png","url_icon_hd":"a.example/icons/app1-hd.png","url_icon_xhd":"a.example/icons/app1-xhd.png"}]})"},
      {"kept list's version", crosspromo::Catalogue::state_limits,
       R"({"version":2,"last_update":1767052800})"},
      {"ad settings", ads::settings_limits,
       R"({"a":"nidrello","uh":"6","h":"change_scene","tba":"30","s":{"play":[{"p":"admob","pid":"P","sid":"S","ty":"interstitial","pr":"1","s":1}]}})"},
      {"kept ad data", ads::AdData::limits, R"({"last_update":1767052800})"},
      {"house ad's creative", ads::creative_limits,
       R"({"success":1,"request_id":"r1","assets":{"template":"t.json","tpl_version":1,"sku":"app","assets":["a.example/p1.png"]}})"},
      {"house ad's template", ads::template_limits,
       R"({"success":1,"template":{"version":1,"layout":[{"type":"image","file":"p1.png"}]}})"},
      {"house ad's referrer report", ads::referrer_limits, R"({"success":1})"},
      {"house ad's status report", ads::status_report_limits, R"({"success":1})"},
      {"house banner's record", ads::HouseBanner::record_limits,
       R"({"name":"banner","url":"a.example/app"})"},
  };
  std::vector<std::string> rows;
  for (const Kind& owner : owners) {
    const std::string text = costliest(owner);
    const std::optional<Cost> cost = cost_of(text, owner.limits);
    const std::string limits = fmt::format("{} bytes, {} values at most", owner.limits.most_bytes,
                                           owner.limits.most_values);
    if (!cost) {
      rows.push_back(fmt::format("{:<30} {:>10}   {}", owner.name, "refused", limits));
      continue;
    }
    // Count and parse are in units, the peak in MiB: 3,145,728 bytes print as 3.00. The widths
    // match the heading that bench prints above these rows.
    rows.push_back(fmt::format("{:<30} {:>10.3f} {:>10.3f} {:>10.2f}   {}", owner.name,
                               cost->count_ms / unit, cost->parse_ms / unit,
                               static_cast<double>(cost->peak_bytes) / (1 << 20), limits));
  }
  return rows;
}

}  // namespace nidrello
