/*
 * Passes the parental gate first, then asks for a confirmation, and opens the page only after a
 * yes.
 */
#include "core/privacy_link.hpp"

#include "core/parental_gate.hpp"

namespace nidrello {

void offer_privacy_page(Game& game, const Owner& owner, std::string url) {
  const auto on_answer = [&game, url = std::move(url)](std::optional<int> button) {
    // Buttons count from 1, so 2 is "Yes"; an empty answer equals no number and opens nothing.
    if (button == 2) game.engine.open_url(url);
  };
  show_dialog(game, owner, [&game, &owner, on_answer] {
    const Alert question{
        "Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}};
    game.engine.alerts().show(owner, question, on_answer);
  });
}

}  // namespace nidrello
