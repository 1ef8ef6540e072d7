/*
 * Checks the figure's data files against what the code expects of them, for both rigs. The first
 * test compares the skins by the slots they cover, the second expands and plays the named groups
 * and animations, and the third reads pixels from a captured picture. They share the nursery
 * fixture, whose `make()` loads the rig under test. A skin, event or animation that is changed in
 * one rig but not in the other shows up here.
 */
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "characters/nursery.hpp"
#include "engine/io/json.hpp"
#include "support/pixels.hpp"

namespace nidrello {
namespace {

using Names = std::vector<std::string>;
using RigResources = Nursery;

// Any run of white space separates words, so the space that ends each piece of a long literal
// keeps its last word apart from the next.
Names split(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

template <typename Name>
Names numbered(int count, Name name) {
  // Numbers run from 1 up to and including the count, as the skin functions expect; a count of 0
  // gives an empty list.
  Names names;
  for (int number = 1; number <= count; ++number) names.push_back(name(number));
  return names;
}

// Skins of one family must cover the same slots, so that changing from one to another leaves no
// piece of the old one showing. Different families must not share a slot, so that they can be worn
// together.
TEST_F(RigResources, EveryFamilyIsWholeAndCoversTheSameSlots) {
  Names hair = numbered(hair_count, [](int n) { return hair_skin(Gender::boy, n); });
  // Boys' and girls' hair form a single family, since one may replace the other when the gender
  // changes.
  for (int n = 1; n <= hair_count; ++n) hair.push_back(hair_skin(Gender::girl, n));
  Names stains = split("white orange green brown pink purple yellow");
  std::ranges::transform(stains, stains.begin(), mouth_stain_skin);
  const Names families[] = {hair,
                            stains,
                            numbered(eye_count, eye_skin),
                            numbered(diaper_count, diaper_skin),
                            numbered(playsuit_count, playsuit_skin),
                            numbered(pacifier_count, pacifier_skin),
                            numbered(hat_count, hat_skin),
                            numbered(sock_count, [](int n) { return sock_skin(n, Foot::left); }),
                            numbered(sock_count, [](int n) { return sock_skin(n, Foot::right); }),
                            {"lotion"},
                            {"rash"},
                            {"fever"},
                            {"poop"},
                            {"pollen"}};

  for (const Rig rig : rigs) {
    const SkeletonData& data = make(rig).skeleton().data();
    // Starts empty for each rig, because the two have the same families and would otherwise
    // collide.
    std::set<AttachmentKey> taken;
    for (const Names& family : families) {
      // Holds distinct key lists, so a family whose members all cover the same slots leaves
      // exactly one, however many skins it has.
      std::set<std::vector<AttachmentKey>> coverings;
      for (const std::string& name : family) {
        const Skin* skin = data.find_skin(name);
        ASSERT_TRUE(skin) << name;
        std::vector<AttachmentKey> keys;
        for (const auto& part : skin->attachments) keys.push_back(part.first);
        coverings.insert(keys);
      }
      // Must stop the test on failure: the loop below reads the first list on behalf of the whole
      // family.
      ASSERT_EQ(coverings.size(), 1) << family[0];
      for (const AttachmentKey key : *coverings.begin()) {
        EXPECT_TRUE(taken.insert(key).second) << family[0] << " shares a slot with another family";
      }
    }
    // Exactly one sound group has to answer to each event: with none it would have no sound to
    // play, and with two the choice would be unclear.
    for (const EventData& event : data.events) {
      EXPECT_EQ(std::ranges::count(event_sound_groups(), event.name, &EventSoundGroup::name), 1)
          << event.name;
    }
  }
}

TEST_F(RigResources, EveryGroupAndAnimationPlaysAndSetsTheWholeFigure) {
  // Names from the sequence file, each standing for one or more entries; the singles below are
  // animation names that are played directly.
  const Names groups = split(
      "care_mg activities_mg doctor_mg dress_up_mg feeding_mg playroom_mg drink drink_milk dummy "
      "eating eating_start eating_wait handkerchief hanging hanging_start hanging_end hanging_drop "
      "hanging_drop_start hanging_drop_end idle_happy idle_normal lotion lotion_start lotion_end "
      "sick skateboard syringe touch_train toy_bear toy_bubble toy_cube toy_duck toy_rattle");
  const Names singles = split(
      "toy_wait toy_wait_start eating_waiting idle_sick_1 hanging_wait_start hanging_wait_end "
      "winning_1 winning_2 ball_1 ball_2 ball_idle_1 ball_idle_2 changing_clothes_1 "
      "changing_clothes_2 changing_clothes_3 changing_clothes_4 random_n_1 random_n_2 random_n_3 "
      "random_n_4 random_n_5 random_n_6 random_n_7 random_n_8");

  for (const Rig rig : rigs) {
    const auto read = [&](const char* file) {
      const std::string path = fmt::format("{}{}", rig == Rig::hub ? "animations_kg/" : "", file);
      return Json::parse(engine().resources().read(path).value());
    };
    const SequenceTable table(read("def_sequences.json"), read("def_animations.json"));
    std::set<std::string> names(singles.begin(), singles.end());
    for (const std::string& group : groups) {
      // Taken by value, so that setting the loops to 1 leaves the table alone. With a single pass
      // the length must equal start, loop and end together; an index that names no animation is
      // dropped in expansion and makes it shorter.
      for (SequenceEntry entry : table.group(group)) {
        entry.loops = 1;
        const Names played = table.expand(entry, engine().random());
        EXPECT_EQ(played.size(), entry.start.size() + entry.loop.size() + entry.end.size())
            << group;
        names.insert(played.begin(), played.end());
      }
    }

    BabyCharacter& baby = make(rig);
    const std::size_t bones = baby.skeleton().bones.size();
    // Collects the number of slots each animation sets. One value for all of them, with a track
    // for every bone, means that no animation leaves part of the pose to the one before it.
    std::set<std::size_t> slot_counts;
    for (const std::string& name : names) {
      baby.set_animation(name);
      const Animation& animation = *baby.get_current();
      EXPECT_GT(animation.duration, 0.2f) << name;
      EXPECT_THAT((std::array{animation.translations.size(), animation.rotations.size(),
                              animation.scales.size()}),
                  testing::Each(bones))
          << name;
      slot_counts.insert(animation.attachments.size());
    }
    EXPECT_EQ(slot_counts.size(), 1);
  }
  // Asked once at the end, so it covers the resources requested for both rigs.
  EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(RigResources, TheFigureIsDrawnWhereTheScenesExpectIt) {
  for (const Rig rig : rigs) {
    BabyCharacter& baby = make(rig, {.eye = 3}, 0.85f);
    // The hub rig is drawn at 0.7 of the general one, so its size is 0.85 × 0.7 = 0.595. The chest
    // point, 52 above the seat at 270, is then read at about y = 239, against 225.8 for the
    // general rig.
    const float size = 0.85f * (rig == Rig::hub ? 0.7f : 1);
    const Bitmap screen = engine().capture();
    const auto at = [&](Vec2 point) { return pixel(screen, seat + point * size); };
    EXPECT_TRUE(looks_like(at({0, -52}), 0xE5AE80)) << "chest";
    EXPECT_TRUE(looks_like(at({0, -9}), 0xFFFFFF)) << "pants";
    // The pupils are small and dark, so they get a tolerance of their own.
    EXPECT_TRUE(looks_like(at({-19, -109.5f}), 0x2B1D2A, 20)) << "left pupil";
    EXPECT_TRUE(looks_like(at({21, -109.5f}), 0x2B1D2A, 20)) << "right pupil";
    EXPECT_NEAR(baby.local_bounds().top / size, -185, 5);
    // Goes before the next rig is drawn on the same seat, or both would be in the second picture.
    baby.destroy();
  }
}

}  // namespace
}  // namespace nidrello
