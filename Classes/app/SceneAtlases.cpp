#include "app/SceneAtlases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AtlasList.h"
#include "engine/Texture.h"

namespace {

// The main menu's pictures (its background is on UI_3) and the planes shown in plane selection.
constexpr const char* kMainMenuPictures[] = {"UI/UI.png", "UI/UI_3.png", "player/Player.png"};
constexpr const char* kBriefingPictures = "UI/UI_2.png";

// The battle's, but for the maps: its HUD and panels are all on UI_3. The airport is on the first
// map's atlas.
constexpr const char* kBattlePictures[] = {
    "army/Army.png", "bullet/Bullet.png", "cloud/Cloud.png", "effect/Effect.png", "enemy/NPC_Plane.png",
    "item/Item.png", "player/Player.png", "UI/UI_3.png",     "level/Level01.png",
};

constexpr const char* kMapPictures[] = {"level/Level01.png", "level/Level02.png", "level/Level03.png",
                                        "level/Level04.png"};

// Releases every loading-screen picture outside `kept`, then brings `kept` back: the memory of the
// scene before goes first.
void keepOnly(const std::vector<std::string>& kept) {
    vx::TextureCache& cache = vx::TextureCache::shared();
    const auto isKept = [&](const char* name) {
        return std::find(kept.begin(), kept.end(), name) != kept.end();
    };
    for (const char* name : kLoadingTextures)
        if (!isKept(name)) cache.release(name);
    if (!isKept(kLoadingBackground)) cache.release(kLoadingBackground);
    cache.restore(kept);
}

}  // namespace

namespace sceneAtlases {

void keepForLoading() {
    std::vector<std::string> kept(std::begin(kMainMenuPictures), std::end(kMainMenuPictures));
    kept.emplace_back(kLoadingBackground);
    keepOnly(kept);
}

void keepForMainMenu() {
    keepOnly({std::begin(kMainMenuPictures), std::end(kMainMenuPictures)});
}

void keepForMenus() {
    std::vector<std::string> kept(std::begin(kMainMenuPictures), std::end(kMainMenuPictures));
    kept.emplace_back(kBriefingPictures);
    keepOnly(kept);
}

void keepForBattle(int mapNumber) {
    std::vector<std::string> kept(std::begin(kBattlePictures), std::end(kBattlePictures));
    const int map = std::clamp(mapNumber, 1, static_cast<int>(std::size(kMapPictures)));
    kept.emplace_back(kMapPictures[map - 1]);
    keepOnly(kept);
}

}  // namespace sceneAtlases
