#pragma once

#include <span>
#include <string>

#include "core/language_table.hpp"
#include "engine/basics/geometry.hpp"

namespace nidrello {

struct LanguageDef {
  static constexpr Vec2 icon_size{22, 16};

  int index;  ///< From 1. The session keeps it, so it never changes.
  bool disabled;
  std::string_view name_english;
  std::string_view code;
  bool locale_identifier;  ///< Whether `code` is a whole identifier, and not only a language.
  std::string_view name;
  std::string_view file;
  std::string_view flag;
  std::string_view csv_tag;

  std::string icon() const { return "languages/icons/" + std::string{flag}; }

  /// None for a language that is not translated.
  const LanguageTable* table() const;
};

/// Every known language, in the order of the indexes.
std::span<const LanguageDef> def_languages();

const LanguageDef* find_language(int index);

}  // namespace nidrello
