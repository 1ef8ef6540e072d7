/*
 * Writes a variant's skeleton.json and the atlas that goes with it. The skins are built first,
 * because each drawing they attach is cut into the atlas and named by its region there; the atlas
 * is written after them. Bones, slots and attachments refer to one another by name, so a name has
 * to be the same in each section.
 */
#include "asset_builder/rig/skeleton_file.hpp"

#include <stdexcept>

#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "asset_builder/rig/atlas_page.hpp"

namespace asset_builder::rig {
namespace {

using nlohmann::json;

constexpr const char* families[] = {"body",  "hair", "diapers",   "playsuits",
                                    "socks", "hats", "pacifiers", "marks"};

/// Where the figure's origin lies on the page that all its files share.
constexpr Point origin_on_page{120, 260};

class SkeletonWriter {
 public:
  SkeletonWriter(Workshop& workshop, const Variant& variant)
      : workshop_(workshop), variant_(variant), figure_(workshop), atlas_(variant.size) {}

  void write() {
    json skins = {{"default", default_skin()}};
    for (const char* family : families) add_family(skins, family);
    json events;
    for (const std::string& name : figure_.events) events.push_back({{"name", name}});
    const json skeleton = {
        {"bones", bones()}, {"slots", slots()}, {"skins", skins}, {"events", events}};
    workshop_.write(std::string(variant_.folder) + "skeleton.json", skeleton.dump());
    atlas_.write(workshop_, variant_.folder);
  }

 private:
  json bones() const {
    json list = json::array();
    for (const Bone& bone : figure_.bones) {
      const Point position = variant_.to_file(figure_.local_position(bone));
      // With y up, angles run the other way, hence the minus. A local position of (10, 20) at size
      // 0.7 becomes 28 and -56.
      json entry = {{"name", bone.name},
                    {"x", rounded(position.x)},
                    {"y", rounded(position.y)},
                    {"rotation", rounded(-figure_.local_angle(bone))}};
      if (bone.parent) entry["parent"] = figure_.bones[*bone.parent].name;
      list.push_back(entry);
    }
    return list;
  }

  json slots() const {
    json list = json::array();
    for (const Slot& slot : figure_.slots) {
      json entry = {{"name", slot.name}, {"bone", figure_.bones[slot.bone].name}};
      // A slot that belongs to skins shows what the current skin keeps under the slot's own name,
      // as add_family writes it. Others start with their drawing at rest, or with nothing.
      const std::string& setup = slot.drawings.empty() ? slot.name : slot.at_rest;
      if (!setup.empty()) entry["attachment"] = setup;
      list.push_back(entry);
    }
    return list;
  }

  json default_skin() {
    json skin;
    for (const Slot& slot : figure_.slots) {
      for (const std::string& id : slot.drawings) {
        skin[slot.name][id] = attachment(slot, cut("default", slot.file, id, {}));
      }
    }
    return skin;
  }

  void add_family(json& skins, const std::string& family) {
    const Table table = read_table(workshop_, figure_source(family + ".csv"));
    // Rows with the same name add to the same skin, whichever family they are in.
    for (const Row& row : table.rows) {
      Replacements colours = table.replacements(row, 1);
      std::erase_if(colours, [](const auto& column) {
        return !column.first.starts_with('#') || column.second.empty();
      });
      // A heading with '#' is a colour to replace; others name slots. An empty cell leaves the
      // slot out of the skin, while "-" gives it an empty attachment.
      for (const auto& [heading, id] : table.replacements(row, 1)) {
        if (heading.starts_with('#') || id.empty()) continue;
        const auto covered = figure_.slots_named(heading);
        if (covered.empty()) throw std::runtime_error(family + ".csv: no slot is named " + heading);
        for (const std::size_t index : covered) {
          const Slot& slot = figure_.slots[index];
          skins[row[0]][slot.name][slot.name] =
              id == "-" ? json{{"type", "empty"}}
                        : attachment(slot, cut(row[0], family, id, colours));
        }
      }
    }
  }

  // Loads a file once for each set of colours, and cuts each of its drawings once. Skins that
  // share both also share the region, which is named after the first to ask.
  const AtlasPage::Cutting& cut(const std::string& skin, const std::string& file,
                                const std::string& id, const Replacements& colours) {
    const Drawing& drawing =
        drawings_.try_emplace({file, colours}, workshop_, figure_source(file + ".svg"), colours)
            .first->second;
    const auto [cutting, is_new] = cuttings_.try_emplace({&drawing, id});
    if (is_new) cutting->second = atlas_.add(skin + "/" + id, drawing, id);
    return cutting->second;
  }

  json attachment(const Slot& slot, const AtlasPage::Cutting& cutting) const {
    const Bone& bone = figure_.bones[slot.bone];
    const Point size{cutting.area.width, cutting.area.height};
    Point centre = Point{cutting.area.x, cutting.area.y} + size / 2.0 - origin_on_page;
    // Both pupils are lit from the same side.
    const bool mirrored = is_left(slot.name) && slot.name != "pupil_l";
    // Left slots use the drawings of the right. The pupil is moved but not flipped: with the
    // pair's bones at 30 and -30, a centre at 28 goes to 28 - 60 = -32, still 2 to the left of its
    // bone.
    if (is_left(slot.name)) centre.x = mirrored ? -centre.x : centre.x + 2 * bone.position.x;

    const Point position = variant_.to_file(apply(glm::inverse(bone.at_rest()), centre));
    const Point extent = variant_.to_file(size);
    json entry = {{"region", cutting.region},
                  {"x", rounded(position.x)},
                  {"y", rounded(position.y)},
                  {"width", rounded(extent.x)},
                  {"height", rounded(-extent.y)}};
    // Undoes the bone's own rotation, which is written with the opposite sign, so that at rest the
    // drawing stands as it does on its page.
    if (bone.angle != 0) entry["rotation"] = rounded(bone.angle);
    if (mirrored) entry["scale_x"] = -1;
    return entry;
  }

  Workshop& workshop_;
  const Variant& variant_;
  Figure figure_;
  AtlasPage atlas_;
  // The cuttings are keyed by the addresses of these drawings, so entries must stay in place once
  // added.
  std::map<std::pair<std::string, Replacements>, Drawing> drawings_;
  std::map<std::pair<const Drawing*, std::string>, AtlasPage::Cutting> cuttings_;
};

}  // namespace

void write_skeleton(Workshop& workshop, const Variant& variant) {
  SkeletonWriter(workshop, variant).write();
}

}  // namespace asset_builder::rig
