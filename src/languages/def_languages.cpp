/*
 * Holds the fixed list of languages and links the translated ones to their texts. Rows stand in
 * index order from 1 without gaps, which lets find_language reach a row by subtraction instead of
 * a search. Texts are found separately, by the row's file name in a second list. Both lookups
 * answer null when nothing fits, so callers have to check. The six rows that are not disabled are
 * the six with a table, and enabling another takes a new table and an entry in that list.
 */
#include "languages/def_languages.hpp"

#include "languages/tables.hpp"

namespace nidrello {
namespace {

// clang-format off
constexpr LanguageDef rows[] = {
    // index, disabled, English name, code, locale identifier, own name, file, flag, CSV tag
    {1, false, "English", "en", false, "English", "language_eng", "flag_english.png", "Tekst"},
    {2, true, "Chinese", "zh", false, "简体中文", "language_chi", "flag_chinese.png", "Chinese Simplified"},
    {3, false, "French", "fr", false, "Français", "language_fre", "flag_french.png"},
    {4, false, "German", "de", false, "Deutsch", "language_ger", "flag_german.png"},
    {5, true, "Indonesian", "in", false, "Bahasa Indonesia", "language_ind", "flag_indonesian.png"},
    {6, false, "Italian", "it", false, "Italiano", "language_ita", "flag_italian.png"},
    {7, true, "Korean", "ko", false, "한국어", "language_kor", "flag_korean.png"},
    {8, true, "Polish", "pl", false, "Polski", "language_pol", "flag_polish.png"},
    {9, false, "Portugese", "pt", false, "Português Brasileiro", "language_por", "flag_portugese.png", "Portuguese Brazil"},
    {10, true, "Romunian", "ro", false, "Română", "language_rom", "flag_romunian.png", "Romanian"},
    {11, true, "Russian", "ru", false, "Русский ", "language_rus", "flag_russian.png"},
    {12, false, "Spanish", "es", false, "Español", "language_spa", "flag_spanish.png"},
    {13, true, "Turkish", "tr", false, "Türkçe", "language_tur", "flag_turkish.png"},
    {14, true, "Ukrainian", "uk", false, "Українська", "language_ukr", "flag_ukrainian.png"},
    {15, true, "Vietnamese", "vi", false, "Tiếng Việt", "language_vie", "flag_vietnamese.png"},
    {16, true, "Japanese", "ja", false, "日本語", "language_jap", "flag_japanese.png"},
    {17, true, "Arabic", "ar", false, "العربية", "language_ara", "flag_arabic.png"},
    {18, true, "Taiwan", "zh_TW", true, "繁体中文", "language_cht", "flag_taiwan.png"},
    {19, true, "Czech", "cs", false, "Čeština", "language_cze", "flag_czech.png"},
    {20, true, "Danish", "da", false, "Dansk", "language_dan", "flag_danish.png"},
    {21, true, "Dutch", "nl", false, "Nederlands", "language_dut", "flag_dutch.png"},
    {22, true, "Finnish", "fi", false, "Suomi", "language_fin", "flag_finnish.png"},
    {23, true, "Hindi", "hi", false, "हिन्दी", "language_hin", "flag_hindi.png"},
    {24, true, "Malay", "ms", false, "Bahasa Melayu", "language_mal", "flag_malay.png"},
    {25, true, "Norwegian", "no", false, "Norsk", "language_nor", "flag_norwegian.png"},
    {26, true, "Swedish", "sv", false, "Svenska", "language_swe", "flag_swedish.png"},
    {27, true, "Thai", "th", false, "ภาษาไทย", "language_tha", "flag_thai.png"},
};
// clang-format on

constexpr std::pair<std::string_view, const LanguageTable*> tables[] = {
    {"language_eng", &language_eng}, {"language_fre", &language_fre},
    {"language_ger", &language_ger}, {"language_ita", &language_ita},
    {"language_por", &language_por}, {"language_spa", &language_spa},
};

}  // namespace

// Compares the characters of the file names: "language_fre" finds the French table, while
// "language_kor" matches no entry and ends in null. The result points to a constant that lives as
// long as the program, so it may be kept.
const LanguageTable* LanguageDef::table() const {
  for (const auto& [table_file, table] : tables) {
    if (table_file == file) return table;
  }
  return nullptr;
}

// A view of the static array, without a copy, so pointers into it stay valid.
std::span<const LanguageDef> def_languages() {
  return rows;
}

const LanguageDef* find_language(int index) {
  // Index 1 gives the first row and 27 the last, while 0, 28 and negative numbers give null. The
  // range is checked before the array is touched, so a number read from a session can be passed as
  // it is. A row put in the middle would shift those after it away from their indexes, so new ones
  // belong at the end.
  return index >= 1 && index <= std::ssize(rows) ? &rows[index - 1] : nullptr;
}

}  // namespace nidrello
