/*
 * Supplies the picture names, atlases, background and corner buttons that menu screens share. Both
 * localized overloads fill a printf pattern with languagePrefix, which asks the Director for the
 * language on each call, so no name is cached here.
 */
#include "menus/MenuArt.h"

#include <cstdio>

#include "data/PictureLanguage.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

namespace menus {

namespace {
const char* languagePrefix() {
    return pictureLanguagePrefix(vx::Director::shared().getLanguage());
}
}  // namespace

std::string localized(const char* format) {
    char name[128];
    // The pattern must take one string and nothing else; a result longer than 127 characters is
    // cut short.
    std::snprintf(name, sizeof name, format, languagePrefix());
    return name;
}

std::string localized(const char* format, int number) {
    char name[128];
    // The arguments go in as prefix, then number, so "%s" has to stand before the number's
    // conversion.
    std::snprintf(name, sizeof name, format, languagePrefix(), number);
    return name;
}

void loadMenuAtlases() {
    vx::FrameCache& cache = vx::FrameCache::shared();
    for (const char* atlas : {"UI/UI", "UI/UI_2", "UI/UI_3", "player/Player"}) {
        const std::string list = std::string(atlas) + ".plist";
        // Lists already loaded are skipped, so calling this again adds nothing twice.
        if (!cache.isListLoaded(list)) cache.addFrames(list, std::string(atlas) + ".png");
    }
}

vx::Sprite* addBackground(vx::Node* parent, bool dimmed) {
    const vx::Size visible = vx::Director::shared().getVisibleSize();
    vx::Sprite* background = vx::Sprite::createOrEmpty("MainBG.png");
    background->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    if (dimmed) background->setColor(kDimmedColor);
    parent->addChild(background);
    return background;
}

vx::MenuItem* cornerButton(const std::string& name, vx::MenuCallback callback, Corner corner) {
    vx::MenuItem* button = vx::MenuItem::createWithPicture(name, std::move(callback));
    const vx::Size visible = vx::Director::shared().getVisibleSize();
    const vx::Size size = button->getContentSize();
    // Measured from the screen centre: with a width of 800 and a button 100 wide this is 60 - 400
    // = -340, which is 60 in from the left edge. The right corner mirrors it to 340.
    const float inset = 0.6f * size.width - 0.5f * visible.width;
    button->setPosition(corner == Corner::LowerLeft ? inset : -inset,
                        0.6f * size.height - 0.5f * visible.height);
    return button;
}

}  // namespace menus
