/*
 * Tracks music and volume state without playing anything, and hands out the current audio service.
 * NullAudio records each call and leaves the state itself to SilentAudio.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace vx {

namespace {

float clampVolume(float v) {
    // 1.5 becomes 1 and -0.2 becomes 0. NaN fails v > 0 and so takes the zero branch.
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as silence

std::unique_ptr<AudioService>& service() {
    static std::unique_ptr<AudioService> current;
    return current;
}

}  // namespace

void SilentAudio::playMusic(const std::string& file, bool) {
    music_ = file;
    playing_ = true;
    paused_ = false;
}

void SilentAudio::pauseMusic() {
    // With nothing playing, a pause is ignored, so paused_ is not set without music.
    if (playing_) paused_ = true;
}

void SilentAudio::resumeMusic() {
    paused_ = false;
}

void SilentAudio::stopMusic(bool) {
    playing_ = false;
    paused_ = false;
    music_.clear();
}

void SilentAudio::setMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
}

void SilentAudio::setEffectVolume(float v) {
    effectVolume_ = clampVolume(v);
}

void NullAudio::playMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop ? 1.0f : 0.0f);
    SilentAudio::playMusic(file, loop);
}

void NullAudio::pauseMusic() {
    record("pauseMusic", "");
    SilentAudio::pauseMusic();
}

void NullAudio::resumeMusic() {
    record("resumeMusic", "");
    SilentAudio::resumeMusic();
}

void NullAudio::stopMusic(bool releaseData) {
    record("stopMusic", "", releaseData ? 1.0f : 0.0f);
    SilentAudio::stopMusic(releaseData);
}

void NullAudio::setMusicVolume(float v) {
    // Set before recording, because the record takes the value read back from the getter.
    SilentAudio::setMusicVolume(v);
    record("setMusicVolume", "", getMusicVolume());
}

void NullAudio::setEffectVolume(float v) {
    SilentAudio::setEffectVolume(v);
    record("setEffectVolume", "", getEffectVolume());
}

AudioService& Audio::get() {
    auto& current = service();
    if (!current) current = std::make_unique<NullAudio>();
    return *current;
}

void Audio::install(std::unique_ptr<AudioService> s) {
    // The former service is destroyed here, so references taken earlier from get() must not be
    // used again. After installing null, the next get() creates a NullAudio.
    service() = std::move(s);
}

}  // namespace vx
