#pragma once

// Sizes of the pictures that screens place things on, and the spots on them. The screens give their
// positions as fractions of these sizes or as points on them; tools/content/README.md lists the same
// table.

namespace vx::content::layout {

struct Size {
    int w, h;
};

// Main menu.
inline constexpr Size kTitle{440, 170};
inline constexpr Size kCarouselEntry{240, 72};
inline constexpr Size kArrow{52, 64};
inline constexpr Size kRateButton{170, 52};
inline constexpr Size kExitDialog{380, 230};
inline constexpr Size kDialogButton{130, 54};  // Yes and No, at (-+D/4, -E/4) of the dialog's centre
inline constexpr Size kTouchBack{210, 60};
inline constexpr Size kBack{150, 56};
inline constexpr Size kCheckBox{46, 46};
inline constexpr Size kSliderTrack{300, 26};
inline constexpr Size kSliderThumb{44, 44};
inline constexpr Size kLock{40, 48};

// Pages, centred on the screen; spots are in page points from the bottom-left corner.
inline constexpr Size kHighScorePage{480, 560};
inline constexpr double kScoreLabelX = 335;  // labels "%07d" of Number_32, 105 x 19 from their bottom left
inline constexpr double kTotalLabelY = 455;
inline constexpr double kLevelLabelY = 330;  // level n at 330 - 46 (n - 1)
inline constexpr double kLevelLabelStep = 46;
inline constexpr Size kOptionPage{480, 600};
// Check boxes, as page points (the menu gives them as offsets from the page's centre).
inline constexpr double kMusicBox[2] = {156, 532};
inline constexpr double kEffectsBox[2] = {156, 434};
inline constexpr double kTouchBox[2] = {196, 125};
inline constexpr double kTiltBox[2] = {196, 76};
inline constexpr double kRunBox[2] = {392, 125};
inline constexpr double kDoubleBox[2] = {392, 76};
// Slider rows (centre y in page points; screen y 0.75 H - 9, 0.625 H - 9, 0.4625 H - 9 less the page's
// bottom at 100).
inline constexpr double kMusicSliderY = 491;
inline constexpr double kEffectsSliderY = 391;
inline constexpr double kDifficultySliderY = 261;
inline constexpr Size kHelpPage{480, 600};

// Plane and level selection.
inline constexpr Size kPlaneButton{400, 96};  // plane animation centred at (75, 48); lock at (387, 24)
inline constexpr Size kLevelButton{400, 72};  // lock at (391, 36)

// Mission briefing and fighter configuration.
inline constexpr Size kMission{400, 480};
inline constexpr Size kCornerButton{170, 60};  // Start, Adjust, Save; Back uses kBack
inline constexpr Size kConfigPage{460, 600};   // top at 0.9 H = 720, so its bottom is at screen y 120
inline constexpr double kConfigTotalLabel[2] = {230, 467.2};   // screen (0.5 W, 0.734 H) on the page
inline constexpr double kConfigFreeLabel[2] = {230, 428.8};    // screen (0.5 W, 0.686 H)
inline constexpr double kConfigRowY[4] = {272, 192, 112, 32};  // screen 0.49 H .. 0.19 H on the page
inline constexpr Size kPropertyBar{300, 30};
inline constexpr Size kStepButton{48, 48};

// Battle.
inline constexpr Size kHud{480, 62};
inline constexpr Size kHpBar{92, 12};
inline constexpr Size kPause{56, 56};
inline constexpr Size kBombButton{160, 64};
inline constexpr Size kPausePanel{340, 260};
inline constexpr Size kPauseButton{230, 56};  // BackMain and Continue, 64 apart
inline constexpr Size kScoreTitle{480, 110};
inline constexpr Size kKillTable{410, 330};
inline constexpr Size kRating{400, 130};
inline constexpr Size kStar{54, 54};

}  // namespace vx::content::layout
