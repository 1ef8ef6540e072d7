/*
 * Defines the Brazilian Portuguese texts, which serve all Portuguese devices, since the row's code
 * is a plain "pt" without a country.
 */
#include "languages/tables.hpp"

namespace nidrello {

// The wording follows "você" throughout. A reminder is fetched by a number from 1, so number 1 is
// the one about getting dressed.
const LanguageTable language_por{
    .language_name = "Português Brasileiro",
    .native_confirm = "Confirmar",
    .native_do_exit = "Você realmente deseja sair?",
    .native_yes = "Sim",
    .native_no = "Não",
    .notifications{
        "Ajude as crianças a se vestirem. 👶",
        "O bebê precisa de um médico. \U0001F9D1\u200D\u2695\uFE0F",
        "🍫 Faça uma torrada de chocolate com banana. 🍌",
        "🥕 Prepare refeições para as crianças! 🥦",
        "Prepare-se para cuidar dos bebês. 🤱",
        "Hora do almoço! 🍲",
        "🎀 Crie a roupinha mais fofa. 🎀",
        "Use a criatividade e faça um origami. \u2702\uFE0F",
        "Resolva quebra-cabeças e exercite o cérebro. 🧩",
        "Alimente seu bebê faminto. 🍼",
    },
};

}  // namespace nidrello
