#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/activity.hpp"
#include "characters/sequence_table.hpp"
#include "characters/skin_names.hpp"
#include "core/debug/osd.hpp"
#include "core/display_object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_reader.hpp"

namespace nidrello {

class Skeleton;
class SkeletonNode;
class SpeechBubble;

/// The hub's babies are the same figure at 0.7 of the size, and share the room with three others.
enum class Rig { general, hub };

/// How a group of sequences is played.
struct Play {
  bool loop = false;      ///< One entry after another without end.
  bool to_setup = false;  ///< Each entry starts from the setup pose, with the look put on afresh.
  Callback on_done;       ///< When a group that does not loop is over; never if it is replaced.
};

struct AnimationSequence {
  std::optional<std::vector<std::string>> sequence;  ///< None leaves what is playing alone.
  Callback anim_callback;                            ///< When the last has played.
  bool to_setup = false;
};

/// A seated baby, about 175 units tall at scale 1, with its origin under its bottom: eyes at
/// (±20, -112), mouth at (0, -90), chest at (0, -55), feet at (±49, -5). It is dressed and posed
/// once it is made, and stays still until it is given something to play:
///
///     BabyCharacter& baby = new_baby(game, layer, 1, record);
///     baby.set_sequence("care_mg", {.loop = true, .to_setup = true});
///
/// Its callbacks end with it. A skin, group or animation that does not exist is an error.
class BabyCharacter : public DisplayObject {
 public:
  using SkinName = std::optional<std::string>;

  BabyCharacter(Game& game, float scale, BabyRecord record, Rig rig = Rig::general);

  // The look. Writing a field shows nothing by itself: it is what `load` and `to_setup` put back.

  BabyRecord params;             ///< Every `load` takes the hair and a playsuit from here again.
  std::optional<Gender> gender;  ///< With none, a hub baby's `load` keeps `hair` as it is.
  SkinName eye, hair, diaper, playsuit;
  SkinName pacifier_id, mouth_stain, accessory, sock_l, sock_r;
  bool rash = false;
  bool fever = false;
  bool full_diaper = false;  ///< Kept for the scenes; it draws nothing.

  /// Lays the skin over the look; the slots that it does not cover stay as they are.
  void add_skin(std::string_view name);

  /// Empties the slots that the skin covers, up to the first that is empty already. False when
  /// there is no such skin.
  bool remove_skin(std::string_view name);

  /// No name empties the slot.
  void set_attachment(std::string_view slot, std::optional<std::string_view> attachment);

  /// Puts on the diaper, the eyes, the record's playsuit and the hair again.
  void load(bool apply_now = false);

  // Stains. An alpha stays until it is set again, and shows while the stain's skin is on.

  void set_milk_stain_alpha(float opacity);   ///< "dirt_mouth_white"
  void set_mouth_stain_alpha(float opacity);  ///< The skin in `mouth_stain`, if any.
  void set_lotion_alpha(float opacity);
  void set_rash_alpha(float opacity);
  void set_fever_alpha(float opacity);
  void set_poop_alpha(float opacity);
  void set_pollen_stain_alpha(float opacity);

  // Animation. Each request replaces whatever plays, and drops its callbacks.

  /// Plays entries of a group of "def_sequences.json".
  void set_sequence(std::string_view group, Play play = {});

  /// `callback` runs once, at the end of the first pass.
  void set_animation(std::string_view name, bool loop = false, Callback callback = {});

  void set_animation_sequence(AnimationSequence options);

  /// Queues it that long after the start of the last one, or at its end for no delay.
  void add_animation(std::string_view name, bool loop = false, Duration delay = {});

  void clear_track(std::size_t track = 0);
  void set_mix(const std::string& from, const std::string& to, Duration duration);

  /// The animation that is playing, or whose last pose is held.
  const Animation* get_current() const;

  /// For a developer's eyes: every entry of every group in turn.
  void play_all_sequences();

  bool popup_active = false;  ///< Silences a general baby's voice.

  // The eyes follow any touch by themselves, until it ends or has been still for a second (the
  // timer "no_move_timer").

  /// While following is on, the pupils look at this in place of the finger.
  Handle<Node> eyes_target;

  /// Switching it off also clears `eyes_target` and centres the pupils.
  void set_follow_eyes(bool on);
  bool follow_eyes() const { return follow_eyes_; }

  /// An empty handle switches following off.
  void set_eyes_target(Handle<Node> target);
  void reset_eyes();

  // The hub

  /// Its place in the hub, from 1. A hub baby speaks on its own `sound_channel`, 32 at first.
  int id = 0;

  /// Shows the wish in a bubble and acts it out. A tap on either then opens the activity.
  void add_speech_bubble(std::optional<Activity> icon);

  /// Hides the bubble, if there is one, and ends its tap.
  void remove_bubble_touch();

  Handle<SpeechBubble> bubble() const { return bubble_; }

  // The parts

  Rig rig() const { return rig_; }
  Group& char_layer() const { return char_layer_; }  ///< Holds the figure and the bubble.
  const Skeleton& skeleton() const;

  /// Whether some part of that skin is on show.
  bool wears(std::string_view skin) const;

 protected:
  void on_destroy() override;

 private:
  struct Pupil {
    std::size_t bone = 0;
    Vec2 rest{};    ///< The bone's own, in its parent's frame.
    Vec2 marker{};  ///< The eye's centre, in the baby's coordinates.
  };

  // baby_character.cpp
  std::string asset_folder() const;
  Json read_json(const std::string& file) const;
  std::string library_key() const;
  SkeletonData read_skeleton_data() const;
  void rebuild_look();
  void set_stain_alpha(std::string_view skin, std::string_view slot, float opacity);
  void advance(Duration time);
  void pose(float seconds);
  void debug_log(std::string_view text) const;

  // baby_animation.cpp
  void init_state();
  SequenceTable read_sequence_table() const;
  std::shared_ptr<const Animation> find_or_load(std::string_view name);
  void play_entry(const SequenceGroup& group, std::size_t index, bool to_setup, Callback next);
  void play_group(const SequenceGroup& group, std::size_t index, const Play& play);
  void play_all_from(SequenceTable::Groups::const_iterator group, std::size_t index);
  void voice(const EventData& event);
  void show_label(const std::string& text, float left, Color colour, const std::string& font);

  // baby_eyes.cpp
  void init_eyes();
  void watch_touch(const Touch& touch);
  void update_eyes();

  Rig rig_;
  float scale_;
  SkeletonReader reader_;
  Group& char_layer_;
  SkeletonNode& figure_;
  SequenceTable sequences_;
  AnimationState state_;
  std::optional<Duration> last_frame_;
  Osd labels_{engine()};

  std::array<Pupil, 2> pupils_;
  Handle<Node> eyes_touch_rect_;
  std::optional<Vec2> last_touch_;
  bool follow_eyes_ = false;

  Handle<SpeechBubble> bubble_;
};

/// Makes a baby on top of `parent`, at its origin.
BabyCharacter& new_baby(Game& game, Group& parent, float scale, BabyRecord record,
                        Rig rig = Rig::general);

}  // namespace nidrello
