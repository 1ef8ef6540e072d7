/*
 * Gives a developer four separate aids: a labelled grid, a strip that takes screenshots, dragging
 * of nodes with their coordinates shown, and the recording of a polygon from touches. Each one
 * puts its own nodes on the stage or a listener on a node. Between calls the object keeps only the
 * screenshot number, the one set of coordinate labels and the one polygon listener.
 */
#include "core/debug/layout_tools.hpp"

#include <fmt/core.h>

#include "core/debug/print_r.hpp"
#include "core/debug/style.hpp"
#include "core/game.hpp"
#include "core/storage.hpp"
#include "core/utilities/outlines.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

// Ends the grid's loop whatever the step is, zero included. With a step of 20 the lines reach at
// most 1980 units from the top left corner.
constexpr int most_grid_lines = 100;

/// A line is red when it lies on an edge or on the middle of the content area.
void add_grid_line(Group& grid, Vec2 from, Vec2 to, float value, float content_size) {
  // The comparison is exact, so a line is marked only when a step lands on the value. For a
  // content width of 320 these are 0, 160 and 320.
  const bool marked = value == 0 || value == content_size / 2 || value == content_size;
  grid.add<Line>(grid.engine(), std::vector{from, to}).stroke =
      marked ? debug_style::red : Color{1, 1, 1, 0.5f};
}

void add_grid_label(Group& grid, float value, Vec2 position, Vec2 anchor) {
  grid.add_text(fmt::format("{}", value), debug_style::label(6, debug_style::red), position)
      .anchor = anchor;
}

}  // namespace

LayoutTools::LayoutTools(Game& game) : Owner(game.engine), game_(game) {}

Group& LayoutTools::grid(Vec2 step) {
  const Rect visible = game_.screen;
  const Vec2 content = engine().screen().content.size();
  Group& grid = engine().stage().add_group();
  for (int i = 0; i < most_grid_lines; ++i) {
    // Counting starts at the visible corner, which need not be the content's origin. With a left
    // edge of -40 and a step of 20, the line for i = 3 is at x = 20, and that is the number on its
    // label.
    const Vec2 at = Vec2{visible.left, visible.top} + step * static_cast<float>(i);
    // Each axis has its own test, because one usually runs out of screen before the other.
    if (at.x <= visible.right) {
      add_grid_line(grid, {at.x, visible.top}, {at.x, visible.bottom}, at.x, content.x);
      add_grid_label(grid, at.x, {at.x + 1, visible.top}, reference::top_left);
    }
    if (at.y <= visible.bottom) {
      add_grid_line(grid, {visible.left + 1, at.y}, {visible.right, at.y}, at.y, content.y);
      add_grid_label(grid, at.y, {visible.left, at.y}, reference::bottom_left);
    }
  }
  return grid;
}

Node& LayoutTools::screenshot_button(Shot mode) {
  const Rect visible = game_.screen;
  Node& strip = engine().stage().add_rect({visible.width(), 50}, {visible.left, visible.top});
  strip.anchor = reference::top_left;
  strip.alpha = 0.01f;
  strip.on_touch(*this, [this, mode](const Touch& touch) {
    // Only the start of a touch takes a picture, so one tap gives one file, however far the finger
    // moves.
    if (touch.began()) take_screenshot(mode);
    return true;
  });
  return strip;
}

void LayoutTools::take_screenshot(Shot mode) {
  // The number goes up with each shot, which keeps the names apart while this object lives; a new
  // object begins at 1 again.
  const std::string name = fmt::format("shots_android_{}.jpg", screenshot_counter_++);
  engine().log("taking screenshot: " + name);
  Node* const subject = mode == Shot::scene   ? static_cast<Node*>(engine().scenes().current())
                        : mode == Shot::stage ? &engine().stage()
                                              : nullptr;
  // Without a subject, as for Shot::screen, the capture is not tied to a node.
  const Bitmap pixels = subject ? engine().capture(*subject) : engine().capture();
  engine().documents().write(name, engine().graphics().encode_jpeg(pixels));
}

bool LayoutTools::show_coords(Node& node, std::string id, Vec2 offset) {
  if (!game_.settings.debug) return false;
  // The lambda keeps its own id, offset and grab, and being mutable it remembers grab from one
  // touch event to the next. The node is held by reference, not copied.
  node.on_touch(*this, [this, &node, id, offset, grab = Vec2{}](const Touch& touch) mutable {
    // The node's position is in its parent's coordinates, so the finger is converted to them
    // before the two are compared.
    const Vec2 finger = node.stage_to_parent(touch.position);
    if (touch.began()) {
      node.take_focus();
      // Remembers where on the node the finger went down, so that the node does not jump to it. A
      // node at x = 100 touched at 110 gives a grab of 10, and a finger at 150 then moves it to
      // 140.
      grab = finger - node.position();
    } else if (!node.has_focus()) {
      // A touch that did not begin on this node is left to others, and the labels are not changed.
      return false;
    } else if (touch.moved()) {
      node.move_to(finger - grab);
    } else {
      // Reached by every phase other than the start and a move, so the drag ends however the touch
      // does. The log gets the plain position, while the labels add the offset.
      node.release_focus();
      engine().log(fmt::format("coords: x = {}, y = {}", node.x, node.y));
    }
    show_coord_labels(id, node.position() + offset);
    return true;
  });
  return true;
}

void LayoutTools::show_coord_labels(const std::string& id, Vec2 position) {
  const TextStyle style = debug_style::label(8, debug_style::red);
  // All nodes share one set of labels, which is rebuilt on every call and so shows the node
  // touched last.
  coord_labels_.destroy();
  coord_labels_ = engine().stage().add_group();
  coord_labels_->add_text("id: " + id, style, {300, 50});
  coord_labels_->add_text(fmt::format("x: {}", position.x), style, {300, 60});
  coord_labels_->add_text(fmt::format("y: {}", position.y), style, {300, 70});
}

// One polygon is recorded at a time: a new call cancels the old listener but leaves the old line
// on the screen.
void LayoutTools::create_polygon(const PolygonOptions& options) {
  Group& group = options.group ? *options.group : engine().stage();
  Line& line = group.add<Line>(engine(), std::vector<Vec2>{});
  line.stroke = options.color;

  polygon_listener_.cancel();
  // The line is held through a handle, because its group may be destroyed while the listener lives
  // on; touches then add nothing. The options are copied, since the caller's may be gone by the
  // first touch.
  polygon_listener_ = listen<Touch>([this, line = Handle{line}, options](const Touch& touch) {
    if (line && touch.phase == TouchPhase::ended) {
      // Touches arrive in stage coordinates, and the points are stored in the line's own.
      line->points.push_back(line->stage_to_local(touch.position));
      save_polygon(*line, options);
    }
    return true;
  });
}

// Runs after every new point with the whole list, so the dump and the document both cover the
// polygon so far.
void LayoutTools::save_polygon(const Line& line, const PolygonOptions& options) const {
  if (options.terminal) {
    Json points = Json::array();
    for (const Vec2 point : line.points) points.push_back({{"x", point.x}, {"y", point.y}});
    print_r(game_, points);
  }
  if (!options.filename.empty()) {
    save_table(engine().documents(), polygon2outline(line.points), options.filename + ".json");
  }
}

}  // namespace nidrello
