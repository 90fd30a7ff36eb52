#pragma once

// Every picture, atlas, loose file and sound the game can ask for. The generator draws exactly these
// and the content test checks the generated output against them, so this is the one place to add a name.

#include <array>
#include <cstdio>
#include <span>
#include <string>

namespace vx::content {

// A set of frame names. `pattern` is a printf format: a leading "%s" takes the language prefix when
// `perLanguage` is set, and one integer conversion takes the running number when `count` counts frames.
// `first == 0` marks a single name without a number.
struct FrameSet {
    const char* pattern;
    int first;
    int count;     // frames generated
    int minCount;  // frames the game needs, counted from `first` without a gap
    bool perLanguage;
};

struct AtlasSpec {
    const char* path;  // without extension: "army/Army" gives "army/Army.png" and "army/Army.plist"
    std::span<const FrameSet> frames;
};

struct LooseFile {
    const char* path;
    int width;
    int height;
};

struct SoundSpec {
    const char* path;
    bool music;
    double minSeconds;
    double maxSeconds;
};

inline constexpr std::array<const char*, 2> kLanguagePrefixes = {"EN_", "CN_"};

constexpr FrameSet single(const char* name) {
    return {name, 0, 1, 1, false};
}
constexpr FrameSet worded(const char* name) {
    return {name, 0, 1, 1, true};
}
constexpr FrameSet numbered(const char* pattern, int first, int count, int minCount) {
    return {pattern, first, count, minCount, false};
}
constexpr FrameSet wordedNumbered(const char* pattern, int first, int count, int minCount) {
    return {pattern, first, count, minCount, true};
}

// Planes bank by up to three frames either side of the middle (level) frame: seven frames at least.
inline constexpr int kBankFrames = 7;

inline constexpr FrameSet kArmyFrames[] = {
    numbered("NPC_Tank01_%02d.png", 1, 5, 5),
    numbered("NPC_Tank02_%02d.png", 1, 5, 5),
    numbered("NPC_Tank03_%02d.png", 1, 5, 5),
    numbered("NPC_Tank03_%02d.png", 10, 7, 7),
    numbered("NPC_Tank04_%02d.png", 1, 5, 5),
    numbered("NPC_Tank04_%02d.png", 10, 7, 7),
    numbered("NPC_Tank05_%02d.png", 1, 5, 5),
    numbered("NPC_Tank06_%02d.png", 1, 5, 5),
    numbered("NPC_Tank07_%02d.png", 1, 5, 5),
    numbered("NPC_Tank08_%02d.png", 1, 5, 5),
    single("Boss05_Base.png"),
    single("Boss05_Body01_01.png"),
    single("Boss05_Body01_02.png"),
    single("Boss05_Body02_01.png"),
    single("Boss05_Body02_02.png"),
    single("Boss05_Body03_01.png"),
    single("Boss05_Body03_02.png"),
    single("Boss05_Body04_01.png"),
    single("Boss05_Body04_02.png"),
    single("Boss05_Gun01_01.png"),
    single("Boss06_Base.png"),
    single("Boss06_Body01_01.png"),
    single("Boss06_Body01_02.png"),
    single("Boss06_Body02_01.png"),
    single("Boss06_Body02_02.png"),
    single("Boss06_Body03_01.png"),
    single("Boss06_Body03_02.png"),
    single("Boss06_Body04_01.png"),
    single("Boss06_Body04_02.png"),
    single("Boss06_Gun01_01.png"),
    single("Boss06_Gun01_02.png"),
};

inline constexpr FrameSet kBulletFrames[] = {
    single("Bullet_01.png"),
    single("Bullet_02.png"),
    single("Bullet_03.png"),
    single("Bullet_04.png"),
    single("Bullet_10.png"),
    numbered("Bullet05_%02d.png", 1, 6, 2),
    numbered("Bullet06_%02d.png", 1, 4, 2),
    single("Bullet06_EX.png"),
    numbered("Bullet07_%02d.png", 1, 4, 2),
    numbered("Bullet08_%02d.png", 1, 4, 2),
    numbered("Bullet09_%02d.png", 1, 6, 2),
    single("Bullet11_01.png"),
    single("Bullet13_01.png"),
};

// The upper cloud layer uses every number present, the lower one 01 to 04.
inline constexpr FrameSet kCloudFrames[] = {numbered("Cloud_%02d.png", 1, 6, 4)};

inline constexpr FrameSet kEffectFrames[] = {
    numbered("Explode01_%02d.png", 1, 12, 8),
    numbered("Explode02_%02d.png", 1, 12, 8),
    numbered("Explode03_%02d.png", 1, 14, 8),
    numbered("Flash01_%02d.png", 1, 5, 3),
    single("Halo01_01.png"),
    single("Bomb01.png"),
    single("ShieldTaken_01.png"),
};

inline constexpr FrameSet kEnemyFrames[] = {
    numbered("NPC_Plane01_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("NPC_Plane02_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("NPC_Plane03_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("NPC_Plane04_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("NPC_Plane05_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("NPC_Plane06_%04d.png", 1, kBankFrames, kBankFrames),
    single("NPC_Plane07.png"),
    single("NPC_Plane08.png"),
    numbered("NPC_Plane09_%04d.png", 1, 8, 2),
    single("Propeller.png"),
    single("Shadow.png"),
    single("Shadow_H.png"),
    single("Shadow_Mine.png"),
    single("Boss02_Base.png"),
    single("Boss02_Propeller.png"),
    single("Boss02_WL01_01.png"),
    single("Boss02_WR01_01.png"),
    single("Boss02_WL02_01.png"),
    single("Boss02_WR02_01.png"),
    single("Boss02_WL02_02.png"),
    single("Boss02_WR02_02.png"),
    single("Boss03_Base.png"),
    single("Boss03_Body01_01.png"),
    single("Boss03_Body01_02.png"),
    single("Boss03_Body02_01.png"),
    single("Boss03_Body02_02.png"),
    single("Boss03_Body03_01.png"),
    single("Boss03_Body03_02.png"),
    single("Boss03_Body04_01.png"),
    single("Boss03_Body04_02.png"),
    single("Boss04_Base.png"),
    single("Boss04_Body01_01.png"),
    single("Boss04_Body01_02.png"),
    single("Boss04_Body02_01.png"),
    single("Boss04_Body02_02.png"),
    single("Boss04_Body03_01.png"),
    single("Boss04_Body03_02.png"),
    single("Boss07_Base.png"),
    single("Boss07_Gun02_01.png"),
    single("Boss07_Gun01_01.png"),
    single("Boss07_Gun01_02.png"),
};

inline constexpr FrameSet kItemFrames[] = {
    numbered("Item_HP_%02d.png", 1, 8, 2),          numbered("Item_FireDefault_%02d.png", 1, 8, 2),
    numbered("Item_FireBall_%02d.png", 1, 8, 2),    numbered("Item_IronCurtain_%02d.png", 1, 8, 2),
    numbered("Item_ShieldTaken_%02d.png", 1, 8, 2), numbered("Item_TrackRocket_%02d.png", 1, 8, 2),
    numbered("Item_SuperGun_%02d.png", 1, 8, 2),    numbered("Item_Life_%02d.png", 1, 8, 2),
    numbered("Item_WingMan_%02d.png", 1, 8, 2),     numbered("Item_SideBullet_%02d.png", 1, 8, 2),
    wordedNumbered("%sAssess%02d.png", 1, 14, 14),
};

inline constexpr FrameSet kLevel01Frames[] = {single("LevelMap01.png"), single("Airport.png")};
inline constexpr FrameSet kLevel02Frames[] = {single("LevelMap02.png")};
inline constexpr FrameSet kLevel03Frames[] = {single("LevelMap03.png")};
inline constexpr FrameSet kLevel04Frames[] = {single("LevelMap04.png")};

inline constexpr FrameSet kPlayerFrames[] = {
    numbered("PC_Plane01_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("PC_Plane02_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("PC_Plane03_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("PC_Plane04_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("PC_Plane05_%04d.png", 1, kBankFrames, kBankFrames),
    numbered("PC_Plane06_%04d.png", 1, kBankFrames, kBankFrames),
};

// Main menu and plane selection, the menu's pages.
inline constexpr FrameSet kUiFrames[] = {
    worded("%sTitle.png"),
    worded("%sNewGame.png"),
    worded("%sHighScores.png"),
    worded("%sOptions.png"),
    worded("%sHelps.png"),
    worded("%sExit.png"),
    single("LeftArrow.png"),
    single("RightArrow.png"),
    worded("%sISExit.png"),
    worded("%sYes.png"),
    worded("%sNo.png"),
    worded("%sGameMute.png"),
    worded("%sBack.png"),
    // The check mark; the unchecked state is an empty 46 x 46 sprite over the box drawn on the page.
    single("Select.png"),
    single("Volume_BG.png"),
    single("Volume_bar.png"),
    single("Difficulty_bar.png"),
    single("Volume_Thumb.png"),
    single("Lock.png"),
    wordedNumbered("%sPlane%02d.png", 1, 6, 6),
    // Pages of the main menu and the fighter configuration (the rest are with the briefings).
    worded("%sHighScore.png"),
    worded("%sHelp.png"),
    worded("%sOption.png"),
    worded("%sStartGame.png"),
    worded("%sAdjustFighter.png"),
    worded("%sConfigBG.png"),
    worded("%sSave.png"),
    // Assists: the options' button for none and for each.
    worded("%sAssistOff.png"),
    wordedNumbered("%sAssist%02d.png", 1, 3, 3),
};

// Mission briefings, the level names and the fighter configuration's bars and buttons.
inline constexpr FrameSet kUi2Frames[] = {
    wordedNumbered("%sMission%02d.png", 1, 8, 8),
    wordedNumbered("%sLevel%02d.png", 1, 8, 8),
    worded("%sMissionTip.png"),
    single("Property_BG.png"),
    single("Property_Top.png"),
    single("Reduce.png"),
    single("Add.png"),
};

// The battle's panels, with the result panel's background and button: a battle draws no other
// atlas of the menus', so the menus' own pages stay out of memory while it runs. The main menu
// draws the background too.
inline constexpr FrameSet kUi3Frames[] = {
    single("MainBG.png"),
    single("GameBG.png"),
    single("HP.png"),
    single("Pause.png"),
    single("SupperBomb.png"),
    single("PauseBG.png"),
    worded("%sBackMain.png"),
    worded("%sContinue.png"),
    worded("%sScoreTitle.png"),
    worded("%sFailScoreTitle.png"),
    single("NPCScore.png"),
    worded("%sLevelStar.png"),
    single("ScoreStar.png"),
    worded("%sTouchBack.png"),
    // Assists: the result panel's mark of each; the hint a first failure shows.
    wordedNumbered("%sAssisted%02d.png", 1, 3, 3),
    worded("%sFailHint.png"),
};

// The fourteen atlases, in the order the loading screen queues them.
inline constexpr AtlasSpec kAtlases[] = {
    {"army/Army", kArmyFrames},        {"bullet/Bullet", kBulletFrames},
    {"cloud/Cloud", kCloudFrames},     {"effect/Effect", kEffectFrames},
    {"enemy/NPC_Plane", kEnemyFrames}, {"item/Item", kItemFrames},
    {"level/Level01", kLevel01Frames}, {"level/Level02", kLevel02Frames},
    {"level/Level03", kLevel03Frames}, {"level/Level04", kLevel04Frames},
    {"player/Player", kPlayerFrames},  {"UI/UI_2", kUi2Frames},
    {"UI/UI_3", kUi3Frames},           {"UI/UI", kUiFrames},
};

inline constexpr int kMaxAtlasSide = 2048;

// Character maps: the glyphs "/0123456789" left to right in one row.
inline constexpr char kNumberGlyphs[] = "/0123456789";
inline constexpr LooseFile kLooseFiles[] = {
    {"MainBG.jpg", 480, 800},
    {"font/Number_20.png", 11 * 11, 14},
    {"font/Number_32.png", 15 * 11, 19},
    // The program's icon, for the desktop's icon theme and the window.
    {"icon/vantorix-48.png", 48, 48},
    {"icon/vantorix-64.png", 64, 64},
    {"icon/vantorix-128.png", 128, 128},
    {"icon/vantorix-256.png", 256, 256},
    // The line over every screen while the player's progress cannot be saved; clear of the pause button.
    {"UI/EN_NotSaving.png", 360, 30},
    {"UI/CN_NotSaving.png", 360, 30},
};

inline constexpr SoundSpec kSounds[] = {
    {"sounds/MainUI.ogg", true, 30.0, 90.0},     {"sounds/Level01.ogg", true, 30.0, 90.0},
    {"sounds/Boss01.ogg", true, 30.0, 90.0},     {"sounds/Click_01.ogg", false, 0.02, 0.5},
    {"sounds/Item01.ogg", false, 0.1, 1.5},      {"sounds/Fire01.ogg", false, 0.03, 0.25},
    {"sounds/Explode01.ogg", false, 0.3, 2.5},   {"sounds/Explode02.ogg", false, 0.3, 3.0},
    {"sounds/N_Explode03.ogg", false, 0.5, 4.0}, {"sounds/Warning.ogg", false, 0.5, 4.0},
};

inline constexpr const char* kContactSheet = "contact-sheet.png";

// The name of frame `index` of `set` in the language with prefix `prefix`.
inline std::string frameName(const FrameSet& set, int index, const char* prefix) {
    char buffer[128];
    const bool numberedSet = set.first != 0;
    if (set.perLanguage && numberedSet) {
        std::snprintf(buffer, sizeof buffer, set.pattern, prefix, index);
    } else if (set.perLanguage) {
        std::snprintf(buffer, sizeof buffer, set.pattern, prefix);
    } else if (numberedSet) {
        std::snprintf(buffer, sizeof buffer, set.pattern, index);
    } else {
        return set.pattern;
    }
    return buffer;
}

// Calls `visit(name, set, index, languageIndex)` for every name a set stands for.
template <typename Visit>
void forEachName(const FrameSet& set, Visit&& visit) {
    const int languages = set.perLanguage ? static_cast<int>(kLanguagePrefixes.size()) : 1;
    for (int lang = 0; lang < languages; ++lang) {
        const int first = set.first == 0 ? 0 : set.first;
        for (int i = 0; i < set.count; ++i) {
            const int index = set.first == 0 ? 0 : first + i;
            visit(frameName(set, index, kLanguagePrefixes[static_cast<size_t>(lang)]), set, index, lang);
        }
    }
}

}  // namespace vx::content
