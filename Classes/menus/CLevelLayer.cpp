/*
 * Builds the level menu and turns a press on an open level into a change of scene. Each button
 * carries its 0-based level index as user data, and the buttons and lock marks are kept in two
 * vectors in that same order. One test, isLevelOpen, decides both which locks are shown and which
 * presses count.
 */
#include "menus/CLevelLayer.h"

#include "app/Music.h"
#include "app/SceneAtlases.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/CMissionScene.h"
#include "menus/CSelectScene.h"
#include "menus/MenuArt.h"

namespace {
constexpr float kRowSpacing = 1.01f;
}  // namespace

void CLevelLayer::onEnter() {
    sceneAtlases::keepForMenus();  // the level names are with the briefings
    vx::Layer::onEnter();
}

bool CLevelLayer::init() {
    return init(*CGlobalData::getSingleton());
}

bool CLevelLayer::init(CGlobalData& gameData) {
    if (!vx::Layer::init()) return false;
    // Set before the rows are built: setLock reads the data through isLevelOpen, and addLevelUI
    // needs the visible height.
    data = &gameData;
    visible = vx::Director::shared().getVisibleSize();
    menus::addBackground(this, true);

    vx::Menu* menu = vx::Menu::create();
    for (int level = 0; level < CGlobalData::kLevelCount; ++level) addLevelUI("", menu);
    setLock();

    backButton =
        menus::cornerButton(menus::localized("%sBack.png"),
                            vx::bindMenu(this, &CLevelLayer::toPlayerCallback), menus::Corner::LowerLeft);
    menu->addChild(backButton);
    addChild(menu);

    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CLevelLayer::addLevelUI(const std::string&, vx::Menu* menu) {
    // The count of buttons so far is the new row's index, so rows must be added in level order.
    // Index 0 takes picture 01.
    const int index = static_cast<int>(levelButtons.size());
    vx::MenuItem* button =
        vx::MenuItem::createWithPicture(menus::localized("%sLevel%02d.png", index + 1),
                                        vx::bindMenu(this, &CLevelLayer::selectLevelCallback));
    const vx::Size size = button->getContentSize();
    // With a visible height of 800 and buttons 50 high, row 0 sits at 240 and row 2 at 240 - 101 =
    // 139.
    button->setPosition(0.0f, 0.3f * visible.height - kRowSpacing * size.height * static_cast<float>(index));
    button->setUserData(index);

    vx::Sprite* lock = vx::Sprite::createOrEmpty("Lock.png");
    lock->setPosition(size.width - 9.0f, size.height * 0.5f);
    button->addChild(lock);

    menu->addChild(button);
    levelButtons.push_back(button);
    lockMarks.push_back(lock);
}

bool CLevelLayer::isLevelOpen(int index) const {
    // With an unlock level of 2, indices 0, 1, 2 and 7 are open.
    return index <= data->getCurUnlockLevel() || index == kEndlessIndex;
}

void CLevelLayer::setLock() {
    for (std::size_t level = 0; level < lockMarks.size(); ++level)
        lockMarks[level]->setVisible(!isLevelOpen(static_cast<int>(level)));
}

void CLevelLayer::selectLevelCallback(vx::Node* sender) {
    Music::playClickEffect();
    const int level = sender->getUserData();
    // The lock is just a picture and its button still takes presses, so this test is what keeps a
    // locked level shut.
    if (!isLevelOpen(level)) return;
    data->setLevelID(static_cast<unsigned>(level));
    vx::Director::shared().replaceScene(CMissionScene::create());
}

void CLevelLayer::toPlayerCallback(vx::Node*) {
    Music::playClickEffect();
    vx::Director::shared().replaceScene(CSelectScene::create());
}

void CLevelLayer::onBackKey() {
    toPlayerCallback(nullptr);
}
