#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Image.h"

namespace vx::content {

// Draws frame `index` of a name set (0 for a single name) for language `lang` (0 English, 1 Chinese).
using Painter = std::function<Image(int index, int lang)>;

// Painters by the name pattern of ContentList.h they draw.
class Registry {
  public:
    void add(const std::string& pattern, Painter painter);
    const Painter* find(const std::string& pattern) const;

  private:
    std::map<std::string, Painter> painters_;
};

void addAircraft(Registry& r);
void addGround(Registry& r);
void addBullets(Registry& r);
void addEffects(Registry& r);
void addItems(Registry& r);
void addScenery(Registry& r);
void addBosses(Registry& r);
void addMenus(Registry& r);
void addHud(Registry& r);
void addAssists(Registry& r);

// The menu title's wings and name, on a picture of the title's size.
void drawTitleEmblem(cairo_t* cr);

// Loose pictures.
Image paintTitleBackground();  // "MainBG.jpg", the loading screen
Image paintNumberFont(int glyphWidth, int glyphHeight);
Image paintIcon(int size);  // the program's icon, size x size pixels
// "UI/EN_NotSaving.png" and "UI/CN_NotSaving.png": progress is not being saved.
Image paintNotSavingLine(int w, int h, int lang);

}  // namespace vx::content
