#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_builder/job.hpp"

namespace asset_builder {

using Row = std::vector<std::string>;

/// Pairs of a text and what takes its place.
using Replacements = std::vector<std::pair<std::string, std::string>>;

/// A CSV file whose rows are all as long as its header.
struct Table {
  Row header;
  std::vector<Row> rows;

  /// What `row` puts in place of each heading, from `first_column` on.
  Replacements replacements(const Row& row, std::size_t first_column) const;
};

Table read_table(Workshop& workshop, const std::string& source);

/// Makes all the replacements in one pass. Where two texts start at one place the longer wins.
std::string replace_all(std::string_view text, const Replacements& replacements);

/// Throws unless the whole text is a number.
double to_number(std::string_view text);

}  // namespace asset_builder
