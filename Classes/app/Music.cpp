/*
 * Maps each of the game's sounds to a file and forwards the request to the engine's audio service.
 * Screens ask for a track or an effect by method, and GameApplication pauses and resumes the music
 * as the app leaves and returns. The loading screen calls preloadResouse before the first menu
 * opens. Nothing is remembered here: what is playing, and how loud, is known to the service alone.
 */
#include "app/Music.h"

#include "engine/Audio.h"

namespace {

constexpr const char* kMainUIMusic = "sounds/MainUI.ogg";
constexpr const char* kLevelMusic = "sounds/Level01.ogg";
constexpr const char* kBossMusic = "sounds/Boss01.ogg";
constexpr const char* kClick = "sounds/Click_01.ogg";
constexpr const char* kItem = "sounds/Item01.ogg";
constexpr const char* kFire = "sounds/Fire01.ogg";
constexpr const char* kExplode1 = "sounds/Explode01.ogg";
constexpr const char* kExplode2 = "sounds/Explode02.ogg";
constexpr const char* kExplode3 = "sounds/N_Explode03.ogg";
constexpr const char* kWarning = "sounds/Warning.ogg";

// Looks the service up on each call, so no static in this file holds on to it.
vx::AudioService& audio() {
    return vx::Audio::get();
}

}  // namespace

void Music::preloadResouse() {
    // A new sound needs an entry in one of these two lists besides its constant, or it is left out
    // of the preload.
    for (const char* file : {kMainUIMusic, kLevelMusic, kBossMusic}) audio().preloadMusic(file);
    for (const char* file : {kClick, kItem, kFire, kExplode1, kExplode2, kExplode3})
        audio().preloadEffect(file);
}

void Music::playMainUIBgMusic() {
    audio().playMusic(kMainUIMusic, true);
}
void Music::playLevel_1_BgMusic() {
    audio().playMusic(kLevelMusic, true);
}
void Music::playBoss_1_BgMusic() {
    audio().playMusic(kBossMusic, true);
}
void Music::stopBackgroundMusic(bool) {
    // The service gets false whatever the caller passed, so stopBackgroundMusic(true) acts exactly
    // like stopBackgroundMusic().
    audio().stopMusic(false);
}
void Music::pauseBackgroundMusic() {
    audio().pauseMusic();
}
void Music::resumeBackgroundMusic() {
    audio().resumeMusic();
}

void Music::playClickEffect() {
    audio().playEffect(kClick);
}
void Music::playWarnEffect() {
    audio().playEffect(kWarning);
}
void Music::playItemEffect() {
    audio().playEffect(kItem);
}
void Music::playFireEffect() {
    audio().playEffect(kFire);
}
void Music::playExplode1Effect() {
    audio().playEffect(kExplode1);
}
void Music::playExplode2Effect() {
    audio().playEffect(kExplode2);
}
void Music::playExplode3Effect() {
    audio().playEffect(kExplode3);
}

void Music::setBackgroundMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}
void Music::setEffectVolume(float volume) {
    audio().setEffectVolume(volume);
}
