/*
 * Defines the Italian texts, which the table lookup reaches through the file name "language_ita".
 */
#include "languages/tables.hpp"

namespace nidrello {

// Both the exit question and the reminders use the informal "tu". Designated initialisers must
// follow the order of the fields in LanguageTable, so an entry cannot simply be moved.
const LanguageTable language_ita{
    .language_name = "Italiano",
    .native_confirm = "Conferma",
    .native_do_exit = "Vuoi davvero uscire?",
    .native_yes = "Si",
    .native_no = "No",
    .notifications{
        "Aiuta i bambini a vestirsi. 👶",
        "Il bebè ha bisogno del dottore. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Prepara un toast con cioccolato e banana. 🍌",
        "🥕 Prepara la pappa per i bambini! 🥦",
        "Preparati a badare ai bebè. 🤱",
        "È ora di pranzo! 🍲",
        "🎀 Crea il completino più carino. 🎀",
        "Usa la fantasia e fai un origami. \u2702\uFE0F",
        "Risolvi i puzzle e allena la mente. 🧩",
        "Dai da mangiare al tuo bebè affamato. 🍼",
    },
};

}  // namespace nidrello
