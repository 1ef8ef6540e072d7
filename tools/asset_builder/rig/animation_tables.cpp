/*
 * Converts the animation and sequence tables from CSV rows to JSON. Animations stay a flat list of
 * text values, while sequences are gathered by name and their cells decoded into numbers and
 * lists. export_tables runs both conversions on files read and written through the workshop.
 */
#include "asset_builder/rig/animation_tables.hpp"

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace asset_builder::rig {
namespace {

using nlohmann::json;

// "3" becomes an integer and "0.5" a double. Whole numbers from 1e9 up stay doubles, as the bound
// keeps the cast within an int, and a number that is not finite stays text, since JSON cannot hold
// it.
json number_or_text(const std::string& text) {
  try {
    const double number = to_number(text);
    const bool whole = std::abs(number) < 1e9 && number == std::floor(number);
    return whole                   ? json(static_cast<int>(number))
           : std::isfinite(number) ? json(number)
                                   : json(text);
  } catch (const std::runtime_error&) {
    return text;
  }
}

json decode(const std::string& column, const std::string& text) {
  const bool is_ids = column == "id_animation_start" || column == "id_animation_loop" ||
                      column == "id_animation_end";
  if (!is_ids && column != "next_animations") return number_or_text(text);
  json list = json::array();
  std::istringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, '-');) {
    // "4-5-6" in an id column gives [4, 5, 6]; in next_animations the pieces stay text, even when
    // they are digits.
    list.push_back(is_ids ? number_or_text(piece) : json(piece));
    if (is_ids && !list.back().is_number()) throw std::runtime_error(text + " is no list of ids");
  }
  return list;
}

}  // namespace

json convert_animations(const Table& table) {
  json list = json::array();
  for (const Row& row : table.rows) {
    json& record = list.emplace_back(json::object());
    for (const auto& [column, text] : table.replacements(row, 0)) record[column] = text;
  }
  return list;
}

json convert_sequences(const Table& table) {
  json groups = json::object();
  for (const Row& row : table.rows) {
    json entry;
    std::string name;
    for (const auto& [column, text] : table.replacements(row, 0)) {
      if (column == "name") name = text;
      // Empty cells are left out of the entry instead of being written as empty text.
      if (!text.empty()) entry[column] = decode(column, text);
    }
    if (name.empty()) throw std::runtime_error("a sequence has no name");
    json& group = groups[name];
    // A new group is null and has size 0, so its first entry gets id 1. The id must be set before
    // the push, which makes the group an array and raises its size.
    entry["id"] = group.size() + 1;
    group.push_back(entry);
  }
  return groups;
}

void export_tables(Workshop& workshop, const std::string& suffix, std::ostream& console) {
  const auto export_one = [&](const std::string& name, json (*convert)(const Table&)) {
    workshop.write(name + ".json", convert(read_table(workshop, name + ".csv")).dump());
    // Reached only when the file has been written, since a failure throws before it.
    console << "CSV EXPORTED: " << name << ".csv -> " << name << ".json\n";
  };
  export_one("def_animations" + suffix, convert_animations);
  export_one("def_sequences" + suffix, convert_sequences);
}

}  // namespace asset_builder::rig
