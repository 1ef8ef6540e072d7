/*
 * Gives a display group the services its subclasses share: named layers and groups, pausing,
 * enabling and one remembered sound. Pausing and enabling walk down the tree: a nested object of
 * this class takes the call itself and handles its own children, while a plain group is walked
 * through. The name tables hold handles, so a name whose group has been destroyed can be used
 * again.
 */
#include "core/display_object.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace nidrello {
namespace {

/// Handles, since a hook that is called on the way may change the group.
std::vector<Handle<Node>> children_of(const Group& group) {
  std::vector<Handle<Node>> children;
  for (const auto& child : group.children()) children.emplace_back(*child);
  return children;
}

void enable_children(Group& group, bool on) {
  for (const Handle<Node>& child : children_of(group)) {
    if (auto* object = dynamic_cast<DisplayObject*>(child.get())) {
      object->enable(on);
    } else if (auto* inner = dynamic_cast<Group*>(child.get())) {
      enable_children(*inner, on);
    }
  }
}

}  // namespace

bool DisplayObject::change_scene(std::string_view name, Duration cross_fade, SceneParams params) {
  const Scene* scene = scene_of(*this);
  return scene && scene->is_current() &&
         engine().scenes().go_to(name, cross_fade, std::move(params));
}

Group* DisplayObject::find_layer(const Name& name) const {
  const auto found = layers_.find(name);
  return found == layers_.end() ? nullptr : found->second.get();
}

Group& DisplayObject::add_layer(const Name& name) {
  if (Group* layer = find_layer(name)) {
    note("WARNING - layer already exists: " + name);
    return *layer;
  }
  Group& layer = add_group();
  layers_[name] = layer;
  return layer;
}

Group& DisplayObject::add_group(const Name& name, const std::optional<Name>& layer) {
  Group* parent = layer ? find_layer(*layer) : this;
  if (Group* group = groups_[name].get()) {
    note("WARNING - group already exists: " + name);
    if (layer && parent) {
      parent->insert(*group);
      note("WARNING - group reinserted to new parent: " + *layer);
    }
    return *group;
  }
  // Reached only with a layer name that was not found, since without one the parent is this
  // object; so the layer's name can be read here.
  if (!parent) {
    note("WARNING - creating groups parent layer: " + *layer);
    parent = &add_layer(*layer);
  }
  Group& group = parent->add_group();
  groups_[name] = group;
  return group;
}

// Takes the entry out before destroying the node, so that a hook run by the destruction finds the
// map already settled. An unknown name does nothing.
void DisplayObject::destroy_item(std::string_view name) {
  if (const auto found = items.find(name); found != items.end())
    items.extract(found).mapped().destroy();
}

void DisplayObject::cancel_transition(std::string_view name) {
  engine().scheduler().cancel(*life(), name, TaskKind::tween);
}

void DisplayObject::cancel_timer(std::string_view name) {
  engine().scheduler().cancel(*life(), name, TaskKind::timer);
}

// Does nothing when the state is already the one asked for. No count is kept: a child that was
// paused earlier by its own call runs again when its parent is resumed, unless the parent ignores
// it.
void DisplayObject::pause(bool on) {
  if (on == is_paused_) return;
  on_pause(on);
  if (sound_channel) engine().mixer().set_paused(*sound_channel, on);
  set_tasks_paused(on);
  pause_children(*this, on);
  is_paused_ = on;
}

// An ignored object of this class is left alone, with all inside it. An ignored sprite only keeps
// its frames running; its timers and tweens are still held. The list of the object that started
// the walk also applies within plain groups.
void DisplayObject::pause_children(Group& group, bool on) {
  for (const Handle<Node>& handle : children_of(group)) {
    Node* child = handle.get();
    if (!child) continue;
    const bool ignored = std::ranges::count(ignore_pause, child, &Handle<Node>::get) > 0;
    if (auto* object = dynamic_cast<DisplayObject*>(child)) {
      if (!ignored) object->pause(on);
      continue;
    }
    child->set_tasks_paused(on);
    if (auto* inner = dynamic_cast<Group*>(child)) pause_children(*inner, on);
    if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && !ignored)
      on ? sprite->pause() : sprite->play();
  }
}

void DisplayObject::enable(bool on) {
  enable_children(*this, on);
  enabled_ = on;
}

// Starting a sound does not stop the one before; it only replaces the remembered channel, which is
// the one that pausing, fading and cancelling act on.
std::optional<Channel> DisplayObject::play_sound(std::string_view name, SoundOptions options) {
  if (game_.session.sound != true) return sound_channel;
  const Sound& sound = game_.sounds.load_sound(name);
  if (!sound) return sound_channel;

  const float volume = options.volume.value_or(Sounds::volume_of(name));
  Mixer& mixer = engine().mixer();
  sound_channel = mixer.play(sound, {.loops = options.loops});
  const Channel channel = sound_channel.value_or(0);
  note(fmt::format("{}play sound {} on channel {} at volume {}", sound_channel ? "" : "COULDNT ",
                   name, channel, volume));
  mixer.set_volume(channel, volume);
  mixer.on_complete(
      channel, *this,
      [this, channel, number = ++sounds_played_, callback = std::move(options.callback)] {
        note(fmt::format("playback finished on channel {}", channel));
        // If sound 1 ends after sound 2 has begun, its number no longer matches and the newer
        // channel is kept. The reset comes before the callback, which may start the next sound.
        if (number == sounds_played_) sound_channel.reset();
        if (callback) callback();
      });
  return sound_channel;
}

void DisplayObject::fade_sound(Duration time) {
  if (!sound_channel) return;
  note(fmt::format("fade sound on channel {}", *sound_channel));
  // The channel stays remembered, so a cancel during the fade still stops it.
  engine().mixer().fade_out(*sound_channel, time);
}

void DisplayObject::cancel_sound() {
  if (!sound_channel) return;
  note(fmt::format("stop sound on channel {}", *sound_channel));
  engine().mixer().stop(*sound_channel);
  sound_channel.reset();
}

}  // namespace nidrello
