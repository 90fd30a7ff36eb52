#include "app/SaveNotice.h"

#include <string>

#include "data/PictureLanguage.h"
#include "engine/Director.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Store.h"

namespace {
// Below the battle's score strip and above the menu's title: it hides nothing the player needs.
constexpr float kFromTop = 84.0f;
}  // namespace

SaveNotice* SaveNotice::create() {
    return vx::create<SaveNotice>();
}

std::string SaveNotice::pictureName() {
    return std::string("UI/") + pictureLanguagePrefix(vx::Director::shared().getLanguage()) + "NotSaving.png";
}

void SaveNotice::onEnter() {
    vx::Node::onEnter();
    schedule(&SaveNotice::watch);
}

bool SaveNotice::isShowing() const {
    return line_ && line_->isVisible();
}

void SaveNotice::watch(float) {
    const bool failing = vx::Store::shared().savesFail();
    if (failing && !line_ && !pictureTried_) {
        pictureTried_ = true;
        line_ = vx::Sprite::createWithFile(pictureName());
        if (!line_) return;  // the picture is missing: the log line still says it
        const vx::Size screen = vx::Director::shared().getWinSize();
        line_->setPosition(screen.width / 2, screen.height - kFromTop);
        addChild(line_);
    }
    if (line_) line_->setVisible(failing);
}
