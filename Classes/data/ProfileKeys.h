#pragma once

#include <string>

// Keys of the stored profile and their first-run values. The key texts are part of the file format:
// a profile written by any earlier build must still read back.
namespace profile_keys {

inline constexpr const char* kExisted = "isExisted";
inline constexpr const char* kPlayerPoint = "PlayerPoint";
inline constexpr const char* kPlayerSpeed = "PlayerSpeed";
inline constexpr const char* kPlayerArmor = "PlayerArmor";
inline constexpr const char* kPlayerAttack = "PlayerAttack";
inline constexpr const char* kPlayerBouns = "PlayerBouns";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kFX = "FX";
inline constexpr const char* kTouch = "Touch";
inline constexpr const char* kGravity = "Gravity";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kDouble = "Double";
inline constexpr const char* kMusicValue = "MusicValue";
inline constexpr const char* kFXValue = "FXValue";
inline constexpr const char* kDifficulty = "Difficulty";
inline constexpr const char* kLevelUnlock = "LevelUnlock";
inline constexpr const char* kPlaneUnlock = "PlaneUnlock";
// The assist chosen in the options, 0 for none (kept apart from "Difficulty", whose meaning stays).
inline constexpr const char* kAssist = "Assist";

std::string levelPointKey(int levelID);      // "Level01Point" .. "Level07Point"
std::string levelScoreKey(int levelID);      // "Level01Score" .. "Level08Score"
std::string planeLevelUnlockKey(int plane);  // "Plane00LevelUnlock" .. "Plane05LevelUnlock"
std::string assistScoreKey(int levelID);     // "Level01AssistScore" .. "Level08AssistScore"

// The music and effect switches and volumes: how the game sounds, nothing of how it plays.
bool isSoundOption(const std::string& key);

// First-run values.
inline constexpr int kFirstPlayerPoint = 0;
inline constexpr int kFirstUpgradeLevel = 5;  // speed, armor, attack and bonus alike
inline constexpr bool kFirstMusicMuted = false;
inline constexpr bool kFirstFXMuted = false;
inline constexpr bool kFirstTouch = true;
inline constexpr bool kFirstGravity = false;
inline constexpr bool kFirstRun = true;
inline constexpr bool kFirstDouble = false;
inline constexpr float kFirstVolume = 0.5f;
inline constexpr float kFirstDifficulty = 0.0f;
inline constexpr int kFirstLevelUnlock = 0;
inline constexpr int kFirstPlaneLevelUnlock = 1;  // levels 1 and 2 open for every plane
inline constexpr int kFirstPlaneUnlock = 0;       // only the first plane
inline constexpr int kFirstAssist = 0;            // no assist

}  // namespace profile_keys
