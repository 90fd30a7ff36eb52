#pragma once

#include <array>
#include <string>
#include <vector>

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Geometry.h"
#include "engine/Store.h"

// The one object every screen and battle entity shares: unit tables, the stored profile and options,
// the level scripts, the scoring counters and the small values of the battle in progress.
// Main thread only. The game reaches it through getSingleton(); tests build their own over a
// private store.
class CGlobalData {
  public:
    static constexpr int kPlaneCount = 6;
    static constexpr int kLevelCount = 8;  // 1 to 7 the campaign, 8 the endless level
    static constexpr int kCampaignLevelCount = 7;
    static constexpr int kAirKindCount = 8;    // mines are counted nowhere
    static constexpr int kArmyGroupCount = 4;  // ground kinds share a counter in pairs
    static constexpr int kMaxLife = 9;
    static constexpr int kMaxRocket = 99;
    static constexpr int kMaxAttribute = 20;  // each fighter upgrade goes from 0 to 20
    static constexpr int kMaxLevelPoint = 3;  // upgrade points one level can ever pay
    // Free upgrade points a profile may hold: what the mission screen's two-digit labels show, and
    // more than the game can ever hand out (4 x 5 at the first run plus 7 x 3 earned).
    static constexpr int kMaxPlayerPoint = 99;

    // Built on first call from the engine's shared store; lives until the process ends.
    static CGlobalData* getSingleton();
    // A new game in the same process (a phone keeps it between launches): the next use builds the
    // state anew and reads the profile again, as the first use did.
    static void readAfresh();

    // Loads (or on a first run creates) the profile in `store` and fills the tables.
    explicit CGlobalData(vx::Store& store);
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // --- Selection ---------------------------------------------------------------------------
    void setSelectedPlayerID(unsigned id);  // ignored unless id < 6
    PLAYER_KINDS getSelectKind() const { return selectKind; }
    // Row `index` (0 = level 1, 7 = endless) becomes the current level, then the stored progress is
    // raised. The battle's "continue" passes the cleared levelID, which selects the next level.
    void setLevelID(unsigned index);
    LEVEL_DATA getCurLevelData() const { return curLevelData; }

    // --- Score, lives, rockets -----------------------------------------------------------------
    void addScore(int n);
    int getCurScore() const { return curScore; }
    void reduceLife();    // not below 0
    void addLife(int n);  // at most 9
    int getLife() const { return life; }
    void addRocket(int n);     // at most 99
    void reduceRocket(int n);  // not below 0
    int getRocket() const { return rocket; }
    void resetPlayerData();  // the plane was lost: rockets back to 0

    // --- Super-bomb gauge, 0 to 100 ------------------------------------------------------------
    void addBombPercentage();  // +0.5 per hit of the player's bullets
    void resetBombPercentage();
    float getBombPercentage() const { return bombPercentage; }

    // --- Item-drop timing ----------------------------------------------------------------------
    void upDateGameTime(float dt);  // every battle frame, whatever the state
    void recordDropTime();          // on a drop, and on every boss-fight frame
    bool isDropItem() const;        // 6 whole seconds or more since the last recordDropTime

    // --- Held item, wingman, level clear -------------------------------------------------------
    void setHoldItem(ITEM_KINDS kind) { holdItem = kind; }
    ITEM_KINDS getHoldItem() const { return holdItem; }
    void setIsWingman(bool on) { wingman = on; }
    bool isExistWingman() const { return wingman; }
    // A beaten boss stays beaten for the rest of the battle: only resetLevelScore clears the flag.
    void setLevelClear(bool /*clear*/) { levelClear = true; }
    bool isLevelClear() const { return levelClear; }

    // Starts a new battle: counters zeroed, gauge 0, rockets 0, 3 lives, not cleared, no held item,
    // score 0, and the battle takes the assist now chosen. The clocks, the wingman flag and the
    // endless counters stay.
    void resetLevelScore();

    // --- Endless mode --------------------------------------------------------------------------
    void resetEndlessData();  // an endless boss fell: one more cycle, scripts to be rebuilt
    void resetRefreshData(bool flag) { refreshEndlessData = flag; }
    bool isRefreshEndlessData() const { return refreshEndlessData; }
    int getEndlessNum() const { return endlessNum; }
    void setEndlessBossID(int id) { endlessBossID = static_cast<BOSS_KINDS>(id); }
    BOSS_KINDS getEndlessBossID() const { return endlessBossID; }

    // --- Progress ------------------------------------------------------------------------------
    int getTotalScore() const { return totalScore; }
    int getCurUnlockLevel() const;  // highest 0-based level index the chosen plane has reached
    int getUnlockPlane() const { return unlockPlane; }

    // --- Profile -------------------------------------------------------------------------------
    void initProData();  // writes the first-run profile
    void loadProData();  // reads the profile into memory

    // Options, memory only until setOption(). The two sound flags are mute switches: true = silent.
    void setMusicONOFF(bool muted) { musicMuted = muted; }
    void setFXONOFF(bool muted) { fxMuted = muted; }
    void setMusicVolume(float volume) { musicVolume = volume; }
    void setFXVolume(float volume) { fxVolume = volume; }
    void setDifficultyVolume(float difficulty) { difficultyVolume = difficulty; }
    void setTouchControl(bool on) { touchControl = on; }
    void setGravityControl(bool on) { gravityControl = on; }
    void setRunControl(bool on) { runControl = on; }
    void setDoubleControl(bool on) { doubleControl = on; }
    bool isOpenMusic() const { return musicMuted; }
    bool isOpenFX() const { return fxMuted; }
    float getMusicVolume() const { return musicVolume; }
    float getFXVolume() const { return fxVolume; }
    float getDifficultyVolume() const { return difficultyVolume; }
    bool isTouchControl() const { return touchControl; }
    bool isGravityControl() const { return gravityControl; }
    bool isRunControl() const { return runControl; }
    bool isDoubleControl() const { return doubleControl; }
    void setOption();  // stores the nine options, the assist beside them, and flushes

    // The assist (Assist.h), 0 for none. The battle keeps the one it started with.
    void setAssist(int level);
    int getAssist() const { return assistLevel; }
    int getBattleAssist() const { return battleAssist; }

    // Fighter configuration, memory only until saveFighterConfigure().
    void setPlayerPoint(int points) { playerPoint = points; }
    void setPlayerSpeed(int level) { playerSpeed = level; }
    void setPlayerArmor(int level) { playerArmor = level; }
    void setPlayerAttack(int level) { playerAttack = level; }
    void setPlayerBouns(int level) { playerBouns = level; }
    int getPlayerPoint() const { return playerPoint; }
    int getPlayerSpeed() const { return playerSpeed; }
    int getPlayerArmor() const { return playerArmor; }
    int getPlayerAttack() const { return playerAttack; }
    int getPlayerBouns() const { return playerBouns; }
    int getCurPoint() const { return playerPoint; }
    void saveFighterConfigure();  // stores the five values and flushes

    // --- Level scripts -------------------------------------------------------------------------
    // A fresh air script: the same 58-group timetable for every level, paths drawn anew.
    std::vector<FLY_DATA> getLevelPlaneData(int levelID);
    // A fresh ground script: 16 records with drawn kinds; none in level 4.
    std::vector<LAND_DATA> getLevelLandData(int levelID);
    // Start position of an entry path; path 0 draws a new x each call, paths without one give (0, 0).
    static vx::Vec2 getPosByFlyAttitude(FLYING_ATTITUDE attitude);

    // --- Unit stat tables ----------------------------------------------------------------------
    ENEMY_DATA getDataByKind(ENEMY_KINDS kind) const;    // hp scaled by the current level
    PLAYER_DATA getDataByKind(PLAYER_KINDS kind) const;  // upgrades, difficulty and assist applied
    ARMY_DATA getDataByKind(ARMY_KINDS kind) const;      // as in the table

    // --- Scoring and rewards -------------------------------------------------------------------
    void addAirScore(ENEMY_KINDS kind);
    void addDesAirScore(ENEMY_KINDS kind);
    void addArmyScore(ARMY_KINDS kind);
    void addDesArmyScore(ARMY_KINDS kind);
    int getAirScoreByIndex(ENEMY_KINDS kind) const;
    int getDesAirScoreByIndex(ENEMY_KINDS kind) const;
    int getArmyScoreByIndex(ARMY_KINDS kind) const;
    int getDesArmyScoreByIndex(ARMY_KINDS kind) const;
    int getDesPercentage() const;  // 0 to 100; 0 with nothing spawned

    void countCurLevelReward(int levelID);  // only for a cleared campaign level
    bool convertRewardScore();              // one counting step; true when nothing is left
    void convertAllRewardScore();
    int getCurRewardScore() const { return curRewardScore; }
    int getCurRewardPoint() const { return curRewardPoint; }
    void setRewardByLevel(int levelID);  // stores best score, level points and free points
    int getScoreByLevel(int levelID) const;
    int getAssistScoreByLevel(int levelID) const;  // best of the assisted battles, kept apart
    // Nothing stored from any battle yet: a fresh profile, whose first failure earns a hint.
    bool hasNoResultYet() const;

    // A stored value of the profile, by key and type.
    struct StoredValue {
        std::string key;
        vx::Store::Type type;
    };
    // The stored values that change how a battle plays or where the menus lead, read from the
    // profile's own table: all but the sound options, and the mark of an existing profile. What a
    // replay keeps of the profile it was recorded over.
    static std::vector<StoredValue> playProfileValues();

  private:
    void fillTables();
    // The profile's table: every stored value's key, the field it is read into and its first-run
    // value, in the order of the key table. A visitor is called with (key, field, first) for a
    // single value and (key, list, index, first) for one element of a per-level or per-plane list.
    template <typename Visitor>
    static void visitProfile(Visitor& visit);
    void writeProgress(unsigned index);
    int sumOfLevelScores() const;
    void clampProfile();

    vx::Store* store;

    std::vector<PLAYER_DATA> playerTable;
    std::vector<LEVEL_DATA> levelTable;
    std::vector<ENEMY_DATA> enemyTable;
    std::vector<ARMY_DATA> armyTable;

    PLAYER_DATA selectedPlayer;
    PLAYER_KINDS selectKind = PLAYER_PLANE_1;
    LEVEL_DATA curLevelData;

    int rocket = 0;
    int life = 0;
    ITEM_KINDS holdItem = ITEM_NONE;
    int curScore = 0;

    std::vector<FLY_DATA> planeScript;
    std::vector<LAND_DATA> landScript;

    std::vector<int> desAirCount;
    std::vector<int> airCount;
    std::vector<int> desArmyCount;
    std::vector<int> armyCount;

    // Double, though the battle hands in float frame times: a float sum stops growing after a few
    // days of play time and drops would then stop for good.
    double gameTime = 0.0;
    double dropTime = 0.0;
    float bombPercentage = 0.0f;
    bool wingman = false;
    bool levelClear = false;

    // Options.
    bool musicMuted = false;
    bool fxMuted = false;
    bool touchControl = true;
    bool gravityControl = false;
    bool runControl = true;
    bool doubleControl = false;
    float musicVolume = 0.5f;
    float fxVolume = 0.5f;
    float difficultyVolume = 0.0f;
    int assistLevel = 0;
    int battleAssist = 0;

    // Fighter configuration and results.
    int playerPoint = 0;
    int playerSpeed = 0;
    int playerArmor = 0;
    int playerAttack = 0;
    int playerBouns = 0;
    std::array<int, kCampaignLevelCount> levelPoint{};
    std::array<int, kLevelCount> levelScore{};
    std::array<int, kLevelCount> assistScore{};

    int curRewardPoint = 0;
    int curRewardScore = 0;
    int totalScore = 0;

    int endlessNum = 0;
    BOSS_KINDS endlessBossID = static_cast<BOSS_KINDS>(0);
    bool refreshEndlessData = false;

    int levelUnlock = 0;
    int unlockPlane = 0;
    std::vector<int> planeLevelUnlock;
};
