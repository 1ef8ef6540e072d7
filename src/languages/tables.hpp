/*
 * Declares the tables extern, without which a namespace-scope constant would stay private to its
 * own source file.
 */
#pragma once

#include "core/language_table.hpp"

namespace nidrello {

extern const LanguageTable language_eng;
extern const LanguageTable language_fre;
extern const LanguageTable language_ger;
extern const LanguageTable language_ita;
extern const LanguageTable language_por;
extern const LanguageTable language_spa;

}  // namespace nidrello
