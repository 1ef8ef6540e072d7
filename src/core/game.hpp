#pragma once

#include <array>
#include <map>

#include "core/ads_port.hpp"
#include "core/analytics.hpp"
#include "core/baby_record.hpp"
#include "core/debug/console.hpp"
#include "core/debug/osd.hpp"
#include "core/debug_log.hpp"
#include "core/language_table.hpp"
#include "core/scene_names.hpp"
#include "core/screen_edges.hpp"
#include "core/session.hpp"
#include "core/sounds.hpp"
#include "core/utilities/loading_notice.hpp"
#include "engine/engine.hpp"

namespace nidrello {

/// All that lives for one run of the game. It is handed to whatever needs it.
class Game {
 public:
  Game(Engine& running_engine, Settings& build_settings, const DebugLog& debug_log)
      : engine(running_engine), settings(build_settings), log(debug_log) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Engine& engine;
  Settings& settings;
  const DebugLog& log;
  ScreenEdges screen{engine.screen(), settings};
  Session session{engine.documents(), settings, engine.wall_time()};
  Sounds sounds{engine, settings, session, log};
  Analytics analytics{*this};
  LoadingNotice loading{engine};
  Console console{*this};
  Osd osd{engine};

  /// None in builds that load no language.
  const LanguageTable* texts = nullptr;

  AdsPort no_ads;
  AdsPort* ads = &no_ads;

  /// The star coins in memory: one balance for every counter, read again whenever one is made.
  int coins = 0;

  /// A popup or an ad answers the back key by itself.
  bool key_event_blocked = false;
  Handle<Node> parental_gate;  ///< While it is open.

  // What the scenes hand on to each other; none of it is saved.

  std::optional<BabyRecord> baby;      ///< The look of the baby last chosen in the hub.
  std::optional<int> dressup_baby_id;  ///< The hub's slot whose baby went to dress up.
  std::optional<bool> full_diaper;
  std::array<int, 6> occurrences{1, 1, 1, 1, 1, 1};  ///< How often the hub suggested each activity.
  std::array<bool, 4> puzzle_minigame_finished{};
  std::optional<int> activites_picture;  ///< The one under the puzzles' covers, from 1.
  std::optional<int> last_dimension;     ///< The size of the last sudoku.
  std::optional<int> prev_animal;        ///< That of the last origami.
  std::optional<Channel> bg_music_handle;
  bool show_rate_dialog = false;  ///< Set once the hub has been left.
};

/// The cross-fade from the start to the menu, and from there to the hub.
inline constexpr Duration effect_time = 100ms;

}  // namespace nidrello
