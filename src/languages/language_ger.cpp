/*
 * Defines the German texts, which are found by the file name "language_ger", while the device's
 * language is compared with "de".
 */
#include "languages/tables.hpp"

namespace nidrello {

// Reminders address the player as "du". Their order follows the English table, so number 3 is the
// chocolate-banana toast here too.
const LanguageTable language_ger{
    .language_name = "Deutsch",
    .native_confirm = "Bestätigen",
    .native_do_exit = "Wirklich beenden?",
    .native_yes = "Ja",
    .native_no = "Nein",
    .notifications{
        "Hilf den Kindern beim Anziehen. 👶",
        "Das Baby braucht einen Arzt. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Mach einen Schoko-Bananen-Toast. 🍌",
        "🥕 Bereite das Essen für die Kinder zu! 🥦",
        "Mach dich bereit zum Babysitten. 🤱",
        "Zeit fürs Mittagessen! 🍲",
        "🎀 Gestalte das süßeste Outfit. 🎀",
        "Sei kreativ und falte ein Origami. \u2702\uFE0F",
        "Löse Rätsel und trainiere dein Köpfchen. 🧩",
        "Füttere dein hungriges Baby. 🍼",
    },
};

}  // namespace nidrello
