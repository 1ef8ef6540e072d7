/*
 * Builds a SkeletonData from JSON: bones, slots, events, skins, and last the animations. The order
 * matters, since require finds only what has been read already. Names become list indices or
 * attachment keys, lengths are scaled, and texture coordinates are moved onto the atlas page.
 * Nested calls of within give an error its path, as in "hero.json: bones: arm: Bone not found:
 * body".
 */
#include "engine/skeleton/skeleton_reader.hpp"

#include "engine/skeleton/reading.hpp"

namespace nidrello {
namespace {

using namespace skeleton_reading;

// Good for one read, which moves data_ out.
class DataReader {
 public:
  DataReader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

  SkeletonData read(const Json& json) {
    for_each_named(json, "bones", &DataReader::read_bone);
    for_each_named(json, "slots", &DataReader::read_slot);
    for_each_named(json, "events", &DataReader::read_event);
    // The whole skins object goes along because a linked mesh may take its shape from a skin that
    // is read later.
    for_each_member(json, "skins", [&](const std::string& name, const Json& skin) {
      read_skin(name, skin, json["skins"]);
    });
    return std::move(data_);
  }

 private:
  void for_each_named(const Json& json, const char* key,
                      void (DataReader::*read_item)(const std::string&, const Json&)) {
    if (!json.contains(key)) return;
    within(key, [&] {
      for (const Json& item : list_of(json[key])) {
        const std::string name = item.at("name");
        within(name, [&] { (this->*read_item)(name, item); });
      }
    });
  }

  // Only the position is a length; rotation and scale factors are not multiplied by scale_.
  BonePose to_pose(const Json& json) const {
    return {.position = Vec2{json.value("x", 0.f), json.value("y", 0.f)} * scale_,
            .rotation = json.value("rotation", 0.f),
            .scale = {json.value("scale_x", 1.f), json.value("scale_y", 1.f)}};
  }

  static Color color_in(const Json& json) {
    return json.contains("color") ? to_color(json["color"]) : white;
  }

  // The counter runs over all slots, because a skin's map holds keys without their slots: "hat"
  // may be 0 in one slot and must then differ in another. A name seen before in the slot keeps its
  // key.
  AttachmentKey key_for(SlotData& slot, const std::string& name) {
    const auto [entry, is_new] = slot.keys.try_emplace(name, AttachmentKey{key_count_});
    if (is_new) ++key_count_;
    return entry->second;
  }

  void read_bone(const std::string& name, const Json& json) {
    BoneData bone{.name = name, .setup = to_pose(json)};
    // Looked up before the bone is added, so a parent must come earlier in the list;
    // update_world_transform relies on that.
    if (json.contains("parent")) bone.parent = require(data_.bones, "Bone", json["parent"]);
    data_.bones.push_back(std::move(bone));
  }

  void read_slot(const std::string& name, const Json& json) {
    SlotData slot{name, require(data_.bones, "Bone", json.at("bone")), color_in(json)};
    if (json.contains("attachment")) slot.setup_attachment = key_for(slot, json["attachment"]);
    data_.slots.push_back(std::move(slot));
  }

  void read_event(const std::string& name, const Json& json) {
    data_.events.push_back({name, json.value("int", 0), json.value("string", "")});
  }

  void read_skin(const std::string& name, const Json& json, const Json& all_skins) {
    Skin& skin = data_.skins.emplace_back(Skin{name});
    for_each_member(json, [&](const std::string& slot_name, const Json& attachments) {
      SlotData& slot = data_.slots[require(data_.slots, "Slot", slot_name)];
      for_each_member(attachments, [&](const std::string& key, const Json& item) {
        // The entry is made before the type is known, so "empty" leaves an attachment without
        // vertices or texture that Skin::find still gives.
        Attachment& attachment = skin.attachments[key_for(slot, key)];
        const std::string type = item.value("type", "region");
        if (type == "empty") return;
        if (type == "region") {
          shape_as_region(attachment, item);
        } else if (type == "mesh") {
          shape_as_mesh(attachment, item);
        } else if (type == "linked_mesh") {
          const Json& beside = all_skins.at(item.value("skin", "default")).at(slot_name);
          // Only the shape comes from the parent item, which must hold the vertices, uvs and
          // triangles itself. Region and colour are this item's.
          shape_as_mesh(attachment, beside.at(item.at("parent").get<std::string>()));
        } else {
          throw SkeletonError("unknown type " + type);
        }
        paint(attachment, item.value("region", key));
        attachment.color = color_in(item);
      });
    });
  }

  void shape_as_region(Attachment& region, const Json& json) const {
    const BonePose pose = to_pose(json);
    const Transform place = Transform::of(pose.position, pose.rotation, pose.scale);
    const float x = json.at("width").get<float>() * scale_ / 2;
    const float y = json.at("height").get<float>() * scale_ / 2;
    // Top left first, then clockwise, matching the uvs: y is up in the bone's frame, while v grows
    // downwards. Width 40 and height 20 at scale_ 0.5 give x 10 and y 5.
    region.vertices = {place(Vec2{-x, y}), place(Vec2{x, y}), place(Vec2{x, -y}),
                       place(Vec2{-x, -y})};
    region.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    region.triangles = {0, 1, 2, 2, 3, 0};
  }

  void shape_as_mesh(Attachment& mesh, const Json& json) const {
    mesh.vertices = to_points(json.at("vertices"), scale_);
    mesh.uvs = to_points(json.at("uvs"), 1);
    json.at("triangles").get_to(mesh.triangles);
    const auto is_vertex = [&](std::size_t corner) { return corner < mesh.vertices.size(); };
    // world_vertex and covers index without checking, so it is settled here: with 4 vertices,
    // corner 3 passes and 4 is refused.
    if (mesh.uvs.size() != mesh.vertices.size() || mesh.triangles.size() % 3 != 0 ||
        !std::ranges::all_of(mesh.triangles, is_vertex)) {
      throw SkeletonError("its vertices, uvs and triangles do not agree");
    }
  }

  void paint(Attachment& attachment, const std::string& region_name) const {
    const AtlasRegion* region = atlas_.find(region_name);
    if (!region) throw SkeletonError("Region not found: " + region_name);
    attachment.texture = region->texture;
    for (Vec2& uv : attachment.uvs) {
      // Works in place, so it may run only once per shaping. With left 0.25 and right 0.75, a u of
      // 0.2 becomes 0.25 + 0.2 * 0.5 = 0.35.
      uv = Vec2{region->uv.left, region->uv.top} + uv * region->uv.size();
    }
  }

  const Atlas& atlas_;
  float scale_;
  SkeletonData data_;
  std::uint32_t key_count_ = 0;
};

}  // namespace

SkeletonData SkeletonReader::read_skeleton_data(const std::string& file, const Json& json,
                                                const Atlas& atlas) const {
  return within(file, [&] {
    SkeletonData data = DataReader(atlas, scale).read(json);
    if (data.bones.empty()) throw SkeletonError("bones: there are none");
    // Held in a variable because items() only refers to it.
    const Json animations = json.value("animations", Json::object());
    for (const auto& animation : animations.items()) {
      read_animation(animation.value(), animation.key(), data);
    }
    return data;
  });
}

}  // namespace nidrello
