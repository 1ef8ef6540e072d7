#pragma once

#include <array>
#include <string_view>

namespace nidrello {

/// All the texts of one language.
struct LanguageTable {
  std::string_view language_name;

  // The exit confirmation
  std::string_view native_confirm;
  std::string_view native_do_exit;
  std::string_view native_yes;
  std::string_view native_no;

  /// In the order of the settings' reminders.
  std::array<std::string_view, 10> notifications;
};

}  // namespace nidrello
