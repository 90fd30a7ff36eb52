#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class CGlobalData;

namespace vx {
class Menu;
class MenuItem;
class Node;
class Slider;
class Sprite;
class ToggleItem;
}  // namespace vx

// The title screen: a five-entry carousel (new game, high scores, options, help, exit) paged with two
// arrows, the rating button, three pages that replace the carousel and the exit dialog.
class CMainUILayer : public vx::Layer {
  public:
    enum MainEntry { kNewGame = 0, kHighScores, kOptions, kHelp, kExit, kEntryCount };
    enum CheckBox { kMusicBox = 0, kFXBox, kTouchBox, kGravityBox, kRunBox, kDoubleBox, kCheckBoxCount };
    enum SliderTag { kMusicSlider = 100, kFXSlider = 200, kDifficultySlider = 300 };
    enum class Screen { Carousel, Page, ExitDialog };

    bool init() override;  // over the shared game data
    bool init(CGlobalData& data);
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // Carousel.
    void toMainCallback(vx::Node* sender);
    void toLeftCallback(vx::Node* sender);
    void toRightCallback(vx::Node* sender);
    void setMainMenuItem();
    // Pages.
    void toTouchBackCall(vx::Node* sender);
    void toRateGame(vx::Node* sender);
    // Exit dialog.
    void toPopExitDialog();
    void toEnterCallback(vx::Node* sender);
    void toCancelCallback(vx::Node* sender);
    // Options.
    void toMusicOnAndOff(vx::Node* sender);
    void toFXOnAndOff(vx::Node* sender);
    void toTouchOnAndOff(vx::Node* sender);
    void toGravityOnAndOff(vx::Node* sender);
    void toRunOnAndOff(vx::Node* sender);
    void toDoubleOnAndOff(vx::Node* sender);
    void toSliderCallback(vx::Slider* sender);
    // The assist button cycles none, 1, 2, 3 (gentler each), beside the difficulty slider.
    void toAssistCallback(vx::Node* sender);

    int getMenuIndex() const { return menuIndex; }
    Screen getScreen() const;
    vx::MenuItem* getMainItem(int entry) const { return mainItems[entry]; }
    vx::MenuItem* getLeftArrow() const { return leftArrow; }
    vx::MenuItem* getRightArrow() const { return rightArrow; }
    vx::MenuItem* getTouchBack() const { return touchBack; }
    vx::MenuItem* getYesButton() const { return yesButton; }
    vx::MenuItem* getNoButton() const { return noButton; }
    vx::ToggleItem* getCheckBox(CheckBox box) const { return checkBoxes[box]; }
    vx::Slider* getSlider(SliderTag tag) const;
    vx::ToggleItem* getAssistButton() const { return assistButton; }
    vx::Sprite* getHighScorePage() const { return highScorePage; }

  private:
    // Over the background (depth 0): the title, then the pages, then the menus and sliders.
    static constexpr int kTitleDepth = 1, kPageDepth = 2, kControlDepth = 3;

    void buildMainMenu();
    void buildPages();
    void buildHighScorePage();
    void buildOptions();
    vx::ToggleItem* makeCheckBox(void (CMainUILayer::*handler)(vx::Node*), vx::Vec2 position, bool marked);
    vx::Slider* makeSlider(const char* barFrame, vx::Vec2 position, int tag, float value);
    void applyAudioFlags();
    void showCarouselControls(bool shown);
    void openPage(int entry);
    // One of two exclusive boxes was pressed: it keeps (or takes) the mark, its partner loses it.
    void chooseOne(CheckBox pressed, CheckBox partner, void (CGlobalData::*setPressed)(bool),
                   void (CGlobalData::*setPartner)(bool));

    CGlobalData* data = nullptr;
    vx::Size visible;
    std::array<vx::MenuItem*, kEntryCount> mainItems{};
    int menuIndex = 0;

    vx::Sprite* background = nullptr;
    vx::Sprite* title = nullptr;
    vx::Menu* mainMenu = nullptr;
    vx::MenuItem* leftArrow = nullptr;
    vx::MenuItem* rightArrow = nullptr;
    vx::MenuItem* exitDialog = nullptr;
    vx::MenuItem* yesButton = nullptr;
    vx::MenuItem* noButton = nullptr;
    vx::MenuItem* touchBack = nullptr;
    vx::MenuItem* rateButton = nullptr;

    vx::Sprite* highScorePage = nullptr;
    vx::Sprite* helpPage = nullptr;
    vx::Sprite* optionPage = nullptr;
    vx::Menu* optionsMenu = nullptr;
    std::array<vx::ToggleItem*, kCheckBoxCount> checkBoxes{};
    vx::ToggleItem* assistButton = nullptr;
    vx::Slider* musicSlider = nullptr;
    vx::Slider* fxSlider = nullptr;
    vx::Slider* difficultySlider = nullptr;

    vx::Color3 bgColor;
};
