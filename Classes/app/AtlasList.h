#pragma once

#include <array>

// The atlases the loading screen brings in before the first menu.
struct AtlasFiles {
    const char* texture;
    const char* frameList;
};

// Load order. "level/Level04.png" has no list here: the battle registers it.
inline constexpr std::array<const char*, 14> kLoadingTextures = {
    "army/Army.png",     "bullet/Bullet.png", "cloud/Cloud.png",   "effect/Effect.png", "enemy/NPC_Plane.png",
    "item/Item.png",     "level/Level01.png", "level/Level02.png", "level/Level03.png", "level/Level04.png",
    "player/Player.png", "UI/UI_2.png",       "UI/UI_3.png",       "UI/UI.png",
};

// Registration order once every texture is in the cache; note UI comes before UI_2 and UI_3 here.
inline constexpr std::array<AtlasFiles, 13> kLoadingFrameLists = {{
    {"army/Army.png", "army/Army.plist"},
    {"bullet/Bullet.png", "bullet/Bullet.plist"},
    {"cloud/Cloud.png", "cloud/Cloud.plist"},
    {"effect/Effect.png", "effect/Effect.plist"},
    {"enemy/NPC_Plane.png", "enemy/NPC_Plane.plist"},
    {"item/Item.png", "item/Item.plist"},
    {"level/Level01.png", "level/Level01.plist"},
    {"level/Level02.png", "level/Level02.plist"},
    {"level/Level03.png", "level/Level03.plist"},
    {"player/Player.png", "player/Player.plist"},
    {"UI/UI.png", "UI/UI.plist"},
    {"UI/UI_2.png", "UI/UI_2.plist"},
    {"UI/UI_3.png", "UI/UI_3.plist"},
}};

// The loading screen's background picture.
inline constexpr const char* kLoadingBackground = "MainBG.jpg";
