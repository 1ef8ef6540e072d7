/*
 * Gives the ad code its common helpers for settings, logging, test devices and the stored adid.
 * Events go through log to analytics, and in debug also to the game's log as a printed record. The
 * adid lives both in a file and in a member: load_adid fills the member from the file, and
 * save_adid updates both.
 */
#include "lib_ads/ad_utils.hpp"

#include "core/debug/print_r.hpp"
#include "core/game.hpp"
#include "core/storage.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

constexpr const char* tag = "LIB_ADS_UTILS";
constexpr const char* separator = "----------------------------------------";

}  // namespace

// The two gdpr switches are joined with debug, so outside debug they are false whatever the
// settings say.
AdUtils::AdUtils(Game& game)
    : use_android_plugins(game.settings.target_platform == Target::play ||
                          game.settings.target_platform == Target::amazon),
      gdpr_request(game.settings.debug && game.settings.gdpr_request),
      gdpr_consent(game.settings.debug && game.settings.gdpr_consent),
      game_(game) {}

Engine& AdUtils::engine() const {
  return game_.engine;
}

const Settings& AdUtils::settings() const {
  return game_.settings;
}

void AdUtils::log(std::string_view category, std::string_view action,
                  std::optional<std::string> label) const {
  // This switch stops the analytics event too, and not just the printed record.
  if (settings().lib_ads_logging_disabled) return;
  if (settings().debug) {
    Json record{{"category", category}, {"action", action}};
    // Without a label the key is left out, instead of being printed as null.
    if (label) record["label"] = *label;
    game_.log.plain(separator);
    dump(record, "LIB_ADS_UTILS.log");
    game_.log.plain(separator);
  }
  game_.analytics.log_event(category, action, label);
}

void AdUtils::note(std::string_view log_tag, std::string_view line) const {
  game_.log(log_tag, line);
}

void AdUtils::dump(const Json& value, std::string_view title) const {
  print_r(game_, value, title);
}

std::vector<std::string> AdUtils::get_test_devices(std::string_view store) const {
  // No store name means the one the game is built for. Three names share the play list, and an
  // unknown one gets an empty list.
  if (store.empty()) store = target_name(settings().target_platform);
  if (store == "play" || store == "amazon" || store == "huawei")
    return settings().ad_accounts.play_test_devices;
  if (store == "itunes") return settings().ad_accounts.itunes_test_devices;
  return {};
}

bool AdUtils::load_adid() {
  // Without a saved text, adid keeps what it held and the result is false.
  const auto saved = as_text(member(load_table(engine().documents(), adid_filename), "adid"));
  if (saved) {
    adid = saved;
  } else {
    note(tag, "ADID not saved");
  }
  return saved.has_value();
}

void AdUtils::save_adid(const std::string& id, bool uuid) {
  // The uuid flag is only written here; load_adid does not read it back.
  save_table(engine().documents(), {{"adid", id}, {"uuid", uuid}}, adid_filename);
  adid = id;
}

// Despite its name it returns nothing. It prints one table twice, as a readable tree and as a line
// of JSON, with the same networks switched on for both stores.
void AdUtils::get_lib_ads_config_json() const {
  Json networks;
  for (const char* key : {"adcolony", "admob", "applovin", "avocarrot", "chartboost", "fyber",
                          "inmobi", "ironsource", "kidoz", "mobvista", "mytarget", "startapp",
                          "superawesome", "unityads", "vungle", "smaato", "onemobile"}) {
    // The value starts as null and becomes an object with the first key.
    networks[key] = true;
  }
  const Json table{{"play", networks}, {"amazon", networks}};
  dump(table, "");
  note(tag, encode_json(table));
}

}  // namespace nidrello::ads
