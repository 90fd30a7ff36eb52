#pragma once

// The game's one door to the audio service: one music track at a time plus short effects, each
// operation bound to its fixed sound file. No state of its own.
class Music {
  public:
    Music() = delete;

    // The three music tracks, then the six preloaded effects ("sounds/Warning.ogg" is not preloaded).
    static void preloadResouse();

    static void playMainUIBgMusic();
    static void playLevel_1_BgMusic();
    static void playBoss_1_BgMusic();
    // Keeps the track's data loaded; the flag is accepted for callers' sake and ignored.
    static void stopBackgroundMusic(bool releaseData = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    static void playClickEffect();
    static void playWarnEffect();
    static void playItemEffect();
    static void playFireEffect();
    static void playExplode1Effect();
    static void playExplode2Effect();
    static void playExplode3Effect();

    static void setBackgroundMusicVolume(float volume);  // 0..1
    static void setEffectVolume(float volume);           // 0..1
};
