/*
 * Plans a single job, whatever the sources are, that reads a table of names and typefaces and
 * copies each typeface from FONT_FOLDER to a .ttf beside the table.
 */
#include <stdexcept>

#include "asset_builder/steps/steps.hpp"
#include "asset_builder/table.hpp"

namespace asset_builder {
namespace {

constexpr const char* typefaces = "fonts/_typefaces.csv";

void copy_fonts(Workshop& workshop) {
  const Table table = read_table(workshop, typefaces);
  if (table.header != Row{"name", "typeface"}) {
    throw std::runtime_error("the header must be name,typeface");
  }
  for (const Row& row : table.rows) {
    // read_table has checked that rows match the header's length, so row[1] exists.
    workshop.write(beside(typefaces, row[0] + ".ttf"), read_file(fs::path(FONT_FOLDER) / row[1]));
  }
}

}  // namespace

Step font_step() {
  return {.name = "fonts", .version = 1, .plan = [](const Sources&) {
            return std::vector<Job>{{typefaces, copy_fonts}};
          }};
}

}  // namespace asset_builder
