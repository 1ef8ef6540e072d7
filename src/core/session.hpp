#pragma once

#include <cstdint>
#include <memory>

#include "core/settings.hpp"
#include "engine/io/folder.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// The player's lasting state. A field that the file lacks, or holds with another type, is absent;
/// what this version does not know is written back as it was.
class Session {
 public:
  /// Loads the file, or makes it with the defaults; and stamps the first run.
  Session(const Folder& documents, const Settings& settings, WallTime now);

  std::optional<bool> music, sound, show_video, notifications, gpgs;
  std::optional<double> music_volume, sound_volume;
  std::optional<std::int64_t> music_index, days_in_row, first_day_rate, language_index;
  std::optional<WallTime> first_run;

  /// Whether the field `coppa`, which nothing here writes, reads as the text "false".
  bool coppa_is_false() const;

  Json to_json() const;

  /// When it fails, the record stays right in memory and the file as it was.
  bool save() const;

 private:
  template <class Self, class Visit>
  static void each_field(Self& session, Visit visit);

  const Folder& documents_;
  std::string file_;
  std::shared_ptr<const Json> loaded_;
};

}  // namespace nidrello
