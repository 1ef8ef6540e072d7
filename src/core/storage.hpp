#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/io/folder.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

class Engine;

/// False when the file could not be replaced; it is then as it was.
bool save_table(const Folder& folder, const Json& table, std::string_view name);

/// Null when the file is absent or does not decode.
Json load_table(const Folder& folder, std::string_view name);

/// An empty piece is dropped at the very start and the very end, and kept elsewhere.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

/// Files of records "key<=>value~" and "table:key<=>value~". There is no escaping.
namespace load_save {

using Value = std::variant<bool, double, std::string>;
using Values = std::map<Value, Value>;

struct Table {
  Values values;
  std::map<Value, Values> tables;

  /// None when the key is absent or holds something else.
  std::optional<double> number(const std::string& key) const;

  bool operator==(const Table&) const = default;
};

bool save(const Folder& folder, const Table& table, std::string_view name);

/// None when the file cannot be read. Keys and values that read as numbers or booleans become so.
std::optional<Table> load(const Folder& folder, std::string_view name);

/// The same for a document, with a line in the log when there is none.
std::optional<Table> load(const Engine& engine, std::string_view name);

}  // namespace load_save
}  // namespace nidrello
