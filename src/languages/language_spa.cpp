/*
 * Defines the Spanish texts, one table for all countries, since only the language "es" is
 * compared.
 */
#include "languages/tables.hpp"

namespace nidrello {

// The player is addressed as "tú" throughout. Without arguments a text is returned unchanged, but
// with them it is a printf format, where a literal percent sign has to be doubled.
const LanguageTable language_spa{
    .language_name = "Español",
    .native_confirm = "Confirmar",
    .native_do_exit = "¿Seguro que quieres salir?",
    .native_yes = "Sí",
    .native_no = "No",
    .notifications{
        "Ayuda a los niños a vestirse. 👶",
        "El bebé necesita un médico. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Prepara una tostada de chocolate y plátano. 🍌",
        "🥕 ¡Prepara la comida para los niños! 🥦",
        "Prepárate para cuidar a los bebés. 🤱",
        "¡Hora de comer! 🍲",
        "🎀 Diseña el conjunto más bonito. 🎀",
        "Usa tu imaginación y haz un origami. \u2702\uFE0F",
        "Resuelve rompecabezas y entrena tu mente. 🧩",
        "Da de comer a tu bebé hambriento. 🍼",
    },
};

}  // namespace nidrello
