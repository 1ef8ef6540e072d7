/*
 * Defines the English texts, which set_language also falls back on when the chosen language has no
 * table.
 */
#include "languages/tables.hpp"

namespace nidrello {

// Reminders are looked up by place, so an entry's position has to mean the same in all tables: the
// sixth is the one about lunch.
const LanguageTable language_eng{
    .language_name = "English",
    .native_confirm = "Confirm",
    .native_do_exit = "Do you really want to exit?",
    .native_yes = "Yes",
    .native_no = "No",
    .notifications{
        "Help kids get dressed. 👶",
        "Baby needs a doctor. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Make a chocolate-banana toast. 🍌",
        "🥕 Prepare meals for kids! 🥦",
        "Get ready to babysit. 🤱",
        "Lunch time! 🍲",
        "🎀 Design the cutest outfit. 🎀",
        "Be creative and make an origami. \u2702\uFE0F",
        "Solve puzzles and train your brain. 🧩",
        "Feed your hungry baby. 🍼",
    },
};

}  // namespace nidrello
