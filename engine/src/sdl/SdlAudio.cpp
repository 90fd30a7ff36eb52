#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/QuietStderr.h"

namespace vx {

namespace {

constexpr int kMixChannels = 16;   // overlapping effects: gunfire and explosions at once
constexpr int kChunkBytes = 1024;  // about 23 ms at 44.1 kHz: low latency, no underruns

// The mixer sums in floats, which do not saturate, and the limiter then brings the sum under full
// scale before it reaches the device: a salvo of explosions over the music never clips.
void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                               bytes / static_cast<int>(2 * sizeof(float)));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// A content file as an SDL stream over `bytes`, which must outlive it; null (with SDL's error
// set) when the file cannot be read.
SDL_RWops* openContent(const std::string& file, std::vector<unsigned char>& bytes) {
    std::string error;
    if (!Resources::read(file, bytes, error)) {
        SDL_SetError("%s", error.c_str());
        return nullptr;
    }
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    std::unique_ptr<SdlAudio> audio = unopened();
    audio->openDevice();
    return audio;
}

std::unique_ptr<SdlAudio> SdlAudio::unopened() {
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    audio->deviceAwaited_ = true;
    return audio;
}

void SdlAudio::openDevice() {
    if (!deviceAwaited_) return;
    deviceAwaited_ = false;
    bool opened = false;
    {
        const QuietStderr quiet;  // the sound libraries' own complaints; ours follows in one line
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // Up until shutdown even without a device: quitting it waits up to a tenth of a second
            // for SDL's device-watching thread, which start-up need not wait for.
            audioSubsystem_ = true;
            Mix_Init(MIX_INIT_OGG);
            opened = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, kChunkBytes) == 0 ||
                     Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkBytes) == 0;
            if (!opened) Mix_Quit();
        }
    }
    const std::vector<std::string> music = std::move(awaitedMusic_), effects = std::move(awaitedEffects_);
    if (!opened) {
        logFormat("vantorix: no audio device (%s); playing without sound", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kMixChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels == 2) {
        limiter_ = std::make_unique<MixLimiter>(rate);
        Mix_SetPostMix(limitMix, limiter_.get());
    }
    deviceOpen_ = true;
    setMusicVolume(musicVolume_);
    setEffectVolume(effectVolume_);
    for (const std::string& file : music) musicData(file);
    for (const std::string& file : effects) effectData(file);
    if (!playing_) return;
    // The track asked for while there was no device starts now, paused if it was paused meanwhile.
    const bool paused = paused_;
    playing_ = false;
    --trackStarts_;  // the same start, not a new one
    playMusic(music_, looping_);
    if (paused) pauseMusic();
}

SdlAudio::~SdlAudio() {
    shutdown();
}

void SdlAudio::reportOnce(const std::string& file, const char* what) {
    if (reported_.insert(file).second) {
        logFormat("vantorix: cannot load %s \"%s\": %s", what, Resources::locate(file).c_str(),
                  Mix_GetError());
    }
}

Mix_Music* SdlAudio::musicData(const std::string& file) {
    if (!deviceOpen_) return nullptr;
    auto it = musics_.find(file);
    if (it != musics_.end()) return it->second;
    // The stream decodes as it plays: it reads the file as it goes where the file lies on disk,
    // else the file's bytes stay with the track (three tracks held whole are 2.4 MB).
    std::vector<unsigned char> bytes;
    const std::string path = Resources::diskPath(file);
    SDL_RWops* stream = path.empty() ? openContent(file, bytes) : SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* music = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (music) {
        musicBytes_[file] = std::move(bytes);
    } else {
        reportOnce(file, "music");
    }
    musics_.emplace(file, music);  // a failure is remembered too: no retry, no log per call
    return music;
}

Mix_Chunk* SdlAudio::effectData(const std::string& file) {
    if (!deviceOpen_) return nullptr;
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    std::vector<unsigned char> bytes;
    SDL_RWops* stream = openContent(file, bytes);
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) reportOnce(file, "sound");
    effects_.emplace(file, chunk);
    return chunk;
}

void SdlAudio::preloadMusic(const std::string& file) {
    if (deviceAwaited_) {
        awaitedMusic_.push_back(file);
        return;
    }
    musicData(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    // Every menu screen asks for the title track: one that is already playing plays on.
    if (playing_ && !paused_ && file == music_ && (!deviceOpen_ || Mix_PlayingMusic())) return;
    music_ = file;
    playing_ = true;
    paused_ = false;
    looping_ = loop;
    ++trackStarts_;
    if (!deviceOpen_) return;
    Mix_Music* music = musicData(file);
    if (!music) {
        Mix_HaltMusic();
        playing_ = false;
        return;
    }
    Mix_PlayMusic(music, loop ? -1 : 1);
    Mix_ResumeMusic();  // a track started while the last one was paused must not start paused
}

void SdlAudio::pauseMusic() {
    if (!playing_) return;
    paused_ = true;
    if (deviceOpen_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (!playing_) return;
    paused_ = false;
    if (deviceOpen_) Mix_ResumeMusic();
}

void SdlAudio::stopMusic(bool releaseData) {
    playing_ = false;
    paused_ = false;
    if (deviceOpen_) {
        Mix_HaltMusic();
        if (releaseData) {
            auto it = musics_.find(music_);
            if (it != musics_.end()) {
                if (it->second) Mix_FreeMusic(it->second);
                musics_.erase(it);
                musicBytes_.erase(music_);
            }
        }
    }
}

bool SdlAudio::isMusicPlaying() const {
    if (!deviceOpen_) return playing_ && !paused_;
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudio::preloadEffect(const std::string& file) {
    if (deviceAwaited_) {
        awaitedEffects_.push_back(file);
        return;
    }
    effectData(file);
}

void SdlAudio::playEffect(const std::string& file) {
    Mix_Chunk* chunk = effectData(file);
    // With every channel busy the effect is dropped: a missed shot sound beats a stall.
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_) Mix_Volume(-1, mixerVolume(effectVolume_));
}

void SdlAudio::shutdown() {
    playing_ = paused_ = false;
    deviceAwaited_ = false;
    if (deviceOpen_) closeDevice();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
}

void SdlAudio::closeDevice() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, music] : musics_) {
        if (music) Mix_FreeMusic(music);
    }
    for (auto& [file, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    musics_.clear();
    musicBytes_.clear();
    effects_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    limiter_.reset();
    Mix_Quit();
    deviceOpen_ = false;
}

}  // namespace vx
