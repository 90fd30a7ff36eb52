#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vx {

// One background music track at a time plus overlapping short effects. File names are resource
// names ("sounds/MainUI.ogg").
class AudioService {
public:
    virtual ~AudioService() = default;
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;  // replaces the current track
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual void setEffectVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;
    virtual float getEffectVolume() const = 0;
    virtual void shutdown() = 0;
};

// Plays nothing and keeps only what a player could ask about (the track, whether it plays, the
// volumes): its memory never grows, so a phone build can run on it for hours.
class SilentAudio : public AudioService {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    bool isMusicPlaying() const override { return playing_ && !paused_; }
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&) override {}
    void setMusicVolume(float v) override;
    void setEffectVolume(float v) override;
    float getMusicVolume() const override { return musicVolume_; }
    float getEffectVolume() const override { return effectVolume_; }
    void shutdown() override {}

    const std::string& currentMusic() const { return music_; }
    bool isMusicPaused() const { return paused_; }

private:
    std::string music_;
    bool playing_ = false, paused_ = false;
    float musicVolume_ = 1.0f, effectVolume_ = 1.0f;
};

// The same, recording every call, so tests can check what played.
class NullAudio : public SilentAudio {
public:
    struct Call {
        std::string op;    // "preloadMusic", "playMusic", "pauseMusic", ...
        std::string file;  // empty when the call has none
        float value = 0;   // volume, or 1 for loop / release flags
    };

    void preloadMusic(const std::string& file) override { record("preloadMusic", file); }
    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    void preloadEffect(const std::string& file) override { record("preloadEffect", file); }
    void playEffect(const std::string& file) override { record("playEffect", file); }
    void setMusicVolume(float v) override;
    void setEffectVolume(float v) override;
    void shutdown() override { record("shutdown", ""); }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    void record(const char* op, const std::string& file, float value = 0) {
        calls_.push_back({op, file, value});
    }
    std::vector<Call> calls_;
};

// The process's audio service; a NullAudio until the host installs a real one.
class Audio {
public:
    static AudioService& get();
    static void install(std::unique_ptr<AudioService> service);
};

}  // namespace vx
