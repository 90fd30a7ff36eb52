/*
 * Builds the per-level and per-plane profile keys through one shared formatter, and recognises the
 * four sound keys by exact text.
 */
#include "data/ProfileKeys.h"

#include <cstdio>

namespace profile_keys {

namespace {

std::string numbered(const char* format, int number) {
    // Room for any int: the longest formats have 16 letters, plus at most 11 characters of number
    // and the terminator, 28 in all.
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace

std::string levelPointKey(int levelID) {
    return numbered("Level%02dPoint", levelID);
}
std::string levelScoreKey(int levelID) {
    return numbered("Level%02dScore", levelID);
}
std::string planeLevelUnlockKey(int plane) {
    return numbered("Plane%02dLevelUnlock", plane);
}
std::string assistScoreKey(int levelID) {
    return numbered("Level%02dAssistScore", levelID);
}

bool isSoundOption(const std::string& key) {
    return key == kMusic || key == kFX || key == kMusicValue || key == kFXValue;
}

}  // namespace profile_keys
