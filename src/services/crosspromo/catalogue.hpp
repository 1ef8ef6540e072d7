#pragma once

#include <optional>

#include "engine/basics/owner.hpp"
#include "engine/display/stored_pictures.hpp"
#include "engine/ports/network.hpp"
#include "services/crosspromo/promoted_app.hpp"

namespace nidrello {
class Game;
}

namespace nidrello::crosspromo {

/// Event: the list holds new apps (true), or the panel has shown it (false).
struct NewCrosspromoApps {
  bool status;
};

/// Fetches the list of the maker's other apps and their icons, keeps them among the documents and
/// refreshes them at most once a day.
class Catalogue : public Owner {
 public:
  /// For the list's answers and the copy kept of them. An entry of six long addresses and names is
  /// about a kilobyte and 13 values, so this holds 300 such apps several times over, where the
  /// list that ships with the game holds six in 2 KB.
  static constexpr JsonLimits list_limits{.most_bytes = 1 << 20, .most_values = 16384};
  /// For the kept record of the list's version and its time, two numbers.
  static constexpr JsonLimits state_limits{.most_bytes = 4 << 10, .most_values = 16};

  explicit Catalogue(Game& game);

  /// The cached list when it is fresh and has all its icons. Otherwise nothing, and what is lacking
  /// is asked for.
  std::optional<AppList> load_crosspromo_data();

  /// The same ahead of any panel: the answer's icons are left until one opens.
  void prefetch();

  /// Costs no reading of the list once it has been read.
  bool all_icons_downloaded();

  /// Stores that the player has seen these apps, so that none is new any more.
  void mark_seen(AppList apps);

  /// The list that ships with the game, if this target has one.
  std::optional<AppList> fallback() const;

  std::string icon_file(const PromotedApp& app) const { return app.icon_file(suffix_); }

 private:
  std::optional<AppList> load();
  const AppList& cached();
  bool is_stale() const;
  bool has_icon(const PromotedApp& app);
  Json read_state() const;
  Json stored_version() const;
  void write_state(const Json& version) const;

  void ask_for_download();
  void request_game_list();
  void on_game_list(const HttpResponse& response);
  void mark_new_apps(AppList& apps);
  void save_game_list(AppList apps);
  void download_next_icon();

  Game& game_;
  std::string suffix_;
  AppList data_;  // The list that was saved last in this run.
  // What the list file holds, read once: the file changes only through this.
  std::optional<AppList> cached_;
  bool cached_from_web_ = false;
  StoredPictures icons_;
  int refresh_count_ = 0;
  bool prefetching_ = false;
  Ticket icon_download_;
  std::string icon_url_;
};

}  // namespace nidrello::crosspromo
