/*
 * Keeps data in a folder's files in two formats: JSON through `save_table` and `load_table`, and
 * flat text records through `load_save`. A record goes out through `written` and comes back by way
 * of `split`, `read_record` and `converted`, which works out the type from the text alone, as no
 * type is stored. Reading and writing must therefore agree on the marks "~", ":" and "<=>".
 */
#include "core/storage.hpp"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello {

bool save_table(const Folder& folder, const Json& table, std::string_view name) {
  return folder.write(name, encode_json(table));
}

Json load_table(const Folder& folder, std::string_view name) {
  return parse_json(folder.read(name).value_or("")).value_or(nullptr);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // A separator that is not found gives `npos`, which `min` turns into the end of the text. An
    // empty separator makes the whole text one piece.
    const std::size_t end =
        separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
    // `end` is 0 only when the text opens with the separator. So "~a~~b~" split at "~" gives "a",
    // "" and "b": the loop stops before an empty last piece.
    if (end > 0) pieces.emplace_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

namespace load_save {
namespace {

std::string written(const Value& value) {
  // Fourteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{:.14g}", *number);
  return std::visit([](const auto& other) { return fmt::format("{}", other); }, value);
}

Value converted(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The number must use up the whole text, so "12a" stays a text, and so do "inf" and "nan".
  if (result.ec == std::errc{} && result.ptr == end && std::isfinite(number)) return number;
  return text;
}

void read_record(std::string_view record, Values& into) {
  const auto pieces = split(record, "<=>");
  // A record with fewer than two pieces is skipped, and a repeated key takes the later value.
  if (pieces.size() >= 2) into[converted(pieces[0])] = converted(pieces[1]);
}

}  // namespace

std::optional<double> Table::number(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<double>(found->second)) return std::nullopt;
  return std::get<double>(found->second);
}

bool save(const Folder& folder, const Table& table, std::string_view name) {
  std::string text;
  const auto add = [&](const std::string& prefix, const Values& values) {
    for (const auto& [key, value] : values)
      text += prefix + written(key) + "<=>" + written(value) + "~";
  };
  add("", table.values);
  for (const auto& [key, inner] : table.tables) add(written(key) + ":", inner);
  return folder.write(name, text);
}

std::optional<Table> load(const Folder& folder, std::string_view name) {
  const auto text = folder.read(name);
  if (!text) return std::nullopt;
  Table table;
  for (const std::string& record : split(*text, "~")) {
    if (record.find(':') == std::string::npos) {
      read_record(record, table.values);
    } else if (const auto pieces = split(record, ":"); pieces.size() >= 2) {
      // "a:b<=>5" puts 5 under "b" in the inner table "a", which is created here at its first
      // record.
      read_record(pieces[1], table.tables[converted(pieces[0])]);
    }
  }
  return table;
}

std::optional<Table> load(const Engine& engine, std::string_view name) {
  std::optional<Table> table = load(engine.documents(), name);
  if (!table) engine.log("No data to load yet.");
  return table;
}

}  // namespace load_save
}  // namespace nidrello
