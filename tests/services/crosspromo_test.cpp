/*
 * Plays the cross-promotion panel from the outside: a loopback server gives the list and icons, a
 * headless game shows them, and a temporary folder keeps what was saved. The fixture lets one test
 * start several games in turn on the same folder, which is how caching, expiry and repair are
 * observed. Tests usually serve, launch and open the panel, then compare pictures, files, log
 * lines and counts of requests.
 */
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "core/storage.hpp"
#include "engine/io/json.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/process.hpp"
#include "playtest/harness.hpp"
#include "services/crosspromo/catalogue.hpp"
#include "support/allocations.hpp"
#include "support/expect_clean.hpp"
#include "support/full_disk.hpp"
#include "support/loopback_server.hpp"
#include "support/pixels.hpp"

namespace nidrello {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* list_path = "/cooking_games/list.php";
constexpr const char* state_file = "crosspromo_v3_version_local.json";
// Ends with an open version, to which a test appends the one it expects the game to send; "0"
// stands for no version kept.
const std::string list_request = "/cooking_games/list.php?store=play&app=nidrello&version=";

/// One install of the "play" target and its server, which switches the button on.
class CrosspromoTest : public testing::Test {
 protected:
  CrosspromoTest() { server.answer("/c/tovaki_rc.php", {R"({"success":1,"mg":1})"}); }
  // Dereferences the game, so each test has to launch at least once.
  ~CrosspromoTest() override { expect_clean(*game); }

  // Replaces the running game by a new one on the same folder and server. `later` counts from the
  // device's default start and not from the former launch, so two calls with 1h start at the same
  // moment.
  void launch(std::chrono::seconds later = {}, bool gate = false) {
    if (game) expect_clean(*game);
    // emplace destroys the former game before it builds the next, so the two never use the folder
    // at once.
    game.emplace(HarnessOptions{.target = "play",
                                .debug = debug,
                                .api = 19,
                                .start = HeadlessDevice::default_start + later,
                                .documents = folder.path(),
                                .host = server.host(),
                                .settings = [gate](Settings& settings) {
                                  settings.ads_provider_mode.reset();
                                  settings.parental_gate = gate;
                                }});
    game->wait(800ms);
  }

  /// Serves a list of apps with these icon files, and the icons.
  void serve(const std::vector<std::string>& files, const Json& version = 1,
             const std::string& icon = a_picture()) {
    Json games = Json::array();
    for (const std::string& file : files) {
      games.push_back({{"app_id", file},
                       {"app_name", "App " + file},
                       {"url_icon_hd", server.host() + "/icons/hd/" + file},
                       {"url_store", "store.example/" + file}});
      // The list names /icons/hd/ while the icon is served under /new_icons/hd/, so it is found
      // only if the game asks in the second folder. Tests count icon requests by that second path.
      server.answer("/new_icons/hd/" + file, {icon});
    }
    server.answer(list_path, {encode_json({{"version", version}, {"games", games}})});
  }

  static std::string a_picture() {
    return Folder{process::resources_path()}.read("cross_v3/chuffle_train.png").value();
  }

  std::uintmax_t bytes_kept() const {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.path()})
      if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
  }

  // Fails by exception if the picture is not on screen; with several of the same name it takes the
  // one that find_picture returns.
  void tap(std::string_view picture, Duration then) {
    game->tap(game->find_picture(picture).value().position);
    game->wait(then);
  }

  void open_panel(Duration then = 1500ms) { tap("more_tovaki_games.png", then); }
  std::size_t count(std::string_view picture) const { return game->find_pictures(picture).size(); }

  void back() {
    game->back();
    game->wait(300ms);
  }

  /// The lines of the cross-promotion's log, without their time.
  std::vector<std::string> said() const {
    // Cuts each line after "): ", which leaves only the message, so that tests can compare whole
    // lines whatever the time was.
    std::vector<std::string> lines;
    for (const std::string& line : game->log()) {
      if (line.starts_with("MORE TOVAKI GAMES: ("))
        lines.push_back(line.substr(line.find("): ") + 3));
    }
    return lines;
  }

  // Read by launch, so a test must set it before that.
  bool debug = false;
  // The order matters: documents is built from the folder's path, and the game, declared last, is
  // destroyed before the folder and the server that it uses.
  LoopbackServer server;
  TemporaryFolder folder;
  Folder documents{folder.path()};
  std::optional<Harness> game;
};

TEST_F(CrosspromoTest, TheListComesAheadTheIconsWithThePanelAndATapOpensTheStore) {
  serve({"one.png", "two.png"});
  launch();
  EXPECT_THAT(server.targets(list_path), ElementsAre(list_request + "0"));
  // The start fetches only the list; the icon must wait for the panel.
  EXPECT_FALSE(documents.exists("one.png"));

  // At 700 ms the panel is still loading, and 500 ms later it has its content. A change to its
  // timing has to keep both moments apart.
  open_panel(700ms);
  EXPECT_EQ(count("loading.png"), 1u);
  game->wait(500ms);
  EXPECT_EQ(count("loading.png"), 0u);
  EXPECT_EQ(count("download_button.png"), 2u);
  // The kept list is a table keyed by position from "1", so the second app is under "2".
  EXPECT_EQ(load_table(documents, "crosspromo_v3.json")["2"]["app_id"], "two.png");

  tap("two.png", 400ms);
  EXPECT_THAT(game->urls(), ElementsAre("https://store.example/two.png"));
  EXPECT_EQ(game->plugin_calls("firebase_analytics").back().args,
            R"(["crosspromo_v3",{"app_name":"App two.png"}])");
  tap("close_button.png", 700ms);
  EXPECT_EQ(count("pattern.png"), 0u);
  // The open panel holds back key events, and closing it must give them back to the game.
  EXPECT_FALSE(game->app().game().key_event_blocked);
}

// Of 300 apps served, 36 are kept. A second list with unusable icons then shows that the old files
// go even if no new ones can take their place.
TEST_F(CrosspromoTest, ALongListKeepsAFewRowsOfSmallIconsAndANewListTakesTheOldOnesAway) {
  std::vector<std::string> many;
  for (int i = 0; i < 300; ++i) many.push_back(fmt::format("a{}.png", i));
  serve(many);
  launch();
  open_panel(4s);
  EXPECT_EQ(count("download_button.png"), 36u);
  // The table has one entry beside its 36 apps. Names begin at a0, so a35 is the last icon kept.
  EXPECT_EQ(load_table(documents, "crosspromo_v3.json").size(), 36u + 1);
  EXPECT_TRUE(documents.exists("a35.png"));
  EXPECT_FALSE(documents.exists("a36.png"));

  // Icons that decode but carry megabytes beyond their end.
  serve({"b1.png", "b2.png"}, 2, a_picture() + std::string(2 << 20, '\0'));
  // Past a day the list is asked for again, which brings version 2 in.
  launch(24h + 2s);
  open_panel(11s);
  EXPECT_FALSE(documents.exists("a0.png"));
  EXPECT_FALSE(documents.exists("b1.png"));
  // The folder stays below 65536 bytes, though each icon sent was over 2 MiB.
  EXPECT_LT(bytes_kept(), 64u << 10);
}

TEST_F(CrosspromoTest, ListsStampedInTheFutureAreAskedForAgain) {
  serve({"one.png"});
  launch();
  open_panel();
  Json state = load_table(documents, state_file);
  // Moves the stamp 365 days ahead, at 86400 seconds a day. An hour after a normal stamp no
  // request would follow, so the second one counted below comes from the future stamp alone.
  state["last_update"] = state["last_update"].get<double>() + 365 * 86400.0;
  save_table(documents, state, state_file);
  launch(1h);
  EXPECT_EQ(server.targets(list_path).size(), 2u);
}

TEST_F(CrosspromoTest, ThePanelWaitsOnTheListAsItWasReadAndNotOnTheFileAtEachCheck) {
  serve({"one.png"});
  // Without its icon the panel has to go on waiting, which gives the test time in which a second
  // reading of the file would show.
  server.answer("/new_icons/hd/one.png", {"", 404});
  launch();
  // Behind the game's back, a list whose icon is at hand: the checks must not read it again.
  documents.write("two.png", a_picture());
  Json list = load_table(documents, "crosspromo_v3.json");
  list["1"]["url_icon_hd"] = server.host() + "/icons/hd/two.png";
  save_table(documents, list, "crosspromo_v3.json");
  open_panel(3s);
  // Had a check read the changed file, the icon already on disk would have ended the wait.
  EXPECT_EQ(count("two.png"), 0u);
  EXPECT_EQ(count("loading.png"), 1u);
}

TEST_F(CrosspromoTest, AnIconDamagedOrTooLargeOnDiskIsFetchedAgain) {
  serve({"one.png"});
  launch();
  open_panel();
  ASSERT_EQ(count("one.png"), 1u);
  // The first panel has fetched the icon once; from here each damaged file must cost exactly one
  // request more.
  std::size_t fetched = 1;
  for (const std::string& bad :
       {damaged_png(a_picture()), plain_png(4096, 4096), plain_jpeg(8192, 2048),
        jpeg_smuggling_svg(1500), jpeg_hiding_its_frame(2048, 2048), jpeg_of_scans(33),
        jpeg_of_scans(7), arithmetic_jpeg_of_zeros(1024)}) {
    documents.write("one.png", bad);
    // An hour is within the list's day, so the launch works from the kept list and only the icon
    // is at issue.
    launch(1h);
    open_panel();
    EXPECT_EQ(server.targets("/new_icons/hd/one.png").size(), ++fetched);
    // Compared with == inside EXPECT_TRUE, so a failure does not print the picture's bytes.
    EXPECT_TRUE(documents.read("one.png") == a_picture());
    EXPECT_EQ(count("one.png"), 1u);
  }
}

// Such an icon is found out only when it is drawn. The file therefore outlives the opening of the
// panel, goes with the first capture, and is fetched again by the next launch.
TEST_F(CrosspromoTest, AnIconThatPassesTheChecksButNotItsDecoderGoesOnceDrawnAndComesAgain) {
  serve({"one.png"});
  launch();
  open_panel();
  // Rises before each launch, to 6 hours at the end, which keeps the starts in order and within
  // the list's day.
  std::chrono::hours later{0};
  for (const std::string& bad : {jpeg_without_its_table(96, 130), png_without_its_palette(96, 130),
                                 jpeg_of_restart_markers(96, 130)}) {
    documents.write("one.png", bad);
    launch(++later);
    open_panel();
    // Counted after the panel has opened, so that the next launch is measured against it whatever
    // was fetched before.
    const std::size_t fetched = server.targets("/new_icons/hd/one.png").size();
    ASSERT_EQ(count("one.png"), 1u);
    EXPECT_TRUE(documents.exists("one.png"));
    // Drawing brings the decoder in; the line before shows that the file was still there until
    // then.
    game->engine().capture();
    EXPECT_FALSE(documents.exists("one.png"));
    EXPECT_THAT(game->log(),
                Contains(StartsWith("picture refused by its decoder, removed: one.png (")));

    launch(++later);
    open_panel();
    EXPECT_EQ(server.targets("/new_icons/hd/one.png").size(), fetched + 1);
    EXPECT_TRUE(documents.read("one.png") == a_picture());
    EXPECT_EQ(count("one.png"), 1u);
  }
}

TEST_F(CrosspromoTest, AnIconThatCannotBeUsedIsRefusedAndOneThatCannotBeSavedSaysSo) {
  debug = true;
  struct Case {
    std::string icon;
    bool disk_full;
    std::string said;
  };
  // The rows reach different rules, and the expected line names the one that refused. For example,
  // 7 scans pass the limit of 32, but over 4 blocks they make 28 visits, more than the 24 that 6 a
  // block allow. The last row adds 196608 bytes to a real picture, so it exceeds that limit by the
  // picture's own size.
  const Case cases[] = {
      {plain_png(4096, 4096), false,
       "icon one.png refused, too large in pixels: 4096x4096, at most 1024 a side"},
      {plain_jpeg(8192, 2048), false,
       "icon one.png refused, too large in pixels: 8192x2048, at most 1024 a side"},
      {a_picture(), true, "icon could not be saved: one.png"},
      {"<html>busy</html>", false, "icon one.png refused, no picture"},
      // A picture that fails a check says which.
      {damaged_png(a_picture()), false,
       "icon one.png refused, damaged: a chunk runs past the end of the file"},
      {jpeg_of_scans(33), false, "icon one.png refused, scans: more than 32, at most 32"},
      {jpeg_of_scans(7), false, "icon one.png refused, block visits: 28, at most 24 (6 a block)"},
      {jpeg_of_restart_markers(96, 130), false,
       "icon one.png refused, its decoder says: Corrupt JPEG data: premature end of data segment"},
      {a_picture() + std::string(192 << 10, '\0'), false,
       "icon one.png refused, too large: " + std::to_string(a_picture().size() + (192 << 10)) +
           " bytes, at most 196608"},
  };
  for (const auto& [icon, disk_full, line] : cases) {
    SCOPED_TRACE(line);
    serve({"one.png"}, 1, icon);
    launch();
    {
      // Once the list is kept, the disk may be full.
      std::optional<NoFileLargerThan> full_disk;
      // Limits files to 300 bytes, and only after launch has stored the list, so that the icon is
      // what fails to be saved. The scope ends the limit before the results are checked.
      if (disk_full) full_disk.emplace(300);
      open_panel(10s);
    }
    // Exactly one line: a refusal must not be repeated while the panel goes on waiting.
    EXPECT_THAT(said(), ElementsAre(line));
    EXPECT_FALSE(documents.exists("one.png"));
    EXPECT_EQ(count("one.png"), 0u);
    // The cases share one folder, so each must begin without the former one's list and icon.
    for (const char* file : {"one.png", "crosspromo_v3.json"}) documents.remove(file);
  }
}

TEST_F(CrosspromoTest, ADayLaterAnAddedAppIsMarkedUntilItHasBeenSeen) {
  serve({"one.png"}, 7);
  launch();
  open_panel();
  // The null version tests that the game keeps its 7 when the new list brings none.
  serve({"one.png", "two.png"}, nullptr);
  // One second short of a day the list still counts as fresh, so the total stays at one request.
  launch(24h - 1s);
  EXPECT_EQ(server.targets(list_path).size(), 1u);

  launch(24h + 2s);
  EXPECT_EQ(server.targets(list_path).back(), list_request + "7");
  EXPECT_EQ(load_table(documents, "crosspromo_v3_version_local.json")["version"], 7);
  // The small mark shows before the panel is opened, the big one inside it. Having opened the
  // panel once clears both for the next time.
  EXPECT_EQ(count("new_mini.png"), 1u);
  open_panel();
  EXPECT_EQ(count("new_big.png"), 1u);
  back();
  open_panel();
  EXPECT_EQ(count("new_mini.png") + count("new_big.png"), 0u);
  EXPECT_EQ(count("download_button.png"), 2u);
}

TEST_F(CrosspromoTest, OfflineAStaleListShowsOnceTheRefreshesAreUsedUp) {
  serve({"one.png"});
  launch();
  open_panel();
  // The connection now breaks off during the answer, so a refresh fails while the old list and
  // icon remain on disk.
  server.answer(list_path, {.body = "x", .cut_off = true});
  launch(48h);
  open_panel(9s);
  // After 9 s the panel still holds the stale list back; at 10.5 s it shows it.
  EXPECT_EQ(count("one.png"), 0u);
  game->wait(1500ms);
  EXPECT_EQ(count("one.png"), 1u);
  // One request from the first launch and 20 from the attempts to refresh.
  EXPECT_EQ(server.targets(list_path).size(), 1u + 20u);
}

TEST_F(CrosspromoTest, APanelGetsItsIconsAfterAFailedPrefetchAndOverADamagedCache) {
  // Both files are valid JSON with wrong types inside: a number in place of an app and an object
  // in place of a version. They must not keep a good list from being used.
  documents.write("crosspromo_v3.json", R"({"1":7,"from_web":[]})");
  documents.write("crosspromo_v3_version_local.json", R"({"version":{},"last_update":1e300})");
  // Comes before serve, so the start finds no list on the server and the panel has to ask for it
  // itself.
  launch();
  serve({"one.png"});
  open_panel();
  EXPECT_EQ(count("one.png"), 1u);
}

TEST_F(CrosspromoTest, AKeptListOrStateOverItsLimitsIsNotReadAndCountsAsMissing) {
  serve({"one.png"});
  launch();
  open_panel();
  const std::string list = documents.read("crosspromo_v3.json").value();
  const std::string state = documents.read(state_file).value();
  const std::string icon = documents.read("one.png").value();
  // Puts spaces after the opening brace, so the text stays valid JSON and only its size breaks the
  // rule. `bytes` must not be below the text's size, as the unsigned difference would wrap.
  const auto spaced = [](std::string text, std::size_t bytes) {
    return text.insert(1, bytes - text.size(), ' ');
  };
  std::string many = R"({"x":[)";
  // The loop adds as many empty objects as the limit allows, and the one after it goes beyond. The
  // list's own members follow, without their opening brace, so a reader that ignored the limit
  // would still find the real apps.
  for (std::size_t i = 0; i < crosspromo::Catalogue::list_limits.most_values; ++i) many += "{},";
  many += "{}]," + list.substr(1);
  const struct {
    std::string_view file;
    std::string text;
    bool unread;  // Larger than the bytes allowed, so that not even its text is read.
  } cases[] = {
      {"crosspromo_v3.json", spaced(list, crosspromo::Catalogue::list_limits.most_bytes + 1), true},
      {"crosspromo_v3.json", many, false},
      {state_file, spaced(state, crosspromo::Catalogue::state_limits.most_bytes + 1), false},
  };
  // The server now has another app, so the picture seen at the end tells which list the panel
  // used.
  serve({"two.png"}, 2);
  for (const auto& [file, text, unread] : cases) {
    SCOPED_TRACE(file);
    // Restores the two files that are not under test in each round, because the launch before has
    // replaced them.
    for (const auto& [name, bytes] :
         {std::pair<std::string_view, std::string>{"crosspromo_v3.json", list},
          {state_file, state},
          {"one.png", icon}}) {
      documents.write(name, name == file ? text : bytes);
    }
    // As an earlier version may have left it, it costs a start no more than a real one.
    if (unread) {
      // Builds a catalogue on the game still running, so that the measurement covers reading the
      // kept files and not a whole start. A peak under half the text's size shows that the text
      // was not loaded.
      const auto peak = peak_allocation([&] {
        static_cast<void>(crosspromo::Catalogue{game->app().game()}.all_icons_downloaded());
      });
      if (peak) {
        EXPECT_LT(*peak, text.size() / 2);
      }
    }

    const std::size_t asked = server.targets(list_path).size();
    launch(1h);
    // An hour later a readable list would cause no request, so the extra one, sent with version 0,
    // shows that the kept data counted as missing.
    EXPECT_EQ(server.targets(list_path).size(), asked + 1);
    EXPECT_EQ(server.targets(list_path).back(), list_request + "0");
    open_panel();
    EXPECT_EQ(count("two.png"), 1u);
    EXPECT_EQ(count("one.png"), 0u);
  }
}

TEST_F(CrosspromoTest, TheServerCannotNameThePlayersFiles) {
  serve({"session.dat", "..", ".hidden.png", "one.png"});
  launch();
  // Removed before the panel opens, so that finding it afterwards would mean it was written as an
  // icon.
  documents.remove("session.dat");
  open_panel();
  // Of the four apps only one.png gets a button.
  EXPECT_EQ(count("download_button.png"), 1u);
  EXPECT_FALSE(documents.exists("session.dat"));
}

TEST_F(CrosspromoTest, AnIconThatDoesNotComeLeavesNoFileAndThePanelFallsBack) {
  serve({"one.png"});
  // The replies fail in different ways, by status, by a broken connection or by content, and must
  // end alike: no file, and a built-in picture that leads to its own store page.
  for (const LoopbackServer::Reply& reply :
       {LoopbackServer::Reply{"\x89PNG", 404},
        // Another status's body is not read, however long it is.
        {.body = a_picture(), .status = 404, .endless = true},
        {.body = "\x89PNG", .cut_off = true},
        {"<html>"},
        {damaged_png(a_picture())}}) {
    server.answer("/new_icons/hd/one.png", reply);
    launch();
    open_panel(10s);
    // At 10 s the panel is still waiting; the fallback is there 600 ms later.
    EXPECT_EQ(count("loading.png"), 1u);
    game->wait(600ms);
    EXPECT_FALSE(documents.exists("one.png"));
    tap("cross_v3/zoomkin_rocket.png", 400ms);
    EXPECT_THAT(game->urls(), ElementsAre(testing::EndsWith("?id=com.tovaki.zoomkin_rocket")));
  }
  // Five replies and five requests: a failed icon is not asked for again while the panel is open.
  EXPECT_EQ(server.targets("/new_icons/hd/one.png").size(), 5u);
  // The endless body must have been given up before 196608 bytes were sent.
  EXPECT_LT(server.unsized_bytes_sent(), std::size_t{192} << 10);
}

TEST_F(CrosspromoTest, ALongGridScrollsWithinItsEndsAndADragOpensNothing) {
  std::vector<std::string> files;
  // Thirteen names, from a_app.png to m_app.png, enough to make the grid longer than its view.
  for (char name = 'a'; name < 'a' + 13; ++name) files.push_back(name + std::string{"_app.png"});
  serve(files);
  launch();
  open_panel();
  const Vec2 first = game->find_picture("a_app.png").value().position;
  game->down(first);
  // Pulling down at the top must move nothing. The same touch then goes 200 units up, which
  // scrolls towards the end.
  game->slide(first, first + Vec2{0, 100});
  EXPECT_EQ(game->find_picture("a_app.png").value().position, first);
  game->slide(first + Vec2{0, 100}, first - Vec2{0, 100});
  game->up(first - Vec2{0, 100});
  game->wait(1s);
  const SeenPicture last = game->find_picture("m_app.png").value();
  // y grows downwards, so this is the last icon's lower edge, which must come to rest no lower
  // than 320 with half a unit to spare.
  EXPECT_LT(last.position.y + last.size.y / 2, 320.5);
  EXPECT_THAT(game->urls(), IsEmpty());
}

TEST_F(CrosspromoTest, TheBackKeyClosesTheGateThenThePanelAndOnlyThenReachesTheMenu) {
  serve({"one.png"});
  // Turns the parental gate on, so that tapping an app brings up the gate first and not the store.
  launch({}, true);
  open_panel();
  tap("one.png", 400ms);
  ASSERT_GT(count("button_inactive.png"), 0u);
  back();
  EXPECT_EQ(count("button_inactive.png"), 0u);
  EXPECT_EQ(count("pattern.png"), 1u);
  back();
  EXPECT_EQ(count("pattern.png"), 0u);
  EXPECT_FALSE(game->alert());
  EXPECT_THAT(game->urls(), IsEmpty());
  // With nothing left on top, this press reaches the menu, which answers with its alert.
  back();
  EXPECT_TRUE(game->alert());
}

TEST_F(CrosspromoTest, ThePanelGoesWithTheMenuWhileItsAnswerIsStillToCome) {
  serve({"one.png"});
  launch();
  // Opened directly and left at once, so the menu goes while the panel still waits.
  game->app().crosspromo().open_panel();
  ASSERT_TRUE(game->go_to(scene_names::hub));
  // Longer than the 10.6 s after which a panel falls back, so a late answer or timeout would have
  // shown itself.
  game->wait(11s);
  EXPECT_EQ(count("pattern.png"), 0u);
  EXPECT_FALSE(game->app().game().key_event_blocked);
}

}  // namespace
}  // namespace nidrello
