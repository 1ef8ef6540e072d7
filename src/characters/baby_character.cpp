/*
 * Builds a baby from its record, dresses it and poses it anew on each frame. The look is held
 * twice: as attachments in the skeleton's slots, which are what is drawn, and as skin names in the
 * fields, from which rebuild_look dresses the figure again after a return to the setup pose. A
 * change that should last through such a return has to reach both.
 */
#include "characters/baby_character.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "characters/speech_bubble.hpp"
#include "core/game.hpp"
#include "engine/engine.hpp"
#include "engine/io/json.hpp"
#include "engine/skeleton/skeleton_node.hpp"

namespace nidrello {
namespace {

// Multiplied by the baby's own scale: 700 units in the file become 175 at scale 1, and 122.5 at
// 0.7.
constexpr float content_units_a_file_unit = 0.25f;

std::string read_resource(Engine& engine, const std::string& file) {
  if (auto text = engine.resources().read(file)) return std::move(*text);
  engine.report_missing(file);
  throw SkeletonError(file + ": not found");
}

}  // namespace

BabyCharacter& new_baby(Game& game, Group& parent, float scale, BabyRecord record, Rig rig) {
  return parent.add<BabyCharacter>(game, scale, std::move(record), rig);
}

BabyCharacter::BabyCharacter(Game& game, float scale, BabyRecord record, Rig rig)
    : DisplayObject(game),
      params(std::move(record)),
      gender(params.gender.value_or(Gender::boy)),
      eye(eye_skin(params.eye)),
      rig_(rig),
      scale_(scale),
      reader_{content_units_a_file_unit * scale},
      char_layer_(add_layer("char_layer")),
      figure_(char_layer_.add<SkeletonNode>(engine(), read_skeleton_data())),
      sequences_(read_sequence_table()) {
  // The diaper has to be in its field before load(true) below, which dresses the figure from the
  // fields and poses it.
  if (params.diaper) diaper = diaper_skin(*params.diaper);
  if (rig == Rig::hub) sound_channel = Sounds::event_channel;
  figure_.skeleton.flip_y = true;
  init_state();
  load(true);
  init_eyes();
  listen<FrameEvent>([this](const FrameEvent& frame) { advance(frame.time); });
}

// The touch area was added to the stage, not to this baby, so it has to be destroyed by hand.
// Clearing the track also cancels a pending step to the next entry.
void BabyCharacter::on_destroy() {
  clear_track();
  eyes_touch_rect_.destroy();
}

std::string BabyCharacter::asset_folder() const {
  return rig_ == Rig::hub ? "animations_kg/" : "animations/";
}

Json BabyCharacter::read_json(const std::string& file) const {
  if (auto json = parse_json(read_resource(engine(), file))) return std::move(*json);
  throw SkeletonError(file + ": not JSON");
}

// The scale is part of the key because the reader applies it to the data it reads. A general baby
// at scale 1 gets "animations/skeleton.json at 0.25"; one of another size must not share that
// data.
std::string BabyCharacter::library_key() const {
  return fmt::format("{}skeleton.json at {}", asset_folder(), reader_.scale);
}

SkeletonData BabyCharacter::read_skeleton_data() const {
  // Every baby of a rig and size is read alike, and then works on its own copy.
  return engine().skeletons().skeleton(library_key(), [this] {
    const std::string folder = asset_folder();
    const std::string atlas_file = folder + "skeleton.atlas";
    const Atlas atlas(
        atlas_file, read_resource(engine(), atlas_file),
        [&](const std::string& page) { return engine().pictures().load(folder + page).texture; });
    const std::string file = folder + "skeleton.json";
    return reader_.read_skeleton_data(file, read_json(file), atlas);
  });
}

const Skeleton& BabyCharacter::skeleton() const {
  return figure_.skeleton;
}

void BabyCharacter::advance(Duration time) {
  // The first frame has no predecessor and counts as zero: frames at 5.00 s and 5.02 s advance the
  // animation by 0 and then 0.02 s.
  const Duration elapsed = time - last_frame_.value_or(time);
  last_frame_ = time;
  // The eyes come before the pose, since they move the pupil bones' setup positions, on which the
  // pose builds.
  if (follow_eyes_) update_eyes();
  pose(in_seconds(elapsed));
}

void BabyCharacter::pose(float seconds) {
  state_.update(seconds);
  state_.apply(figure_.skeleton);
  figure_.skeleton.update_world_transform();
}

void BabyCharacter::add_skin(std::string_view name) {
  figure_.skeleton.set_skin(name);
}

bool BabyCharacter::remove_skin(std::string_view name) {
  const Skin* skin = figure_.data.find_skin(name);
  if (!skin) return false;
  for (std::size_t i = 0; i < figure_.data.slots.size(); ++i) {
    // A slot counts as covered when the skin has a part for its setup attachment, and is then
    // emptied whatever it shows, even a part of another skin.
    if (!skin->find(figure_.data.slots[i].setup_attachment)) continue;
    Slot& slot = figure_.skeleton.slots[i];
    // Ends the whole walk, not just this slot: if the skin covers slots 2, 5 and 7 and 5 is empty,
    // 2 is cleared and 7 keeps its part.
    if (!slot.attachment) break;
    slot.show(nullptr);
  }
  return true;
}

// Goes by what the slots show, not by the fields, so a skin whose parts have all been replaced by
// later ones is not worn.
bool BabyCharacter::wears(std::string_view skin) const {
  const Skin* found = figure_.data.find_skin(skin);
  return found && std::ranges::any_of(found->attachments, [&](const auto& part) {
           return std::ranges::count(figure_.skeleton.slots, &part.second, &Slot::attachment) > 0;
         });
}

void BabyCharacter::set_attachment(std::string_view slot,
                                   std::optional<std::string_view> attachment) {
  figure_.skeleton.set_attachment(slot, attachment);
}

void BabyCharacter::load(bool apply_now) {
  if (params.playsuit) playsuit = params.playsuit;
  // The constructor fills in a boy when the record has no gender, so the girl's hair is chosen
  // here only once the field has been cleared.
  if (gender || rig_ == Rig::general) hair = hair_skin(gender.value_or(Gender::girl), params.hair);
  // Where skins share a slot, the later one shows. The playsuit put on here is the record's own;
  // one that is only in the field is left to rebuild_look.
  for (const SkinName* skin : {&diaper, &eye, &params.playsuit, &hair}) {
    if (*skin) add_skin(**skin);
  }
  if (apply_now) pose(0);
}

void BabyCharacter::rebuild_look() {
  // The setup pose comes first, as it would undo skins laid on before it. A skin added by name
  // with no field behind it, such as "lotion", is not among those put back.
  figure_.skeleton.set_to_setup_pose();
  const auto when = [](bool on, const char* skin) { return on ? SkinName(skin) : std::nullopt; };
  for (const SkinName& skin : {pacifier_id, mouth_stain, playsuit, accessory, when(rash, "rash"),
                               when(fever, "fever"), sock_l, sock_r}) {
    if (skin) add_skin(*skin);
  }
  load();
}

void BabyCharacter::set_stain_alpha(std::string_view skin, std::string_view slot, float opacity) {
  // A skin or slot without such an attachment is passed over in silence.
  if (Attachment* stain = figure_.data.find_attachment(skin, slot, slot)) {
    stain->temp_alpha = opacity;
  }
}

void BabyCharacter::set_milk_stain_alpha(float opacity) {
  set_stain_alpha("dirt_mouth_white", "dirt_mouth", opacity);
}

void BabyCharacter::set_mouth_stain_alpha(float opacity) {
  if (mouth_stain) set_stain_alpha(*mouth_stain, "dirt_mouth", opacity);
}

void BabyCharacter::set_lotion_alpha(float opacity) {
  set_stain_alpha("lotion", "lotion_body", opacity);
}

void BabyCharacter::set_rash_alpha(float opacity) {
  set_stain_alpha("rash", "rash", opacity);
}

void BabyCharacter::set_fever_alpha(float opacity) {
  set_stain_alpha("fever", "fever", opacity);
}

void BabyCharacter::set_poop_alpha(float opacity) {
  set_stain_alpha("poop", "poop", opacity);
}

void BabyCharacter::set_pollen_stain_alpha(float opacity) {
  // The pollen can lie on many slots, in attachments named after them; slots without one are
  // skipped.
  for (const SlotData& slot : figure_.data.slots) set_stain_alpha("pollen", slot.name, opacity);
}

void BabyCharacter::add_speech_bubble(std::optional<Activity> icon) {
  if (!icon) return;
  const ActivityInfo& wish = info_of(*icon);
  bubble_ = char_layer_.add<SpeechBubble>(*this, *icon);
  // The offset grows with the baby: at scale 0.7 the bubble sits at (42, -84).
  bubble_->move_to(Vec2{60, -120} * scale_);
  bubble_->set_scale(scale_);
  set_sequence(wish.group, {.loop = true, .to_setup = true});

  if (rig_ == Rig::hub && icon == Activity::care) {
    full_diaper = true;
    load();
  }
  if (wish.needs_playsuit) {
    // The field is emptied along with the slots; otherwise the next load would put the diaper on
    // again.
    if (diaper) remove_skin(*std::exchange(diaper, std::nullopt));
    playsuit = playsuit_skin(engine().random().between(1, playsuit_count));
    add_skin(*playsuit);
    // A playsuit in the record takes the place of the drawn one here, in the field too, so the
    // draw lasts only for a baby whose record has none.
    load(true);
  }
}

void BabyCharacter::remove_bubble_touch() {
  if (!bubble_) return;
  // The bubble is hidden, not destroyed, so bubble() still refers to it afterwards.
  bubble_->remove_touch();
  char_layer_.release_focus();
  bubble_->visible = false;
}

void BabyCharacter::debug_log(std::string_view text) const {
  game().log(rig_ == Rig::hub ? "lib_character_mesh_kg" : "lib_character_mesh", text);
}

}  // namespace nidrello
