/*
 * Loads the player's record from JSON into optional fields and writes it back. Both directions go
 * through `each_field`, which pairs each key with its member. The record as loaded is kept beside
 * the fields, and saving lays the fields over a copy of it, so unknown keys survive.
 */
#include "core/session.hpp"

#include <cmath>

#include "core/storage.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

void read(const Json& value, std::optional<bool>& field) {
  field = as_bool(value);
}

void read(const Json& value, std::optional<double>& field) {
  field = as_number(value);
}

void read(const Json& value, std::optional<std::int64_t>& field) {
  const auto number = as_number(value);
  // The range check precedes the cast, which is undefined for numbers that do not fit. A fraction
  // is cut off, so 2.9 reads as 2.
  if (number && std::abs(*number) < 1e12) field = static_cast<std::int64_t>(*number);
}

void read(const Json& value, std::optional<WallTime>& field) {
  std::optional<std::int64_t> seconds;
  read(value, seconds);
  if (seconds) field = WallTime{std::chrono::seconds{*seconds}};
}

Json written(WallTime time) {
  return time.time_since_epoch().count();
}

Json written(auto value) {
  return value;
}

}  // namespace

// `Self` is a const or a plain `Session`, which lets one list serve reading and writing. A new
// lasting field needs its line here, or it is neither loaded nor saved.
template <class Self, class Visit>
void Session::each_field(Self& session, Visit visit) {
  visit("music", session.music);
  visit("sound", session.sound);
  visit("show_video", session.show_video);
  visit("notifications", session.notifications);
  visit("gpgs", session.gpgs);
  visit("music_volume", session.music_volume);
  visit("sound_volume", session.sound_volume);
  visit("music_index", session.music_index);
  visit("days_in_row", session.days_in_row);
  visit("first_day_rate", session.first_day_rate);
  visit("language_index", session.language_index);
  visit("first_run", session.first_run);
}

Session::Session(const Folder& documents, const Settings& settings, WallTime now)
    : documents_(documents), file_(settings.session_data_file) {
  Json record = load_table(documents_, file_);
  if (!record.is_object()) {
    record = {{"music", true},       {"sound", true},
              {"music_volume", 0.5}, {"sound_volume", 1},
              {"music_index", 1},    {"show_video", true},
              {"days_in_row", 1},    {"notifications", settings.push_notifications}};
  }
  each_field(*this, [&](const char* key, auto& field) { read(member(record, key), field); });
  // Has to follow the reading above, since the record is moved away here.
  loaded_ = std::make_shared<const Json>(std::move(record));

  if (!gpgs) gpgs = true;
  if (!first_run) {
    first_run = now;
    save();
  }
}

bool Session::coppa_is_false() const {
  const Json& coppa = member(*loaded_, "coppa");
  // Takes the boolean as well as the text.
  return coppa == false || coppa == "false";
}

Json Session::to_json() const {
  Json record = *loaded_;
  each_field(*this, [&](const char* key, const auto& field) {
    // Erased first so that a field which is empty now does not come back with its loaded value.
    record.erase(key);
    if (field) record[key] = written(*field);
  });
  return record;
}

bool Session::save() const {
  return save_table(documents_, to_json(), file_);
}

}  // namespace nidrello
