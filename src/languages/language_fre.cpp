/*
 * Defines the French texts, used for a device whose language is "fr", whatever its country.
 */
#include "languages/tables.hpp"

namespace nidrello {

// The exit question says "vous" while the reminders say "tu", so a new reminder should keep to
// "tu". The space before a question or exclamation mark is French usage.
const LanguageTable language_fre{
    .language_name = "Français",
    .native_confirm = "Confirmer",
    .native_do_exit = "Voulez-vous vraiment quitter le jeu ?",
    .native_yes = "Oui",
    .native_no = "Non",
    .notifications{
        "Aide les enfants à s'habiller. 👶",
        "Bébé a besoin d'un docteur. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Prépare une tartine chocolat-banane. 🍌",
        "🥕 Prépare des repas pour les enfants ! 🥦",
        "Prépare-toi à garder les bébés. 🤱",
        "À table ! 🍲",
        "🎀 Crée la tenue la plus mignonne. 🎀",
        "Laisse parler ton imagination et fais un origami. \u2702\uFE0F",
        "Résous des puzzles et entraîne ton cerveau. 🧩",
        "Ton bébé a faim, donne-lui à manger. 🍼",
    },
};

}  // namespace nidrello
