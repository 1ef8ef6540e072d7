#pragma once

#include <optional>
#include <vector>

#include "engine/basics/handle.hpp"
#include "engine/io/json_fwd.hpp"
#include "languages/def_languages.hpp"

namespace nidrello {

class Game;

/// Chooses the language, keeps the choice in the session and puts its table into `Game::texts`.
class Languages {
 public:
  /// The text, empty when it is missing, and the table's own entry.
  struct Lookup {
    std::string text;
    std::optional<std::string_view> entry;
  };

  explicit Languages(Game& game) : game_(game) {}

  /// Runs after each `set_language`, so that pending reminders can follow.
  Callback on_language_set;

  int default_index() const;
  int get_selected_language() const;

  /// The default language always is.
  bool is_language_enabled(int index) const;
  std::vector<LanguageDef> get_active_languages() const;

  /// The enabled language of the device's locale, else the default one.
  int get_device_language();

  /// Takes the first that is enabled of the choice, the stored language and the default one. With
  /// none stored, the device's is stored first.
  void set_language(std::optional<int> choice = {});
  void set_default_language() { set_language(default_index()); }

  /// Each "%s" takes the next of `args`, which are all turned into their text form.
  Lookup get_text(std::string_view key, std::span<Json> args = {});
  Lookup get_text(int number, std::string_view group, std::span<Json> args = {});

 private:
  const LanguageTable& table();
  void store(int index);

  Game& game_;
};

}  // namespace nidrello
