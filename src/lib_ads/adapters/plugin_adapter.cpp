/*
 * Drives one ad network from its Network description. The constructor picks the native side
 * (plugin, bridge or none) and listens for plugin events; the public calls then check their
 * arguments, log, and go out through send(). Answers come back through on_plugin_event, which
 * hands the network's own event to on_ads_request and translate, and numbered callbacks to the
 * verdicts kept by ask_later. Ads answers are dropped until init() has counted, but load and show
 * do not check for that themselves.
 */
#include "lib_ads/adapters/plugin_adapter.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

std::string upper_case(std::string_view text) {
  std::string upper{text};
  // The cast to unsigned char matters: std::toupper is undefined for negative values other than
  // EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

PluginAdapter::PluginAdapter(AdUtils& utils, Network network)
    : AdAdapter(utils.engine()), utils_(utils), network_(std::move(network)) {
  // Must come before the debug mode call below, which depends on the plugin chosen here.
  choose_native_side();
  listen<PluginEvent>(
      [this](const PluginEvent& event) { on_plugin_event(event.plugin, event.name, event.data); });
  if (has_plugin()) send(network_.debug_mode);
}

// The native side

bool PluginAdapter::on_ios() const {
  return utils_.settings().target_platform == Target::itunes;
}

void PluginAdapter::choose_native_side() {
  const Settings& settings = utils_.settings();
  // True only for an enterprise build on iOS. Any other iOS build falls through to the last
  // branch, where enterprise_build is false, and so gets no native side.
  const bool ios = settings.enterprise_build && on_ios();
  if (settings.target_platform == Target::windows) {
    if (network_.bridge) bridge_ = "lib_tovaki_win";
  } else if (ios && network_.bridge && network_.bridge->on_ios) {
    bridge_ = "tovakiLib";
  } else if (ios ? network_.ios_plugin : settings.enterprise_build && utils_.use_android_plugins) {
    use_plugin(fmt::format("plugin.tovaki.lib_ads.{}", key()));
  }
}

void PluginAdapter::use_plugin(std::string name) {
  // An empty name stands for no plugin, and has_plugin() tests just that. A plugin the engine does
  // not offer therefore turns the adapter into one that only logs.
  plugin_ = engine().plugins().offers(name) ? std::move(name) : "";
}

bool PluginAdapter::plugin_offers(std::string_view operation) const {
  return has_plugin() && !operation.empty() && engine().plugins().offers(plugin_, operation);
}

Json PluginAdapter::call_plugin(std::string_view operation, const Json& args) {
  return plugin_offers(operation) ? engine().plugins().call(plugin_, operation, args) : Json();
}

// An argument blocks the call only when it is both required and null. A call without required
// arguments is complete even with empty params.
bool PluginAdapter::complete(const Call& call, const InitParams& params) const {
  return std::ranges::none_of(call.args, [&](const Arg& arg) {
    return arg.required && arg.value({utils_, params}).is_null();
  });
}

Json PluginAdapter::arguments(const Call& call, const InitParams& params) const {
  Json args = Json::array();
  for (const Arg& arg : call.args) args.push_back(arg.value({utils_, params}));
  return args;
}

Json PluginAdapter::send(const Call& call, const InitParams& params) {
  return send(call, params, nullptr);
}

// Every native request of the adapter except command() and call_plugin() passes here. Null covers
// missing ids, an operation the native side lacks and a native null alike, so callers cannot tell
// them apart.
Json PluginAdapter::send(const Call& call, const InitParams& params, const Json& callback) {
  if (!complete(call, params)) return nullptr;
  // Adds the callback and then trims nulls from the end only, so inner nulls keep later arguments
  // in place: ["a", null, "top", null] becomes ["a", null, "top"]. Without a callback the null
  // pushed here is trimmed as well.
  const auto finished = [&](Json args) {
    args.push_back(callback);
    while (!args.empty() && args.back().is_null()) args.erase(args.size() - 1);
    return args;
  };

  if (has_bridge()) {
    // The bridge uses its own argument list for the operation, not that of the call, though the
    // call's required arguments were checked above. The command word goes first, followed by the
    // arguments.
    const auto command = network_.bridge->commands.find(call.operation);
    if (command == network_.bridge->commands.end()) return nullptr;
    Json args = arguments(command->second, params);
    args.insert(args.begin(), command->second.operation);
    return engine().plugins().call(bridge_, network_.bridge->function, finished(std::move(args)));
  }
  // Only operations listed in missing_lines are reported; call_plugin below then returns null
  // without reaching the plugin.
  if (!call.operation.empty() && !plugin_offers(call.operation)) {
    const auto missing = network_.missing_lines.find(call.operation);
    if (missing != network_.missing_lines.end()) note(missing->second);
  }
  return call_plugin(call.operation, finished(arguments(call, params)));
}

bool PluginAdapter::ask(const Call& call, const AdUnit& hook) {
  // Only a JSON true counts as yes. Null from a call that was not made, or a number such as 1,
  // gives false.
  const bool yes = send(call, {hook}) == true;
  note(fmt::format("{}: {}", call.operation, yes));
  return yes;
}

// A function cannot cross the plugin port, so its number does; the plugin answers with the event
// "callback" and that number.
void PluginAdapter::ask_later(std::string_view operation, Verdict verdict) {
  if (!has_bridge() && !plugin_offers(operation)) return;
  // Stored before the call goes out, so that an answer arriving while the plugin is still being
  // called finds its verdict.
  verdicts_[++last_callback_] = std::move(verdict);
  send({operation}, {}, {{"callback", last_callback_}});
}

void PluginAdapter::command(std::string_view word) {
  if (has_bridge())
    engine().plugins().call(bridge_, network_.bridge->function, Json::array({word}));
}

// The contract

void PluginAdapter::init(const InitParams& params) {
  note("init");
  // Once an init() has counted, later ones do nothing beyond the debug line, even with other
  // params.
  if (initialized_) return;

  const bool has_ids = complete(network_.init, params);
  if (has_ids || network_.init_logged == Network::Logged::always) log_action("init");
  using enum Network::InitCounts;
  // with_ids waits for a call with complete arguments; with_ids_and_plugin also wants a plugin,
  // and a bridge does not satisfy it. Until the result is true, init() may be tried again.
  initialized_ = network_.init_counts == always ||
                 (has_ids && (network_.init_counts == with_ids || has_plugin()));
  if (initialized_) start(params);
}

void PluginAdapter::start(const InitParams& params) {
  // Needed because under InitCounts::always init() gets here without its ids. The after_init calls
  // are held back too, since they follow an init that was sent.
  if (!complete(network_.init, params)) return;
  send(network_.init, params);
  for (const Call& call : network_.after_init) send(call, params);
}

const std::optional<Serving>& PluginAdapter::serving(AdKind kind) const {
  // Static because the function returns a reference, which must outlive the call for kinds without
  // a serving.
  static const std::optional<Serving> unserved;
  switch (kind) {
    case AdKind::banner: return network_.banner;
    case AdKind::interstitial: return network_.interstitial;
    case AdKind::interstitial_video: return network_.interstitial_video;
    case AdKind::rewarded_video: return network_.rewarded_video;
    case AdKind::native_ad: return network_.native_ad;
    case AdKind::panel: break;
  }
  return unserved;
}

// Missing ids stop the load without any answer event; depending on loads_logged the attempt may
// still be logged.
void PluginAdapter::load(AdKind kind, const AdUnit& hook) {
  if (!serves(kind)) return;
  note_operation(kind, "load");
  const bool has_ids = complete(serving(kind)->load, {hook});
  if (has_ids || network_.loads_logged == Network::Logged::always) log_step(kind, "load");
  if (has_ids) send_load(kind, hook);
}

void PluginAdapter::send_load(AdKind kind, const AdUnit& hook) {
  send(serving(kind)->load, {hook});
}

void PluginAdapter::show(AdKind kind, const AdUnit& hook) {
  if (!serves(kind)) return;
  note_operation(kind, "show");
  const bool has_ids = complete(serving(kind)->show, {hook});
  // Banners and native ads never log a show, whatever shows_logged says.
  const bool logged = kind != AdKind::banner && kind != AdKind::native_ad &&
                      (has_ids || network_.shows_logged == Network::Logged::always);
  if (logged) log_step(kind, "show");
  if (has_ids) send_show(kind, hook);
}

void PluginAdapter::send_show(AdKind kind, const AdUnit& hook) {
  const Serving& how = *serving(kind);
  // Cached readiness is used up by the show: exchange resets it, so a second show is refused until
  // another preload succeeds. Other kinds ask the plugin when a ready call exists, and count as
  // ready when there is none.
  const bool ready = kind == AdKind::rewarded_video && network_.caches_readiness
                         ? std::exchange(rewarded_video_preloaded_, false)
                         : !how.ready || ask(*how.ready, hook);
  if (ready) {
    send(how.show, {hook});
  } else {
    note(not_ready_line(kind, hook));
  }
}

std::string PluginAdapter::not_ready_line(AdKind kind, const AdUnit& /*hook*/) const {
  return kind == AdKind::rewarded_video ? "Rewarded not ready" : "not available";
}

// Only banners can be hidden here; for other kinds the call is ignored.
void PluginAdapter::hide(AdKind kind, const AdUnit& /*hook*/) {
  if (kind != AdKind::banner || !serves(kind)) return;
  note("hide_banner");
  send({"hide_banner"});
}

// A network without a destroy operation gets an ordinary hide instead.
void PluginAdapter::destroy_banner(const AdUnit& hook) {
  if (network_.destroys_banners) {
    note("destroy_banner");
    send({"destroy_banner"});
  } else {
    hide(AdKind::banner, hook);
  }
}

bool PluginAdapter::is_rewarded_video_ready(const AdUnit& hook) {
  if (!network_.rewarded_video) return false;
  note("is_rewarded_video_ready");
  // A network with rewarded video must either set caches_readiness or give a ready call; with
  // neither, value() throws std::bad_optional_access. Unlike a show, this check does not use up
  // the cached flag.
  if (!network_.caches_readiness) return ask(network_.rewarded_video->ready.value(), hook);
  note(fmt::format("is_rewarded_video_ready: {}", rewarded_video_preloaded_));
  return rewarded_video_preloaded_;
}

void PluginAdapter::on_system_event(SystemEvent event) {
  if (!network_.logs_system_events) return;
  // Indexed by the enum's value, so the names must stay in the order of SystemEvent.
  constexpr const char* names[] = {"Start", "Suspend", "Resume", "Exit"};
  note(fmt::format("onSystemEvent: application{}", names[static_cast<int>(event)]));
}

// Answers

void PluginAdapter::on_plugin_event(std::string_view plugin, std::string_view name,
                                    const Json& data) {
  if (name == network_.event) {
    if (initialized_) on_ads_request(data);
  } else if (name == "callback" && (plugin == plugin_ || plugin == bridge_)) {
    const Json& number = member(data, "callback");
    if (!number.is_number_integer()) return;
    // extract removes the verdict before running it, so a repeated or unknown number does nothing
    // and the verdict may itself call ask_later.
    if (const auto verdict = verdicts_.extract(number.get<int>())) {
      verdict.mapped()(member(data, "result") == true);
    }
  }
}

bool PluginAdapter::is_own(const Json& answer) const {
  return as_text(member(answer, "name")) == network_.event &&
         as_text(member(answer, "provider")) == key();
}

void PluginAdapter::on_ads_request(const Json& answer) {
  // The dump comes before the ownership test, so foreign answers show up in the debug log although
  // they are not translated.
  dump_answer(answer);
  if (is_own(answer)) {
    translate(answer, as_text(member(answer, "status")).value_or(""), member(answer, "info"));
  }
}

// Whatever arrives under the network's event name, its own or not.
void PluginAdapter::dump_answer(const Json& answer) const {
  const std::string_view title = network_.dump_title.empty() ? key() : network_.dump_title;
  utils_.dump(answer, upper_case(title) + " ADS EVENT:");
}

void PluginAdapter::translate(const Json& answer, std::string_view status, const Json& info) {
  // A missing type or status is looked up as an empty string. Without a matching row the answer
  // ends here, with neither log nor event.
  const Answer* row = network_.answers.find(as_text(member(answer, "type")).value_or(""), status);
  if (!row) return;
  if (!row->analytics.empty()) log_action(row->analytics);
  // A row may exist for its analytics alone; without an action nothing is dispatched.
  if (!row->action) return;

  AdEvent event{row->event_name(), std::string{key()}, *row->action, row->success};
  // native, like data below, points into the answer and is valid only as long as that lives. A
  // listener that wants to keep it must copy.
  event.native = &answer;
  if (row->passes_info) event.info = as_text(info);
  if (event.action == AdAction::playback_ended && answer.contains("data"))
    event.data = &answer["data"];
  // Set before dispatch, so that a listener which shows the video at once already finds it ready.
  if (event.name == AdEventName::video_event && event.action == AdAction::preload) {
    rewarded_video_preloaded_ = event.success;
  }
  engine().dispatch(event);
}

void PluginAdapter::answer_preload(AdEventName name, bool success) {
  // A banner reports its load as show, the only action that LibAds::on_banner_event acts on; other
  // kinds report preload.
  const AdAction action = name == AdEventName::banner_event ? AdAction::show : AdAction::preload;
  engine().dispatch(AdEvent{name, std::string{key()}, action, success});
}

// Logs

void PluginAdapter::note(std::string_view line) const {
  utils_.note("LIB_ADS_" + upper_case(key()), line);
}

void PluginAdapter::log_action(std::string_view action) const {
  utils_.log(fmt::format("ads_{}", key()), action);
}

void PluginAdapter::log_step(AdKind kind, std::string_view step) const {
  // Indexed by AdKind, like the table in note_operation, so both must follow the enum's order.
  // Only the third name varies: with "interstitial", loading a skippable video logs
  // interstitial_load.
  const std::string_view names[] = {"banner",   "interstitial", network_.video_logged_as,
                                    "rewarded", "panel",        "native_ad"};
  log_action(fmt::format("{}_{}", names[static_cast<int>(kind)], step));
}

// Every operation of the contract begins its debug lines with its own name.
void PluginAdapter::note_operation(AdKind kind, std::string_view step) const {
  constexpr const char* names[] = {"banner",         "interstitial", "video",
                                   "rewarded_video", "panel",        "native_ad"};
  note(fmt::format("{}_{}", step, names[static_cast<int>(kind)]));
}

}  // namespace nidrello::ads
