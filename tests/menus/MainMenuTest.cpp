/*
 * Drives the main menu headless through its carousel, pages, exit dialog and option controls, and
 * checks each result on the screen, in the game data, in the audio volumes and in the recorded
 * host calls. Input goes in through tap() and backKey(), which each run one frame before
 * returning, so expectations can follow at once; slider moves and the rating call go straight to
 * the layer's callbacks. Tests on MainMenuTest start with a menu already shown over a fresh
 * profile. Tests on plain MenuFixture build the menu themselves, because the seed or the scores
 * must be in place first. To see what was really stored, a test calls restartGame() and asks the
 * new game data.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "MenuFixture.h"
#include "engine/Menu.h"
#include "engine/NumberLabel.h"
#include "engine/Random.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "menus/CMainUILayer.h"
#include "menus/MenuSeed.h"

namespace {

using Screen = CMainUILayer::Screen;

// The menu pointer refers to a layer that lives in the running scene. Do not use it after
// restartGame(), which resets the director, or after another show(), which replaces the scene.
class MainMenuTest : public MenuFixture {
  protected:
    CMainUILayer* menu = nullptr;
    void SetUp() override {
        // This must come first: it creates the game data that show() passes to the layer.
        MenuFixture::SetUp();
        menu = show<CMainUILayer>();
    }
    // Pages the carousel with the arrows until `entry` is in the centre.
    void moveTo(int entry) {
        while (menu->getMenuIndex() != entry) tap(menu->getRightArrow());
    }
    // Call this with the carousel showing. moveTo() loops until the index matches, and the right
    // arrow it presses is hidden while a page or the exit dialog is open.
    void openOptions() {
        moveTo(CMainUILayer::kOptions);
        tap(menu->getMainItem(CMainUILayer::kOptions));
        ASSERT_EQ(menu->getScreen(), Screen::Page);
    }
    // Index 0 is the marked picture. For the music and effects boxes a mark means muted, and it
    // goes with isOpenMusic() or isOpenFX() being true.
    bool marked(CMainUILayer::CheckBox box) const { return menu->getCheckBox(box)->getSelectedIndex() == 0; }
};

TEST_F(MainMenuTest, CarouselWrapsBothWaysAndOnlyTheCentreCanBePressed) {
    EXPECT_EQ(menu->getMenuIndex(), CMainUILayer::kNewGame);
    tap(menu->getLeftArrow());
    EXPECT_EQ(menu->getMenuIndex(), CMainUILayer::kExit);
    tap(menu->getRightArrow());
    EXPECT_EQ(menu->getMenuIndex(), CMainUILayer::kNewGame);

    // From exit, right comes round to new game; the neighbours show but cannot be pressed.
    moveTo(CMainUILayer::kExit);
    // moveTo() pages to the right only, so this press completes a full turn, and the flags checked
    // below must be right after every entry has passed through the centre.
    tap(menu->getRightArrow());
    EXPECT_EQ(menu->getMenuIndex(), CMainUILayer::kNewGame);
    for (int entry = 0; entry < CMainUILayer::kEntryCount; ++entry) {
        const vx::MenuItem* item = menu->getMainItem(entry);
        const bool neighbour = entry == CMainUILayer::kExit || entry == CMainUILayer::kHighScores;
        // Three entries show, the centre and one on each side; the rest must be hidden.
        EXPECT_EQ(item->isVisible(), entry == CMainUILayer::kNewGame || neighbour) << entry;
        EXPECT_EQ(item->isEnabled(), entry == CMainUILayer::kNewGame) << entry;
        if (neighbour) {
            EXPECT_FLOAT_EQ(item->getScale(), 0.6f) << entry;
        }
    }
}

TEST_F(MainMenuTest, BackKeyOpensTheExitDialogOnlyAtNewGame) {
    // The key is pressed at each of the other entries in turn, and the index must not move either.
    for (int entry : {1, 2, 3, 4}) {
        moveTo(entry);
        backKey();
        EXPECT_EQ(menu->getScreen(), Screen::Carousel) << entry;
        EXPECT_EQ(menu->getMenuIndex(), entry);
        // Visibility is checked besides the screen value, because opening the dialog also hides
        // parts of the carousel.
        EXPECT_TRUE(menu->getMainItem(entry)->isVisible()) << entry;
        EXPECT_TRUE(menu->getLeftArrow()->isVisible()) << entry;
    }
    moveTo(CMainUILayer::kNewGame);
    backKey();
    EXPECT_EQ(menu->getScreen(), Screen::ExitDialog);
    EXPECT_FALSE(menu->getLeftArrow()->isVisible());
    // The key again acts as No.
    backKey();
    EXPECT_EQ(menu->getScreen(), Screen::Carousel);
    // Neither opening the dialog nor dismissing it with the key may reach the host's exitGame.
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(MainMenuTest, BackKeyClosesAnOpenPage) {
    moveTo(CMainUILayer::kHelp);
    tap(menu->getMainItem(CMainUILayer::kHelp));
    EXPECT_EQ(menu->getScreen(), Screen::Page);
    EXPECT_FALSE(menu->getRightArrow()->isVisible());
    backKey();
    EXPECT_EQ(menu->getScreen(), Screen::Carousel);
    // Closing a page returns to the entry it was opened from, not to the first one.
    EXPECT_EQ(menu->getMenuIndex(), CMainUILayer::kHelp);
    EXPECT_TRUE(menu->getMainItem(CMainUILayer::kHelp)->isVisible());
}

TEST_F(MainMenuTest, ExitConfirmedCallsTheHostAndEndsTheGame) {
    moveTo(CMainUILayer::kExit);
    tap(menu->getMainItem(CMainUILayer::kExit));
    ASSERT_EQ(menu->getScreen(), Screen::ExitDialog);
    tap(menu->getNoButton());
    EXPECT_EQ(menu->getScreen(), Screen::Carousel);
    EXPECT_FALSE(vx::Director::shared().hasEnded());

    // No moveTo() is needed here: answering No must leave exit in the centre and enabled, or this
    // press would do nothing.
    tap(menu->getMainItem(CMainUILayer::kExit));
    tap(menu->getYesButton());
    // The whole list is compared, so the earlier No must have added no call and Yes exactly one.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"exitGame"});
    EXPECT_TRUE(vx::Director::shared().hasEnded());
}

TEST_F(MainMenuTest, NewGameTellsTheHostThenOpensPlaneSelection) {
    tap(menu->getMainItem(CMainUILayer::kNewGame));
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"startGame"});
    // tap() steps a frame after the release, which lets the director run before the scene name is
    // read.
    EXPECT_EQ(runningSceneName(), "CSelectScene");
}

TEST_F(MainMenuTest, MutedSoundsSilenceTheirVolumeAndLockTheirSlider) {
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.5f);
    openOptions();
    tap(menu->getCheckBox(CMainUILayer::kMusicBox));
    // Despite its name, the flag is true when the music is muted, as the zero volume below shows.
    EXPECT_TRUE(data().isOpenMusic());
    EXPECT_TRUE(marked(CMainUILayer::kMusicBox));
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.0f);
    EXPECT_FALSE(menu->getSlider(CMainUILayer::kMusicSlider)->isEnabled());

    tap(menu->getCheckBox(CMainUILayer::kMusicBox));
    EXPECT_FALSE(data().isOpenMusic());
    EXPECT_FALSE(marked(CMainUILayer::kMusicBox));
    // The volume comes back to 0.5, so muting must silence the audio without overwriting the
    // stored volume.
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.5f);
    EXPECT_TRUE(menu->getSlider(CMainUILayer::kMusicSlider)->isEnabled());
}

// A slider moved while its sound is off changes nothing and snaps back to the stored volume.
TEST_F(MainMenuTest, VolumeSliderOfAMutedSoundSnapsBack) {
    struct Case {
        CMainUILayer::CheckBox box;
        CMainUILayer::SliderTag slider;
    };
    openOptions();
    for (const Case& c : {Case{CMainUILayer::kMusicBox, CMainUILayer::kMusicSlider},
                          Case{CMainUILayer::kFXBox, CMainUILayer::kFXSlider}}) {
        tap(menu->getCheckBox(c.box));
        vx::Slider* slider = menu->getSlider(c.slider);
        slider->setValue(0.9f);
        // Calling the callback directly tests its own handling of a muted sound, whether or not
        // the locked slider would take a touch.
        menu->toSliderCallback(slider);
        EXPECT_FLOAT_EQ(slider->getValue(), 0.5f) << c.slider;
    }
    // The stored volumes are still 0.5, not 0.9, while the audio stays at 0: stored and audible
    // volume are separate values.
    EXPECT_FLOAT_EQ(data().getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(data().getFXVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().getEffectVolume(), 0.0f);
}

TEST_F(MainMenuTest, SlidersOfPlayingSoundsSetTheVolume) {
    openOptions();
    // All three sliders share one callback, which must tell them apart. 0.25 differs from the
    // sounds' starting 0.5, so a callback that does nothing fails.
    for (auto tag : {CMainUILayer::kMusicSlider, CMainUILayer::kFXSlider, CMainUILayer::kDifficultySlider}) {
        vx::Slider* slider = menu->getSlider(tag);
        slider->setValue(0.25f);
        menu->toSliderCallback(slider);
    }
    EXPECT_FLOAT_EQ(data().getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(data().getFXVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().getEffectVolume(), 0.25f);
    EXPECT_FLOAT_EQ(data().getDifficultyVolume(), 0.25f);
}

// Pressing the marked box of a choice keeps it marked; pressing the other moves the mark.
TEST_F(MainMenuTest, ExclusiveChoicesKeepExactlyOneMark) {
    using Box = CMainUILayer::CheckBox;
    // One press and the four flags expected after it. Rows build on each other, so their order
    // matters: the second gravity row presses a box that is already marked, where a plain toggle
    // would clear it.
    struct Press {
        Box pressed;
        bool touch, gravity, run, doubleTap;
    };
    openOptions();
    // First run: touch and run are chosen.
    const Press presses[] = {
        {CMainUILayer::kTouchBox, true, false, true, false},
        {CMainUILayer::kGravityBox, false, true, true, false},
        {CMainUILayer::kGravityBox, false, true, true, false},
        {CMainUILayer::kTouchBox, true, false, true, false},
        {CMainUILayer::kRunBox, true, false, true, false},
        {CMainUILayer::kDoubleBox, true, false, false, true},
        {CMainUILayer::kDoubleBox, true, false, false, true},
        {CMainUILayer::kRunBox, true, false, true, false},
    };
    for (const Press& p : presses) {
        tap(menu->getCheckBox(p.pressed));
        // The game data and the pictures are checked separately, since either could change without
        // the other.
        EXPECT_EQ(data().isTouchControl(), p.touch) << p.pressed;
        EXPECT_EQ(data().isGravityControl(), p.gravity) << p.pressed;
        EXPECT_EQ(data().isRunControl(), p.run) << p.pressed;
        EXPECT_EQ(data().isDoubleControl(), p.doubleTap) << p.pressed;
        EXPECT_EQ(marked(CMainUILayer::kTouchBox), p.touch) << p.pressed;
        EXPECT_EQ(marked(CMainUILayer::kGravityBox), p.gravity) << p.pressed;
        EXPECT_EQ(marked(CMainUILayer::kRunBox), p.run) << p.pressed;
        EXPECT_EQ(marked(CMainUILayer::kDoubleBox), p.doubleTap) << p.pressed;
    }
}

// restartGame() flushes the store before reading the file again, so a lost change shows that it
// never reached the store, not merely that it was not yet written.
TEST_F(MainMenuTest, OptionsAreStoredOnlyWhenThePageIsLeft) {
    openOptions();
    tap(menu->getCheckBox(CMainUILayer::kGravityBox));
    tap(menu->getCheckBox(CMainUILayer::kFXBox));
    // The app ends with the page still open: the change is lost.
    CGlobalData& afterCrash = restartGame();
    EXPECT_TRUE(afterCrash.isTouchControl());
    EXPECT_FALSE(afterCrash.isGravityControl());
    EXPECT_FALSE(afterCrash.isOpenFX());
}

TEST_F(MainMenuTest, LeavingTheOptionsPageStoresThem) {
    openOptions();
    tap(menu->getCheckBox(CMainUILayer::kGravityBox));
    tap(menu->getCheckBox(CMainUILayer::kFXBox));
    tap(menu->getTouchBack());
    EXPECT_EQ(menu->getScreen(), Screen::Carousel);
    CGlobalData& restarted = restartGame();
    EXPECT_FALSE(restarted.isTouchControl());
    EXPECT_TRUE(restarted.isGravityControl());
    EXPECT_TRUE(restarted.isOpenFX());
    // Music was not touched, so storing the page must leave its flag as it was.
    EXPECT_FALSE(restarted.isOpenMusic());
}

// The assist button cycles none, 1, 2, 3 and back, leaves the difficulty slider alone, and is
// stored with the options when the page is left.
TEST_F(MainMenuTest, TheAssistButtonCyclesBesideTheSliderAndIsStoredOnLeaving) {
    openOptions();
    vx::ToggleItem* assist = menu->getAssistButton();
    ASSERT_NE(assist, nullptr);
    EXPECT_EQ(assist->getItemCount(), 4u);
    const float difficulty = menu->getSlider(CMainUILayer::kDifficultySlider)->getValue();
    // Six presses go past 3 to 0 and end at 2, a value that differs from the starting 0 and so
    // proves below that it was stored.
    for (int expected : {1, 2, 3, 0, 1, 2}) {
        tap(assist);
        EXPECT_EQ(data().getAssist(), expected);
        // Here the picture index is the assist level itself, unlike the check boxes, where 0 means
        // marked.
        EXPECT_EQ(assist->getSelectedIndex(), static_cast<unsigned>(expected));
    }
    EXPECT_FLOAT_EQ(menu->getSlider(CMainUILayer::kDifficultySlider)->getValue(), difficulty);
    EXPECT_FLOAT_EQ(data().getDifficultyVolume(), difficulty);
    tap(menu->getTouchBack());
    CGlobalData& restarted = restartGame();
    EXPECT_EQ(restarted.getAssist(), 2);
    // A menu built over the restarted data must show the stored level at once, without a press.
    EXPECT_EQ(show<CMainUILayer>()->getAssistButton()->getSelectedIndex(), 2u);
}

TEST_F(MainMenuTest, AStoredMuteAppliesWhenTheMenuStarts) {
    data().setMusicONOFF(true);
    data().setMusicVolume(0.8f);
    data().setFXVolume(0.3f);
    // The menu from SetUp() has already set the volumes from the old values; building a second one
    // must apply the new ones.
    auto* muted = show<CMainUILayer>();
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().getEffectVolume(), 0.3f);
    EXPECT_FALSE(muted->getSlider(CMainUILayer::kMusicSlider)->isEnabled());
    // The locked slider still shows the stored 0.8, not the silent 0.
    EXPECT_FLOAT_EQ(muted->getSlider(CMainUILayer::kMusicSlider)->getValue(), 0.8f);
    EXPECT_TRUE(muted->getCheckBox(CMainUILayer::kMusicBox)->getSelectedIndex() == 0);
}

// A headless run's seed stands in for the time of day, so the battle's draws replay.
TEST_F(MenuFixture, AFixedSeedReplacesTheTimeOfDay) {
    vx::Random::seed(42);
    const uint64_t seeded = vx::Random::state();
    // One draw moves the state away from the seeded one, so the final comparison can succeed only
    // if showing the menu seeds again.
    vx::Random::next31();
    menus::setFixedSeed(42);
    show<CMainUILayer>();
    // The fixed seed is not part of the fixture, so it is cleared here to keep it from later tests
    // in the same process.
    menus::clearFixedSeed();
    // Equality also means that nothing has drawn a number between the seeding and the end of the
    // menu's first frame.
    EXPECT_EQ(vx::Random::state(), seeded);
}

TEST_F(MainMenuTest, RatingButtonOnlyCallsTheHost) {
    // There is no sender, so the callback has to work without one.
    menu->toRateGame(nullptr);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"rateGame"});
    EXPECT_EQ(menu->getScreen(), Screen::Carousel);
}

}  // namespace

namespace {

TEST_F(MenuFixture, HighScorePageShowsTheTotalAndEveryLevel) {
    storeInt("Level01Score", 1200);
    storeInt("Level07Score", 35);
    storeInt("Level08Score", 9999999);
    // Assisted bests have their own column and total, and never enter the game's own.
    storeInt("Level01AssistScore", 4000);
    storeInt("Level03AssistScore", 20);
    restartGame();
    auto* menu = show<CMainUILayer>();
    std::vector<std::string> own, assisted;
    // Labels are told apart by position, x above 240 being the game's own column, and are compared
    // in child order: the total first, then levels 1 to 8.
    for (vx::Node* child : menu->getHighScorePage()->getChildren()) {
        if (auto* label = dynamic_cast<vx::NumberLabel*>(child))
            (label->getPosition().x > 240 ? own : assisted).push_back(label->getString());
    }
    char total[16];
    // The expected total comes from the game data, padded with zeros to at least seven digits like
    // the labels.
    std::snprintf(total, sizeof total, "%07d", data().getTotalScore());
    const std::vector<std::string> expected = {total,     "0001200", "0000000", "0000000", "0000000",
                                               "0000000", "0000000", "0000035", "9999999"};
    EXPECT_EQ(own, expected);
    // The assisted total is 4000 + 20 = 4020, with nothing from the other column.
    const std::vector<std::string> expectedAssisted = {"0004020", "0004000", "0000000", "0000020", "0000000",
                                                       "0000000", "0000000", "0000000", "0000000"};
    EXPECT_EQ(assisted, expectedAssisted);
}

}  // namespace
