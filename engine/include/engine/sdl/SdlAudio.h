#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/MixLimiter.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace vx {

// The audio service on SDL_mixer: Ogg music on the music stream, effects on mixing channels.
// Without a device it keeps the same state (track, pause, volumes) and plays nothing. Sound names
// are resource names resolved against the texture cache's resource root.
class SdlAudio : public AudioService {
  public:
    // Opens the default output device; with none, writes one stderr line and returns a silent one.
    static std::unique_ptr<SdlAudio> open();
    // One whose device opens later, at openDevice(): opening takes from tens of milliseconds (a
    // sound server) to a hundred (probing for a device that is not there), which the first frame
    // need not wait for. Until then it keeps the state, and the preloads asked for.
    static std::unique_ptr<SdlAudio> unopened();
    // (A run that never wants a device, headless, installs vx::SilentAudio instead.)

    ~SdlAudio() override;

    // Opens the device of an unopened() one (once; nothing for the others), then loads what was
    // preloaded and starts the track asked for meanwhile.
    void openDevice();
    bool hasDevice() const { return deviceOpen_; }
    // Whether the mix is summed in floats and limited under full scale (it is wherever the
    // device opened in that format).
    bool limitsTheMix() const { return limiter_ != nullptr; }
    // How many times a track was started from its beginning.
    unsigned trackStarts() const { return trackStarts_; }

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void setMusicVolume(float volume) override;
    void setEffectVolume(float volume) override;
    float getMusicVolume() const override { return musicVolume_; }
    float getEffectVolume() const override { return effectVolume_; }
    void shutdown() override;

    const std::string& currentMusic() const { return music_; }

  private:
    SdlAudio() = default;
    Mix_Music* musicData(const std::string& file);
    Mix_Chunk* effectData(const std::string& file);
    void reportOnce(const std::string& file, const char* what);
    void closeDevice();

    bool deviceOpen_ = false;
    bool audioSubsystem_ = false;  // SDL's audio subsystem initialised by openDevice()
    bool deviceAwaited_ = false;                              // unopened(): openDevice() not called yet
    std::vector<std::string> awaitedMusic_, awaitedEffects_;  // preloads asked for meanwhile
    std::unique_ptr<MixLimiter> limiter_;  // used by the mixer's thread while the device is open
    std::unordered_map<std::string, Mix_Music*> musics_;
    std::unordered_map<std::string, std::vector<unsigned char>> musicBytes_;  // what each track streams from
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::unordered_set<std::string> reported_;  // files already named in a load failure
    std::string music_;
    unsigned trackStarts_ = 0;
    bool playing_ = false, paused_ = false, looping_ = false;
    float musicVolume_ = 1.0f, effectVolume_ = 1.0f;
};

}  // namespace vx
