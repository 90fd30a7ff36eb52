#pragma once

// The loading screen brings in every atlas, but the menus and the battle each draw only some of
// them: while one runs, the pictures it cannot draw are released (neither decoded nor in the GL
// driver) and those it draws are brought back before its first frame. A picture drawn though
// released still comes back, in the frame that draws it. Frames stay registered throughout.
namespace sceneAtlases {

// Called as a scene enters (it is drawn from that step on; the scene it replaces no longer is).
// The loading screen, before it queues the atlases: the main menu's and its background. The
// others are decoded and checked there, but not uploaded.
void keepForLoading();
// The main menu with its pages, and plane selection (reached from it, and from level selection).
void keepForMainMenu();
// Level selection and the mission briefing, which add the briefings' atlas (level names too).
void keepForMenus();
// A battle on map `mapNumber` (1 to 4): the airport's atlas and that map's.
void keepForBattle(int mapNumber);

}  // namespace sceneAtlases
