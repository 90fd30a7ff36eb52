// The carousel, the pages it opens, the rating button and the exit dialog.
#include <utility>

#include "app/HostCalls.h"
#include "app/Music.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "menus/CMainUILayer.h"
#include "menus/CSelectScene.h"
#include "menus/MenuArt.h"

namespace {

constexpr float kSideScale = 0.6f;
constexpr uint8_t kSideOpacity = 150;

// A button's opacity lives on its pictures, which are its children.
void setButtonOpacity(vx::MenuItem* item, uint8_t opacity) {
    // The disabled picture is included because the dimmed neighbours of the carousel are disabled
    // items.
    for (vx::Node* picture : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        if (picture) picture->setOpacity(opacity);
}

// Makes the entries a ring. Adding kEntryCount first keeps the left side of % from being negative:
// -1 gives 4 % 5 = 4, and 5 gives 10 % 5 = 0.
int wrapped(int index) {
    return (index + CMainUILayer::kEntryCount) % CMainUILayer::kEntryCount;
}

}  // namespace

// Redraws the carousel for the current menuIndex. Every entry is first reset, because one that was
// a neighbour before is still small and one that was the centre is still enabled.
void CMainUILayer::setMainMenuItem() {
    for (vx::MenuItem* item : mainItems) {
        item->setVisible(false);
        item->setScale(1.0f);
        item->setEnabled(false);
    }

    const float rowY = -0.4f * visible.height;
    vx::MenuItem* centre = mainItems[menuIndex];
    const vx::Size size = centre->getContentSize();
    centre->setPosition(0.0f, rowY);
    centre->setVisible(true);
    centre->setEnabled(true);
    // Undoes the fading the entry got if it was a neighbour before; the reset loop does not touch
    // opacity.
    setButtonOpacity(centre, 255);

    // The neighbours show what the arrows lead to; only the centre entry can be pressed.
    const float sideX = size.width / 2.0f + kSideScale * size.width / 2.0f;
    // Both neighbours are placed by the centre entry's size, not their own. For a centre 200 wide
    // and 80 high, sideX is 100 + 60 = 160, so a neighbour of the same width just touches it, and
    // sideY is 12 below the row.
    const float sideY = rowY - 0.15f * size.height;
    // With five entries the centre and its two neighbours are three different items, so no entry
    // is set up twice.
    for (const auto& [entry, x] :
         {std::pair{wrapped(menuIndex - 1), -sideX}, std::pair{wrapped(menuIndex + 1), sideX}}) {
        vx::MenuItem* side = mainItems[entry];
        side->setVisible(true);
        side->setScale(kSideScale);
        setButtonOpacity(side, kSideOpacity);
        side->setPosition(x, sideY);
    }
}

void CMainUILayer::toLeftCallback(vx::Node*) {
    Music::playClickEffect();
    menuIndex = wrapped(menuIndex - 1);
    setMainMenuItem();
}

void CMainUILayer::toRightCallback(vx::Node*) {
    Music::playClickEffect();
    menuIndex = wrapped(menuIndex + 1);
    setMainMenuItem();
}

// One handler serves all five entries. Only the centre one is enabled, so menuIndex tells which
// was pressed and the sender is not needed.
void CMainUILayer::toMainCallback(vx::Node*) {
    Music::playClickEffect();
    switch (menuIndex) {
        case kNewGame:
            callHostMethod("startGame");
            vx::Director::shared().replaceScene(CSelectScene::create());
            break;
        case kHighScores:
        case kOptions:
        case kHelp:
            openPage(menuIndex);
            break;
        case kExit:
            toPopExitDialog();
            break;
    }
}

// The entries are left out, since which of them show depends on menuIndex. Whoever shows the
// controls again must also call setMainMenuItem().
void CMainUILayer::showCarouselControls(bool shown) {
    leftArrow->setVisible(shown);
    rightArrow->setVisible(shown);
    rateButton->setVisible(shown);
}

// Each page is compared with entry, so showing one hides the other two. menuIndex keeps its value
// while the page is open; toTouchBackCall() uses it to tell whether the options were on screen.
void CMainUILayer::openPage(int entry) {
    background->setColor(menus::kDimmedColor);
    for (vx::MenuItem* item : mainItems) item->setVisible(false);
    showCarouselControls(false);
    title->setVisible(false);
    touchBack->setVisible(true);

    highScorePage->setVisible(entry == kHighScores);
    helpPage->setVisible(entry == kHelp);
    const bool options = entry == kOptions;
    optionPage->setVisible(options);
    optionsMenu->setVisible(options);
    // The sliders are children of the layer, not of optionsMenu, so they have to be switched one
    // by one.
    for (vx::Slider* slider : {musicSlider, fxSlider, difficultySlider}) slider->setVisible(options);
}

// Reverses openPage() without asking which page was open: hiding a page that is already hidden
// changes nothing.
void CMainUILayer::toTouchBackCall(vx::Node*) {
    background->setColor(bgColor);
    touchBack->setVisible(false);
    highScorePage->setVisible(false);
    helpPage->setVisible(false);
    optionPage->setVisible(false);
    optionsMenu->setVisible(false);
    for (vx::Slider* slider : {musicSlider, fxSlider, difficultySlider}) slider->setVisible(false);
    showCarouselControls(true);
    title->setVisible(true);

    // Options reach the profile only when their page is left.
    if (menuIndex == kOptions) data->setOption();
    setMainMenuItem();
    Music::playClickEffect();
}

void CMainUILayer::toRateGame(vx::Node*) {
    callHostMethod("rateGame");
}

// Unlike a page, the dialog leaves the title visible and the background undimmed. menuIndex is not
// changed, so toCancelCallback() returns to the entry the player came from.
void CMainUILayer::toPopExitDialog() {
    for (vx::MenuItem* item : mainItems) item->setVisible(false);
    showCarouselControls(false);
    for (vx::MenuItem* item : {exitDialog, yesButton, noButton}) item->setVisible(true);
    Music::playClickEffect();
}

void CMainUILayer::toEnterCallback(vx::Node*) {
    Music::playClickEffect();
    callHostMethod("exitGame");
    // The host is told of the exit before the director is ended.
    vx::Director::shared().end();
}

void CMainUILayer::toCancelCallback(vx::Node*) {
    // Hiding exitDialog is also what makes getScreen() report the carousel again.
    for (vx::MenuItem* item : {exitDialog, yesButton, noButton}) item->setVisible(false);
    showCarouselControls(true);
    setMainMenuItem();
    Music::playClickEffect();
}
