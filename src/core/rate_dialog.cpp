/*
 * Decides when to ask the player for a rating, and keeps the outcome on disk. `rate_dialog` takes
 * the stored choice and date from an `OptionsStore`, adds an early rule whose mark lives in the
 * session, and puts up an alert when either wait is over. The button handler then writes a new
 * choice with the current time, from which the next wait is counted. Reads go back to the file,
 * and writes load, change and save the whole table.
 */
#include "core/rate_dialog.hpp"

#include <cmath>

#include "core/game.hpp"

namespace nidrello {
namespace {

using RateState = OptionsStore::RateState;
using Choice = RateState::Choice;

constexpr const char* file = "options.data";
constexpr const char* choice_key = "rate_dialog_choice";
constexpr const char* date_key = "rate_dialog_first_show_date";
constexpr const char* gift_key = "gift_last_show_date";

double as_seconds(WallTime time) {
  return static_cast<double>(time.time_since_epoch().count());
}

std::optional<WallTime> read_date(const load_save::Table& options, const char* key) {
  const std::optional<double> seconds = options.number(key);
  // The bound comes first because `llround` has no defined result for a number beyond its integer
  // type.
  if (!seconds || std::abs(*seconds) > 1e12) return std::nullopt;
  return WallTime{std::chrono::seconds{std::llround(*seconds)}};
}

std::optional<RateState> read_rate_state(const load_save::Table& options) {
  const std::optional<double> choice = options.number(choice_key);
  const std::optional<WallTime> since = read_date(options, date_key);
  if (!choice || !since) return std::nullopt;
  // Only 1 means ask: a stored 3 counts as rated and keeps the dialog away.
  return RateState{*choice == 1 ? Choice::ask : Choice::rated, *since};
}

/// True once in an install: at the first check some minutes after the first start.
bool early_rule_fires(Game& game, WallTime now) {
  Session& session = game.session;
  const auto wait = game.settings.rate_after_first_run;
  if (!wait || session.first_day_rate == 1) return false;
  // With a wait of 600 s, a check at exactly 600 s is still too early and one at 601 s fires.
  // Without a first run the difference is zero, so the rule holds back.
  if (now - session.first_run.value_or(now) <= *wait) return false;
  session.first_day_rate = 1;
  session.save();
  return true;
}

void record_answer(Game& game, int button) {
  // Button 1 is the first label in the alert's list, so reordering the labels changes what is
  // recorded. The other one stores `ask` with a fresh date, and the full number of days must pass
  // again.
  const bool rates = button == 1;
  if (rates) game.engine.open_url(game.settings.review_url);
  OptionsStore{game.engine}.set_rate_dialog(
      {rates ? Choice::rated : Choice::ask, game.engine.wall_time()});
}

}  // namespace

OptionsStore::OptionsStore(const Engine& engine) : engine_(engine) {
  // A file that cannot be read loads as an empty table, fails this test and gets a new record.
  const bool usable = engine.documents().exists(file) && read_rate_state(load());
  if (!usable) set_rate_dialog({Choice::ask, engine.wall_time()});
}

RateState OptionsStore::get_rate_dialog() const {
  return read_rate_state(load()).value_or(RateState{Choice::ask, engine_.wall_time()});
}

std::optional<WallTime> OptionsStore::get_gift() const {
  return read_date(load(), gift_key);
}

bool OptionsStore::set_rate_dialog(RateState state) const {
  load_save::Table options = engine_.documents().exists(file) ? load() : load_save::Table{};
  options.values[choice_key] = static_cast<double>(state.choice);
  options.values[date_key] = as_seconds(state.since);
  return load_save::save(engine_.documents(), options, file);
}

bool OptionsStore::set_gift(WallTime date) const {
  load_save::Table options = load();
  options.values[gift_key] = as_seconds(date);
  return load_save::save(engine_.documents(), options, file);
}

load_save::Table OptionsStore::load() const {
  return load_save::load(engine_, file).value_or(load_save::Table{});
}

bool rate_dialog(Game& game) {
  const Settings& settings = game.settings;
  // Built before the switches are looked at, so the waiting period starts on disk even while the
  // dialog is turned off.
  const OptionsStore options{game.engine};
  if (!game.show_rate_dialog || !settings.rate_dialog) return false;

  const WallTime now = game.engine.wall_time();
  const RateState state = options.get_rate_dialog();
  const bool early = early_rule_fires(game, now);
  const bool waited = state.since + settings.rate_after_days <= now;
  if (state.choice != Choice::ask || !(early || waited)) return false;

  // The answer counts even if the scene that asked has gone by then.
  game.engine.alerts().show(
      game.engine.stage(),
      {settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}},
      [&game](std::optional<int> button) {
        // Closing the alert without a button leaves the stored date alone, so a wait that was over
        // stays over.
        if (button) record_answer(game, *button);
      });
  return true;
}

}  // namespace nidrello
