#include "lib_ads/house/house_adapter.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

constexpr const char* category = "ads_tovaki";
constexpr const char* referrer_file = "lab_ref.json";

}  // namespace

void HouseAdapter::init(const InitParams& params) {
  const std::string info = initialized_ ? "Already inititalized" : start();
  engine().dispatch(HouseInitEvent{initialized_, endpoint_.adid(), endpoint_.identity(),
                                   params.pid.value_or("nil"), info});
}

std::string HouseAdapter::start() {
  utils_.log(category, "init");
  if (!engine().documents().make_directory(".")) return "Documents directory error";
  // A file in the folder's place is damaged cache like any other.
  const Folder& documents = engine().documents();
  std::string in_the_way{house_cache_folder};
  in_the_way.pop_back();
  if (!documents.make_directory(house_cache_folder) &&
      !(documents.remove(in_the_way) && documents.make_directory(house_cache_folder))) {
    return "Cache directory error";
  }
  initialized_ = true;
  listen<TovakiAdsEvent>([this](const TovakiAdsEvent& event) { on_ads_request(event); });
  check_referrer();
  return {};
}

// Tried at every start until the server has once taken it.
void HouseAdapter::check_referrer() {
  const Json stored =
      read_json(engine().documents(), referrer_file, referrer_limits).value_or(nullptr);
  if (member(stored, "checked") == true) return;
  const auto on_answer = [this](const HttpResponse& response) {
    const auto refused = refusal_of(response);
    // A status of another kind is refused on its headers, and keeps its words here.
    if (response.status != 0 && !is_served(response.status)) {
      note(fmt::format("on_referrer_request status error: {}", response.status));
    } else if (refused || response.is_error) {
      note("on_referrer_request error: " + refused.value_or(response.error));
    } else if (!is_set(member(parse_json(response.body, referrer_limits).value_or(nullptr),
                              "success"))) {
      note("on_referrer_request data error: " + body_for_log(response.body));
    } else {
      engine().documents().write(referrer_file, encode_json({{"checked", true}}));
    }
  };
  engine().http().get(*this, endpoint_.referrer_url(), on_answer, house_rules(referrer_limits));
}

void HouseAdapter::load(AdKind kind, const AdUnit& hook) {
  if (!serves(kind)) return;
  if (!initialized_) return answer(AdAction::preload, false, "not initialized");
  if (!hook.pid) return;
  utils_.log(category, "interstitial_load");
  if (ready()) return answer(AdAction::preload, true, "already loaded");
  if (!interstitial_) interstitial_.emplace(utils_, endpoint_, *hook.pid);
  interstitial_->load_creative(hook.url_params.value_or(""));
}

void HouseAdapter::show(AdKind kind, const AdUnit& /*hook*/) {
  if (!serves(kind) || !ready()) return;
  utils_.log(category, "interstitial_show");
  interstitial_->show_creative();
}

void HouseAdapter::on_system_event(SystemEvent event) {
  constexpr const char* names[] = {"Start", "Suspend", "Resume", "Exit"};
  note(fmt::format("onSystemEvent: application{}", names[static_cast<int>(event)]));
}

bool HouseAdapter::is_interstitial_loaded() {
  answer(AdAction::is_loaded, ready());
  return ready();
}

void HouseAdapter::on_ads_request(const TovakiAdsEvent& event) {
  constexpr std::pair<std::string_view, AdAction> actions[] = {
      {"loaded", AdAction::preload},      {"noads", AdAction::preload},
      {"displayed", AdAction::displayed}, {"clicked", AdAction::clicked},
      {"closed", AdAction::closed},
  };
  note(event.status + " " + event.info.value_or(""));
  for (const auto& [status, action] : actions) {
    if (status != event.status) continue;
    utils_.log(category, "interstitial_" + event.status);
    answer(action, status == "loaded", event.info);
  }
}

void HouseAdapter::answer(AdAction action, bool success, std::optional<std::string> info) {
  engine().dispatch(
      AdEvent{AdEventName::interstitial_event, key, action, success, std::move(info)});
}

}  // namespace nidrello::ads
