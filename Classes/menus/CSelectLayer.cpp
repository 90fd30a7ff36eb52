/*
 * Shows one animated button for each plane and moves on to the level screen once one is pressed.
 * init creates the buttons through addPlayerUI, which gives each its row index as user data and
 * files the button and its lock mark under that same index. setLock compares the index with the
 * unlock value, and selectPlayerCallback stores it as the chosen plane. setLock therefore has to
 * run after the buttons exist.
 */
#include "menus/CSelectLayer.h"

#include <cstdio>

#include "app/Music.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/CLevelScene.h"
#include "menus/CMainUIScene.h"
#include "menus/MenuArt.h"

namespace {

constexpr vx::Size kAnimationBox{311.0f, 221.0f};
constexpr float kFrameDelay = 0.15f;
constexpr float kRowSpacing = 1.1f;

}  // namespace

bool CSelectLayer::init() {
    return init(*CGlobalData::getSingleton());
}

bool CSelectLayer::init(CGlobalData& gameData) {
    if (!vx::Layer::init()) return false;
    data = &gameData;
    visible = vx::Director::shared().getVisibleSize();
    menus::addBackground(this, true);

    vx::Menu* menu = vx::Menu::create();
    for (int plane = 1; plane <= CGlobalData::kPlaneCount; ++plane) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d", "PC_Plane", plane);
        addPlayerUI(name, "", menu);
    }
    setLock();

    backButton =
        menus::cornerButton(menus::localized("%sBack.png"), vx::bindMenu(this, &CSelectLayer::toMainCallback),
                            menus::Corner::LowerLeft);
    menu->addChild(backButton);
    addChild(menu);

    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CSelectLayer::addPlayerUI(const std::string& name, const std::string&, vx::Menu* menu) {
    // The index is the number of buttons so far, so planes must be added in order and both vectors
    // must grow together. The first call gets index 0 and picture number 1.
    const int index = static_cast<int>(planeButtons.size());
    vx::MenuItem* button =
        vx::MenuItem::createWithPicture(menus::localized("%sPlane%02d.png", index + 1),
                                        vx::bindMenu(this, &CSelectLayer::selectPlayerCallback));
    const vx::Size size = button->getContentSize();
    // Rows run downwards from 0.3 of the height above the menu's origin. With a visible height of
    // 800 and buttons 100 high, they sit at 240, 130, 20 and so on.
    button->setPosition(0.0f, 0.3f * visible.height - kRowSpacing * size.height * static_cast<float>(index));
    button->setUserData(index);
    addAnimationToUI(button, name);

    vx::Sprite* lock = vx::Sprite::createOrEmpty("Lock.png");
    lock->setPosition(size.width - 13.0f, size.height * 0.25f);
    button->addChild(lock);

    menu->addChild(button);
    planeButtons.push_back(button);
    lockMarks.push_back(lock);
}

void CSelectLayer::addAnimationToUI(vx::MenuItem* button, const std::string& name) {
    vx::Sprite* plane = vx::Sprite::createEmpty();
    plane->setContentSize(kAnimationBox);
    plane->setAnchorPoint({0.5f, 0.5f});
    plane->setPosition(75.0f, button->getContentSize().height * 0.5f);
    button->addChild(plane);

    // "PC_Plane01" becomes "PC_Plane01_%04d.png", the pattern from which the frame names are made.
    const std::string format = name + "_%04d.png";
    vx::Animation flight;
    flight.frames = vx::FrameCache::shared().sequence(format.c_str(), 1, 32);
    flight.delayPerFrame = kFrameDelay;
    // Without frames the animation would take no time and repeat without end within one frame.
    if (flight.frames.empty()) return;
    vx::ActionPtr forwards = vx::animate(flight);
    // The reversed action has to be made before forwards is moved into the sequence, which leaves
    // that pointer empty.
    vx::ActionPtr backwards = vx::reverse(*forwards);
    plane->runAction(vx::repeatForever(vx::sequence(std::move(forwards), std::move(backwards))));
}

void CSelectLayer::setLock() {
    // A mark shows while the unlock value is below the plane's index: a value of 2 clears planes 0
    // to 2 and marks 3 to 5.
    for (std::size_t plane = 0; plane < lockMarks.size(); ++plane)
        lockMarks[plane]->setVisible(data->getUnlockPlane() < static_cast<int>(plane));
}

void CSelectLayer::selectPlayerCallback(vx::Node* sender) {
    const int plane = sender->getUserData();
    Music::playClickEffect();
    // Stored before CLevelScene is created, so the new scene can already read the choice.
    data->setSelectedPlayerID(static_cast<unsigned>(plane));
    vx::Director::shared().replaceScene(CLevelScene::create());
}

void CSelectLayer::toMainCallback(vx::Node*) {
    Music::playClickEffect();
    vx::Director::shared().replaceScene(CMainUIScene::create());
}

void CSelectLayer::onBackKey() {
    // A null sender is fine here because toMainCallback ignores its argument.
    toMainCallback(nullptr);
}
