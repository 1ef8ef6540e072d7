/*
 * Chooses the language and looks up texts in its table. A choice passes the enabled check, goes
 * into the session when it differs from the stored one, and leaves a table pointer in game_.texts
 * for the lookups. The first lookup makes that choice itself if nobody has. Texts are found by key
 * or by group and number, and both ways end in filled_in; a miss gives an empty Lookup.
 */
#include "languages/languages.hpp"

#include <algorithm>
#include <cctype>
#include <climits>

#include <fmt/args.h>
#include <fmt/printf.h>

#include "core/game.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"
#include "languages/tables.hpp"

namespace nidrello {
namespace {

constexpr std::string_view tag = "LIB_LANGUAGES";

// Pointers to members let one loop serve any table. A new field is not found by name until it is
// listed here.
constexpr std::pair<std::string_view, std::string_view LanguageTable::*> keys[] = {
    {"language_name", &LanguageTable::language_name},
    {"native_confirm", &LanguageTable::native_confirm},
    {"native_do_exit", &LanguageTable::native_do_exit},
    {"native_yes", &LanguageTable::native_yes},
    {"native_no", &LanguageTable::native_no},
};

bool same_but_for_case(std::string_view a, std::string_view b) {
  // Taking unsigned char matters, as std::tolower is undefined for negative values. Only case is
  // ignored: "zh_tw" fits "zh_TW", but "zh-TW" does not.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::string described(const LanguageDef& language) {
  return fmt::format("{} ({})", language.name_english, language.index);
}

Languages::Lookup filled_in(std::string_view entry, std::span<Json> args) {
  if (args.empty()) return {std::string{entry}, entry};
  fmt::dynamic_format_arg_store<fmt::printf_context> texts;
  for (Json& arg : args) {
    // Writes into the caller's own span, so its values are text afterwards.
    arg = text_form(arg);
    texts.push_back(arg.get<std::string>());
  }
  return {fmt::vsprintf(entry, fmt::printf_args{texts}), entry};
}

}  // namespace

int Languages::default_index() const {
  return game_.settings.default_language;
}

int Languages::get_selected_language() const {
  const auto stored = game_.session.language_index.value_or(default_index());
  // Clamped before the cast, since 4294967299 would otherwise be cut to 3 and pass for French.
  return static_cast<int>(std::clamp<std::int64_t>(stored, INT_MIN, INT_MAX));
}

bool Languages::is_language_enabled(int index) const {
  const LanguageDef* language = find_language(index);
  // The default passes even when its row is disabled or absent, so set_language has something to
  // end on.
  return index == default_index() || (language && !language->disabled);
}

std::vector<LanguageDef> Languages::get_active_languages() const {
  std::vector<LanguageDef> active;
  for (const LanguageDef& language : def_languages()) {
    if (is_language_enabled(language.index)) active.push_back(language);
  }
  return active;
}

int Languages::get_device_language() {
  if (!game_.settings.use_device_language) return default_index();
  const Locale& locale = game_.engine.device().info().locale;
  game_.log(tag, "ui_language:    " + locale.ui_language);
  game_.log(tag, "sys_language:   " + locale.language);
  game_.log(tag, "sys_identifier: " + locale.identifier);
  game_.log(tag, "sys_country:    " + locale.country);
  if (locale.language.empty()) return default_index();

  for (const LanguageDef& language : get_active_languages()) {
    // "zh_TW" needs the whole identifier to tell it from "zh". The others compare the language
    // alone, and the first enabled match wins.
    const std::string& wanted = language.locale_identifier ? locale.identifier : locale.language;
    if (!same_but_for_case(language.code, wanted)) continue;
    game_.log(tag, "setting language (from device): " + described(language));
    game_.analytics.log_event("select_content", {{"content_type", "init_language"},
                                                 {"item_id", std::string{language.name_english}}});
    return language.index;
  }
  return default_index();
}

void Languages::set_language(std::optional<int> choice) {
  if (choice && !is_language_enabled(*choice)) {
    game_.log(tag, fmt::format("WARNING: language index {} not enabled!", *choice));
    choice.reset();
  }
  // Done even when a valid choice was given, which then replaces the device's language further
  // down.
  if (!game_.session.language_index) {
    game_.log(tag, "setting initial language");
    store(get_device_language());
  }

  const int stored = get_selected_language();
  // With default 1, a refused choice and 3 stored give 3; if the stored language is disabled as
  // well, 1.
  const int chosen = choice.value_or(is_language_enabled(stored) ? stored : default_index());
  // The settings may name a default language that has no table.
  const LanguageDef* language = find_language(chosen);
  // Set before the callback runs: a first get_text from there would otherwise find no table and
  // enter set_language again.
  game_.texts = language && language->table() ? language->table() : &language_eng;
  if (chosen != stored) store(chosen);
  if (language) game_.log(tag, "set language: " + described(*language));
  if (on_language_set) on_language_set();
}

Languages::Lookup Languages::get_text(std::string_view key, std::span<Json> args) {
  const LanguageTable& texts = table();
  for (const auto& [name, entry] : keys) {
    if (name == key) return filled_in(texts.*entry, args);
  }
  return {};
}

Languages::Lookup Languages::get_text(int number, std::string_view group, std::span<Json> args) {
  const auto& entries = table().notifications;
  // Numbers start at 1, so number 1 reads entry 0.
  if (group != "notifications" || number < 1 || number > std::ssize(entries)) return {};
  return filled_in(entries[number - 1], args);
}

const LanguageTable& Languages::table() {
  // set_language leaves a table in place, English at worst, so the pointer can be followed
  // afterwards.
  if (!game_.texts) set_language();
  return *game_.texts;
}

void Languages::store(int index) {
  game_.session.language_index = index;
  game_.session.save();
}

}  // namespace nidrello
