/*
 * Puts short-lived labels on a group. Each show starts one timer per repeat, all named "start"; a
 * timer that fires builds a label, which waits out its own delay unseen, then animates and
 * destroys itself. The list of handles lets destroy reach the labels still alive.
 */
#include "core/debug/osd.hpp"

#include "engine/engine.hpp"

namespace nidrello {
namespace {

Node& add_face(Group& group, const OsdLabelOptions& options) {
  if (options.image) return group.add_image(*options.image, options.image_size, options.position);
  return group.add_text(options.text,
                        {.font = options.font, .size = options.size, .color = options.color},
                        options.position);
}

void float_away(Node& label, const OsdLabelOptions& options) {
  label.visible = true;
  if (!options.fixed) {
    // The rise lasts as long as growing, waiting and fading together, 600 ms by default, so it
    // ends with the fade.
    label.tween(label, options.scalein_time + options.fadeout_delay + options.fadeout_time,
                {.y = label.y - options.distance});
  }
  label.tween(label, options.scalein_time, {.scale = 1})
      .wait(options.fadeout_delay)
      .tween(label, options.fadeout_time, {.alpha = 0})
      .then([&label] { label.destroy(); });
}

}  // namespace

void Osd::show(const OsdLabelOptions& options) {
  const Handle<Group> group = options.group ? *options.group : engine().stage();
  for (int i = 0; i < options.cnt; ++i) {
    // The options are copied, as the caller's may be gone when the timer fires; the handle tells
    // whether the group still exists.
    after("start", i * options.cnt_delay, [this, group, options] {
      if (group) make_label(*group, options);
    });
  }
}

void Osd::destroy() {
  cancel("start");
  for (const Handle<Node>& label : labels_) label.destroy();
  labels_.clear();
}

void Osd::make_label(Group& group, const OsdLabelOptions& options) {
  Node& label = add_face(group, options);
  label.set_scale(0.01f);
  label.visible = false;
  label.after(options.delay, [&label, options] { float_away(label, options); });
  std::erase_if(labels_, [](const Handle<Node>& earlier) { return !earlier; });
  labels_.emplace_back(label);
}

}  // namespace nidrello
