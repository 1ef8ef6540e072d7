#pragma once

#include <map>

#include "core/game.hpp"

namespace nidrello {

/// The base of every scene's content, popup, widget, tool and baby: a group that knows the game.
/// Its children, timers, tweens and sound all end with it.
///
/// Children are best kept as typed members. The names here are for what is built from data.
class DisplayObject : public Group {
 public:
  /// A name that a pair of numbers cannot be mistaken for.
  struct Name : std::string {
    Name(const char* text) : std::string(text) {}
    Name(std::string text) : std::string(std::move(text)) {}
  };

  struct SoundOptions {
    int loops = 0;
    std::optional<float> volume;
    Callback callback;
  };

  explicit DisplayObject(Game& game) : Group(game.engine), game_(game) {}

  /// A container, which shows only what lies within that size around its origin.
  DisplayObject(Game& game, Vec2 size) : DisplayObject(game) { clip = Rect::around({}, size); }

  Game& game() const { return game_; }

  /// Does nothing, and says so, unless this object's scene is the one shown and staying: a press
  /// that completes too late must not lead anywhere.
  bool change_scene(std::string_view name, Duration cross_fade, SceneParams params = {});

  /// A new group on top of all before it; or the one that has that name already, where it is.
  Group& add_layer(const Name& name);
  Group* find_layer(const Name& name) const;

  /// A group on top of the layer, which is made when missing, or of the object itself. One that has
  /// that name already is moved there.
  Group& add_group(const Name& name, const std::optional<Name>& layer = {});
  using Group::add_group;

  std::map<std::string, Handle<Node>, std::less<>> items;
  void destroy_item(std::string_view name);

  /// Like `cancel`, but only for sequences or only for timers. The default is the object's "own".
  void cancel_transition(std::string_view name = "transition");
  void cancel_timer(std::string_view name = "timer");

  /// Holds the sound, timers, tweens and sprites of the object and of all in it.
  void pause(bool on);
  bool is_paused() const { return is_paused_; }
  std::vector<Handle<Node>> ignore_pause;

  /// Is passed on to every object within, and then kept.
  virtual void enable(bool on);
  bool enabled() const { return enabled_; }

  // The object's own sound

  std::optional<Channel> sound_channel;
  std::optional<Channel> play_sound(std::string_view name, SoundOptions options);
  void fade_sound(Duration time = 1000ms);
  void cancel_sound();

 protected:
  virtual void on_pause(bool /*on*/) {}
  void release_resources() override { cancel_sound(); }

 private:
  void pause_children(Group& group, bool on);
  void note(std::string_view message) const { game_.log("OBJECT", message); }

  Game& game_;
  std::map<std::string, Handle<Group>> layers_;
  std::map<std::string, Handle<Group>> groups_;
  std::uint64_t sounds_played_ = 0;
  bool is_paused_ = false;
  bool enabled_ = false;
};

}  // namespace nidrello
