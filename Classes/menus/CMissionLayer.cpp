/*
 * Runs the two-page screen before a battle: init builds the briefing and the fighter configuration
 * once, and showPage then swaps them by visibility. Edits go to a working copy of the
 * configuration, while a second copy keeps the stored values. Opening the configuration page
 * resets the working copy; Save copies it back, into the game data and then to storage. Start and
 * the back key replace the whole scene.
 */
#include "menus/CMissionLayer.h"

#include "app/Music.h"
#include "app/SceneAtlases.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/CMainUIScene.h"
#include "menus/MenuArt.h"

bool CMissionLayer::init() {
    return init(*CGlobalData::getSingleton());
}

bool CMissionLayer::init(CGlobalData& gameData) {
    if (!vx::Layer::init()) return false;
    // Kept as a plain pointer, so the game data must outlive the layer. It is set first because
    // buildBriefing reads the level from it.
    data = &gameData;
    visible = vx::Director::shared().getVisibleSize();
    stored = readFighterConfig(*data);
    working = stored;

    menus::addBackground(this, true);
    buildBriefing();
    buildConfigurePage();
    // Must follow both builders, since it switches the nodes of both pages.
    showPage(kBriefingPage);

    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CMissionLayer::buildBriefing() {
    // With the English prefix, level 3 gives "EN_Mission03.png".
    vx::MenuItem* briefing = vx::MenuItem::createWithPicture(
        menus::localized("%sMission%02d.png", data->getCurLevelData().levelID), nullptr);
    briefing->setEnabled(false);
    briefing->setPosition(0.0f, 0.0f);
    vx::MenuItem* start =
        menus::cornerButton(menus::localized("%sStartGame.png"),
                            vx::bindMenu(this, &CMissionLayer::startGameCallback), menus::Corner::LowerLeft);
    vx::MenuItem* adjust = menus::cornerButton(menus::localized("%sAdjustFighter.png"),
                                               vx::bindMenu(this, &CMissionLayer::adjustFighterCallback),
                                               menus::Corner::LowerRight);
    briefingMenu = vx::Menu::create({briefing, start, adjust});
    addChild(briefingMenu);
    // What helps, in one line between the briefing and its buttons: armor and the free re-spend.
    const vx::Size visible = vx::Director::shared().getVisibleSize();
    missionTip = vx::Sprite::createOrEmpty(menus::localized("%sMissionTip.png"));
    missionTip->setPosition(visible.width * 0.5f, kMissionTipY);
    addChild(missionTip);
}

// The briefing menu and the configuration page (with its own menu) take turns on screen; a hidden
// menu claims no touch.
void CMissionLayer::showPage(Page shown) {
    page = shown;
    briefingMenu->setVisible(shown == kBriefingPage);
    missionTip->setVisible(shown == kBriefingPage);
    configurePage->setVisible(shown == kConfigurePage);
    configureMenu->setVisible(shown == kConfigurePage);
}

void CMissionLayer::startGameCallback(vx::Node*) {
    Music::playClickEffect();
    vx::Director::shared().replaceScene(CGameScene::create());
}

void CMissionLayer::adjustFighterCallback(vx::Node*) {
    Music::playClickEffect();
    showPage(kConfigurePage);
    // Drops edits left unsaved on an earlier visit. This comes before the refresh below, or the
    // page would show them again.
    working = stored;
    for (int attribute = 0; attribute < kAttributeCount; ++attribute)
        showBar(static_cast<FighterAttribute>(attribute));
    setConfigurePoint();
}

// Leaves the working copy as edited; the next adjustFighterCallback discards it.
void CMissionLayer::toMissionCallback(vx::Node*) {
    Music::playClickEffect();
    showPage(kBriefingPage);
}

void CMissionLayer::saveSetCallback(vx::Node*) {
    Music::playClickEffect();
    showPage(kBriefingPage);
    stored = working;
    // This changes memory only, so the save call has to come after it.
    writeFighterConfig(*data, stored);
    data->saveFighterConfigure();
}

// Unsaved changes stay behind: only Save stores them.
void CMissionLayer::onEnter() {
    sceneAtlases::keepForMenus();
    vx::Layer::onEnter();
}

// Leaves from either page, without a stop at the briefing and without saving.
void CMissionLayer::onBackKey() {
    Music::playClickEffect();
    vx::Director::shared().replaceScene(CMainUIScene::create());
}
