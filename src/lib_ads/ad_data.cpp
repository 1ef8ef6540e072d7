/*
 * Carries the ad library's memory to and from one JSON file. The three stamps have fixed keys, and
 * any other key with an array is a placement, so no list of placements is needed. Times are stored
 * as tick counts since the clock's epoch. Checking the limits changes only the memory, and the
 * file follows at the next save.
 */
#include "lib_ads/ad_data.hpp"

#include <algorithm>

#include "engine/io/json.hpp"
#include "lib_ads/loose_json.hpp"

namespace nidrello::ads {
namespace {

constexpr std::pair<const char*, std::optional<WallTime> AdData::*> stamps[] = {
    {"last_update", &AdData::last_update},
    {"last_banner_update", &AdData::last_banner_update},
    {"last_suspend", &AdData::last_suspend},
};

}  // namespace

AdData AdData::load(const Folder& documents) {
  AdData data;
  // Nothing is set yet, so this writes an empty object.
  if (!documents.exists(file)) data.save(documents);
  const auto record = read_json(documents, file, limits);
  if (!record || !record->is_object()) return data;

  for (const auto& [key, stamp] : stamps) data.*stamp = loose_time(member(*record, key));
  for (const auto& [placement, times] : record->items()) {
    // Stamps are saved as plain numbers, which this test tells apart from views.
    if (!times.is_array()) continue;
    for (const Json& time : times) {
      if (const auto view = loose_time(time)) data.views[placement].push_back(*view);
    }
  }
  return data;
}

void AdData::save(const Folder& documents) const {
  Json record = Json::object();
  for (const auto& [placement, times] : views) {
    Json& list = record[placement] = Json::array();
    for (const WallTime time : times) list.push_back(time.time_since_epoch().count());
  }
  for (const auto& [key, stamp] : stamps) {
    if (const auto& time = this->*stamp) record[key] = time->time_since_epoch().count();
  }
  documents.write(file, encode_json(record));
}

bool AdData::within_limits(const std::string& placement, const PlacementLimits& limits,
                           WallTime now) {
  double today = 0, this_hour = 0;
  if (const auto found = views.find(placement); found != views.end()) {
    std::vector<WallTime>& times = found->second;
    // A view exactly 24 hours old still counts. Erasing keeps the others in order.
    std::erase_if(times, [&](WallTime time) { return time < now - 24h; });
    today = static_cast<double>(times.size());
    this_hour = static_cast<double>(
        std::ranges::count_if(times, [&](WallTime time) { return time > now - 1h; }));
  }
  // With a limit of 5 a day, 4 views leave room and 5 do not. An unset limit allows any number,
  // and both limits must agree.
  return (!limits.shows_per_day || today < *limits.shows_per_day) &&
         (!limits.shows_per_hour || this_hour < *limits.shows_per_hour);
}

}  // namespace nidrello::ads
