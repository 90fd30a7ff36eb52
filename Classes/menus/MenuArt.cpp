#include "menus/MenuArt.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

namespace menus {

namespace {
constexpr int kChinese = 1;
}  // namespace

std::string languagePrefix() {
    return vx::Director::shared().getLanguage() == kChinese ? "CN_" : "EN_";
}

std::string localized(const char* format) {
    char name[128];
    std::snprintf(name, sizeof name, format, languagePrefix().c_str());
    return name;
}

std::string localized(const char* format, int number) {
    char name[128];
    std::snprintf(name, sizeof name, format, languagePrefix().c_str(), number);
    return name;
}

void loadMenuAtlases() {
    vx::FrameCache& cache = vx::FrameCache::shared();
    for (const char* atlas : {"UI/UI", "UI/UI_2", "UI/UI_3", "player/Player"}) {
        const std::string list = std::string(atlas) + ".plist";
        if (!cache.isListLoaded(list)) cache.addFrames(list, std::string(atlas) + ".png");
    }
}

vx::MenuItem* menuButton(const std::string& name, vx::MenuCallback callback) {
    return vx::MenuItem::create(vx::Sprite::createOrEmpty(name), nullptr, nullptr, std::move(callback));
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
    vx::MenuItem* button = menuButton(name, std::move(callback));
    const vx::Size visible = vx::Director::shared().getVisibleSize();
    const vx::Size size = button->getContentSize();
    const float inset = 0.6f * size.width - 0.5f * visible.width;
    button->setPosition(corner == Corner::LowerLeft ? inset : -inset,
                        0.6f * size.height - 0.5f * visible.height);
    return button;
}

}  // namespace menus
