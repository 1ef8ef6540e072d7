#include <filesystem>
#include <functional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/debug/adapter_panels.hpp"
#include "lib_ads/debug/core_panel.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/plugins/ad_networks.hpp"
#include "playtest/harness.hpp"
#include "support/expect_clean.hpp"

namespace nidrello::ads {
namespace {

using enum AdKind;

// One letter for each id makes a swapped argument visible: mobvista's show_video(T,S) would read
// show_video(S,T) if the two changed places.
const AdUnit hook{"P", "S", "T"};

/// One adapter on a running game, and a transcript of its plugin calls and, after ">", its events.
class Bench {
 public:
  explicit Bench(std::string_view key, const std::string& target = "play", bool fill = true)
      : game{{.target = target, .ads_fill = fill, .settings = [](Settings& s) {
                s.ads_provider_mode.reset();
                s.ad_accounts.inmobi_account_id = "ACCOUNT";
                s.ad_accounts.mobvista_app_key = "KEY";
                s.ad_accounts.play_test_devices = s.ad_accounts.itunes_test_devices = {"D"};
              }}} {
    game.start();
    game.engine().scenes().remove("menu");
    Group& stage = game.engine().stage();
    stage.listen<PluginCalled>([this](const PluginCalled& call) {
      // Analytics calls arrive as the same PluginCalled event and would otherwise mix into the
      // transcript.
      if (call.plugin.find("analytics") != std::string::npos) return;
      // The encoded arguments lose their quotes and then their outer brackets:
      // ["P",["S"],false,false] becomes P,[S],false,false, and an empty array leaves nothing
      // between the parentheses.
      std::string args = encode_json(call.args);
      std::erase(args, '"');
      words_.push_back(fmt::format("{}({})", call.operation, args.substr(1, args.size() - 2)));
    });
    // The listener owns a copy of the key because it runs after the constructor has returned, when
    // the viewed characters may be gone.
    stage.listen<AdEvent>([this, key = std::string{key}](const AdEvent& event) {
      // Both tables are indexed by the enum's value, so their order has to follow the enums. A
      // plus marks success and an exclamation mark says that info came along: a successful
      // interstitial load reads >interstitial.preload+, a failed one with a reason reads
      // >interstitial.preload!
      constexpr const char* names[] = {"banner", "interstitial", "video", "panel", "native"};
      constexpr const char* actions[] = {"show", "preload", "displayed", "closed", "ended"};
      EXPECT_EQ(event.provider, key);
      words_.push_back(fmt::format(">{}.{}{}{}", names[static_cast<int>(event.name)],
                                   actions[static_cast<int>(event.action)],
                                   event.success ? "+" : "", event.info ? "!" : ""));
    });
    adapter = make_adapter(key, game.app().lib_ads().utils());
  }

  // Waits for answers still on their way, then takes the transcript and leaves it empty, so each
  // call returns only what happened since the one before.
  std::string heard() {
    game.wait(50ms);
    return fmt::format("{}", fmt::join(std::exchange(words_, {}), " "));
  }

  // The second init carries other ids and must have no effect. Were it obeyed, the transcript
  // would hold a second init call, and the comparison with the expected single one would fail.
  std::string start() {
    adapter->init({hook});
    adapter->init({{"other", "ids"}});
    return heard();
  }

  // The wait between the two steps lets the preload answer arrive first; a show that checks for a
  // loaded ad would otherwise find none and stay silent.
  std::string serve(AdKind kind) {
    adapter->load(kind, hook);
    game.wait(50ms);
    // A banner appears as a result of its load, as >banner.show+ in the transcripts tells, so what
    // is left to exercise is hiding it.
    kind == banner ? adapter->hide(kind, hook) : adapter->show(kind, hook);
    return heard();
  }

  void say(const char* event, const char* provider, const char* type, const char* status) {
    game.engine().dispatch(PluginEvent{
        "", event, {{"name", event}, {"provider", provider}, {"type", type}, {"status", status}}});
  }

  // Members are destroyed in reverse order, so the adapter goes before the game whose utils it was
  // made with. Keep the game declared first.
  Harness game;
  std::unique_ptr<PluginAdapter> adapter;

 private:
  std::vector<std::string> words_;
};

// What every network's events come to; the calls around them are its own.
#define LOADED " >interstitial.preload+ "
// These fragments are pasted between string literals, so their spaces matter. LOADED and READY
// have one at both ends because a show step follows; this one, PLAYED and PLACED close a
// transcript and have none at the end. Thus "load()" LOADED "isLoaded() show()" SHOWN reads as
// load() >interstitial.preload+ isLoaded() show() >interstitial.displayed >interstitial.closed.
#define SHOWN " >interstitial.displayed >interstitial.closed"
#define READY " >video.preload+ "
#define PLAYED " >video.displayed >video.ended+"
#define PLACED " >banner.show+ hide_banner()"
#define DEBUG "SetDebugMode(false) "

// Each text is the whole transcript of one step, and an empty one demands silence: neither a call
// nor an event. The last two default to empty, so a network without banners or skippable videos
// just leaves them out. Skippable videos report themselves as interstitials, which is why their
// transcripts use LOADED and SHOWN.
struct Case {
  const char* key;
  const char* target;
  const char *init, *interstitial, *rewarded, *banner = "", *skippable = "";
};

// A network may appear once per target because its calls can differ: on windows, admob sends
// everything through one Admob operation whose first argument is the command. Some loads make no
// load call at all; ironsource's rewarded video only asks is_video_loaded. An event without a call
// is also possible, as with chartboost on windows, where a rewarded video fails at once. The panel
// tests further down walk this same table, so a new row is covered there too.
const Case cases[] = {
    {"adcolony", "play", DEBUG "init(P,[S],false,false) set_test_mode(false)",
     "load_interstitial(S,P)" LOADED "show_interstitial()" SHOWN,
     "load_video(S,P)" READY "is_video_loaded() show_video(S)" PLAYED},
    {"admob", "play", DEBUG "init(S,false,false) set_test_devices([D])",
     "load_interstitial(P,false,true,false)" LOADED
     "is_interstitial_loaded({callback:1}) show_interstitial()" SHOWN,
     "load_video(P,false,true,false)" READY "show_video()" PLAYED,
     "load_banner(P,false,true,false,top,landscape,CALCULATED,568.0,50.0,0)" PLACED},
    {"admob", "windows", "",
     "Admob(load_interstitial,P,production,child_directed)" LOADED
     "Admob(isLoaded,null,null,null,null,{callback:1}) Admob(show_interstitial)" SHOWN,
     "Admob(load_video,P,production,child_directed)" READY "Admob(show_video)" PLAYED,
     "Admob(load_banner,P,production,child_directed,null,null,top) >banner.show+ "
     "Admob(hide_banner)"},
    {"applovin", "play", DEBUG "init(false,false) set_test_mode(false)",
     "load_interstitial(S)" LOADED "show_interstitial()" SHOWN,
     "load_video(S)" READY "is_video_loaded() show_video()" PLAYED},
    {"appodeal", "play",
     "init({listener:AppodealListener},{appKey:P,autoCacheAds:true,testMode:false})",
     "isLoaded(interstitial)" LOADED "isLoaded(interstitial) show(interstitial)" SHOWN,
     "isLoaded(rewardedVideo)" READY "isLoaded(rewardedVideo) show(rewardedVideo)" PLAYED,
     "isLoaded(banner,{yAlign:top}) isLoaded(banner) show(banner,{yAlign:top}) >banner.show+ "
     "hide(banner)"},
    {"avocarrot", "play", DEBUG "init(false)",
     "load_interstitial(P)" LOADED "is_interstitial_ready() show_interstitial()" SHOWN,
     "load_video(P)" READY "is_video_ready() show_video()" PLAYED,
     "load_banner(P,top,small)" PLACED},
    {"chartboost", "play", DEBUG "init(P,S)", "load()" LOADED "isLoaded() show()" SHOWN,
     "load_video()" READY "is_video_loaded() show_video()" PLAYED},
    {"chartboost", "windows", "",
     "Chartboost(load)" LOADED "Chartboost(isLoaded) Chartboost(show)" SHOWN, ">video.preload"},
    {"fyber", "play", DEBUG "init(P,S)", "load_interstitial()" LOADED "show_interstitial()" SHOWN,
     "load_video()" READY "show_video()" PLAYED, "load_banner(top,landscape)" PLACED},
    {"fyber", "itunes", "Fyber(init,P,S)",
     "Fyber(load_interstitial)" LOADED "Fyber(show_interstitial)" SHOWN,
     "Fyber(load_video)" READY "Fyber(show_video)" PLAYED,
     "Fyber(create_banner,top,landscape) >banner.show+ Fyber(hide_banner)"},
    {"inmobi", "play", DEBUG "init(ACCOUNT,false,0)",
     "load_interstitial(P)" LOADED "show_interstitial(P)" SHOWN,
     "load_video(P)" READY "is_video_loaded(P) show_video(P)" PLAYED, "load_banner(P,top)" PLACED},
    {"ironsource", "play", DEBUG "init(P,false,false)",
     "load_interstitial()" LOADED "is_interstitial_loaded() show_interstitial(S)" SHOWN,
     "is_video_loaded()" READY "is_video_loaded() show_video(S)" PLAYED},
    {"kidoz", "play", DEBUG "init(P,S)", "load_interstitial()" LOADED "show_interstitial()" SHOWN,
     "load_video()" READY "is_video_loaded() show_video()" PLAYED},
    {"mobvista", "play", DEBUG "init(P,KEY,false,false)",
     "load_interstitial(S)" LOADED "show_interstitial()" SHOWN,
     "load_video(S)" READY "is_video_loaded(S) show_video(T,S)" PLAYED, "",
     "load_skippable_video(S)" LOADED "show_skippable_video()" SHOWN},
    {"mytarget", "play", DEBUG "init(false,false)",
     "load_interstitial(S)" LOADED "show_interstitial()" SHOWN,
     "load_video(S)" READY "show_video()" PLAYED, "load_banner(S,top)" PLACED},
    {"onemobile", "play", DEBUG "init(P)",
     "load_interstitial(P,S)" LOADED "show_interstitial()" SHOWN, "",
     "load_banner(P,S,top,small)" PLACED},
    {"smaato", "play", DEBUG "init(P)", "load_interstitial(P,S)" LOADED "show_interstitial()" SHOWN,
     "load_video(P,S)" READY "show_video()" PLAYED, "load_banner(P,S,top,small)" PLACED,
     "load_skippable_video(P,S)" LOADED "show_skippable_video()" SHOWN},
    {"startapp", "play", DEBUG "init(P)", "load_interstitial()" LOADED "show_interstitial()" SHOWN,
     "load_video()" READY "is_video_loaded() show_video()" PLAYED, "load_banner(top)" PLACED},
    {"superawesome", "itunes", DEBUG "init() set_test_mode(false) set_parental_gate_mode(true)",
     "load_interstitial(P)" LOADED "show_interstitial(P)" SHOWN,
     "load_video(P)" READY "is_video_loaded(P) show_video(P)" PLAYED, "",
     "load_skippable_video(P)" LOADED "show_skippable_video(P)" SHOWN},
    {"unityads", "play", "SetDebugMode(false,false) init(P,false,false,false)", "",
     "load_video(S)" READY "is_video_loaded(S) show_video(S)" PLAYED, "",
     "load_skippable_video(S)" LOADED "is_skippable_video_loaded(S) show_skippable_video(S)" SHOWN},
    {"vungle", "play", DEBUG "init(P,S,false,false,true)",
     "load_interstitial(S)" LOADED "show_interstitial(S)" SHOWN,
     "load_video(S)" READY "is_video_loaded(S) show_video(S)" PLAYED},
    // No native side
    {"smaato", "itunes", "", "", ""},
    {"vungle", "windows", "", "", ""},
    {"admob", "vastrelo", "", "", ""},
};

TEST(Adapters, EachNetworkMakesItsOwnCallsAndUnderstandsItsOwnWords) {
  for (const Case& expected : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", expected.key, expected.target));
    Bench bench{expected.key, expected.target};
    // The steps share one bench and each takes the transcript with it, so a late event from one
    // step would show up in the next and fail it. The start has to come first, since an adapter
    // drops answers that arrive before its init.
    EXPECT_EQ(bench.start(), expected.init);
    EXPECT_EQ(bench.serve(interstitial), expected.interstitial);
    EXPECT_EQ(bench.serve(rewarded_video), expected.rewarded);
    EXPECT_EQ(bench.serve(banner), expected.banner);
    EXPECT_EQ(bench.serve(interstitial_video), expected.skippable);
    EXPECT_EQ(bench.serve(panel), "");
    expect_clean(bench.game);
  }
}

TEST(Adapters, WithNoAdTheLoadFailsAndAGuardedShowDoesNothing) {
  // The interstitial transcripts differ in how the show is guarded. Admob, appodeal and chartboost
  // ask whether an ad is loaded and stop there. Kidoz has no such check for interstitials, so its
  // show call still goes out, but no displayed or closed event follows. Only admob gives a reason
  // with its failure, hence the exclamation mark.
  const std::pair<const char*, const char*> failures[] = {
      {"admob",
       "load_interstitial(P,false,true,false) >interstitial.preload! "
       "is_interstitial_loaded({callback:1})"},
      {"appodeal", "isLoaded(interstitial) >interstitial.preload isLoaded(interstitial)"},
      {"chartboost", "load() >interstitial.preload isLoaded()"},
      {"kidoz", "load_interstitial() >interstitial.preload show_interstitial()"},
  };
  for (const auto& [key, expected] : failures) {
    Bench bench{key, "play", false};
    bench.start();
    EXPECT_EQ(bench.serve(interstitial), expected);
    // Rewarded videos are held back for all four, even for admob, whose show makes no plugin call
    // to check first.
    EXPECT_THAT(bench.serve(rewarded_video), testing::Not(testing::HasSubstr("show")));
  }
}

TEST(Adapters, MissingIdsMakeNoCall) {
  for (const char* key : {"adcolony", "admob", "avocarrot", "inmobi", "mobvista", "mytarget",
                          "onemobile", "smaato", "superawesome", "unityads", "vungle"}) {
    Bench bench{key};
    bench.start();
    for (const AdKind kind : {banner, interstitial, interstitial_video, rewarded_video})
      bench.adapter->load(kind, {});
    // An empty transcript rules out events as well as calls: a load without ids is dropped without
    // even a failed preload.
    EXPECT_EQ(bench.heard(), "") << key;
  }
  // For these an `init` without its id does not count; for the others the first always does.
  for (const auto& [key, retried] : {std::pair{"ironsource", true},
                                     {"unityads", true},
                                     {"smaato", true},
                                     {"kidoz", false},
                                     {"appodeal", false}}) {
    Bench bench{key};
    bench.adapter->init({});
    // The transcript reaches back to the construction of the bench, so it covers the empty init as
    // well. A false therefore says two things: the empty init did not reach the plugin, and it
    // still used up the one init that counts, so the proper ids that follow are ignored.
    EXPECT_EQ(bench.start().find("init(") != std::string::npos, retried) << key;
  }
}

TEST(Adapters, ForeignAndUnlistedAnswersAreDropped) {
  struct Said {
    const char *key, *event, *provider, *type, *status, *heard;
  };
  // Nothing is heard when the provider, the event name or the type is not one the adapter listens
  // for: admob drops a closed from vungle, one under VungleEvent and one for rewardedVideo. Kidoz
  // is the exception that takes any provider's name. Some answers are translated: a fyber
  // interstitial that fails to show is reported as closed, and a cancelled applovin video as ended
  // without success. An answer to init may lead to a call instead of an event, as adcolony's does.
  const Said answers[] = {
      {"admob", "AdmobEvent", "vungle", "interstitial", "closed", ""},
      {"admob", "VungleEvent", "admob", "interstitial", "closed", ""},
      {"admob", "AdmobEvent", "admob", "rewardedVideo", "closed", ""},
      {"admob", "AdmobEvent", "admob", "native_ad", "opened", ">native.displayed"},
      {"adcolony", "AdColonyEvent", "adcolony", "init", "success", "set_test_mode(false)"},
      {"applovin", "ApplovinEvent", "applovin", "interstitial", "opened", ""},
      {"applovin", "ApplovinEvent", "applovin", "rewardedVideo", "show_video_cancelled",
       ">video.ended"},
      {"fyber", "FyberEvent", "fyber", "interstitial", "show_interstitial_error",
       ">interstitial.closed"},
      {"ironsource", "IronsourceEvent", "ironsource", "rewardedVideo", "loaded", ""},
      {"kidoz", "KidozEvent", "anyone", "panelView", "loaded", ">panel.preload+"},
      {"onemobile", "OnemobileEvent", "onemobile", "rewardedVideo", "loaded", ""},
  };
  for (const Said& said : answers) {
    Bench bench{said.key};
    // The same answer is given twice. Before init it must produce no event, whatever the row
    // expects; after init it must produce exactly the row's text.
    bench.say(said.event, said.provider, said.type, said.status);
    EXPECT_THAT(bench.start(), testing::Not(testing::HasSubstr(">")));
    bench.say(said.event, said.provider, said.type, said.status);
    EXPECT_EQ(bench.heard(), said.heard) << said.key << " " << said.status;
  }
}

TEST(Adapters, ASilentLoadOnIosIsAnsweredByTheCheck) {
  Bench bench{"vungle", "itunes"};
  bench.start();
  bench.adapter->load(rewarded_video, hook);
  bench.game.stand_ins().find<AdNetworks>()->withheld = {"load_interstitial"};
  bench.adapter->load(interstitial, hook);
  // The wait has to outlast the adapter's check timer. When that runs out it asks
  // is_interstitial_loaded(S) and reports a failed preload. No such question is asked about the
  // video, because its own answer came in time.
  bench.game.wait(16s);
  EXPECT_EQ(bench.heard(),
            "load_video(S) >video.preload+ is_interstitial_loaded(S) >interstitial.preload");
}

TEST(HouseNetwork, StartsOnlyWhereItsCacheCanBeEnteredAndAFileInItsPlaceGivesWay) {
  const TemporaryFolder folder;
  const Folder root{folder.path()};
  // This plain file is later used as the documents folder itself, so no cache folder can be made
  // inside it. The other obstacle, a file named xpcache within a real folder, can be replaced.
  root.write("a_file", "");
  std::filesystem::create_directory(folder.path() + "/cache_a_file");
  Folder{folder.path() + "/cache_a_file"}.write("xpcache", "");
  const std::pair<std::string, std::string> cases[] = {
      {folder.path() + "/a_file", "Documents directory error"},
      {folder.path() + "/cache_a_file", ""},  // The file gives way to the folder.
      {folder.path() + "/fine", ""},
  };
  for (const auto& [documents, info] : cases) {
    Harness game{{.target = "play", .documents = documents}};
    game.start();
    HouseAdapter house{game.app().lib_ads().utils()};
    // Both listeners write to one list, so the order between the init answer and the load's
    // failure is checked too.
    std::vector<std::string> heard;
    game.engine().stage().listen<HouseInitEvent>([&](const HouseInitEvent& event) {
      heard.push_back(fmt::format("{} {}", event.success, event.info));
    });
    game.engine().stage().listen<AdEvent>([&](const AdEvent& event) {
      heard.push_back(fmt::format("{} {}", event.success, event.info.value_or("")));
    });
    house.init({});
    house.load(interstitial, {});
    game.wait(50ms);
    // An empty info stands for success: it expects "true " with its trailing space and nothing
    // from the load within the 50 ms. For a_file two entries are expected, "false Documents
    // directory error" and then "false not initialized".
    std::vector<std::string> expected{fmt::format("{} {}", info.empty(), info)};
    if (!info.empty()) expected.push_back("false not initialized");
    EXPECT_EQ(heard, expected) << documents;
    EXPECT_EQ(std::filesystem::is_directory(documents + "/xpcache"), info.empty()) << documents;
    expect_clean(game);
  }
}

// A frame runs after each press, so the buttons take effect one after another and not all within
// the same frame.
void press_all(Harness& game, Group& panel) {
  for (const auto& button : panel.children()) {
    button->press();
    game.frame();
  }
}

TEST(Adapters, ADebugLogNamesNoAccount) {
  // Placements and zones may be named; the device, and the keys that open the app's accounts at
  // the networks, may not.
  const AdUnit placement{"PID-1", "SID-1", "TID-1"};
  InitParams listed{placement};
  listed.sid_list = {"SID-1", "SID-2"};
  // The named lines are ones the log has to contain, so a network cannot pass by logging nothing
  // about its placements. They also show how lists are read: in ",SID-1,,SID-2," the empty pieces
  // are skipped, and SID-2 is numbered 2.
  struct Case {
    const char *key, *target;
    InitParams params;
    std::vector<std::string> named = {};
  };
  const Case cases[] = {
      {"vungle",
       "itunes",
       listed,
       {"vungle placements    [1] => SID-1", "vungle placements    [2] => SID-2",
        "start timer interstitial SID-1", "start timer rewardedVideo SID-1"}},
      {"vungle", "play", listed, {"vungle placements    [2] => SID-2"}},
      {"adcolony",
       "play",
       {{"PID-1", ",SID-1,,SID-2,"}},
       {"adcolony zones    [1] => SID-1", "adcolony zones    [2] => SID-2"}},
      {"superawesome", "play", {placement}, {"Rewarded not ready PID-1"}},
      {"admob", "play", {placement}},
      {"inmobi", "play", {placement}},
      {"mobvista", "play", {placement}},
      {"appodeal", "play", {{"KEY-SECRET"}}},
      {"chartboost", "play", {{"APP-1", "SIGNATURE-SECRET"}}},
      {"fyber", "play", {{"APP-1", "TOKEN-SECRET"}}},
  };
  // Every value that must stay out of the log contains SECRET, so one substring search covers them
  // all. Debug is on because otherwise there would be little to search.
  const auto play = [](const std::string& target) {
    auto game = std::make_unique<Harness>(HarnessOptions{
        .target = target, .debug = true, .ads_fill = true, .settings = [](Settings& s) {
          s.ads_provider_mode.reset();
          AdAccounts& accounts = s.ad_accounts;
          accounts.inmobi_account_id = "ACCOUNT-SECRET";
          accounts.mobvista_app_key = accounts.appodeal_test_key = "KEY-SECRET";
          accounts.chartboost_signature = "SIGNATURE-SECRET";
          accounts.fyber_test_token = "TOKEN-SECRET";
        }});
    game->start();
    game->engine().scenes().remove("menu");
    game->app().lib_ads().utils().adid = "ADID-SECRET";
    return game;
  };
  const auto said = [](Harness& game, std::string_view line) {
    return std::ranges::any_of(game.log(), [&](const std::string& l) { return l.ends_with(line); });
  };

  for (const Case& network : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", network.key, network.target));
    const auto game = play(network.target);
    const auto adapter = make_adapter(network.key, game->app().lib_ads().utils());
    // Without named lines the init parameters double as the ad unit, so the secrets among them
    // also pass through load and show: fyber is asked to load with TOKEN-SECRET as an id.
    const AdUnit& hook = network.named.empty() ? network.params : placement;
    adapter->init(network.params);
    for (const AdKind kind : {interstitial, rewarded_video}) {
      // Showing before the load takes the path where no ad is ready, which writes lines of its
      // own, such as "Rewarded not ready PID-1". The second show, after the wait, finds the ad.
      adapter->show(kind, hook);
      adapter->load(kind, hook);
      game->wait(50ms);
      adapter->show(kind, hook);
      game->wait(50ms);
    }
    LibAdsSettingsTest settings;
    settings[*parse_target(network.target)][network.key] = {network.params, hook, hook, hook, hook};
    press_all(*game, test(*adapter, game->engine().stage(), settings));
    // Each is satisfied by an empty log, so this first proves that something was written.
    EXPECT_THAT(game->log(), testing::Contains(testing::HasSubstr("LIB_ADS_")));
    for (const std::string& line : network.named) EXPECT_TRUE(said(*game, line)) << line;
    EXPECT_THAT(game->log(), testing::Each(testing::Not(testing::HasSubstr("SECRET"))));
    expect_clean(*game);
  }

  // The house network sends the device's identity with its requests, never to the log.
  const auto game = play("play");
  AdUtils& utils = game->app().lib_ads().utils();
  HouseAdapter house{utils};
  house.init({});
  house.load(interstitial, {"42"});
  game->wait(1s);
  house.show(interstitial, {"42"});
  press_all(*game, test(house, game->engine().stage()));
  game->wait(1s);
  // The identity must really have left in a request; otherwise its absence from the log would
  // prove nothing.
  EXPECT_THAT(game->requests(), testing::Not(testing::IsEmpty()));
  const HouseEndpoint endpoint{utils};
  for (const std::string& kept :
       {endpoint.identity(), endpoint.identity(utils.settings().sku), std::string{"SECRET"}}) {
    EXPECT_THAT(game->log(), testing::Each(testing::Not(testing::HasSubstr(kept))));
  }
  expect_clean(*game);
}

TEST(Adapters, WriteTheDebugLinesOfTheirOwnSteps) {
  using Act = std::function<void(PluginAdapter&)>;
  struct Lines {
    const char *key, *target;
    std::set<std::string, std::less<>> withheld;
    Act act;
    std::vector<std::string> said, unsaid = {};
  };
  const auto system = [](PluginAdapter& a, std::initializer_list<SystemEvent> events) {
    for (const SystemEvent event : events) a.on_system_event(event);
  };
  const Lines cases[] = {
      {"admob",
       "play",
       {"SetDebugMode", "set_test_devices", "destroy_banner", "load_native_ad", "show_native_ad"},
       [&](PluginAdapter& a) {
         // Not every lacking operation is reported: this call logs "not implemented", while
         // SetDebugMode and set_test_devices, which are also withheld, are passed over without a
         // word.
         a.destroy_banner(hook);
         a.load(native_ad, hook);
         a.show(native_ad, hook);
         system(a, {SystemEvent::suspend, SystemEvent::resume});
       },
       {"init", "destroy_banner", "admob.destroy_banner not implemented", "load_native_ad",
        "load_native_ad: no native ads implementation",
        "show_native_ad: no native ads implementation", "pause_admob true", "pause_admob false",
        "is_rewarded_video_ready_check_async: false"},
       {"SetDebugMode not implemented", "set_test_devices not implemented"}},
      {"vungle",
       "itunes",
       {},
       [&](PluginAdapter& a) {
         a.load(interstitial, hook);
         system(a, {SystemEvent::exit});
       },
       {"load_interstitial", "cancel timer interstitial", "start timer interstitial S",
        "cancel all check timers"}},
      {"chartboost",
       "play",
       {},
       [&](PluginAdapter& a) {
         a.show(interstitial, hook);
         system(a, {SystemEvent::suspend, SystemEvent::exit});
       },
       {"show_interstitial", "show_interstitial false", "pause_chartboost true",
        "destroy chartboost"}},
      {"inmobi",
       "play",
       {"load_banner"},
       [](PluginAdapter& a) { a.load(banner, hook); },
       {"gdpr: 0", "load_banner", "load_banner not implemented"}},
      {"adcolony", "play", {}, [](PluginAdapter&) {}, {"Convert zones to table"}},
      {"appodeal",
       "play",
       {},
       [](PluginAdapter& a) {
         a.load(banner, hook);
         for (const AdKind kind : {banner, interstitial, rewarded_video}) a.show(kind, hook);
       },
       {"supported ad types:    [1] => interstitial", "banner not available - load",
        "banner not available - show", "interstitial not available",
        "rewardedVideo not available"}},
      {"applovin",
       "play",
       {},
       [&](PluginAdapter& a) { system(a, {SystemEvent::resume}); },
       {},
       {"onSystemEvent: applicationResume"}},
  };
  for (const Lines& lines : cases) {
    SCOPED_TRACE(lines.key);
    Harness game{{.target = lines.target, .debug = true, .settings = [](Settings& s) {
                    s.ads_provider_mode.reset();
                  }}};
    game.start();
    game.engine().scenes().remove("menu");
    // This has to precede the init, which already calls some of the withheld operations, such as
    // SetDebugMode.
    game.stand_ins().find<AdNetworks>()->withheld = lines.withheld;
    const auto adapter = make_adapter(lines.key, game.app().lib_ads().utils());
    InitParams params{hook};
    // Only interstitials are listed, so appodeal names just that kind as supported and refuses the
    // banner at load as well as at show.
    params.kinds = {interstitial};
    adapter->init(params);
    lines.act(*adapter);
    game.wait(50ms);
    for (const std::string& line : lines.said)
      EXPECT_THAT(game.log(), testing::Contains(testing::EndsWith(line)));
    for (const std::string& line : lines.unsaid)
      EXPECT_THAT(game.log(), testing::Each(testing::Not(testing::EndsWith(line))));
  }
}

TEST(AdPanels, EveryButtonCanBePressedWithAndWithoutParameters) {
  const TestParams all{InitParams{hook}, hook, hook, hook, hook, hook, hook, hook};
  // The number of buttons and the height of the last, with no parameters.
  const std::map<std::string, std::pair<std::size_t, float>> columns = {
      {"admob", {21, 640}}, {"kidoz", {7, 190}}, {"inmobi", {7, 215}}, {"vungle", {11, 350}}};
  for (const Case& network : cases) {
    for (const bool given : {true, false}) {
      Bench bench{network.key, network.target};
      LibAdsSettingsTest settings;
      if (given) settings[*parse_target(network.target)][network.key] = all;
      Group& panel = test(*bench.adapter, bench.game.engine().stage(), settings);
      // The layout is compared only where a plugin exists, because the table also holds targets
      // such as admob on vastrelo that have no native side.
      if (!given && columns.contains(network.key) && bench.adapter->has_plugin()) {
        EXPECT_EQ(std::pair(panel.children().size(), panel.children().back()->y),
                  columns.at(network.key));
      }
      press_all(bench.game, panel);
      if (given && bench.adapter->has_plugin()) {
        // Unityads passes as well, although its plain interstitial is silent: its skippable video
        // ends in the same two events.
        EXPECT_THAT(bench.heard(), testing::HasSubstr(SHOWN)) << network.key;
      }
      expect_clean(bench.game);
    }
  }
}

TEST(AdPanels, TheCoresAndTheHouseNetworksButtonsCanBePressedEarlyAndLate) {
  Harness game{{.target = "play", .debug = true, .device = DeviceKind::simulator}};
  game.start();
  HouseAdapter house{game.app().lib_ads().utils()};
  // The first round presses the buttons right after the start, the second 25 seconds later, when
  // earlier requests and timers have had time to finish.
  for (int round = 0; round < 2; ++round) {
    press_all(game, test(game.app().lib_ads(), game.engine().stage()));
    press_all(game, test(house, game.engine().stage()));
    game.wait(25s);
  }
  expect_clean(game);
}

}  // namespace
}  // namespace nidrello::ads
