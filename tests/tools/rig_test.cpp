/*
 * Checks the rig tools on a tiny figure: scripts become frames, mistakes in them are reported by
 * line, and animation tables become JSON. The fixture writes the figure's tables into a temporary
 * folder first, since the figure is read from them each time a script is acted.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "asset_builder/rig/animation_tables.hpp"
#include "asset_builder/rig/performance.hpp"
#include "platform/headless/temporary_folder.hpp"

namespace asset_builder::rig {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RigSources : public testing::Test {
 protected:
  RigSources() {
    // A star stands for a left and a right bone, so these four rows make seven bones, in the order
    // of the enum below.
    put(figure_source("bones.csv"),
        "bone,parent,x,y,angle,reaches,spring\nroot,,0,0,,,\n"
        "elbow_*,root,20,0,,,\narm_*,root,10,0,,elbow_*,\nhand_*,elbow_*,30,0,,,\n");
    put(figure_source("slots.csv"), "slot,bone\nmouth,root\n");
    put(figure_source("default_skin.csv"), "slot,file,at_rest,drawings\nmouth,face,,oh\n");
    put(figure_source("events.csv"), "event\nhello\n");
  }

  void put(const std::string& name, const std::string& text) { write_file(root_ / name, text); }

  std::vector<Frame> act(const std::string& lines) {
    put(figure_source("acting/all.txt"), "pose rest: neutral\npose breath:\n" + lines);
    const Figure figure(workshop_);
    return perform(figure, read_scripts(workshop_, figure).at("a"));
  }

  // Places of the bones in Frame::bones.
  enum { root, elbow_l, elbow_r, arm_l, arm_r, hand_l, hand_r };

  // The order matters: the root is taken from the folder, and the workshop from the root.
  nidrello::TemporaryFolder folder_;
  fs::path root_ = folder_.path();
  Workshop workshop_{root_, root_ / "out"};
};

TEST_F(RigSources, PosesMirrorAndLimbsFollowTheirJoints) {
  const auto frames = act(R"(
    pose reach: elbow at 10 20 to 10 25; root turn 4
    animation a 2
      0-1: reach_l; mouth = oh
      1-2 bob: root turn 10)");
  // Frame 60 is at time 1, where the reach is complete. The arm starts at 10, 0 and its joint has
  // moved from 20, 0 to 10, 20: twice as far away, so the arm's scale is 2. The hand is 5 from the
  // elbow, the distance between the two points of the pose.
  const Frame& reached = frames[60];
  EXPECT_EQ(reached.bones[elbow_l].shift, Point(10, 20));
  EXPECT_NEAR(reached.bones[elbow_l].turn, -90, 1e-6);
  EXPECT_NEAR(reached.bones[hand_l].shift.x, 5, 1e-6);
  EXPECT_NEAR(reached.bones[arm_l].turn, -90, 1e-6);
  EXPECT_NEAR(reached.bones[arm_l].scale.x, 2, 1e-6);
  EXPECT_NEAR(reached.bones[arm_r].turn, 0, 1e-6);
  EXPECT_EQ(reached.slots[0], "oh");
  // For the left side the root's turn of 4 becomes -4, and half of it is reached at time 0.5.
  EXPECT_NEAR(frames[30].bones[root].turn, -2, 1e-6);
  // Midway through its time the bob adds its full 10 to the -4 that the reach left.
  EXPECT_NEAR(frames[90].bones[root].turn, 6, 1e-6);
}

TEST_F(RigSources, AMistakeInAScriptIsReportedWithItsLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"0: tail x 1", "the figure has no tail"}, {"0: mouth = ah", "mouth cannot show ah"},
      {"0: say bye", "no event is named bye"},   {"0-3: rest", "the time lies outside"},
      {"0: root at 1", "something is missing"},  {"pose loop: loop", "no pose is named loop"}};
  for (const auto& [line, message] : mistakes) {
    EXPECT_THAT([&] { act(std::string("animation a 1\n") + line); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::string("all.txt:4: ") + message)));
  }
}

TEST_F(RigSources, TheTablesAreExportedAsJson) {
  put("def_animations_kg.csv", "name,frames\n wave ,12\n");
  // The rows of happy are not adjacent, yet they are gathered under one name and numbered from 1.
  // Empty cells are left out, and 1-2 becomes a list of numbers, while the parts of 1-happy stay
  // text.
  put("def_sequences_kg.csv",
      "name,id_animation_start,id_animation_loop,loops,random_loops,id_animation_end,"
      "next_animations\nhappy,7,,,,,\nsad,,,,,4-5,1-happy\nhappy,1-2,3,2,1,,\n");
  std::ostringstream console;
  export_tables(workshop_, "_kg", console);

  EXPECT_EQ(console.str(),
            "CSV EXPORTED: def_animations_kg.csv -> def_animations_kg.json\n"
            "CSV EXPORTED: def_sequences_kg.csv -> def_sequences_kg.json\n");
  EXPECT_EQ(json::parse(read_file(root_ / "out/def_animations_kg.json")),
            json::parse(R"([{"name": "wave", "frames": "12"}])"));
  EXPECT_EQ(json::parse(read_file(root_ / "out/def_sequences_kg.json")), json::parse(R"({
    "happy": [{"name": "happy", "id": 1, "id_animation_start": [7]},
              {"name": "happy", "id": 2, "id_animation_start": [1, 2], "id_animation_loop": [3],
               "loops": 2, "random_loops": 1}],
    "sad": [{"name": "sad", "id": 1, "id_animation_end": [4, 5],
             "next_animations": ["1", "happy"]}]})"));
}

}  // namespace
}  // namespace asset_builder::rig
