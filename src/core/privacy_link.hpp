#pragma once

#include "core/game.hpp"

namespace nidrello {

/// The way to the privacy policy: the parental gate, a question, then the browser.
void offer_privacy_page(Game& game, const Owner& owner, std::string url);

}  // namespace nidrello
