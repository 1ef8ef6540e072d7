/*
 * Renders SVG drawings to PNG at scale 1 and 2. plan() gathers each drawing and its tables under
 * one stem and makes one job of them; make() then runs once, or once per row of the variants
 * table, and hands over to write_single() or write_sheet(). Both tables work through text
 * replacements, made in the SVG before it is drawn.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "asset_builder/drawing.hpp"
#include "asset_builder/steps/steps.hpp"

namespace asset_builder {
namespace {

struct Size {
  int scale;
  const char* ending;
};

constexpr Size sizes[] = {{1, ".png"}, {2, "-hd.png"}};

/// A drawing and the tables that lie beside it.
struct Picture {
  std::string stem;
  bool has_variants = false;
  bool has_sheet = false;

  std::string source() const { return stem + ".svg"; }
};

// Cuts off the fraction: "12.7" becomes 12. Text that is not a number throws.
int to_whole(const std::string& text) {
  return static_cast<int>(to_number(text));
}

void write_single(Workshop& workshop, const Picture& picture, const std::string& name,
                  const Replacements& replacements) {
  const Drawing drawing(workshop, picture.source(), replacements);
  for (const Size& size : sizes)
    workshop.write(name + size.ending, drawing.render(size.scale).png());
}

// The first two headings are the sheet's width and height, and the first two cells of a row are
// that frame's x and y. The remaining headings are texts in the drawing that the row's cells
// replace.
void write_sheet(Workshop& workshop, const Picture& picture, const std::string& name,
                 const Replacements& replacements) {
  const Table table = read_table(workshop, picture.stem + ".sheet.csv");
  if (table.header.size() < 2) throw std::runtime_error("its sheet has no width and height");
  const int width = to_whole(table.header[0]);
  const int height = to_whole(table.header[1]);

  std::vector<Surface> sheets;
  // One surface per entry of `sizes`, in the same order, as the loops below pair them by index.
  for (const Size& size : sizes) sheets.emplace_back(width * size.scale, height * size.scale);
  for (const Row& row : table.rows) {
    Replacements for_frame = table.replacements(row, 2);
    // The frame's own columns come first because replace_all keeps the earlier of two equal texts,
    // so a frame wins over its variant.
    for_frame.insert(for_frame.end(), replacements.begin(), replacements.end());
    const Drawing frame(workshop, picture.source(), for_frame);
    const int x = to_whole(row[0]);
    const int y = to_whole(row[1]);
    // Checked in unscaled units, once for all sizes. A page 100 wide at x = 100 just fits a sheet
    // 200 wide; at scale 2 it lands at 200 of 400.
    if (x < 0 || y < 0 || x + frame.page().width > width || y + frame.page().height > height) {
      throw std::runtime_error(fmt::format("the frame at {}, {} sticks out of its sheet", x, y));
    }
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      const int scale = sizes[i].scale;
      sheets[i].draw(frame.render(scale), x * scale, y * scale);
    }
  }
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    workshop.write(name + sizes[i].ending, sheets[i].png());
  }
}

void make(Workshop& workshop, const Picture& picture) {
  const auto write = picture.has_sheet ? write_sheet : write_single;
  // With a variants table, only the names in its first column are written, not the plain stem.
  if (!picture.has_variants) return write(workshop, picture, picture.stem, {});
  const Table table = read_table(workshop, picture.stem + ".variants.csv");
  for (const Row& row : table.rows) {
    write(workshop, picture, beside(picture.stem, row[0]), table.replacements(row, 1));
  }
}

std::vector<Job> plan(const Sources& sources) {
  // A table counts too, so that one without its drawing is reported.
  std::set<std::string> stems;
  for (const std::string& source : sources) {
    if (belongs_to_rig(source)) continue;
    fs::path stem = fs::path(source).replace_extension();
    if (source.ends_with(".svg")) stems.insert(stem.generic_string());
    // The second extension goes here: "a/b.sheet.csv" is "a/b.sheet" above and "a/b" now.
    if (is_picture_table(source)) stems.insert(stem.replace_extension().generic_string());
  }

  std::vector<Job> jobs;
  for (const std::string& stem : stems) {
    const Picture picture{.stem = stem,
                          .has_variants = sources.contains(stem + ".variants.csv"),
                          .has_sheet = sources.contains(stem + ".sheet.csv")};
    jobs.push_back({.source = picture.source(),
                    .run = [picture](Workshop& workshop) { make(workshop, picture); },
                    .settings = fmt::format("{}{}", picture.has_variants ? "variants" : "",
                                            picture.has_sheet ? "sheet" : "")});
  }
  return jobs;
}

}  // namespace

Step picture_step() {
  return {.name = "pictures", .version = 1, .plan = plan};
}

}  // namespace asset_builder
