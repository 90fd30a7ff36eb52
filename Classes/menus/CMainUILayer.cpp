/*
 * Assembles the title screen once, with its pages and dialog built in advance but hidden, and then
 * works by showing and hiding them. No separate variable holds the current screen: getScreen
 * derives it from the visibility of the exit dialog and of the touch-back button, and both the
 * back key and the run summary rely on that answer. The carousel position is kept apart in
 * menuIndex. The layer reports to the run summary from onEnter to onExit.
 */
#include "menus/CMainUILayer.h"
#include "app/SceneAtlases.h"

#include "app/Music.h"
#include "app/RunSummary.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/MenuArt.h"
#include "menus/MenuSeed.h"

namespace {

// Indexed by MainEntry, so the order must match that enum. menus::localized fills in the %s.
const char* const kEntryPictures[CMainUILayer::kEntryCount] = {
    "%sNewGame.png", "%sHighScores.png", "%sOptions.png", "%sHelps.png", "%sExit.png",
};

const char* screenName(CMainUILayer::Screen screen) {
    switch (screen) {
        case CMainUILayer::Screen::Page:
            return "page";
        case CMainUILayer::Screen::ExitDialog:
            return "exitDialog";
        case CMainUILayer::Screen::Carousel:
            // Leaves the switch for the return below, so a value comes back on every path.
            break;
    }
    return "carousel";
}

}  // namespace

bool CMainUILayer::init() {
    return init(*CGlobalData::getSingleton());
}

bool CMainUILayer::init(CGlobalData& gameData) {
    if (!vx::Layer::init()) return false;
    data = &gameData;

    menus::seedRandomForMenu();
    visible = vx::Director::shared().getVisibleSize();
    menus::loadMenuAtlases();

    background = menus::addBackground(this, false);
    title = vx::Sprite::createOrEmpty(menus::localized("%sTitle.png"));
    title->setPosition(visible.width * 0.5f, visible.height * 0.742f);
    addChild(title, kTitleDepth);

    buildMainMenu();
    buildPages();
    buildOptions();
    // Must follow buildOptions, which creates the two sound sliders this call enables or disables.
    applyAudioFlags();

    bgColor = background->getColor();
    menuIndex = kNewGame;
    setMainMenuItem();
    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CMainUILayer::buildMainMenu() {
    const float rowY = -0.4f * visible.height;
    mainMenu = vx::Menu::create();

    for (int entry = 0; entry < kEntryCount; ++entry) {
        mainItems[entry] = vx::MenuItem::createWithPicture(menus::localized(kEntryPictures[entry]),
                                                           vx::bindMenu(this, &CMainUILayer::toMainCallback));
        // The five entries share one spot, with the arrows on either side of it.
        mainItems[entry]->setPosition(0.0f, rowY);
        mainMenu->addChild(mainItems[entry]);
    }

    leftArrow =
        vx::MenuItem::createWithPicture("LeftArrow.png", vx::bindMenu(this, &CMainUILayer::toLeftCallback));
    rightArrow =
        vx::MenuItem::createWithPicture("RightArrow.png", vx::bindMenu(this, &CMainUILayer::toRightCallback));
    // The exit entry's width sets the gap for the whole carousel. If it is 200 wide and the arrows
    // 40, the left arrow goes to -120 and the right one to 120 - 6 = 114.
    const float exitWidth = mainItems[kExit]->getContentSize().width;
    leftArrow->setPosition(-(exitWidth + leftArrow->getContentSize().width) / 2.0f, rowY);
    rightArrow->setPosition((exitWidth + rightArrow->getContentSize().width) / 2.0f - 6.0f, rowY);
    mainMenu->addChild(leftArrow);
    mainMenu->addChild(rightArrow);

    exitDialog = vx::MenuItem::createWithPicture(menus::localized("%sISExit.png"), nullptr);
    // The dialog is a menu item used as a plain picture: it has no handler and, being disabled,
    // takes no presses. Its two buttons are added after it.
    exitDialog->setEnabled(false);
    exitDialog->setPosition(0.0f, 0.0f);
    const vx::Size dialog = exitDialog->getContentSize();
    yesButton = vx::MenuItem::createWithPicture(menus::localized("%sYes.png"),
                                                vx::bindMenu(this, &CMainUILayer::toEnterCallback));
    // The buttons go a quarter of the dialog's size from its middle: for 400 by 200, at {-100,
    // -50} and {100, -50}.
    yesButton->setPosition(-dialog.width / 4.0f, -dialog.height / 4.0f);
    noButton = vx::MenuItem::createWithPicture(menus::localized("%sNo.png"),
                                               vx::bindMenu(this, &CMainUILayer::toCancelCallback));
    noButton->setPosition(dialog.width / 4.0f, -dialog.height / 4.0f);
    for (vx::MenuItem* item : {exitDialog, yesButton, noButton}) {
        item->setVisible(false);
        mainMenu->addChild(item);
    }

    touchBack = vx::MenuItem::createWithPicture(menus::localized("%sTouchBack.png"),
                                                vx::bindMenu(this, &CMainUILayer::toTouchBackCall));
    touchBack->setPosition(0.0f, -0.45f * visible.height);
    // getScreen takes this button's visibility to mean that a page is open, so showing or hiding
    // it also changes what the back key does.
    touchBack->setVisible(false);
    mainMenu->addChild(touchBack);

    rateButton = vx::MenuItem::createWithPicture(menus::localized("%sGameMute.png"),
                                                 vx::bindMenu(this, &CMainUILayer::toRateGame));
    rateButton->setPosition(-0.25f * visible.width, -0.275f * visible.height);
    mainMenu->addChild(rateButton);

    addChild(mainMenu, kControlDepth);
}

void CMainUILayer::buildPages() {
    // The score labels are filled from the data at this moment; the other two pages are single
    // pictures.
    buildHighScorePage();
    helpPage = vx::Sprite::createOrEmpty(menus::localized("%sHelp.png"));
    optionPage = vx::Sprite::createOrEmpty(menus::localized("%sOption.png"));
    for (vx::Sprite* page : {helpPage, optionPage}) {
        page->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        page->setVisible(false);
        addChild(page, kPageDepth);
    }
}

void CMainUILayer::onEnter() {
    sceneAtlases::keepForMainMenu();
    vx::Layer::onEnter();
    // The layer's address is the key under which onExit removes the provider. The function reads
    // menuIndex and the screen when it is called, so it reports the state of that moment.
    RunSummary::setProvider(this, [this](SummaryFields& fields) {
        fields.add("menuIndex", menuIndex);
        fields.add("menuScreen", screenName(getScreen()));
    });
}

void CMainUILayer::onExit() {
    // The provider holds a bare pointer to this layer, so it must not stay registered once the
    // layer has left.
    RunSummary::removeProvider(this);
    vx::Layer::onExit();
}

CMainUILayer::Screen CMainUILayer::getScreen() const {
    // Tested first, so the dialog wins if the touch-back button is visible too.
    if (exitDialog->isVisible()) return Screen::ExitDialog;
    if (touchBack->isVisible()) return Screen::Page;
    return Screen::Carousel;
}

void CMainUILayer::onBackKey() {
    // Away from "new game" the key only closes what is open; at it, the key asks to leave.
    if (getScreen() == Screen::ExitDialog)
        toCancelCallback(nullptr);
    else if (menuIndex != kNewGame)
        toTouchBackCall(nullptr);
    else
        toPopExitDialog();
}
