#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "asset_builder/table.hpp"

namespace asset_builder::rig {

/// A list of the rows, every value text. An animation's id is its place in it, from 1.
nlohmann::json convert_animations(const Table& table);

/// The rows under the names of their groups, with numbers and "4-5-6" lists decoded.
nlohmann::json convert_sequences(const Table& table);

/// Turns "def_animations<suffix>.csv" and "def_sequences<suffix>.csv" into JSON files of the same
/// names, and reports each on the console.
void export_tables(Workshop& workshop, const std::string& suffix, std::ostream& console);

}  // namespace asset_builder::rig
