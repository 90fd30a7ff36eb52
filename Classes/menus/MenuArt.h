#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Menu.h"

namespace vx {
class Node;
class Sprite;
}  // namespace vx

// Pieces every menu screen builds the same way.
namespace menus {

// `format` with its one "%s" filled with the device language's picture prefix ("%sBack.png" ->
// "EN_Back.png").
std::string localized(const char* format);
// `format` with the language prefix and one number ("%sLevel%02d.png", 3 -> "EN_Level03.png").
std::string localized(const char* format, int number);

// Registers the atlases the menu screens draw from (the loading screen has usually done it already).
void loadMenuAtlases();

// "MainBG.png" centred on `parent`; dimmed to (51, 51, 51) behind the selection screens.
vx::Sprite* addBackground(vx::Node* parent, bool dimmed);
constexpr vx::Color3 kDimmedColor{51, 51, 51};

// A button placed in a lower corner of the screen, 0.6 of its size in from both edges (as an offset
// from the screen centre, where menus sit).
enum class Corner { LowerLeft, LowerRight };
vx::MenuItem* cornerButton(const std::string& name, vx::MenuCallback callback, Corner corner);

}  // namespace menus
