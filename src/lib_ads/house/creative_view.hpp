#pragma once

#include <map>

#include "core/display_object.hpp"
#include "lib_ads/house/placement.hpp"

namespace nidrello::ads {

/// A house ad on the screen, laid out by its template around the view's origin. It has the back
/// key while it is there.
class CreativeView : public DisplayObject {
 public:
  using OnClose = std::function<void(bool clicked)>;

  CreativeView(Game& game, Vec2 size, const Json& layout, const Json& creative, OnClose on_close);

  void close(bool clicked);

 private:
  using Parts = std::map<std::string, Handle<Node>>;

  void on_destroy() override;
  Group& part(const std::string& registry, const std::string& name, Group& parent);
  Group& parent_for(const TemplateRecord& item);
  Node* make(const TemplateRecord& item, const TemplateRecord& creative, Group& parent);
  void make_touchable(Node& node, const std::string& touch_id);
  void act();
  bool on_key(const KeyEvent& key);

  Vec2 size_;
  std::string action_url_;
  OnClose on_close_;
  std::map<std::string, Parts> parts_;  // What a template may refer to, by registry and name.
  Handle<Node> gate_;
  bool back_button_enabled_ = false;
};

}  // namespace nidrello::ads
