#include "engine/Audio.h"

#include <algorithm>

namespace vx {

namespace {

float clampVolume(float v) {
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as silence

std::unique_ptr<AudioService>& service() {
    static std::unique_ptr<AudioService> current;
    return current;
}

}  // namespace

void NullAudio::playMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop ? 1.0f : 0.0f);
    music_ = file;
    playing_ = true;
    paused_ = false;
}

void NullAudio::pauseMusic() {
    record("pauseMusic", "");
    if (playing_) paused_ = true;
}

void NullAudio::resumeMusic() {
    record("resumeMusic", "");
    paused_ = false;
}

void NullAudio::stopMusic(bool releaseData) {
    record("stopMusic", "", releaseData ? 1.0f : 0.0f);
    playing_ = false;
    paused_ = false;
    music_.clear();
}

void NullAudio::setMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
    record("setMusicVolume", "", musicVolume_);
}

void NullAudio::setEffectVolume(float v) {
    effectVolume_ = clampVolume(v);
    record("setEffectVolume", "", effectVolume_);
}

AudioService& Audio::get() {
    auto& current = service();
    if (!current) current = std::make_unique<NullAudio>();
    return *current;
}

void Audio::install(std::unique_ptr<AudioService> s) {
    service() = std::move(s);
}

}  // namespace vx
