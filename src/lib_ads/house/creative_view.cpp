/*
 * Builds a house ad on screen from two JSON records: the layout says what to draw and where, the
 * creative supplies pictures and the address to open. The constructor walks the layout's items in
 * drawing order, makes or looks up a node for each, then places it, wires its touch, and applies
 * effect and custom parameters. Layers, groups and items are kept by name in parts_, through which
 * a later control item can reach an earlier node. Taps and the back key end in close(), which
 * destroys the view and tells its maker whether the ad was clicked.
 */
#include "lib_ads/house/creative_view.hpp"

#include <algorithm>

#include "core/game.hpp"
#include "core/parental_gate.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/house/house_endpoint.hpp"
#include "lib_ads/house/rating_widget.hpp"

namespace nidrello::ads {
namespace {

constexpr std::size_t most_items = 200;

// The address comes with the creative, so it is held to web addresses and these store schemes
// before it is opened. The schemes are matched in lower case only.
bool is_web_or_store_address(std::string_view url) {
  constexpr std::string_view stores[] = {"market://", "amzn://", "itms-apps://",
                                         "ms-windows-store://"};
  return is_web_address(url) ||
         std::ranges::any_of(stores, [&](auto scheme) { return url.starts_with(scheme); });
}

// The limit applies before the sort: the 201st object is left out however low its z. Equal z keeps
// the layout's order, and a missing z counts as 1. The pointers lead into items, which must
// outlive the result.
std::vector<const Json*> in_drawing_order(const Json& items) {
  std::vector<const Json*> sorted;
  for (const Json& item : items) {
    if (item.is_object() && sorted.size() < most_items) sorted.push_back(&item);
  }
  std::ranges::stable_sort(sorted, {},
                           [](const Json* item) { return TemplateRecord{*item}.number("z", 1); });
  return sorted;
}

// The one named effect that the display has is the blur, of pictures and of rectangles.
void apply_effect(Node& node, const TemplateRecord& item) {
  const TemplateRecord effect{item["effect"]};
  const TemplateRecord params{effect["params"]};
  std::optional<float> size;
  // The item's own blur goes before a named effect. For the latter the horizontal blurSize is
  // taken, then that of params, then 8.
  if (item.flag("blur")) {
    size = item.number("blur", 64);
  } else if (effect.text("name").find("blur") != std::string::npos) {
    size = TemplateRecord{params["horizontal"]}.number("blurSize", params.number("blurSize", 8));
  }
  if (!size) return;
  // The size counts pixels of the screen, from one side of the blur to the other.
  const float reach = std::clamp(*size, 0.0f, 512.0f) / 2 / node.engine().screen().scale;
  // A size of 64 at a screen scale of 2 gives a reach of 64 / 2 / 2 = 16; sizes above 512 count as
  // 512.
  if (auto* image = dynamic_cast<Image*>(&node)) image->set_blur(reach);
  if (auto* rectangle = dynamic_cast<Rectangle*>(&node)) rectangle->blur = reach;
}

// Each value falls back to what the node already has, so a missing key changes nothing. This has
// to follow the placing, whose results it may override.
void apply_custom_params(Node& node, const TemplateRecord& params) {
  constexpr std::pair<const char*, float Node::*> numbers[] = {
      {"x", &Node::x},
      {"y", &Node::y},
      {"xScale", &Node::x_scale},
      {"yScale", &Node::y_scale},
      {"rotation", &Node::rotation},
      {"alpha", &Node::alpha},
  };
  for (const auto& [key, property] : numbers) node.*property = params.number(key, node.*property);
  node.anchor = {params.number("anchorX", node.anchor.x), params.number("anchorY", node.anchor.y)};
  node.visible = as_bool(params["isVisible"]).value_or(node.visible);
  node.hit_testable = as_bool(params["isHitTestable"]).value_or(node.hit_testable);

  if (auto* filled = dynamic_cast<Filled*>(&node)) {
    filled->size = {params.number("width", filled->size.x),
                    params.number("height", filled->size.y)};
    filled->fill = params.color("color").value_or(filled->fill);
    if (params.text("blendMode") == "add") filled->blend = Blend::add;
    if (params.text("blendMode") == "multiply") filled->blend = Blend::multiply;
  }
}

}  // namespace

CreativeView::CreativeView(Game& game, Vec2 size, const Json& layout_json,
                           const Json& creative_json, OnClose on_close)
    : DisplayObject(game), size_(size), on_close_(std::move(on_close)) {
  const TemplateRecord layout{layout_json}, creative{creative_json};
  action_url_ = creative.text("url");
  clip = Rect::around({}, size).widened(1);
  // Made before any item, so that the order of the layers does not depend on which one an item
  // names first.
  for (const char* layer : {"back", "main", "front"}) part("layers", layer, *this);

  const Placement placement{layout, Rect::around({}, size)};
  int number = 0;
  for (const Json* json : in_drawing_order(layout["items"])) {
    const TemplateRecord item{*json};
    // Counted before the node is made, so an item that yields none still uses up its number and
    // the later names do not shift.
    const std::string name = std::to_string(++number);
    Node* node = make(item, creative, parent_for(item));
    if (!node) continue;

    const bool control = item.text("type") == "control";
    placement.place(*node, item, item.flag("group") && !control);
    if (item.flag("touch_id")) make_touchable(*node, item.text("touch_id"));
    apply_effect(*node, item);
    apply_custom_params(*node, TemplateRecord{item["custom_params"]});
    // A control has no entry of its own, as its node was registered by the item or part that made
    // it.
    if (!control) parts_["items"][name] = *node;
  }

  game.key_event_blocked = true;
  listen<KeyEvent>([this](const KeyEvent& key) { return on_key(key); });
  // For the first second the back key does not close the ad.
  after("enable_back_button", 1s, [this] { back_button_enabled_ = true; });
}

// Undoes the constructor's block on the game's keys, which would otherwise outlast the ad.
void CreativeView::on_destroy() {
  gate_.destroy();
  game().key_event_blocked = false;
}

void CreativeView::close(bool clicked) {
  destroy();
  on_close_(clicked);
}

// Makes the group on first use and returns the same one afterwards. The cast holds only for
// registries filled here, so "items", which also keeps images and rectangles, must not be passed.
Group& CreativeView::part(const std::string& registry, const std::string& name, Group& parent) {
  Handle<Node>& node = parts_[registry][name];
  if (!node) node = parent.add_group();
  return static_cast<Group&>(*node);
}

Group& CreativeView::parent_for(const TemplateRecord& item) {
  Group& layer = part("layers", item.text("layer", "main"), *this);
  // Every item moves its layer, and likewise its group, so the last one in drawing order decides
  // where they stand.
  layer.move_to(item.point("layer_"));
  if (!item.flag("group")) return layer;
  Group& group = part("groups", item.text("group"), layer);
  group.move_to(item.point("group_"));
  return group;
}

Node* CreativeView::make(const TemplateRecord& item, const TemplateRecord& creative,
                         Group& parent) {
  const std::string type = item.text("type", "image");
  const Vec2 size{item.number("w", size_.x), item.number("h", size_.y)};
  if (type == "rect") return &parent.add_rect(size, {}, item.color("color").value_or(white));
  if (type == "rating") return &parent.add<RatingWidget>(game(), item, creative);
  // Finds only what already exists: a control whose z sorts it before its target gets null and is
  // skipped.
  if (type == "control") return parts_[item.text("object")][item.text("object_id")].get();

  const auto name = picture_name(member(creative["assets"], item.text("asset")));
  if (type != "image" || !name) return nullptr;
  return &parent.add_image({house_cache_folder + *name, Directory::documents}, size);
}

void CreativeView::make_touchable(Node& node, const std::string& touch_id) {
  if (touch_id == "close") {
    node.on_tap([this] { close(false); });
  } else if (touch_id == "action") {
    node.on_tap([this] { act(); });
  } else {
    node.swallow_touches();
  }
}

void CreativeView::act() {
  // The address is opened from the dialog's callback, so a tap alone does not leave the game.
  gate_ = show_dialog(game(), *this, [this] {
    if (is_web_or_store_address(action_url_)) engine().open_url(action_url_);
    close(true);
  });
}

bool CreativeView::on_key(const KeyEvent& key) {
  // While the gate is open its dialog has the keys, and back does not close the ad beneath it.
  if (gate_) return false;
  if (!back_button_enabled_) {
    game().log("LIB_ADS_TOVAKI", "back button not enabled");
    return true;
  }
  if (key.is_back && key.phase == KeyPhase::down) close(false);
  // Back counts as handled in each phase, though only its press closes; other keys are passed on
  // once the first second is over.
  return key.is_back;
}

}  // namespace nidrello::ads
