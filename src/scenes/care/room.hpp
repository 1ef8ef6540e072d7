#pragma once

#include "scenes/minigame_frame/minigame.hpp"

namespace nidrello::care {

inline constexpr std::string_view folder = "images/mg_care/";

/// One of the activity's own pictures.
Image& add_picture(Group& parent, std::string_view file, Vec2 size, Vec2 position = {});

/// The patch of shade that a thing lies on.
Image& add_shadow(Group& parent, Vec2 position, float scale);

/// The wall with its clouds and star, which answer a tap, and the pillows.
void furnish_room(Minigame& care);

}  // namespace nidrello::care
