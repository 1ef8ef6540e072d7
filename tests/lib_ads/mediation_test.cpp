/*
 * Runs the game's ad library against a loopback server and a headless device, and checks which ad
 * is shown, what is asked of the server and what stays on disk. Most tests share the Mediation
 * fixture: a test sets the server's answers, launches a game, lets its time run so that settings,
 * creative, template and pictures load, and then asks for an ad. Launches within a test share one
 * document folder and one server, so a later launch acts as the next run of the same installation,
 * while the game itself is new. The tests after them check the road map, the waterfall, the
 * simulated ads and the debug parameters without that server.
 */
#include <filesystem>
#include <mutex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/debug/simulated_ads.hpp"
#include "lib_ads/house/creative_request.hpp"
#include "lib_ads/mediation_settings.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/plugins/ad_networks.hpp"
#include "platform/plugins/native_utils.hpp"
#include "playtest/harness.hpp"
#include "support/allocations.hpp"
#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"
#include "support/full_disk.hpp"
#include "support/hub.hpp"
#include "support/json_values.hpp"
#include "support/loopback_server.hpp"
#include "support/pixels.hpp"

namespace nidrello::ads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The path without its query: answers are set and requests are listed by it, whatever parameters
// the library appends.
constexpr const char* settings_path = "/ads/get_settings_v3.php";
// The picture for a banner record whose name is "a": the file is that name with "_landscape" and
// the "-hd" suffix.
constexpr const char* house_banner_picture = "/cooking_games/banners/a_landscape-hd.png";

// The priority goes out as text, "1" for 1, and the library has to turn it into a number. Members
// of `more` are merged last, so they replace a default of the same key: {"sid", nullptr} takes the
// place of "S".
Json hook(const char* network, const char* type, int priority, const Json& more = Json::object()) {
  Json record{
      {"p", network}, {"pid", "P"}, {"sid", "S"}, {"ty", type}, {"pr", std::to_string(priority)}};
  record.update(more);
  return record;
}

// The hooks are listed under "play", the target that launch() selects. Numbers are given as text,
// and " change_scene ," has a stray space and comma around the name that the tests pass to
// show_interstitial().
std::string settings_with(const std::vector<Json>& hooks) {
  return encode_json({{"a", "nidrello"},
                      {"uh", "6"},
                      {"h", " change_scene ,"},
                      {"tba", "30"},
                      {"s", {{"play", hooks}}}});
}

// What the server gives as the template's layout unless a test replaces it. Blocks count from 1,
// so "block": 1 is the one 220 high. The close button asks for a place far off the screen, which
// "fix_coords" has to bring back to the edge.
const Json portrait_layout = R"({
  "blocks": [{"h": 220}, {"h": 0}, {"h": 50}],
  "items": {
    "sky": {"z": 0, "asset": "art", "blur": true, "layer": "back", "touch_id": "block"},
    "art": {"asset": "art", "w": 352, "h": 180, "position": "relative", "block": 1, "block_align": true},
    "bar": {"type": "rect", "h": 100, "color": [1, 1, 1, 0.9], "position": "relative", "block": 2, "top": true},
    "stars": {"z": 2, "type": "rating", "position": "relative", "block": 2, "align_x": 0.2},
    "get": {"z": 2, "asset": "get", "w": 70, "h": 70, "position": "relative", "block": 2, "block_align": true,
            "align_x": 0.9, "align_mode": "space", "touch_id": "action"},
    "close": {"z": 3, "asset": "close", "w": 38, "h": 38, "x": 999, "y": -999, "fix_coords": true, "touch_id": "close"}
  }})"_json;

/// `answer`, with a member "x" that brings its text to `bytes`.
std::string with_bytes(Json answer, std::size_t bytes) {
  // The member is added empty first so that its key, quotes and comma are measured too. {"a":1}
  // grows to 14 bytes that way, so a target of 20 takes 6 spaces, each of them one byte when
  // encoded. `bytes` must not be below the measured size, or the subtraction wraps around.
  answer["x"] = "";
  answer["x"] = std::string(bytes - encode_json(answer).size(), ' ');
  return encode_json(answer);
}

/// `answer`, with a member "x" of empty objects, the costliest shape, that brings it to `values`.
std::string with_values(Json answer, std::size_t values) {
  // The empty array stands in the answer while it is counted, so the key and the array are part of
  // the count. An answer of five values counts seven with them, and a target of 10 then takes
  // three empty objects.
  answer["x"] = Json::array();
  Json filler = Json::array();
  for (std::size_t i = values_in(answer); i < values; ++i) filler.push_back(Json::object());
  answer["x"] = std::move(filler);
  return encode_json(answer);
}

/// `answer` at its limits, with numbers in the object at `where` that take more bytes when they
/// are written anew, as "1e2" does.
std::string growing(Json answer, const std::string& where, const JsonLimits& limits) {
  // An empty `where` means the whole answer; "/template" means the part of a template's answer
  // that is kept on disk.
  Json& place = answer[Json::json_pointer{where}];
  place["x"] = "";
  place["y"] = Json::array();
  // Both new members are in place by now, so the numbers fill exactly what is left of the limit.
  const std::size_t numbers = limits.most_values - values_in(answer);
  place["y"] = std::vector<double>(numbers, 100.0);
  // Each number is encoded as 100.0, in 5 bytes, and then shortened to 1e2, in 3. The padding
  // therefore overshoots by 2 bytes a number: with 1000 numbers the text is first 2000 bytes over
  // the limit and ends exactly on it. Encoding the parsed answer again brings the 2000 bytes back.
  place["x"] = std::string(limits.most_bytes + 2 * numbers - encode_json(answer).size(), ' ');
  std::string text = encode_json(answer);
  for (std::size_t at = 0; (at = text.find("100.0", at)) != std::string::npos;)
    text.replace(at, 5, "1e2");
  return text;
}

// The refusal of a text one byte over `limit`, the size that with_bytes(answer, limit + 1) makes.
std::string too_large(std::size_t limit) {
  return fmt::format("too large: {} bytes, at most {}", limit + 1, limit);
}

// Unlike too_large(), this names the limit alone and not how much was found.
std::string too_many(std::size_t limit) {
  return fmt::format("too many values: more than {}", limit);
}

/// The maker's servers, and a game in the play target that talks to them.
class Mediation : public testing::Test {
 protected:
  Mediation() {
    // The addresses have no "-hd": the library puts the suffix in itself and asks for
    // /p/art-hd.png. The keys under "assets" are the names by which the layout's items refer to
    // their pictures.
    creative = {{"template", "t.json"},
                {"tpl_version", "2"},
                {"url", "market://details?id=x"},
                {"sku", "com.other"},
                {"rating_show", 1},
                {"rating_value", 3.46},
                {"users_show", 1},
                {"users_value", 1234567},
                {"assets",
                 {{"art", server.host() + "/p/art.png"},
                  {"get", server.host() + "/p/get.png"},
                  {"close", server.host() + "/p/close.png"}}}};
  }

  // Starts a new run and ends the one before it, so references taken from the earlier game dangle
  // afterwards. The target, api, host, fill and documents of `options` are overwritten here; the
  // caller's settings function is kept and wrapped.
  Harness& launch(HarnessOptions options = {}) {
    options.target = "play";
    options.api = 19;
    options.host = server.host();
    options.ads_fill = true;
    options.documents = documents.documents_path();
    // The caller's function is copied into the capture before the assignment replaces it. It runs
    // last, so a test can still override the notice setting.
    options.settings = [more = options.settings](Settings& settings) {
      settings.hide_gdpr_notice = true;
      if (more) more(settings);
    };
    game.emplace(options).start();
    // Emptied after the start and then filled by a listener on the new stage, so the list holds
    // failures of the present run alone.
    house_failures.clear();
    game->engine().stage().listen<TovakiAdsEvent>([this](const TovakiAdsEvent& event) {
      if (event.status == "noads") house_failures.push_back(event.info.value_or(""));
    });
    return *game;
  }

  // Serves bundled pictures under the names that the creative's addresses lead to, so that a test
  // can compare a cached file with its resource byte for byte.
  void serve_pictures() {
    const std::pair<const char*, const char*> pictures[] = {{"art", "images/mg_doctor/bg_1"},
                                                            {"get", "images/ui/play"},
                                                            {"close", "images/ui/button_close"}};
    for (const auto& [name, source] : pictures) {
      server.answer(std::string{"/p/"} + name + "-hd.png",
                    {documents.engine().resources().read(std::string{source} + "-hd.png").value(),
                     200, "image/png"});
    }
  }

  /// Launches with a house ad that may be the first of the run, and waits until it has loaded.
  void load_house_ad(HarnessOptions options = {}) {
    // A chartboost hook with a "tid" is served as a house ad, so the first entry is the house ad
    // under test. The admob entry comes after it and takes the slot when the house ad does not
    // load.
    server.answer(settings_path,
                  {settings_with({hook("chartboost", "interstitial", 1, {{"tid", "42"}, {"s", 1}}),
                                  hook("admob", "interstitial", 2, {{"s", 1}})})});
    launch(std::move(options)).wait(26s);
  }

  /// Launches with banners on, by default in a debug build, and asks for the house banner.
  void show_house_banner(bool debug = true) {
    server.answer(settings_path, {settings_with({hook("inmobi", "banner", 1)})});
    launch({.settings = [debug](Settings& settings) {
      settings.banners_disabled = false;
      settings.debug = debug;
    }}).wait(9s);
    // These flags belong to the library of the launched game, so they are cleared after each
    // launch and before the banner is asked for.
    ads().keep_banner_hidden = ads().tovaki_banner_disabled = false;
    ads().show_tovaki_banner(true);
    game->wait(500ms);
  }

  LibAds& ads() { return game->app().lib_ads(); }

  // A picture that the library accepts, served as it is or used as the base of a damaged, padded
  // or overloaded one.
  std::string a_picture() const {
    return documents.engine().resources().read("images/ui/play-hd.png").value();
  }

  /// The same with a text of a few kilobytes that the decoder would inflate to megabytes.
  std::string texts_of_megabytes() const {
    // The length is given because the text has zero bytes in it: the keyword of 7 bytes, the zero
    // that ends it and the zero that names the compression method make 9. Without it the string
    // would stop after the keyword.
    return with_chunk(a_picture(), "zTXt", std::string{"Comment\0\0", 9} + deflated(8 << 20));
  }

  // Sums the files directly inside the cache folder. The iterator throws when the folder does not
  // exist, so a load must have made it before.
  std::uintmax_t cache_bytes() const {
    std::uintmax_t bytes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator{documents.documents_path() + "/xpcache"}) {
      bytes += entry.file_size();
    }
    return bytes;
  }

  /// Gathers the info of every "noads" of this run in `failures`.
  void note_failures() {
    failures.clear();
    game->engine().stage().listen<TovakiAdsEvent>([this](const TovakiAdsEvent& event) {
      if (event.status == "noads") failures.push_back(event.info.value_or(""));
    });
  }

  // Stays empty until note_failures() is called, while `house_failures` is filled from each launch
  // on.
  std::vector<std::string> failures;

  // The calls that the present game made to one network's plugin, in order. A new launch starts an
  // empty list.
  std::vector<std::string> calls(const char* network) const {
    std::vector<std::string> names;
    for (const auto& call : game->plugin_calls(std::string{"plugin.tovaki.lib_ads."} + network))
      names.push_back(call.call);
    return names;
  }

  // Compares the end of a line alone, so a prefix before the text does not matter.
  bool logged(const std::string& line) const {
    return std::ranges::any_of(game->log(),
                               [&](const std::string& said) { return said.ends_with(line); });
  }

  /// Serves `body` in place of the usual answer of a kind: "creative", "template", "referrer" or
  /// "report".
  void serve(const std::string& kind, std::string body) {
    // The server's handler looks into `bodies` under the same lock, so an answer can be replaced
    // while a request is being served.
    const std::scoped_lock lock{bodies_mutex};
    bodies[kind] = std::move(body);
  }

  // The "assets" of the creative's answer; null makes the server answer that it had no success.
  // The handler reads it anew at each request, so a test changes it before it launches.
  Json creative;
  Json layout = portrait_layout;
  std::vector<std::string> house_failures;  ///< The `info` of each house ad that did not load.
  // Lends its document folder to the launched games and reads bundled resources for the tests; the
  // fixture does not start it as a game of its own. What one launch keeps on disk is there for the
  // next.
  Harness documents;
  std::mutex bodies_mutex;
  std::map<std::string, std::string> bodies;
  // Declared after the lock and the bodies that its handler uses, and before `game`. Destruction
  // runs the other way round: first the game that sends requests, then the server, then what the
  // handler reads.
  LoopbackServer server{[this](const std::string& target) -> LoopbackServer::Reply {
    if (!target.starts_with("/tovaki_xp.php")) return {"", 404};
    const auto has = [&](const char* part) { return target.find(part) != std::string::npos; };
    // The query tells the kinds apart: a creative's request with "&tpl=t.json" added asks for the
    // template, with "&cn=loaded&rid=77" it is a report, and with none of the marks it asks for
    // the creative itself.
    const char* kind = has("&tpl=")     ? "template"
                       : has("ref=ref") ? "referrer"
                       : has("&cn=")    ? "report"
                                        : "creative";
    {
      const std::scoped_lock lock{bodies_mutex};
      if (const auto found = bodies.find(kind); found != bodies.end()) return {found->second};
    }
    if (target.find("&tpl=") != std::string::npos) {
      return {encode_json({{"success", true}, {"template", {{"version", 2}, {"layout", layout}}}})};
    }
    // Referrer requests and reports without a body of their own end here too and get the
    // creative's answer.
    return {
        encode_json({{"success", !creative.is_null()}, {"request_id", 77}, {"assets", creative}})};
  }};
  // Empty until the first launch(). It is the last member, so the game goes before anything it
  // talks to.
  std::optional<Harness> game;
};

// Two runs over one document folder: the first fetches, shows and clicks the ad, the second has to
// manage with what the first kept.
TEST_F(Mediation, ReturningToTheHubBringsAHouseAdWithItsPings) {
  serve_pictures();
  load_house_ad({.settings = [](Settings& settings) { settings.parental_gate = true; }});
  EXPECT_THAT(server.targets(settings_path),
              ElementsAre("/ads/"
                          "get_settings_v3.php?app=nidrello&store=play&version=7&app_version=1.33&"
                          "app_version_string=1.33&build=2026.1&api=19&as=0"));
  ASSERT_TRUE(enter_from_hub(*game, Activity::puzzles));
  game->back();
  ASSERT_TRUE(game->wait_for_scene("kindergarden"));

  // The screen is 568 wide with its centre at x = 240, so its right edge is at 240 + 284 = 524.
  // Half of the button's 38 is 19, which leaves x = 505 and, at the top, y = 19. The picture is
  // centred in the first block of 220, at y = 110.
  EXPECT_EQ(game->find_picture("close.png").value().position, Vec2(505, 19));
  EXPECT_EQ(game->find_pictures("art.png").back().position, Vec2(240, 110));
  EXPECT_TRUE(game->find_text("1 234 567"));
  game->back();  // Too early to count.
  game->wait(1s);
  // The parental gate is on, so this tap opens the gate and not the store. It is not reported as a
  // click either: one "cn=clicked" is expected below although the button is tapped twice.
  game->tap(game->find_picture("get.png").value().position);
  game->back();  // Closes the gate alone.
  EXPECT_THAT(game->urls(), IsEmpty());
  game->app().game().settings.parental_gate = false;
  game->tap(game->find_picture("get.png").value().position);
  game->wait(100ms);
  EXPECT_THAT(game->urls(), ElementsAre("market://details?id=x"));
  EXPECT_FALSE(game->app().game().key_event_blocked);

  // The expected identity is computed from the id that the device reports, so the addresses below
  // hold whatever that id is.
  const std::string adid = *NativeUtils{}.advertising_id;
  const auto identity = [&](const std::string& sku) {
    return base64_encode(aes256_cbc_encrypt(adid + sku, sha256(adid), std::string(16, '\0')));
  };
  const std::string base =
      "/tovaki_xp.php?o=landscape&s=play&aaid=" + identity("") +
      "&w=568&h=320&a=42&q=-hd&app_version=1.33&app_version_string=1.33&build=2026.1&api=19";
  // The match is exact in content and order: referrer, creative, template, then the three reports.
  // The 42 comes from the hook's "tid", and the 77 is the request_id of the creative's answer,
  // which each report hands back.
  EXPECT_THAT(
      server.targets("/tovaki_xp.php"),
      ElementsAre("/tovaki_xp.php?ref=ref&asku=" + identity("com.tovaki.nidrello"), base,
                  base + "&tpl=t.json", base + "&cn=loaded&rid=77", base + "&cn=displayed&rid=77",
                  base + "&cn=clicked&rid=77&asku=" + identity("com.other")));
  expect_clean(*game);

  // The settings are kept with their priorities as numbers, and the next run has all of it at hand,
  // also from the file that an earlier version kept with the priorities as they came.
  Json kept = parse_json(documents.engine().documents().read("lib_ads_settings.json").value())
                  .value_or(nullptr);
  Json& hooks = kept["s"]["play"];
  EXPECT_EQ(encode_json({hooks[0]["pr"], hooks[1]["pr"]}), "[1,2]");
  // Encoding the number 1 gives the text "1", the form in which the server sends priorities.
  for (Json& listed : hooks) listed["pr"] = encode_json(listed["pr"]);
  documents.engine().documents().write("lib_ads_settings.json", encode_json(kept));
  launch().wait(26s);
  EXPECT_THAT(game->requests(), Contains(EndsWith("&cn=loaded&rid=77")));
  // requests() belongs to the new game and so starts empty, while server.targets() would still
  // list the first run. The creative is asked for in both runs and is therefore not among these.
  for (const char* fetched : {"get_settings", "ref=ref", "&tpl=", "/p/"}) {
    EXPECT_THAT(game->requests(), Not(Contains(HasSubstr(fetched))));
  }
}

// Each case spoils one thing, launches anew over the same folder and expects one failure with its
// own words, the second network in the slot and no trace in the cache.
TEST_F(Mediation, ABadCreativeFallsThroughToTheSecondNetworkAndLeavesNoFile) {
  const Json good = creative;
  // Starts from the good creative each time, so that a case differs from it in a single place.
  const auto changed = [&](const char* pointer, const Json& value) {
    Json record = good;
    record[Json::json_pointer{pointer}] = value;
    return record;
  };
  // The connection ends one byte short of the announced length, as the message expected below
  // says.
  server.answer("/p/cut-hd.png", {.body = "\x89PNG", .content_type = "image/png", .cut_off = true});
  server.answer("/p/text-hd.png", {"hello", 200, "image/png"});
  server.answer("/p/broken-hd.png", {damaged_png(a_picture()), 200, "image/png"});
  server.answer("/p/huge-hd.png", {plain_png(4096, 4096), 200, "image/png"});
  // A JPEG sent as image/png gets past the check of the type, so its size is what refuses it. The
  // height of 2048 is just allowed, the width of 8192 is not.
  server.answer("/p/wide-hd.png", {plain_jpeg(8192, 2048), 200, "image/png"});
  server.answer("/p/jpeg-hd.png", {plain_jpeg(64, 64), 200, "image/jpeg"});
  server.answer("/p/texts-hd.png", {texts_of_megabytes(), 200, "image/png"});
  // More than all the room that the cache has beside the creative's template.
  const std::string heavy = a_picture() + std::string(9 << 20, '\0');
  server.answer("/p/heavy-hd.png", {heavy, 200, "image/png"});
  // The creatives that name session.dat try to lead out of the cache to the game's own file. In
  // the last case the limit is what the template leaves of 8 MiB, which are 8388608 bytes, hence
  // the pattern of 83 and five more digits.
  const std::pair<Json, testing::Matcher<std::string>> cases[] = {
      {Json(), "Creative request failed"},
      {Json(7), "Error: template failed"},
      {changed("/template", "../session.dat"), "Error: template failed"},
      {changed("/assets", 1), "Error: missing assets data"},
      {changed("/assets/art", "x/session.dat"), "Error: bad asset datax/session.dat"},
      {changed("/assets/art", server.host() + "/p/gone.png"), "asset status: 404"},
      {changed("/assets/art", server.host() + "/p/cut.png"),
       "transfer closed with 1 bytes remaining to read"},
      {changed("/assets/art", server.host() + "/p/text.png"),
       "asset damaged: neither PNG nor JPEG"},
      {changed("/assets/art", server.host() + "/p/broken.png"),
       "asset damaged: a chunk runs past the end of the file"},
      {changed("/assets/art", server.host() + "/p/huge.png"),
       "asset too large in pixels: 4096x4096, at most 2048 a side"},
      {changed("/assets/art", server.host() + "/p/wide.png"),
       "asset too large in pixels: 8192x2048, at most 2048 a side"},
      {changed("/assets/art", server.host() + "/p/jpeg.png"),
       "asset content_type error: image/jpeg"},
      {changed("/assets/art", server.host() + "/p/texts.png"),
       "asset texts and profiles: more than 262144 bytes inflated, at most 262144"},
      {changed("/assets/art", server.host() + "/p/heavy.png"),
       testing::MatchesRegex(
           fmt::format("too large: {} bytes, at most 83[0-9]{{5}}", heavy.size()))},
  };
  for (const auto& [bad, info] : cases) {
    SCOPED_TRACE(encode_json(bad));
    creative = bad;
    load_house_ad();
    // The slot is still filled although the house ad has failed, because admob is next in the
    // waterfall.
    ASSERT_TRUE(ads().show_interstitial("change_scene"));
    game->wait(100ms);
    EXPECT_THAT(calls("admob"), Contains("show_interstitial"));
    for (const char* name :
         {"gone", "cut", "text", "broken", "huge", "wide", "jpeg", "texts", "heavy"})
      EXPECT_FALSE(game->engine().documents().exists(std::string{"xpcache/"} + name + "-hd.png"));
    // The game's own session file must come through the cases that name it.
    EXPECT_THAT(game->engine().documents().read("session.dat").value(), HasSubstr("first_run"));
    EXPECT_THAT(house_failures, ElementsAre(info));
    expect_clean(*game);
  }
}

// Every picture of a creative is a PNG: what its headers say is another is refused before its body
// is read, and the very same bytes as a PNG are kept.
TEST_F(Mediation, AHousePictureOfAnotherTypeIsRefusedOnItsHeaders) {
  serve_pictures();
  // Zeros after the end of a PNG do not spoil it, as the second half shows. They make the body
  // long enough for an early break to show in the number of bytes sent.
  const std::string bytes = a_picture() + std::string(4 << 20, '\0');
  server.answer("/p/art-hd.png",
                {.body = bytes, .content_type = "application/octet-stream", .unsized = true});
  load_house_ad();
  EXPECT_THAT(house_failures, ElementsAre("asset content_type error: application/octet-stream"));
  // Some of the body may already be on its way when the headers are refused, so the test asks for
  // less than a quarter and not for none.
  EXPECT_LT(server.unsized_bytes_sent(), bytes.size() / 4);
  EXPECT_FALSE(game->engine().documents().exists("xpcache/art-hd.png"));

  server.answer("/p/art-hd.png", {.body = bytes, .content_type = "image/png", .unsized = true});
  load_house_ad();
  EXPECT_THAT(house_failures, IsEmpty());
  EXPECT_EQ(game->engine().documents().read("xpcache/art-hd.png"), bytes);
  expect_clean(*game);
}

TEST_F(Mediation, HousePicturesKeepToTheirShareOfTheDeviceAndTheEarliestGoFirst) {
  // Pictures that decode, with megabytes beyond their end.
  const auto creative_of = [&](char letter, int count) {
    // Serves `count` pictures of a little over 2 MiB each, named by letter and index. The first
    // three take the keys that the layout uses; the others are listed under their own names and
    // count toward the cache without being drawn.
    Json assets = Json::object();
    for (int i = 0; i < count; ++i) {
      const std::string name = fmt::format("{}{}", letter, i);
      assets[i < 3 ? std::array{"art", "get", "close"}[i] : name] =
          fmt::format("{}/p/{}.png", server.host(), name);
      server.answer(fmt::format("/p/{}-hd.png", name),
                    {a_picture() + std::string(2 << 20, '\0'), 200, "image/png"});
    }
    creative["assets"] = assets;
  };
  const auto cached = [&](const char* name) {
    return game->engine().documents().exists(fmt::format("xpcache/{}-hd.png", name));
  };

  creative_of('a', 3);
  load_house_ad();
  EXPECT_TRUE(cached("a0") && cached("a2"));
  // Six such pictures would take more than 12 MiB, and 8 MiB have room for three. The earlier
  // creative's files must therefore make way for the new ones.
  creative_of('b', 3);
  load_house_ad();
  EXPECT_TRUE(cached("b0") && cached("b2"));
  EXPECT_FALSE(cached("a0"));
  EXPECT_LE(cache_bytes(), 8u << 20);
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(100ms);
  EXPECT_TRUE(game->find_picture("b1.png"));

  // Five pictures come to more than 10 MiB, over the whole share even with every older file gone.
  // The creative cannot load, and the second network takes the slot.
  creative_of('c', 5);
  load_house_ad();
  EXPECT_LE(cache_bytes(), 8u << 20);
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(100ms);
  EXPECT_THAT(calls("admob"), Contains("show_interstitial"));
  expect_clean(*game);
}

// A bad file is put into the cache before each run. The house ad must load all the same, with the
// file replaced and the cache within its share.
TEST_F(Mediation, AHouseFileDamagedOrTooLargeOnDiskIsFetchedAgain) {
  serve_pictures();
  const Folder& files = documents.engine().documents();
  ASSERT_TRUE(files.make_directory("xpcache/"));
  // Beyond all that the cache may hold.
  const std::string oversized(9 << 20, '{');
  const std::pair<std::string, std::string> cases[] = {
      {"xpcache/art-hd.png", damaged_png(a_picture())},
      {"xpcache/art-hd.png", plain_png(4096, 4096)},
      {"xpcache/art-hd.png", texts_of_megabytes()},
      {"xpcache/art-hd.png", damaged_png(a_picture() + oversized)},
      {"xpcache/art-hd.png", a_picture() + oversized},
      {"xpcache/t.json", oversized},
  };
  // The server outlives the launches, so its count of requests grows over the cases. A bad picture
  // adds one; the bad template adds none, since the picture from the case before is still good.
  std::size_t fetched = 0;
  for (const auto& [file, bad] : cases) {
    SCOPED_TRACE(file + fmt::format(" of {} bytes", bad.size()));
    // Each load fetches the template, which needs room first.
    files.remove("xpcache/t.json");
    ASSERT_TRUE(files.write(file, bad));
    load_house_ad();
    EXPECT_THAT(house_failures, IsEmpty());
    EXPECT_THAT(server.targets("/p/art-hd.png"),
                testing::SizeIs(fetched += file.ends_with(".png") ? 1 : 0));
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of file.
    EXPECT_TRUE(files.read(file) != bad);
    EXPECT_LE(cache_bytes(), 8u << 20);
    ASSERT_TRUE(ads().show_interstitial("change_scene"));
    game->wait(100ms);
    EXPECT_TRUE(game->find_picture("art.png"));
    // The house ad itself must have taken the slot; a call to admob would mean that it had failed
    // quietly.
    EXPECT_THAT(calls("admob"), Not(Contains("show_interstitial")));
    expect_clean(*game);
  }
}

TEST_F(Mediation, AHousePictureThatPassesTheChecksButNotItsDecoderGoesOnceShownAndComesAgain) {
  serve_pictures();
  const Folder& files = documents.engine().documents();
  ASSERT_TRUE(files.make_directory("xpcache/"));
  ASSERT_TRUE(files.write("xpcache/art-hd.png", png_without_its_palette(64, 64)));
  // The house ad is the sole hook, so the loads and reports below cannot be owed to another
  // network.
  server.answer(
      settings_path,
      {settings_with({hook("chartboost", "interstitial", 1, {{"tid", "42"}, {"s", 1}})})});
  launch().wait(26s);
  EXPECT_THAT(house_failures, IsEmpty());
  EXPECT_THAT(server.targets("/p/art-hd.png"), IsEmpty());
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(1100ms);
  ASSERT_TRUE(game->find_picture("art.png"));
  EXPECT_TRUE(files.exists("xpcache/art-hd.png"));
  // The picture is decoded when a frame is drawn. Until capture() the damaged file counts as
  // loaded and stays in the cache; the decoder's refusal then removes it.
  game->engine().capture();
  EXPECT_FALSE(files.exists("xpcache/art-hd.png"));
  EXPECT_THAT(
      game->log(),
      Contains(StartsWith("picture refused by its decoder, removed: xpcache/art-hd.png (")));

  // Once the ad has closed, the creative loads again.
  game->back();
  EXPECT_FALSE(game->find_picture("art.png"));
  game->wait(30s);
  EXPECT_THAT(house_failures, IsEmpty());
  EXPECT_THAT(server.targets("/p/art-hd.png"), testing::SizeIs(1));
  // The fetched picture must match the resource that the server sent, not the file without a
  // palette.
  EXPECT_TRUE(files.read("xpcache/art-hd.png") ==
              documents.engine().resources().read("images/mg_doctor/bg_1-hd.png"));
  // Once for the cached file that passed the checks, and once for the creative loaded again after
  // the ad was closed.
  EXPECT_THAT(server.targets("/tovaki_xp.php"), Contains(HasSubstr("&cn=loaded")).Times(2));
  expect_clean(*game);
}

TEST_F(Mediation, ACreativesPicturesKeepToTheirPixelsTogetherCachedOrDownloaded) {
  // Five pictures of 2048 x 2048: two cached, three to download, the last of them one too many.
  const std::string square = plain_png(2048, 2048);
  const Folder& files = documents.engine().documents();
  ASSERT_TRUE(files.make_directory("xpcache/"));
  Json assets = Json::object();
  for (int i = 1; i <= 5; ++i) {
    const std::string name = fmt::format("s{}", i);
    assets[i <= 3 ? std::array{"art", "get", "close"}[i - 1] : name] =
        fmt::format("{}/p/{}.png", server.host(), name);
    // Two squares are put into the cache directly, so the sum is right only if cached pictures are
    // counted with the downloaded ones.
    if (i <= 2) {
      ASSERT_TRUE(files.write(fmt::format("xpcache/{}-hd.png", name), square));
    } else {
      server.answer(fmt::format("/p/{}-hd.png", name), {square, 200, "image/png"});
    }
  }
  creative["assets"] = assets;
  load_house_ad();
  EXPECT_THAT(house_failures,
              ElementsAre("assets too large in pixels together: 20971520, at most 16777216"));
  EXPECT_FALSE(files.exists("xpcache/s5-hd.png"));
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(100ms);
  EXPECT_THAT(calls("admob"), Contains("show_interstitial"));

  // Without the fifth the creative stands exactly at the limit, which is still allowed.
  creative["assets"].erase("s5");
  load_house_ad();
  EXPECT_THAT(house_failures, IsEmpty());
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(100ms);
  EXPECT_TRUE(game->find_picture("s1.png"));
  expect_clean(*game);
}

TEST_F(Mediation, WhatStandsInTheCachesPlaceIsReplacedAndAPictureThatCannotBeWrittenSaysSo) {
  serve_pictures();
  // A plain file now has the name that the cache folder needs, so no picture can be stored until
  // it is gone.
  documents.engine().documents().write("xpcache", "in the way");
  load_house_ad();
  EXPECT_TRUE(game->engine().documents().exists("xpcache/art-hd.png"));

  // Folders take the places of both files, each with another folder inside, so removing them takes
  // more than deleting an empty folder.
  for (const char* file : {"xpcache/t.json", "xpcache/art-hd.png"}) {
    game->engine().documents().remove(file);
    game->engine().documents().make_directory(std::string{file} + "/in the way");
  }
  load_house_ad();
  EXPECT_TRUE(game->engine().documents().exists("xpcache/t.json"));
  EXPECT_TRUE(game->engine().documents().exists("xpcache/art-hd.png"));

  // The template and the other pictures stay cached, so this picture is the one file that the next
  // run has to write.
  game->engine().documents().remove("xpcache/art-hd.png");
  launch();
  note_failures();
  {
    // Writes are limited to 1000 bytes a file for as long as this object lives. It is made after
    // the launch, so the start is not affected, and it is gone before the checks.
    const NoFileLargerThan full_disk{1000};
    game->wait(26s);
  }
  EXPECT_THAT(failures, ElementsAre("asset could not be saved: xpcache/art-hd.png"));
  expect_clean(*game);
}

TEST_F(Mediation, TheBackKeyLeavesAHouseAdWhateverItsTemplateHolds) {
  serve_pictures();
  creative["url"] = "file:///etc/passwd";
  // Wrong types, huge numbers, empty colours and items that name the game's own objects, all in
  // one layout. The top rectangle still carries the action, so a tap has something to meet.
  layout = R"({"type": "landscape", "blocks": [7, {"w": 1e300}, {"w": "x"}], "items": [
    3, {"asset": "art", "w": 1e300, "h": -1, "blur": 1e300, "block": 1e300, "position": "relative", "z": []},
    {"type": "rating", "font_size": 1e9, "stars_scale": 0, "font_color": [[], {}, 2]},
    {"type": "control", "object": "game", "object_id": "session", "custom_params": {"x": 1}},
    {"type": "control", "object": "layers", "object_id": "main", "group": "main", "fix_coords": 1,
     "custom_params": {"xScale": 1e300, "parent": 0, "color": 7}},
    {"type": "rect", "layer": "top", "touch_id": "action", "effect": {"name": 3}}]})"_json;
  load_house_ad();
  // The ad is left once by the back key and once by a tap on its action. Both ways must give the
  // keys back to the game.
  for (const bool by_key : {true, false}) {
    ASSERT_TRUE(
        game->wait_until([&] { return ads().show_interstitial("change_scene", true); }, 20s));
    game->wait(1100ms);
    game->engine().capture();
    by_key ? game->back() : game->tap({240, 160});
    EXPECT_FALSE(game->app().game().key_event_blocked);
    EXPECT_FALSE(game->alert());
    // The second network has its turn in between.
    game->wait(6s);
    ads().show_interstitial("change_scene", true);
    game->wait(11s);
  }
  // The tap is reported as a click, yet the creative's file address is not opened.
  EXPECT_THAT(game->urls(), IsEmpty());
  EXPECT_THAT(game->requests(), Contains(HasSubstr("cn=clicked")));
  expect_clean(*game);
}

// Each of the answers that the ad library reads, as the servers give it, and its limits.
struct Answer {
  // The name that serve() takes, except for "settings", which is answered at its own path.
  const char* kind;
  JsonLimits limits;
  Json real;
};

TEST_F(Mediation, AnAnswerOverItsLimitsIsRefusedByItsRuleAndNothingIsBuiltOrKept) {
  serve_pictures();
  const Answer answers[] = {
      {"settings", settings_limits,
       parse_json(settings_with({hook("chartboost", "interstitial", 1, {{"tid", "42"}, {"s", 1}}),
                                 hook("admob", "interstitial", 2, {{"s", 1}})}))
           .value()},
      {"creative", creative_limits, {{"success", true}, {"request_id", 77}, {"assets", creative}}},
      {"template",
       template_limits,
       {{"success", true}, {"template", {{"version", 2}, {"layout", layout}}}}},
      {"referrer", referrer_limits, {{"success", 1}}},
      {"report", status_report_limits, {{"success", 1}}},
  };
  const Folder& files = documents.engine().documents();
  // Kept copies would spare the library the request, and bodies of the last case would spoil this
  // one, so both go before each case.
  const auto forget = [&] {
    for (const char* file : {"lib_ads_settings.json", "lab_ref.json", "xpcache/t.json"})
      files.remove(file);
    const std::scoped_lock lock{bodies_mutex};
    bodies.clear();
  };
  const auto logged = [&](const std::string& line) {
    return std::ranges::any_of(game->log(),
                               [&](const std::string& said) { return said.ends_with(line); });
  };

  for (const Answer& answer : answers) {
    const std::size_t bytes = answer.limits.most_bytes, values = answer.limits.most_values;
    // One text breaks the rule on bytes by one, the other the rule on values by one, so each
    // refusal can be told by its words.
    const std::pair<std::string, std::string> over[] = {
        {with_bytes(answer.real, bytes + 1), too_large(bytes)},
        {with_values(answer.real, values + 1), too_many(values)},
    };
    for (const auto& [text, rule] : over) {
      SCOPED_TRACE(std::string{answer.kind} + ": " + rule);
      // Holds the text with too many values to the byte limit as well, give or take one byte; if
      // it were longer, the other rule could refuse it first.
      ASSERT_LE(text.size(), bytes + 1);
      forget();
      const std::string kind = answer.kind;
      // The settings need a plain launch, because load_house_ad() would replace the answer with
      // good ones.
      if (kind == "settings") {
        server.answer(settings_path, {text});
        launch({.debug = true}).wait(26s);
      } else {
        serve(kind, text);
        load_house_ad({.debug = true});
      }
      if (kind == "settings") {
        EXPECT_TRUE(logged("Remote settings refused: " + rule));
        EXPECT_FALSE(files.exists("lib_ads_settings.json"));
      } else if (kind == "creative" || kind == "template") {
        // A refused creative never leads to a template, and a refused template is not kept, so in
        // both cases the file must be missing.
        EXPECT_THAT(house_failures, ElementsAre(rule));
        EXPECT_FALSE(files.exists("xpcache/t.json"));
      } else if (kind == "referrer") {
        EXPECT_TRUE(logged("on_referrer_request error: " + rule));
        EXPECT_FALSE(files.exists("lab_ref.json"));
      } else {
        EXPECT_TRUE(logged("on_stats_request error: " + rule));
      }
      expect_clean(*game);
    }
  }

  // The costliest answers within the limits are taken, each within what its owner can bear.
  forget();
  for (const Answer& answer : answers) {
    const std::string text = with_values(answer.real, answer.limits.most_values);
    SCOPED_TRACE(fmt::format("{}: {} bytes", answer.kind, text.size()));
    // Reaching the limit on values must not break the limit on bytes, or the answer would not
    // count as a valid one.
    ASSERT_LE(text.size(), answer.limits.most_bytes);
    std::optional<Json> parsed;
    const auto peak = peak_allocation([&] { parsed = parse_json(text, answer.limits); });
    ASSERT_TRUE(parsed);
    // The peak is empty where allocations are not measured, and then this check is passed over.
    if (peak) {
      EXPECT_LT(*peak, 64u << 20);
    }
    if (std::string_view{answer.kind} == "settings") {
      server.answer(settings_path, {text});
    } else {
      serve(answer.kind, text);
    }
  }
  // The settings and the four house answers are served together at their limits, so one run has to
  // take them all and still show the ad.
  launch({.debug = true}).wait(26s);
  EXPECT_THAT(house_failures, IsEmpty());
  for (const char* file : {"lib_ads_settings.json", "lab_ref.json", "xpcache/t.json"})
    EXPECT_TRUE(files.exists(file)) << file;
  EXPECT_TRUE(std::ranges::any_of(game->log(), [](const std::string& line) {
    return line.find("on_stats_request result: ") != std::string::npos;
  }));
  ASSERT_TRUE(ads().show_interstitial("change_scene"));
  game->wait(100ms);
  EXPECT_TRUE(game->find_picture("art.png"));
  expect_clean(*game);
}

TEST_F(Mediation, AHouseAnswerOfAnotherStatusIsRefusedOnItsHeadersInItsOwnWords) {
  // The same answer goes to every request for this script. Its body does not end, so a client that
  // waited for all of it before looking at the status would not report the status.
  server.answer("/tovaki_xp.php", {.body = "{}", .status = 500, .endless = true});
  load_house_ad({.debug = true});
  EXPECT_THAT(house_failures, ElementsAre("creative status: 500"));
  EXPECT_TRUE(logged("on_referrer_request status error: 500"));
  expect_clean(*game);
}

TEST_F(Mediation, AnAnswerWithinItsLimitsIsNotKeptWhereItsCopyWouldNotReadBack) {
  serve_pictures();
  // The padding sits at the root, as the settings are kept whole. The text received is exactly at
  // the limit, but its numbers take more room when written again, so the copy would be refused at
  // the next start.
  const std::string settings =
      growing(parse_json(settings_with({hook("admob", "interstitial", 1, {{"s", 1}})})).value(), "",
              settings_limits);
  server.answer(settings_path, {settings});
  // The padding goes inside "template", since that part alone is what the cache file holds.
  serve("template", growing({{"success", true}, {"template", {{"version", 2}, {"layout", layout}}}},
                            "/template", template_limits));
  launch({.debug = true}).wait(26s);
  EXPECT_TRUE(logged("No updated settings!"));
  EXPECT_FALSE(game->engine().documents().exists("lib_ads_settings.json"));
  // The settings just served list admob alone. That a house ad was tried shows that the embedded
  // settings stayed in force.
  EXPECT_THAT(house_failures, ElementsAre("Error: layout template failed"));
  EXPECT_FALSE(game->engine().documents().exists("xpcache/t.json"));
  expect_clean(*game);
}

TEST_F(Mediation, AKeptCopyOverItsLimitsCountsAsDamagedAndCostsNoMoreThanARealOne) {
  serve_pictures();
  // No settings come from the server, so a run has the kept copy or the embedded settings to go
  // by.
  server.answer(settings_path, {"", 404});
  const Folder& files = documents.engine().documents();
  files.make_directory("xpcache/");
  const auto seconds = HeadlessDevice::default_start.time_since_epoch().count();
  struct Copy {
    const char* file;
    JsonLimits limits;
    Json real;
    // Part of a request that the run makes when it cannot use the copy and leaves out when it can.
    const char* refused;  ///< Asked for only when the copy is refused.
  };
  // Each file is paired with the request that gives its refusal away. Version 7 is what a run
  // without kept settings asks with, and a last update at the device's starting time makes a new
  // request for settings needless while that copy is read.
  const Copy copies[] = {
      {"lib_ads_settings.json", settings_limits,
       parse_json(settings_with({hook("admob", "interstitial", 1, {{"v", "9"}})})).value(),
       "&version=7&"},
      {"lab_ref.json", referrer_limits, {{"checked", true}}, "ref=ref"},
      {"xpcache/t.json", template_limits, {{"version", 2}, {"layout", layout}}, "&tpl="},
      {"lib_ads_data.json", AdData::limits, {{"last_update", seconds}}, "get_settings_v3"},
  };
  // What an earlier version could have kept, which no longer reads: megabytes of empty objects.
  std::string earlier = "[{}";
  while (earlier.size() < (15 << 20)) earlier += ",{}";
  earlier += "]";

  for (const Copy& copy : copies) {
    std::optional<std::size_t> real_peak;
    // The real copy comes first, because its peak is what the others are measured against. In the
    // last one substr(1) drops the real copy's opening brace, which joins its members to the
    // oversized "x" in a single object.
    const std::pair<const char*, std::string> kept[] = {
        {"real", encode_json(copy.real)},
        {"a byte over", with_bytes(copy.real, copy.limits.most_bytes + 1)},
        {"a value over", with_values(copy.real, copy.limits.most_values + 1)},
        {"of an earlier version", R"({"x":)" + earlier + "," + encode_json(copy.real).substr(1)},
    };
    for (const auto& [what, text] : kept) {
      SCOPED_TRACE(fmt::format("{} {}", copy.file, what));
      // The four files are removed so that the one under test is the sole copy that can change
      // what is asked.
      for (const char* file :
           {"lib_ads_settings.json", "lab_ref.json", "xpcache/t.json", "lib_ads_data.json"})
        files.remove(file);
      ASSERT_TRUE(files.write(copy.file, text));
      const auto peak = peak_allocation([&] { launch().wait(26s); });
      const bool refused = std::string_view{what} != "real";
      EXPECT_EQ(std::ranges::any_of(game->requests(),
                                    [&](const std::string& url) {
                                      return url.find(copy.refused) != std::string::npos;
                                    }),
                refused);
      EXPECT_THAT(house_failures, IsEmpty());
      // Set in the first round of a file and kept for the other three, which may cost at most 8
      // MiB more than it.
      if (!refused) real_peak = peak;
      if (peak && real_peak) {
        EXPECT_LT(*peak, *real_peak + (8 << 20));
      }
      expect_clean(*game);
    }
  }
}

TEST_F(Mediation, BadSettingsAndFilesLeaveTheEmbeddedOnesInForce) {
  // With no house ad to be had, what is shown below comes from the networks.
  creative = nullptr;
  for (
      const std::string& bytes :
      {std::string{"<html>"}, std::string{"[]"}, std::string{R"({"a":"other","s":{"play":[]}})"},
       std::string{
           R"({"a":"nidrello","s":{"play":[{"p":"admob","pid":1,"pr":"x","ty":2}]},"last_update":1e300})"}}) {
    // The same bytes stand in for the four files and for the server's answer: a page of HTML, an
    // array instead of an object, settings of another app, and settings of this app with wrong
    // types and a time far out of range.
    for (const char* file :
         {"lib_ads_settings.json", "lib_ads_data.json", "adid.json", "lab_ref.json"}) {
      documents.engine().documents().write(file, bytes);
    }
    server.answer(settings_path, {bytes});
    launch().wait(26s);
    EXPECT_TRUE(ads().is_interstitial_available()) << bytes;
    EXPECT_FALSE(ads().show_interstitial("change_scene"))
        << "the first request of a run is refused";
    // After the wait a scene that the settings do not name is still refused, while "change_scene"
    // is served.
    game->wait(125s);
    EXPECT_FALSE(ads().show_interstitial("elsewhere"));
    EXPECT_TRUE(ads().show_interstitial("change_scene"));
    // Right after an ad has been shown, even eight changes of scene must not bring the next.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(ads().change_scene("change_scene"));
    expect_clean(*game);
  }
}

TEST_F(Mediation, ChangeSceneWithNoCurrentHookOffersNothing) {
  creative = nullptr;
  server.answer(settings_path, {settings_with({hook("admob", "interstitial", 1, {{"s", 1}})})});
  // Set after the start but before any time passes, so the network has nothing to give when it is
  // first asked.
  launch().stand_ins().find<AdNetworks>()->fill = false;
  game->wait(26s);
  // The precondition of the test: the waterfall exists, but no hook in it is current, and
  // change_scene() has to cope with that.
  ASSERT_EQ(ads().road_map().waterfalls.at(AdType::interstitial).current(), nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(ads().change_scene("change_scene"));
  expect_clean(*game);
}

TEST_F(Mediation, AVideoPaysAndKeepsToItsPlacementsLimits) {
  // The limits of each placement come as JSON text inside "par". The hook's own cap of 9 is high
  // enough for the placement's limit of 2 an hour to be what stops the videos.
  server.answer(
      settings_path,
      {settings_with({hook(
          "admob", "rewarded_video", 1,
          {{"cap", 9}, {"par", R"({"gift":{"shows_per_hour":2},"off":{"shows_per_day":0}})"}})})});
  launch({.settings = [](Settings& settings) { settings.show_ad_loading_screen = true; }});
  // Without an advertising id the library has to make up one of its own, which the file below
  // marks with "uuid".
  game->stand_ins().find<NativeUtils>()->advertising_id.reset();
  int rewards = 0;
  game->engine().stage().listen<RewardedVideoEvent>([&](const auto& event) {
    // Adds 1 for a video that ended with success and 0 for any other event.
    rewards += event.action == AdAction::playback_ended && event.success;
  });
  game->wait(37s);
  EXPECT_THAT(game->engine().documents().read("adid.json").value(), HasSubstr("\"uuid\":true"));

  EXPECT_FALSE(ads().is_video_ready("off"));
  // Four tries within a few seconds of one another fall into the same hour: the first two pay and
  // the others find no video ready.
  for (int i = 0; i < 4; ++i) {
    if (ads().is_video_ready("gift")) ads().show_video("gift");
    game->wait(4s);
  }
  EXPECT_EQ(rewards, 2);
  game->suspend();
  game->resume(2h);
  EXPECT_FALSE(ads().is_video_ready()) << "a long absence starts the library again";
  game->wait(21s);
  // Two hours have passed, so the shows of the first hour no longer count against "gift".
  EXPECT_TRUE(ads().is_video_ready("gift"));
  // Starting the library again must not initialise the network a second time in the same process.
  EXPECT_THAT(calls("admob"), Contains("init").Times(1));
  expect_clean(*game);
}

TEST_F(Mediation, BannersStayHiddenUntilAskedForAndTheHouseBannersNameMustBePlain) {
  server.answer(
      settings_path,
      {settings_with({hook("inmobi", "banner", 1, {{"par", R"({"yAlign":"bottom"})"}})})});
  launch({.settings = [](Settings& settings) { settings.banners_disabled = false; }}).wait(9s);
  EXPECT_EQ(game->find_picture("lib_ads_banner.png").value().position.y, 298);
  ads().hide_banner();
  // The banner was hidden on purpose, so a plain request to show it is turned down; the list of
  // calls at the end shows that it does not reach the network.
  EXPECT_FALSE(ads().show_banner(false, true));
  EXPECT_FALSE(game->find_picture("lib_ads_banner.png"));
  ads().keep_banner_hidden = ads().tovaki_banner_disabled = false;

  server.answer(
      house_banner_picture,
      {game->engine().resources().read("lib_ads/lib_ads_banner-hd.png").value(), 200, "image/png"});
  // A name becomes part of a path and of a file name, so "../a" is refused and "a" is taken.
  for (const auto& [name, shown] : {std::pair{"../a", false}, {"a", true}}) {
    server.answer("/cooking_games/banners.php",
                  {encode_json({{"name", name}, {"url", "shop.example"}})});
    ads().show_tovaki_banner(true);
    game->wait(200ms);
    EXPECT_EQ(game->find_picture("a_landscape.png").has_value(), shown);
  }
  game->tap({240, 310});
  EXPECT_THAT(game->urls(), ElementsAre("https://shop.example"));
  EXPECT_THAT(calls("inmobi"), ElementsAre("SetDebugMode", "init", "load_banner", "hide_banner"));
  expect_clean(*game);
}

// What a house banner's picture may be is what its place can use, and the cheapest checks come
// first: one of another type is refused on its headers, one past its bytes as soon as it passes
// them, before the rest is read; and nothing refused is kept.
TEST_F(Mediation, AHouseBannersPictureIsKeptOnlyWithinItsLimits) {
  server.answer("/cooking_games/banners.php",
                {encode_json({{"name", "a"}, {"url", "shop.example"}})});
  // Its width of 1140 is the most allowed on a side, so this picture passes exactly and one of
  // 1141 is just too wide.
  const std::string banner = plain_png(1140, 84);  // The landscape banner's place at "-hd".
  const std::string beyond(8 << 20, '\0');
  // What an earlier version kept without a check is checked before it is drawn.
  ASSERT_TRUE(documents.engine().documents().write("a_landscape-hd.png", plain_png(1141, 84)));
  const struct {
    LoopbackServer::Reply reply;
    std::string refusal;
  } refused[] = {
      {{.body = banner + beyond, .content_type = "application/octet-stream", .unsized = true},
       "content_type error: application/octet-stream"},
      {{.body = banner + beyond, .content_type = "image/png", .unsized = true},
       "too large: more than 393216 bytes, at most 393216"},
      {{plain_png(1141, 84), 200, "image/png"},
       "too large in pixels: 1141x84, at most 1140 a side"},
  };
  for (const auto& [reply, refusal] : refused) {
    SCOPED_TRACE(refusal);
    server.answer(house_banner_picture, reply);
    // The server counts over all rounds, so the bytes of one round are the difference. Of the 8
    // MiB less than 2 may go out before the refusal.
    const std::size_t sent = server.unsized_bytes_sent();
    show_house_banner();
    EXPECT_THAT(game->log(),
                Contains(EndsWith("house banner a_landscape-hd.png not kept: " + refusal)));
    EXPECT_LT(server.unsized_bytes_sent() - sent, beyond.size() / 4);
    EXPECT_FALSE(game->find_picture("a_landscape.png"));
    // In the first round this also shows that the oversized file put there beforehand has been
    // removed.
    EXPECT_FALSE(game->engine().documents().exists("a_landscape-hd.png"));
  }

  server.answer(house_banner_picture, {banner, 200, "image/png"});
  show_house_banner();
  EXPECT_TRUE(game->find_picture("a_landscape.png"));
  EXPECT_TRUE(game->engine().documents().read("a_landscape-hd.png") == banner);
  // Kept, it serves the next run without a download.
  const std::size_t fetched = server.targets(house_banner_picture).size();
  show_house_banner();
  EXPECT_TRUE(game->find_picture("a_landscape.png"));
  EXPECT_EQ(server.targets(house_banner_picture).size(), fetched);
  expect_clean(*game);
}

// The banner's record is held to its limits as an answer and as the copy kept of it: an answer one
// byte or one value over them is refused and not kept, and such a copy is not read but fetched
// again, though it is less than a day old.
TEST_F(Mediation, AHouseBannersRecordIsHeldToItsLimitsAsAnAnswerAndAsItsCopy) {
  const JsonLimits& limits = HouseBanner::record_limits;
  const Json record = {{"name", "a"}, {"url", "shop.example"}};  // Five values.
  Json longer = record;
  // The slash adds one byte to the address and the letters fill the record up to the limit, which
  // makes it one byte too long.
  longer["url"] =
      "shop.example/" + std::string(limits.most_bytes - encode_json(record).size(), 'x');
  Json more = record;
  // With parentheses this is an array of that many zeros; braces would make an array of two
  // numbers.
  more["more"] = Json(limits.most_values + 1 - 7, 0);  // Its key, the array and what is in it.
  const std::pair<std::string, std::string> over[] = {
      {encode_json(longer),
       fmt::format("too large: {} bytes, at most {}", limits.most_bytes + 1, limits.most_bytes)},
      {encode_json(more), fmt::format("too many values: more than {}", limits.most_values)},
  };
  server.answer(house_banner_picture, {plain_png(1140, 84), 200, "image/png"});
  const Folder& files = documents.engine().documents();
  for (const auto& [text, refusal] : over) {
    SCOPED_TRACE(refusal);
    server.answer("/cooking_games/banners.php", {text});
    show_house_banner();
    EXPECT_THAT(game->log(), Contains(EndsWith("house banner record refused: " + refusal)));
    EXPECT_FALSE(game->find_picture("a_landscape.png"));
    EXPECT_FALSE(files.exists("lib_ads_banner.json"));
  }

  // A good record and its picture are kept in this round, so the picture is on disk for the rounds
  // that follow.
  server.answer("/cooking_games/banners.php", {encode_json(record)});
  show_house_banner();
  ASSERT_TRUE(game->find_picture("a_landscape.png"));
  server.answer("/cooking_games/banners.php", {"", 404});
  for (const auto& [text, refusal] : over) {
    SCOPED_TRACE(refusal);
    ASSERT_TRUE(files.write("lib_ads_banner.json", text));
    const std::size_t asked = server.targets("/cooking_games/banners.php").size();
    show_house_banner(false);
    EXPECT_EQ(server.targets("/cooking_games/banners.php").size(), asked + 1);
    // The server has no record to give, and the picture is still kept. Had the oversized copy been
    // read, its name "a" would have brought the banner up.
    EXPECT_FALSE(game->find_picture("a_landscape.png"));
  }
  expect_clean(*game);
}

TEST(RoadMap, ParCompletesAHookButDecidesNeitherItsNetworkNorTheIdsItStartsWith) {
  BareGame game{{.target = "play"}};
  const Settings& build = game.game().settings;
  // The first hook has its "tid" in "par" alone, the second has one of its own beside another in
  // "par", and the third leaves "sid" null for "par" to fill while "par" also tries to change its
  // "pid".
  const Json settings = Json::parse(settings_with({
      hook("chartboost", "interstitial", 1, {{"par", R"({"tid":"42"})"}}),
      hook("chartboost", "interstitial", 2, {{"tid", "43"}, {"par", R"({"tid":"7","s":1})"}}),
      hook("admob", "interstitial", 3,
           {{"sid", nullptr}, {"par", R"({"pid":"X","sid":"T","yAlign":"top","cap":"3"})"}}),
  }));
  const RoadMap road_map{MediationSettings::read(settings, build), build};

  const std::vector<Hook>& hooks = road_map.waterfalls.at(AdType::interstitial).hooks();
  ASSERT_EQ(hooks.size(), 2) << "a chartboost hook without its own house-ad id is not served";
  EXPECT_EQ(hooks[0].p, "tovaki");
  // The hook's own 43 wins over the 7 of "par" and serves as its "pid" as well.
  EXPECT_EQ(hooks[0].pid, "43");
  EXPECT_EQ(hooks[0].tid, "43");
  EXPECT_TRUE(hooks[0].s);
  EXPECT_EQ(hooks[1].pid, "P");
  // "par" fills what the hook left null, but could not replace the "P" that the hook had.
  EXPECT_EQ(hooks[1].sid, "T");
  EXPECT_EQ(hooks[1].y_align, "top");
  EXPECT_EQ(hooks[1].cap, 3);

  // The network is started with the ids of the list itself, so the "T" that came from "par" is in
  // the hook but not here.
  const ProviderEntry* admob = road_map.provider("admob");
  ASSERT_TRUE(admob);
  EXPECT_EQ(admob->init_params.pid, "P");
  EXPECT_EQ(admob->init_params.sid, std::nullopt) << "started with the ids of the list";
  EXPECT_EQ(road_map.provider("tovaki")->init_params.pid, "43");
}

TEST(RoadMap, AParOverItsLimitsAddsNothing) {
  BareGame game{{.target = "play"}};
  const Json extras{{"yAlign", "top"}};
  // Exactly the allowed number of values is taken; one value or one byte more and the whole of
  // "par" is dropped.
  const std::pair<std::string, bool> pars[] = {
      {with_values(extras, par_limits.most_values), true},
      {with_values(extras, par_limits.most_values + 1), false},
      {with_bytes(extras, par_limits.most_bytes + 1), false},
  };
  for (const auto& [par, taken] : pars) {
    const MediationSettings settings = MediationSettings::read(
        Json::parse(settings_with({hook("admob", "banner", 1, {{"par", par}})})),
        game.game().settings);
    // A refused "par" costs the hook its extras, not its place in the list.
    ASSERT_EQ(settings.hooks.size(), 1);
    EXPECT_EQ(settings.hooks[0].completed.y_align == "top", taken) << par.size() << " bytes";
  }
}

TEST(Waterfall, WalksPastCapsFailuresAndTurns) {
  const auto make = [](const char* network, double priority, double cap, bool fpe, double mid = 0) {
    Hook made;
    // Assigns five fields together and leaves the others of the hook at their defaults.
    std::tie(made.p, made.pr, made.cap, made.fpe, made.mid) =
        std::tuple(network, priority, cap, fpe, mid);
    return made;
  };
  // Given out of order, so the walk has to go by priority. "unready" has the lowest number and
  // would come first, but the condition below rules it out. b and c share a `mid` of 5, which ties
  // their caps together.
  Waterfall waterfall{{make("c", 3, 1, false, 5), make("a", 1, 2, true), make("b", 2, 1, false, 5),
                       make("unready", 0, 1, false)}};
  // The time in it does not move during the test, so no hook comes free merely because time has
  // passed.
  const Waterfall::Conditions conditions{
      WallTime{}, 60s, [](const std::string& network) { return network != "unready"; }};
  std::string asked;
  // a shows and must then wait its turn; b fails; c shows, which caps b as well; a shows again.
  for (const bool loads : {true, false, true, true}) {
    asked += waterfall.next_to_load(conditions)->p;
    waterfall.note_answer(loads, conditions.now);
    if (loads) waterfall.note_show();
  }
  EXPECT_EQ(asked, "abca");
  // a has now had its two shows and c its one, which caps b too, so nobody is left to ask.
  EXPECT_FALSE(waterfall.next_to_load(conditions));

  Waterfall alone{{make("a", 1, 2, true)}};
  for (int show = 0; show < 2; ++show) {
    ASSERT_TRUE(alone.next_to_load(conditions)) << "a skipped hook is asked at the end of the pass";
    // A load that is under way does not count as loaded until its answer is noted; the second
    // round shows that a show resets this.
    alone.listen_to = "a";
    EXPECT_FALSE(alone.loaded());
    alone.note_answer(true, conditions.now);
    alone.note_show();
  }
}

TEST(SimulatedAds, AFakeVideoPaysUnlessItIsClosed) {
  Harness game{{.debug = true, .device = DeviceKind::simulator}};
  game.start();
  LibAds& ads = game.app().lib_ads();
  std::vector<bool> outcomes;
  game.engine().stage().listen<RewardedVideoEvent>([&](const auto& event) {
    if (event.action == AdAction::playback_ended) outcomes.push_back(event.success);
  });
  // Called once: after the first fake video the next one must become ready without another call.
  ASSERT_TRUE(ads.simulated_ads().load_simulated_ads());
  for (const bool closed : {false, true}) {
    ASSERT_TRUE(game.wait_until([&] { return ads.is_video_ready(); }, 2100ms));
    ads.show_video();
    // The X closes the second video early, while the first runs until its X goes away by itself.
    // Both end the playback, but only the first with success.
    if (closed) game.tap(game.find_text("X").value().position);
    game.wait_until([&] { return !game.find_text("X"); }, 3100ms);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false));
  expect_clean(game);
}

TEST(LibAds, DebugParametersArePrintedAsGiven) {
  Harness game{{.target = "play", .debug = true}};
  game.start();
  // Two parameters are given and both must show in the log, the time as plain seconds. Other lines
  // may stand among them.
  game.app().lib_ads().set_debug_params(
      {.min_time_between_ads = 30s, .change_scene_max_counter = 3});
  EXPECT_THAT(game.log(),
              testing::IsSupersetOf({
                  "WARNING: lib_ads_v2 set_debug_params:    [change_scene_max_counter] => 3",
                  "WARNING: lib_ads_v2 set_debug_params:    [min_time_between_ads] => 30",
              }));
}

TEST(LibAds, TheRunningTargetRequestsAndLoadsNothing) {
  // No target is named, so the harness runs its own default one. Ads would be filled if they were
  // asked for, so the empty lists below come from the library not asking.
  Harness game{{.ads_fill = true}};
  ASSERT_TRUE(enter_from_hub(game, Activity::puzzles));
  // Longer than the 26 seconds in which a house ad loads in the play target.
  game.wait(40s);
  game.back();
  game.wait(1s);
  EXPECT_THAT(game.requests(), IsEmpty());
  for (const auto& call : game.plugin_calls()) EXPECT_THAT(call.subject, HasSubstr("notification"));
}

}  // namespace
}  // namespace nidrello::ads
