/*
 * Builds a small puppet from JSON and an atlas text, then checks its poses against numbers worked
 * out by hand. Reading yields data, a skeleton poses that data, and an animation state plays
 * animations onto the skeleton. The tests either apply an animation to the skeleton directly or
 * let the state run, where update moves the clock and apply then sets the pose. Listeners write
 * starts, ends, completions and events into one log, so their order is checked along with the
 * pose.
 */
#include "engine/skeleton/skeleton.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_reader.hpp"

namespace nidrello {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return distance(arg, Vec2(x, y)) < 0.02f;
}

// The lengths here are before scaling; the fixture reads them at 0.5. So walk takes the root from
// x 0 to 10 in one second, and sit holds it at y -10 for a quarter of a second.
const Json puppet = Json::parse(R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 20, "rotation": 90}],
  "slots": [{"name": "hat", "bone": "root", "attachment": "hat"},
            {"name": "glove", "bone": "arm", "attachment": "glove"},
            {"name": "flag", "bone": "root", "attachment": "flag"}],
  "events": [{"name": "step", "int": 7}],
  "skins": {
    "default": {"flag": {
      "flag": {"type": "mesh", "region": "cloth", "vertices": [0, 0, 8, 0, 0, 8],
               "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]},
      "twin": {"type": "linked_mesh", "region": "cloth", "parent": "flag"}}},
    "winter": {"hat": {"hat": {"region": "cloth", "width": 4, "height": 4}},
               "glove": {"glove": {"region": "cloth", "x": 10, "width": 8, "height": 4}}},
    "summer": {"hat": {"hat": {"region": "cloth", "width": 2, "height": 2}}}},
  "animations": {
    "walk": {"bones": {"root": {"translate": [[0, 0, 0], [1, 20, 0]]}},
             "events": [[0, {"name": "step"}], [0.5, {"name": "step", "int": 2}]]},
    "sit": {"bones": {"root": {"translate": [[0, 0, -20], [0.25, 0, -20]]}}}}})");

Atlas atlas_of(std::string_view text) {
  return Atlas("puppet.atlas", text, [](const std::string&) { return nullptr; });
}

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    state.on_start = [this](TrackEntry& entry) { log.push_back("start " + entry.animation->name); };
    state.on_end = [this](TrackEntry& entry) { log.push_back("end " + entry.animation->name); };
    state.on_complete = [this](TrackEntry&) { log.push_back("complete"); };
    state.on_event = [this](TrackEntry&, const EventData& event) {
      log.push_back(event.name + std::to_string(event.int_value));
    };
  }

  const Animation& add(const char* json) {
    reader.read_animation(Json::parse(json), "added", data, "anim_added.json");
    return *data.animations.back();
  }

  /// What the listeners heard.
  std::vector<std::string> advance(float seconds) {
    state.update(seconds);
    state.apply(skeleton);
    return std::exchange(log, {});
  }

  const Attachment* held(const char* skin, const char* slot) {
    return data.find_attachment(skin, slot, slot);
  }
  Vec2 root() const { return skeleton.bones[0].pose.position; }

  // The order is that of construction: the data is read with the atlas and the reader, and the
  // skeleton is made on the data. The cloth is 25 x 25 at (50, 0) of a 100 x 50 page, which gives
  // u 0.5 to 0.75 and v 0 to 0.5.
  Atlas atlas = atlas_of("page puppet.png 100 50\nregion cloth 50 0 25 25\n");
  SkeletonReader reader{.scale = 0.5f};
  SkeletonData data = reader.read_skeleton_data("puppet.json", puppet, atlas);
  Skeleton skeleton{data};
  AnimationState state;
  std::vector<std::string> log;
};

TEST_F(SkeletonTest, PlacesAttachmentsByTheirBonesAtTheReadersScale) {
  skeleton.set_skin("winter");
  skeleton.flip_y = true;
  skeleton.update_world_transform();
  const Slot& glove = skeleton.slots[1];
  // At half scale the arm stands at x 10, turned by 90 degrees, with the glove 3 to 7 along it and
  // 1 to either side. That puts it at x 9 to 11 and y 3 to 7, and flip_y makes the y negative.
  EXPECT_THAT(skeleton.world_vertex(glove, 0), IsAt(9, -3));
  EXPECT_THAT(skeleton.world_vertex(glove, 2), IsAt(11, -7));
  EXPECT_THAT(glove.attachment->uvs[2], IsAt(0.75, 0.5));
  EXPECT_TRUE(skeleton.covers({10.5f, -5}));
  EXPECT_FALSE(skeleton.covers({6, -5}));

  skeleton.bones[1].pose.scale = {0, 0};
  skeleton.update_world_transform();
  EXPECT_FALSE(skeleton.covers({10.5f, -5}));
}

TEST_F(SkeletonTest, SkinsLieOverEachOtherButOnlyTheLastIsSearched) {
  skeleton.set_skin("winter");
  skeleton.set_skin("summer");
  EXPECT_THAT([&] { skeleton.set_skin("autumn"); },
              ThrowsMessage<SkeletonError>("Skin not found: autumn"));
  EXPECT_EQ(skeleton.slots[0].attachment, held("summer", "hat"));
  EXPECT_EQ(skeleton.slots[1].attachment, held("winter", "glove"));

  // The key names an attachment, which is looked up in the skin set last and in the default one.
  // The glove on show came from winter, so the lookup finds nothing and empties the slot.
  add(R"({"slots": {"glove": {"attachment": [[0, "glove"]]}}})").apply(skeleton, 0);
  EXPECT_EQ(skeleton.slots[1].attachment, nullptr);

  skeleton.set_skin("winter");
  skeleton.set_skin("summer");
  skeleton.set_attachment("flag", "twin");
  EXPECT_EQ(skeleton.slots[2].attachment->vertices, held("default", "flag")->vertices);
  skeleton.set_to_setup_pose();
  EXPECT_EQ(skeleton.slots[0].attachment, held("summer", "hat"));
  EXPECT_EQ(skeleton.slots[1].attachment, nullptr);
  EXPECT_EQ(skeleton.slots[2].attachment, held("default", "flag"));
}

TEST_F(SkeletonTest, OnlyTempAlphaDecidesTheOpacity) {
  add(R"({"slots": {"flag": {"color": [[0, "ffffffff"], [1, "ff000000"]]}}})")
      .apply(skeleton, 0.5f);
  skeleton.color = {0.25f, 1, 1, 0.1f};
  // The colours multiply, but the alpha comes from neither: the slot's 0.5 and the skeleton's 0.1
  // are passed over for the attachment's own temp_alpha, whose negative value below counts as 0.
  EXPECT_EQ(skeleton.color_of(skeleton.slots[2]), (Color{0.25f, 0.5f, 0.5f, 1}));
  data.find_attachment("default", "flag", "flag")->temp_alpha = -0.01f;
  EXPECT_EQ(skeleton.color_of(skeleton.slots[2]).a, 0);
  EXPECT_EQ(skeleton.bounds(), (Rect{0, 0, 4, 4}));
}

TEST_F(SkeletonTest, TimelinesFollowTheirCurves) {
  const Animation& animation = add(R"({
    "bones": {"arm": {"translate": [[0, 0, 0, [0.5, 0, 1, 0.5]], [2, 16, 0]],
                      "rotate": [[0, 0], [2, 360]],
                      "scale": [[0, 2, 2, "stepped"], [3, 1, 1]]}},
    "deform": {"default": {"flag": {"flag": [[0, []], [2.75, [0, 0, 16, 0]]]}}},
    "draw_order": [[1, {"hat": 2}]]})");
  EXPECT_EQ(animation.duration, 3);

  animation.apply(skeleton, 0.5f);
  EXPECT_THAT(skeleton.draw_order, ElementsAre(0, 1, 2));
  animation.apply(skeleton, 1.375f);  // The curve's own middle.
  const BonePose& arm = skeleton.bones[1].pose;
  // 1.375 of 2 seconds is 0.6875, which the curve reaches at its parameter 0.5: 3/8 x 0.5 + 3/8 x
  // 1 + 1/8. There its height is 3/8 x 0.5 + 1/8 = 0.3125, taken of the scaled move of 8 from x
  // 10.
  EXPECT_THAT(arm.position, IsAt(10 + 8 * 0.3125, 0));
  // A full turn is kept as 360 and not shortened to 0: 0.6875 of it is 247.5, added to the arm's
  // own 90.
  EXPECT_FLOAT_EQ(arm.rotation, 90 + 247.5f);
  EXPECT_THAT(arm.scale, IsAt(2, 2));
  // Halfway to the key at 2.75 the scaled offset of 8 gives 4, on top of the vertex's own x of 4.
  EXPECT_THAT(skeleton.world_vertex(skeleton.slots[2], 1), IsAt(8, 0));
  EXPECT_THAT(skeleton.draw_order, ElementsAre(1, 2, 0));

  // It fits a copy of the data as well, such as each figure has of its own.
  const SkeletonData copy = data;
  Skeleton twin{copy};
  animation.apply(twin, 1.375f);
  EXPECT_THAT(twin.world_vertex(twin.slots[2], 1), IsAt(8, 0));
}

TEST_F(SkeletonTest, ErrorsNameTheFileAndTheItem) {
  const std::pair<const char*, const char*> animations[] = {
      {R"({"bones": {"tail": {}}})", "Bone not found: tail"},
      {R"({"bones": {"arm": {"shear": []}}})", "arm: shear: unknown"},
      {R"({"bones": {"arm": {"rotate": [[1, 0], [0, 0]]}}})", "rotate: keys out of order"},
      {R"({"bones": {"arm": {"scale": [[0, 1]]}}})", "arm: scale"},
      {R"({"slots": {"hat": {"attachment": [[0, "cap"]]}}})", "Attachment not found: cap"},
      {R"({"draw_order": [[0, {"hat": 3}]]})", "hat: moved out"},
      {R"({"events": [[0, {"name": "hop"}]]})", "Event not found: hop"},
      {"null", "added"}};
  for (const auto& [json, item] : animations) {
    EXPECT_THAT([&] { add(json); },
                ThrowsMessage<SkeletonError>(AllOf(HasSubstr("anim_added.json"), HasSubstr(item))));
  }
  EXPECT_EQ(data.find_animation("added"), nullptr);

  const std::tuple<const char*, Json, const char*> skeletons[] = {
      {"/bones/1/parent", "arm", "puppet.json: bones: arm: Bone not found"},
      {"/skins/summer/hat/hat/region", "straw", "summer: hat: hat: Region not found: straw"},
      {"/skins/default/flag/flag/triangles/2", 3, "default: flag: flag: its vertices"}};
  for (const auto& [place, value, item] : skeletons) {
    Json broken = puppet;
    broken[Json::json_pointer(place)] = value;
    EXPECT_THAT([&] { reader.read_skeleton_data("puppet.json", broken, atlas); },
                ThrowsMessage<SkeletonError>(HasSubstr(item)));
  }
  EXPECT_THAT([] { atlas_of("region cloth 0 0 1 1"); },
              ThrowsMessage<SkeletonError>(HasSubstr("puppet.atlas: region cloth")));
}

TEST_F(SkeletonTest, AQueueRunsOnWithoutLosingTimeOrEvents) {
  state.set_animation(0, data.find_animation("walk"), false);
  state.add_animation(0, data.find_animation("sit"), false);
  state.add_animation(0, data.find_animation("walk"), false);
  // The queued entries keep their animations alive, so emptying the data's list must not stop the
  // queue.
  data.animations.clear();
  EXPECT_THAT(advance(0), ElementsAre("start walk", "step7"));
  // Walk ends at 1 and sit at 1.25, so the last walk is already 0.25 in and the root at 2.5. Time
  // left over passes from entry to entry, and what happened within one long step is still
  // announced in order.
  EXPECT_THAT(advance(1.5f), ElementsAre("step2", "complete", "end walk", "start sit", "complete",
                                         "end sit", "start walk", "step7"));
  EXPECT_THAT(root(), IsAt(2.5, 0));
  EXPECT_THAT(advance(5), ElementsAre("step2", "complete"));
  EXPECT_THAT(advance(5), IsEmpty());
  EXPECT_THAT(root(), IsAt(10, 0));
}

TEST_F(SkeletonTest, ALoopAnnouncesEveryPassOnce) {
  state.set_animation(0, data.find_animation("walk"), true);
  std::map<std::string, int> heard;
  for (int frame = 0; frame < 615; ++frame) {
    for (const std::string& line : advance(1.f / 60)) ++heard[line];
  }
  // 615 frames of 1/60 second are 10.25 seconds: 10 passes finish, step7 opens 11 of them, and
  // step2 at 0.5 is met 10 times.
  EXPECT_EQ(heard["complete"], 10);
  EXPECT_EQ(heard["step7"], 11);
  EXPECT_EQ(heard["step2"], 10);
  EXPECT_THAT(root(), IsAt(2.5, 0));
}

TEST_F(SkeletonTest, AListenerMayClearTheTrackUnderItself) {
  // The track is cleared from within the event at time 0, so neither the completion nor the queued
  // sit may follow.
  state.on_event = [&](TrackEntry&, const EventData&) { state.clear_track(0); };
  state.set_animation(0, data.find_animation("walk"), false);
  state.add_animation(0, data.find_animation("sit"), false);
  EXPECT_THAT(advance(2), ElementsAre("start walk", "end walk"));
  EXPECT_EQ(state.current(0), nullptr);
}

TEST_F(SkeletonTest, MixesOnlyThePairsThatAskForIt) {
  state.data.set_mix("sit", "walk", 0.5f);
  state.set_animation(0, data.find_animation("sit"), true);
  state.set_animation(0, data.find_animation("walk"), true);
  advance(0.25f);
  // Half of the 0.5 second mix has passed: halfway between sit at (0, -10) and walk at (2.5, 0).
  // The way back has no mix set and switches at once.
  EXPECT_THAT(root(), IsAt(1.25, -5));
  state.set_animation(0, data.find_animation("sit"), true);
  advance(0);
  EXPECT_THAT(root(), IsAt(0, -10));
}

}  // namespace
}  // namespace nidrello
