#pragma once

// Sizes of the pictures that screens place things on, and the spots on them. The screens give their
// positions as fractions of these sizes or as points on them; tools/content/README.md lists the same
// table.

namespace vx::content::layout {

struct Size {
    int w, h;
};

// The inside of a picture's drawn border, in its own points from the bottom left: every spot a
// screen puts on the picture belongs in here, a few points clear of the edge.
struct Frame {
    double left, bottom, right, top;
};
inline constexpr double kFitMargin = 3;

// Pages ("pagePlate"): a border whose inside begins 3 points in, and a title band 45 points deep.
inline constexpr double kPageBorder = 3;
inline constexpr double kPageBand = 45;
// Words on a page keep this far from the page's edge (16 points clear of its inner line), and a
// row's words this far from the box of the column before them, so each reads with its own box.
inline constexpr double kPageTextInset = 24;
inline constexpr double kColumnGap = 24;

// Main menu.
inline constexpr Size kTitle{440, 170};
inline constexpr Size kCarouselEntry{240, 72};
// The side entries are shown at 0.6 of their size under the arrows: the left arrow covers the right
// part of the entry left of the centre, the right arrow the left part of the one right of it. An
// entry's words stay between these x (entry points) so they show whole on either side.
inline constexpr double kCarouselWordsLeft = 71;
inline constexpr double kCarouselWordsRight = 159;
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
// The assist button, centred between the effects slider and the difficulty's heading: beside the
// slider, apart from it.
inline constexpr double kAssistButtonY = 340;
inline constexpr Size kAssistButton{300, 36};
// High scores of assisted battles: a column of their own left of the game's own (its labels'
// bottom-left x), headed like the other. Its wells end short of the page's middle, where the
// page's bottom edge is measured; the row names start further left to make room.
inline constexpr double kAssistScoreLabelX = 128;
inline constexpr double kHighScoreNameX = 30;
inline constexpr Size kHelpPage{480, 600};

// Plane and level selection.
inline constexpr Size kPlaneButton{400, 96};  // plane animation centred at (75, 48); lock at (387, 24)
inline constexpr Size kLevelButton{400, 72};  // lock at (391, 36)

// Mission briefing and fighter configuration.
inline constexpr Size kMission{400, 480};
inline constexpr Size kCornerButton{170, 60};  // Start, Adjust, Save; Back uses kBack
// Top at 0.9 H = 720, so its bottom is at screen y 100, clear above Back and Save and well below
// the lowest row's buttons.
inline constexpr Size kConfigPage{460, 620};
inline constexpr double kConfigTotalLabel[2] = {230, 487.2};   // screen (0.5 W, 0.734 H) on the page
inline constexpr double kConfigFreeLabel[2] = {230, 448.8};    // screen (0.5 W, 0.686 H)
inline constexpr double kConfigRowY[4] = {292, 212, 132, 52};  // screen 0.49 H .. 0.19 H on the page
inline constexpr double kConfigStepX = 174;                    // Reduce and Add, either side of x 230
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
// The kill table's first column of labels starts at its left edge (x 0) and its last ends at 407,
// so the table and the rating under it are one sheet without side borders that fades out left
// and right; rules across its top and bottom hold it. The rating is as wide as the table.
inline constexpr Size kKillTable{410, 330};
inline constexpr Frame kKillTableFrame{0, 3, 410, 327};
inline constexpr Size kRating{410, 130};
inline constexpr Size kStar{54, 54};
// Under the rating: the assist an assisted battle was flown with, and a first failure's hint.
inline constexpr Size kAssistedMark{410, 34};
inline constexpr Size kFailHint{440, 60};
// Under the briefing, on the mission screen's first page.
inline constexpr Size kMissionTip{470, 40};

}  // namespace vx::content::layout
