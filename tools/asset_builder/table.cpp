/*
 * Reads CSV tables and supplies the text replacements and number parsing that go with them.
 * read_table() lets libcsv call Collector for each field and row, then checks the shape;
 * Table::replacements() pairs headings with a row's cells for replace_all().
 */
#include "asset_builder/table.hpp"

#include <charconv>
#include <stdexcept>

#include <csv.h>
#include <fmt/core.h>

namespace asset_builder {
namespace {

struct Collector {
  std::vector<Row> rows;
  Row row;

  static void end_field(void* text, std::size_t size, void* self) {
    // An empty field is built from "", without relying on the pointer.
    static_cast<Collector*>(self)->row.emplace_back(size ? static_cast<char*>(text) : "", size);
  }
  static void end_row(int, void* self) {
    auto& collector = *static_cast<Collector*>(self);
    // Hands over the finished row and leaves an empty one for the next fields.
    collector.rows.push_back(std::exchange(collector.row, {}));
  }
};

}  // namespace

Replacements Table::replacements(const Row& row, std::size_t first_column) const {
  Replacements result;
  for (std::size_t i = first_column; i < header.size(); ++i) result.emplace_back(header[i], row[i]);
  return result;
}

Table read_table(Workshop& workshop, const std::string& source) {
  const std::string text = workshop.read(source);
  Collector collector;
  csv_parser parser;
  csv_init(&parser, 0);  // Not strict, so that a heading such as x="4" needs no quoting.
  csv_parse(&parser, text.data(), text.size(), Collector::end_field, Collector::end_row,
            &collector);
  // Ends the last field and row when the text has no final line break.
  csv_fini(&parser, Collector::end_field, Collector::end_row, &collector);
  csv_free(&parser);

  const std::vector<Row>& rows = collector.rows;
  if (rows.size() < 2) throw std::runtime_error(source + " needs a header and at least one row");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].size() != rows[0].size()) {
      throw std::runtime_error(fmt::format("row {} of {} has {} columns, but its header has {}",
                                           i + 1, source, rows[i].size(), rows[0].size()));
    }
  }
  return {rows.front(), {rows.begin() + 1, rows.end()}};
}

std::string replace_all(std::string_view text, const Replacements& replacements) {
  std::string result;
  while (!text.empty()) {
    std::size_t length = 0;
    std::string_view output = text.substr(0, 1);
    for (const auto& [from, to] : replacements) {
      // Strictly longer, so the earlier of two equal texts wins and an empty one never matches.
      // With "ab" and "abc" both listed, "abcd" takes the replacement of "abc" and then keeps "d".
      if (from.size() > length && text.starts_with(from)) {
        length = from.size();
        output = to;
      }
    }
    result += output;
    // Moves past the source text only; output is not searched again, so a→b and b→a turn "ab" into
    // "ba".
    text.remove_prefix(length > 0 ? length : 1);
  }
  return result;
}

double to_number(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so "12px" fails on `stop`, and empty
  // text fails on `error`.
  if (error != std::errc{} || stop != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace asset_builder
