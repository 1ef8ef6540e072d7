/*
 * Builds test button panels, with a layout for each plugin network and one fixed layout for the
 * house adapter. Both entry points first look up test ids by target platform and network key; ids
 * that are absent turn into default units instead of errors. For a plugin network the key then
 * selects a member function, which assembles blocks from shared helpers, and the finished table is
 * built into the parent group. After that, control returns here only through button presses, whose
 * actions call the adapter. They hold the adapter by reference and everything else by value,
 * because the builder and the ids it read are gone by then.
 */
#include "lib_ads/debug/adapter_panels.hpp"

#include "engine/io/json.hpp"
#include "lib_ads/debug/test_panel.hpp"

namespace nidrello::ads {
namespace {

using Action = std::function<void(PushButton&)>;
using Block = TestPanel::Block;
using Set = std::optional<AdUnit>;
using enum AdKind;

/// The actions that the panels are made of, and a table for each network.
class Panels {
 public:
  // Keeps references only, so the adapter and the params must both stay alive until make() has
  // returned.
  Panels(PluginAdapter& adapter, const TestParams& params) : adapter_(adapter), p_(params) {}

  TestPanel make() const {
    // Member pointers carry no object, so one static table can serve every instance; the call
    // below binds the chosen entry to this one.
    static const std::map<std::string_view, TestPanel (Panels::*)() const> tables = {
        {"adcolony", &Panels::adcolony},     {"admob", &Panels::admob},
        {"applovin", &Panels::applovin},     {"appodeal", &Panels::appodeal},
        {"avocarrot", &Panels::avocarrot},   {"chartboost", &Panels::chartboost},
        {"fyber", &Panels::fyber},           {"inmobi", &Panels::inmobi},
        {"ironsource", &Panels::ironsource}, {"kidoz", &Panels::kidoz},
        {"mobvista", &Panels::mobvista},     {"mytarget", &Panels::mytarget},
        {"onemobile", &Panels::onemobile},   {"smaato", &Panels::smaato},
        {"startapp", &Panels::startapp},     {"superawesome", &Panels::superawesome},
        {"unityads", &Panels::unityads},     {"vungle", &Panels::vungle},
    };
    const auto table = tables.find(adapter_.key());
    // A key without an entry yields an empty TestPanel, so a network that has no table here still
    // builds without an error.
    return table == tables.end() ? TestPanel{} : (this->*table->second)();
  }

 private:
  // Actions. They outlive this object, so they keep copies of their sets.

  Action init(const InitParams& params) const {
    // The adapter is captured through a named reference instead of through this, which would
    // dangle once the panel is built. The params are copied even though they arrive by reference.
    return [&a = adapter_, params](PushButton&) { a.init(params); };
  }
  // For networks that start from a single ad unit: the set becomes the first member of InitParams,
  // and a missing set becomes a default unit. Networks with fuller settings call init() with
  // init_params instead.
  Block init_with(const Set& set) const { return {{"Init", init({set.value_or(AdUnit{})})}}; }

  // A missing set is allowed and is replaced at the press by a default AdUnit, so the adapter is
  // called whether or not test ids were given.
  Action load(AdKind kind, const Set& set = {}) const {
    return [&a = adapter_, kind, set](PushButton&) { a.load(kind, set.value_or(AdUnit{})); };
  }
  Action show(AdKind kind, const Set& set = {}) const {
    return [&a = adapter_, kind, set](PushButton&) { a.show(kind, set.value_or(AdUnit{})); };
  }
  Action hide_banner() const {
    return [&a = adapter_](PushButton&) { a.hide(banner, {}); };
  }

  // The plugin's answer is dropped, so this suits commands; query() is the one that logs an
  // answer. The default is an empty argument list, not null.
  Action plugin(std::string operation, Json args = Json::array()) const {
    return [&a = adapter_, operation, args](PushButton&) { a.call_plugin(operation, args); };
  }

  /// Logs the plugin's answer after `text`. With no `args` the question cannot be asked.
  Action query(std::string text, std::string operation, Json args = Json::array()) const {
    return [&a = adapter_, text, operation, args](PushButton&) {
      // A null args value comes from id() when the id is missing. The plugin is then not called at
      // all, and the log line ends in "nil", just as it does when the plugin itself answers null.
      const Json answer = args.is_null() ? Json() : a.call_plugin(operation, args);
      a.note(text + (answer.is_null() ? "nil" : encode_json(answer)));
    };
  }
  // Wraps one id as a one-element argument list. If either the set or the chosen field is empty
  // the result is null, which query() takes as a question it cannot ask; an empty array would
  // instead call the plugin without arguments.
  static Json id(const Set& set, std::optional<std::string> AdUnit::*field) {
    return set && (*set).*field ? Json::array({*((*set).*field)}) : Json();
  }
  Action interstitial_ready(Json args = Json::array()) const {
    return query("interstitial ready: ", "is_interstitial_loaded", std::move(args));
  }

  /// With no text the adapter's own log line must do.
  Action video_ready(const Set& set, std::optional<std::string> text = "video ready: ") const {
    // Asks the adapter, not the plugin, so any log lines of the adapter's own appear as well.
    // Passing {} for the text gives an empty optional and adds no line here.
    return [&a = adapter_, set, text](PushButton&) {
      const bool ready = a.is_rewarded_video_ready(set.value_or(AdUnit{}));
      if (text) a.note(*text + (ready ? "true" : "false"));
    };
  }

  // Blocks that many panels have

  Block banners(const Set& set) const {
    // Showing is done by load(), with no separate show() call. Appodeal's panel, which has a
    // button for each of the two steps, does not use this block.
    return {{"Show banner", load(banner, set)}, {"Hide banner", hide_banner()}};
  }

  // Loading and showing take separate sets because some panels load with the test ids but show
  // with a default unit. The third entry stays a default Button when the caller passes none.
  Block interstitials(const Set& loaded, const Set& shown = {},
                      TestPanel::Button ready = {}) const {
    return {{"Load interstitial", load(interstitial, loaded)},
            {"Show interstitial", show(interstitial, shown)},
            std::move(ready)};
  }

  Block rewarded(const Set& set, TestPanel::Button ready = {},
                 const std::string& word = "Rewarded") const {
    // Replaces the button only when it has no action, so a caller's own label and log text are
    // kept.
    if (!ready.action) ready = {"Rewarded Ready", video_ready(set)};
    return {{"Load " + word, load(rewarded_video, set)},
            {"Show " + word, show(rewarded_video, set)},
            std::move(ready)};
  }

  // Loading always uses the panel's video_params; only the set for showing is the caller's choice.
  Block videos(const std::string& word, const Set& shown, TestPanel::Button ready = {}) const {
    return {{"Load " + word, load(interstitial_video, p_.video_params)},
            {"Show " + word, show(interstitial_video, shown)},
            std::move(ready)};
  }

  // Two stateless buttons for one operation, sending true and false. Pressing the same one twice
  // simply sends the same value again.
  Block on_off(const std::string& on, const std::string& off, const std::string& operation) const {
    return {{on, plugin(operation, Json::array({true}))},
            {off, plugin(operation, Json::array({false}))}};
  }

  Block test_devices() const {
    // The device list is read while the panel is being built, so a later change to it is not seen
    // by this button. The outer array is the argument list and the device list is its single
    // argument. Clearing follows the same shape: one argument that is an empty list, which differs
    // from passing no argument.
    return {{"Set Test Devices",
             plugin("set_test_devices", Json::array({adapter_.utils().get_test_devices()}))},
            {"List Test Devices", plugin("list_test_devices")},
            {"Clear Test Devices", plugin("set_test_devices", Json::array({Json::array()}))}};
  }

  /// The same block for a second set, which is there only when that set is.
  static Block second(Block block, const Set& set) {
    // The block is taken by value, so relabelling leaves the first set's buttons alone: "Load
    // interstitial" becomes "Load interstitial 2". Callers may build the block from an empty set,
    // since it is thrown away below in that case.
    for (TestPanel::Button& button : block) button.label += " 2";
    return set ? block : Block{};
  }

  // Accounts from the library settings, used by panels that start with fixed test accounts instead
  // of the ids handed in through TestParams.
  const AdAccounts& accounts() const { return adapter_.utils().settings().ad_accounts; }

  // The panels

  TestPanel adcolony() const {
    return {{
        {{"Init", init(p_.init_params.value_or(InitParams{}))}},
        interstitials(
            p_.interstitial_params, {},
            {"Interstitial ready", query("Interstitial ready: ", "is_interstitial_loaded")}),
        rewarded(p_.rewarded_video_params),
        on_off("Test mode ON", "Test mode OFF", "set_test_mode"),
    }};
  }

  Block admob_banner_sizes() const {
    Block block;
    for (const std::string size :
         {"default", "BANNER", "LARGE_BANNER", "MEDIUM_RECTANGLE", "FULL_BANNER", "LEADERBOARD",
          "SMART_BANNER", "CUSTOM", "FLUID", "CALCULATED"}) {
      // A fresh copy for each size keeps changes from leaking onward: the 300 by 40 set for CUSTOM
      // must not reach FLUID, which comes right after it.
      AdUnit hook = p_.banner_params.value_or(AdUnit{});
      // The "default" entry leaves the size as banner_params gave it, or unset when there are no
      // banner_params.
      if (size != "default") hook.banner_size = size;
      if (size == "CUSTOM") {
        hook.banner_width = 300;
        hook.banner_height = 40;
      }
      // The current banner is destroyed before the load so that the new size gets a new banner.
      // The hook is captured by value, giving each button its own size.
      const auto reload = [&a = adapter_, hook](PushButton&) {
        a.destroy_banner({});
        a.load(banner, hook);
      };
      block.push_back({"Show banner (" + size + ")", reload, 250});
    }
    return block;
  }

  TestPanel admob() const {
    // Built in either case but placed in the panel only when native ad ids were given; otherwise
    // an empty block takes its position.
    const Block native_ads{{"Load native ad", load(native_ad, p_.native_ad_params)},
                           {"Show native ad", show(native_ad)}};
    return {{
        init_with(p_.interstitial_params),
        p_.native_ad_params ? native_ads : Block{},
        admob_banner_sizes(),
        {{"Hide banner", hide_banner()},
         {"Destroy banner", [&a = adapter_](PushButton&) { a.destroy_banner({}); }}},
        interstitials(p_.interstitial_params),
        rewarded(p_.rewarded_video_params),
        test_devices(),
    }};
  }

  TestPanel applovin() const {
    // Both formats can be loaded in two ways, with the given test set or with a default unit for
    // the "NO zone" buttons. The show buttons pass a default unit whichever way the ad was loaded.
    return {{
                init_with({}),
                interstitials(p_.interstitial_params, {},
                              {"is Interstitial Ready", interstitial_ready()}),
                {{"Load interstitial NO zone", load(interstitial)}},
                {{"Load Rewarded", load(rewarded_video, p_.rewarded_video_params)},
                 {"Show Rewarded", show(rewarded_video)},
                 {"is Rewarded Ready", video_ready({}, {})}},
                {{"Load Rewarded NO zone", load(rewarded_video)}},
                on_off("Test mode on", "Test mode off", "set_test_mode"),
            },
            {75, 0}};
  }

  TestPanel appodeal() const {
    // The plugin has one readiness operation for several formats, so the format name travels as
    // its argument instead of being part of the operation name.
    return {{
        init_with(AdUnit{accounts().appodeal_test_key}),
        {{"Load banner", load(banner)},
         {"Show banner", show(banner)},
         {"Hide banner", hide_banner()},
         {"Banner ready", query("banner ready: ", "isLoaded", Json::array({"banner"}))}},
        interstitials({}, {},
                      {"Interstitial ready",
                       query("interstitial ready: ", "isLoaded", Json::array({"interstitial"}))}),
        rewarded({}, {"Rewarded ready", video_ready({}, {})}, "rewarded"),
    }};
  }

  TestPanel avocarrot() const {
    // Binds the three placement ids by position, so their order in the settings type matters here.
    // The units built from them hold copies.
    const auto& [banner_id, interstitial_id, rewarded_id] = accounts().avocarrot_test_placements;
    return {{
        init_with(AdUnit{interstitial_id}),
        banners(AdUnit{.pid = banner_id, .y_align = "top", .size = "small"}),
        interstitials(AdUnit{interstitial_id}),
        rewarded(AdUnit{rewarded_id}),
        test_devices(),
    }};
  }

  TestPanel chartboost() const {
    // The flag is flipped inside the argument list, so the plugin gets the new value: from false,
    // a press stores and sends true. Without a plugin the press does nothing and the flag keeps
    // its value. It lives in the adapter, so it outlasts the panel.
    const auto toggle_logging = [&a = adapter_](PushButton&) {
      if (a.has_plugin())
        a.call_plugin("SetSDKLogging", Json::array({a.sdk_logging = !a.sdk_logging}));
    };
    return {{init_with(p_.interstitial_params),
             interstitials({}),
             rewarded({}),
             {{"SDK logging", toggle_logging}}}};
  }

  TestPanel fyber() const {
    return {{
        init_with(AdUnit{accounts().fyber_test_app_id, accounts().fyber_test_token}),
        banners({}),
        interstitials({}),
        rewarded({}, {"Rewarded ready", video_ready({}, "Rewarded ready: ")}, "rewarded"),
    }};
  }

  TestPanel inmobi() const {
    // One set serves for loading, showing and the readiness question, which needs its pid.
    // Capturing this is fine in this lambda because it runs only while the panel is being built.
    const auto block = [this](const Set& set) {
      return interstitials(set, set,
                           {"Interstitial ready", interstitial_ready(id(set, &AdUnit::pid))});
    };
    return {{
        init_with(p_.interstitial_params),
        block(p_.interstitial_params),
        second(block(p_.interstitial_params_2), p_.interstitial_params_2),
        rewarded(p_.rewarded_video_params),
        second(rewarded(p_.rewarded_video_params_2), p_.rewarded_video_params_2),
    }};
  }

  TestPanel ironsource() const {
    // Load and show must name the same unit here, so both get interstitial_params. The readiness
    // question passes no id.
    return {{
        init_with(p_.interstitial_params),
        interstitials(p_.interstitial_params, p_.interstitial_params,
                      {"Interstitial Ready", interstitial_ready()}),
        rewarded(p_.rewarded_video_params),
        {{"Check integration", plugin("check_integration")}},
    }};
  }

  TestPanel kidoz() const {
    return {.blocks =
                {
                    {{"Kidoz Init", init(p_.init_params.value_or(InitParams{}))}},
                    interstitials({}, {}, {"Interstitial ready", interstitial_ready()}),
                    rewarded({}, {"is Rewarded Ready", video_ready({}, {})}),
                },
            .block_gap = 37.5f};
  }

  TestPanel mobvista() const {
    // Runs when the panel is made, not on a press, so the log shows which ids were given before
    // any button is used.
    dump_params();
    return {{
        init_with(p_.interstitial_params),
        interstitials(p_.interstitial_params, {}, {"Interstitial Ready", interstitial_ready()}),
        videos("Video", p_.video_params,
               {"Video Ready", query("skippable video ready: ", "is_skippable_video_loaded")}),
        rewarded(p_.rewarded_video_params),
    }};
  }

  TestPanel mytarget() const {
    return {{init_with({}), banners(p_.banner_params), interstitials(p_.interstitial_params),
             rewarded(p_.rewarded_video_params)}};
  }

  TestPanel onemobile() const {
    dump_params();
    return {{init_with(p_.interstitial_params), banners(p_.banner_params),
             interstitials(p_.interstitial_params)}};
  }

  TestPanel smaato() const {
    // Starts from the other network's blocks and appends to them, so a change to onemobile() shows
    // up here too, including its parameter dump. The adapter is still this panel's own.
    TestPanel panel = onemobile();
    panel.blocks.push_back(videos("video", {}));
    panel.blocks.push_back(rewarded(p_.rewarded_video_params));
    return panel;
  }

  TestPanel startapp() const {
    return {{
        init_with(AdUnit{accounts().startapp_test_app_id}),
        banners({}),
        interstitials({}, {}, {"Interstitial ready", interstitial_ready()}),
        rewarded({}),
    }};
  }

  TestPanel superawesome() const {
    // The state lives in the lambda, which is why it is mutable. It starts at false with each new
    // panel, matching the "Enable webview chk" label in the table; the first press sends true and
    // relabels the button to "Disable webview chk".
    const auto toggle_webview = [&a = adapter_, on = false](PushButton& button) mutable {
      on = !on;
      a.call_plugin("set_webview_check", Json::array({on}));
      button.set_label(on ? "Disable webview chk" : "Enable webview chk");
    };
    return {
        {
            init_with(p_.interstitial_params),
            interstitials(p_.interstitial_params, p_.interstitial_params,
                          {"Interstitial ready", query("", "is_interstitial_loaded",
                                                       id(p_.interstitial_params, &AdUnit::pid))}),
            videos("video", p_.video_params,
                   {"Video ready",
                    query("", "is_skippable_video_loaded", id(p_.video_params, &AdUnit::pid))}),
            rewarded(p_.rewarded_video_params,
                     {"Rewarded ready", video_ready(p_.rewarded_video_params, "")}, "rewarded"),
            on_off("Parental gate on", "Parental gate off", "set_parental_gate_mode"),
            on_off("Test mode on", "Test mode off", "set_test_mode"),
            {{"Check webview", plugin("check_webview")}, {"Enable webview chk", toggle_webview}},
        },
        {75, 0}};
  }

  TestPanel unityads() const {
    // Used for the starting text and again after each press, so the label agrees with the
    // adapter's flag even if logging was already on when the panel was built.
    const auto label = [&a = adapter_] {
      return a.sdk_logging ? "Disable API debug" : "Enable API debug";
    };
    const auto toggle_debug = [&a = adapter_, label](PushButton& button) {
      a.sdk_logging = !a.sdk_logging;
      a.note("set API debug (wont work if global debug is off): " + encode_json(a.sdk_logging));
      // Sends the global debug setting together with the new flag, after the flag has been
      // flipped.
      a.call_plugin("SetDebugMode", Json::array({a.utils().settings().debug, a.sdk_logging}));
      button.set_label(label());
    };
    return {{
        init_with(p_.video_params),
        videos("video", p_.video_params,
               {"is Video Ready", query("video ready: ", "is_skippable_video_loaded",
                                        id(p_.video_params, &AdUnit::sid))}),
        rewarded(p_.rewarded_video_params,
                 {"is Rewarded Ready", video_ready(p_.rewarded_video_params, {})}),
        {{label(), toggle_debug}},
    }};
  }

  TestPanel vungle() const {
    // Makes two independent copies of the init params that differ only in restrict_device_id. As
    // with if_offered below, this is captured because the lambda runs during the build; the
    // returned action does not hold it.
    const auto init_restricted = [this](bool restricted) {
      InitParams params = p_.init_params.value_or(InitParams{});
      params.restrict_device_id = restricted;
      return init(params);
    };
    const auto toggle_logging = [&a = adapter_](PushButton& button) {
      a.call_plugin("SetSDKLogging", Json::array({a.sdk_logging = !a.sdk_logging}));
      button.set_label(a.sdk_logging ? "Turn SDK logging OFF" : "Turn SDK logging ON");
    };
    const auto toggle_gdpr = [&a = adapter_](PushButton& button) {
      // The status is read from the plugin at each press and no copy is kept here. An answer of 1
      // sends 4, and any other answer sends 1, so presses alternate as long as the plugin returns
      // what it was given.
      const bool consented = a.call_plugin("get_gdpr_status", Json::array()) == 1;
      a.call_plugin("set_gdpr_status", Json::array({consented ? 4 : 1}));
      button.set_label(consented ? "Set GDPR Consent to 1" : "Set GDPR Consent to 0");
    };
    // Checked once, while the panel is built. An operation the plugin does not offer leaves the
    // button with an empty action; the GDPR toggle nests two checks because it both reads and
    // writes the status.
    const auto if_offered = [this](std::string_view operation, Action action) {
      return adapter_.plugin_offers(operation) ? std::move(action) : Action{};
    };
    return {{
                {{"Init", init_restricted(false)}, {"Init - restrict ID", init_restricted(true)}},
                interstitials(p_.interstitial_params, p_.interstitial_params,
                              {"Interstitial ready",
                               interstitial_ready(id(p_.interstitial_params, &AdUnit::sid))}),
                rewarded(p_.rewarded_video_params),
                {{"Logging toggle", if_offered("SetSDKLogging", toggle_logging)}},
                {{"Get GDPR Status",
                  if_offered("get_gdpr_status", query("GDPR status: ", "get_gdpr_status"))},
                 {"GDPR Status Toggle",
                  if_offered("get_gdpr_status", if_offered("set_gdpr_status", toggle_gdpr))}},
            },
            {75, 0}};
  }

  // Logs which ids are present in the four main sets. A set that was not given has no entry in the
  // record, while a given set lists all three of its id fields.
  void dump_params() const {
    const std::pair<const char*, Set> sets[] = {
        {"banner_params", p_.banner_params},
        {"interstitial_params", p_.interstitial_params},
        {"video_params", p_.video_params},
        {"rewarded_video_params", p_.rewarded_video_params}};
    // The ids are accounts at the networks: the log says only which ones are given.
    const auto given = [](const std::optional<std::string>& id) { return id ? "given" : ""; };
    Json record = Json::object();
    for (const auto& [name, set] : sets) {
      if (set)
        record[name] = {
            {"pid", given(set->pid)}, {"sid", given(set->sid)}, {"tid", given(set->tid)}};
    }
    adapter_.utils().dump(record, "");
  }

  PluginAdapter& adapter_;
  const TestParams& p_;
};

// Falls back to empty params at both levels, for an unknown platform and for an unknown network,
// so callers need no check. The result is a copy and does not depend on the settings staying
// alive.
TestParams params_of(const LibAdsSettingsTest& settings, const AdUtils& utils,
                     std::string_view key) {
  const auto target = settings.find(utils.settings().target_platform);
  if (target == settings.end()) return {};
  const auto network = target->second.find(key);
  return network == target->second.end() ? TestParams{} : network->second;
}

}  // namespace

Group& test(PluginAdapter& adapter, Group& parent, const LibAdsSettingsTest& settings,
            Vec2 position) {
  adapter.note("Generate test buttons");
  // Must be a named local: Panels refers to it until make() has finished. The actions hold copies,
  // so it may go once this function returns.
  const TestParams params = params_of(settings, adapter.utils(), adapter.key());
  return Panels{adapter, params}.make().build(parent, adapter, position);
}

Group& test(HouseAdapter& adapter, Group& parent, const LibAdsSettingsTest& settings,
            Vec2 position) {
  // The house adapter has only interstitials to test, so this one unit serves for init and load,
  // while showing passes a default unit.
  const AdUnit hook = params_of(settings, adapter.utils(), HouseAdapter::key)
                          .interstitial_params.value_or(AdUnit{});
  const auto report = [&adapter](auto&) {
    adapter.note("interstitial ready: " + encode_json(adapter.is_interstitial_loaded()));
  };
  const TestPanel table{{
      {{"Init", [&adapter, hook](auto&) { adapter.init({hook}); }}},
      {{"Load interstitial", [&adapter, hook](auto&) { adapter.load(interstitial, hook); }},
       {"Show interstitial", [&adapter](auto&) { adapter.show(interstitial, {}); }},
       {"Interstitial ready", report}},
  }};
  return table.build(parent, adapter, position);
}

}  // namespace nidrello::ads
