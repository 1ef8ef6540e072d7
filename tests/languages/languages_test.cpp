/*
 * Runs the app in a test harness and checks which language it settles on, how a lookup fills its
 * text, and that the language definitions agree with the resources. The chosen index is mostly
 * observed through session.dat, so these tests cover the stored result as well as the choice.
 */
#include "languages/languages.hpp"

#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/json.hpp"
#include "playtest/harness.hpp"

namespace nidrello {
namespace {

Json stored_index(const Harness& game) {
  return parse_json(game.engine().documents().read("session.dat").value())->at("language_index");
}

TEST(Languages, EachStartFollowsTheDeviceWhateverWasStored) {
  const struct {
    const char* locale;
    int index;
    const char* title;
  } cases[] = {
      {"DE", 4, "Bestätigen"},  {"pt_PT", 9, "Confirmar"}, {"fr_CA", 3, "Confirmer"},
      {"it_IT", 6, "Conferma"}, {"zh_TW", 1, "Confirm"},   {"", 1, "Confirm"},
  };
  for (const auto& [locale, index, title] : cases) {
    SCOPED_TRACE(locale);
    Harness game{{.locale = locale}};
    // The 12 is stored before the first wait, so each row shows that the locale replaces it; zh_TW
    // and the empty locale both end at 1.
    game.engine().documents().write("session.dat", R"({"language_index":12})");
    game.wait(600ms);
    EXPECT_EQ(stored_index(game), index);
    game.back();
    ASSERT_TRUE(game.alert());
    EXPECT_EQ(game.alert()->title, title);
  }
}

TEST(Languages, ALanguageThatIsNotEnabledIsNeverTaken) {
  Harness game{{.locale = "es_MX"}};
  game.wait(300ms);
  Languages languages{game.app().game()};
  for (const int index : {2, 0, 28}) languages.set_language(index);
  EXPECT_EQ(languages.get_text("native_yes").text, "Sí");

  languages.set_language(4);
  EXPECT_EQ(stored_index(game), 4);
  game.app().game().session.language_index = 11;
  languages.set_language();
  // Without an argument the index comes from the session: 11 is not accepted, so 1 is stored, even
  // though the device's locale is Spanish.
  EXPECT_EQ(stored_index(game), 1);
}

TEST(Languages, ALookupLoadsALanguageAndNeverFails) {
  Harness game{{.target = "play", .locale = "de_DE"}};
  game.wait(300ms);
  EXPECT_FALSE(game.app().game().texts);
  Languages languages{game.app().game()};
  std::vector<Json> args{5, true};
  EXPECT_FALSE(languages.get_text("nothing", args).entry);
  EXPECT_EQ(languages.get_text(11, "notifications", args).text, "");
  EXPECT_EQ(args[0], 5);
  EXPECT_EQ(languages.get_text(6, "notifications", args).text, "Lunch time! 🍲");
  // A found text turns the arguments into strings in place, 5 into "5"; after the lookups that
  // found nothing the first was still a number.
  EXPECT_THAT(args, testing::ElementsAre("5", "true"));
}

TEST(Languages, EveryLanguageHasItsFlagAndEveryEnabledOneItsTable) {
  Harness game;
  for (const LanguageDef& language : def_languages()) {
    SCOPED_TRACE(language.name_english);
    EXPECT_EQ(find_language(language.index), &language);
    EXPECT_TRUE(game.engine().resources().exists(language.icon()));
    EXPECT_EQ(language.table() == nullptr, language.disabled);
  }
}

}  // namespace
}  // namespace nidrello
