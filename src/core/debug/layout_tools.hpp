#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

class Game;

/// What a developer calls for a while, to lay a scene out.
class LayoutTools : public Owner {
 public:
  enum class Shot { screen = 1, scene, stage };

  struct PolygonOptions {
    Color color{1, 0, 0};
    Handle<Group> group;    ///< Whose coordinates the points are in; else the stage's.
    bool terminal = false;  ///< Dumps the points after each new one.
    std::string filename;   ///< Saves them as this document, with ".json" added.
  };

  explicit LayoutTools(Game& game);

  /// Labelled lines over the whole screen, for the rest of the run.
  Group& grid(Vec2 step = {20, 20});

  /// An unseen strip along the top of the screen; a touch on it saves a JPEG among the documents.
  Node& screenshot_button(Shot mode = Shot::screen);

  /// In a debug build, lets the node be dragged and shows its position plus `offset`.
  bool show_coords(Node& node, std::string id, Vec2 offset = {});

  /// Records and joins the points where touches end that no node takes.
  void create_polygon(const PolygonOptions& options);

 private:
  void take_screenshot(Shot mode);
  void show_coord_labels(const std::string& id, Vec2 position);
  void save_polygon(const Line& line, const PolygonOptions& options) const;

  Game& game_;
  int screenshot_counter_ = 1;
  Handle<Group> coord_labels_;
  Ticket polygon_listener_;
};

}  // namespace nidrello
