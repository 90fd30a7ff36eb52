#include "PhoneSession.h"

#include <EGL/egl.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "JavaHost.h"
#include "app/AtlasList.h"
#include "app/HostCalls.h"
#include "app/GameApplication.h"
#include "app/HostEntries.h"
#include "app/RunSummary.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"

namespace {

constexpr double kStandardGravity = 9.80665;

// The first file the loading screen cannot read, or empty when all are there.
std::string missingContent() {
    // Gathers the background, the loading textures and the atlas frame lists, then stops at the
    // first that does not exist, so the error names one file.
    std::vector<const char*> files{kLoadingBackground};
    for (const char* texture : kLoadingTextures) files.push_back(texture);
    for (const AtlasFiles& atlas : kLoadingFrameLists) files.push_back(atlas.frameList);
    for (const char* file : files) {
        if (!vx::Resources::exists(file)) return file;
    }
    return {};
}

}  // namespace

PhoneSession& PhoneSession::shared() {
    static PhoneSession* session = new PhoneSession();  // never destroyed: entries may come at exit
    return *session;
}

void PhoneSession::fail(const std::string& why) {
    // Keeps the reason for the summary as well as logging it; a later failure replaces an earlier
    // one.
    error_ = why;
    vx::logLine("vantorix: " + why);
}

std::string PhoneSession::pathsProblem(const std::string& resourceRoot, const std::string& profileFile) {
    // A null string arrives as an empty one.
    if (resourceRoot.empty())
        return "nativeSetPaths needs the content's folder or archive; its path is empty";
    if (profileFile.empty()) return "nativeSetPaths needs a profile file; its path is empty";
    struct stat info {};
    if (::stat(profileFile.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return "the profile \"" + profileFile + "\" is a folder, not a file";
    std::string why;
    if (!vx::Resources::setRoot(resourceRoot, &why)) return "cannot read the content: " + why;
    if (const std::string missing = missingContent(); !missing.empty())
        return "cannot read the content: \"" + missing + "\" is missing in \"" + resourceRoot + "\"";
    return {};
}

bool PhoneSession::setPaths(const std::string& resourceRoot, const std::string& profileFile) {
    std::lock_guard lock(game_);
    if (running()) {
        vx::logLine("vantorix: nativeSetPaths while a game runs is ignored; nativeShutdown ends it first");
        return false;
    }
    if (stage_ == Stage::Over) prepareNextGame();
    error_.clear();
    if (const std::string why = pathsProblem(resourceRoot, profileFile); !why.empty()) {
        fail(why);
        paths_ = Paths::Refused;
        return false;
    }
    profileFile_ = profileFile;
    vx::Store::shared().setPath(profileFile);
    paths_ = Paths::Taken;
    return true;
}

void PhoneSession::prepareNextGame() {
    hostPrepareNextGame();
    options_ = {};
    replay_ = std::make_unique<ReplayRun>();
    replayKind_.clear();
    replayCode_.reset();
    foregroundNotices_ = 0;
    lastTouchX_ = lastTouchY_ = -1;
    reloadTextures_ = reloadedTextures_ = 0;
    reloadMs_ = 0;
    lastBatch_ = 0;
    stage_ = Stage::NoGame;
}

bool PhoneSession::setReplay(const std::string& recordFile, const std::string& checkFile) {
    std::lock_guard lock(game_);
    if (running()) {
        vx::logLine("vantorix: nativeSetReplay while a game runs is ignored");
        return false;
    }
    if (stage_ == Stage::Over) prepareNextGame();
    options_ = {};
    replay_ = std::make_unique<ReplayRun>();  // whatever an earlier call asked for is dropped
    if (!recordFile.empty() && !checkFile.empty()) {
        fail("a run either records a replay or checks one, not both");
        return false;
    }
    options_.recordPath = recordFile;
    options_.replayPath = checkFile;
    replayKind_ = !recordFile.empty() ? "recording" : !checkFile.empty() ? "checking" : "";
    if (const std::string why = replay_->prepare(options_); !why.empty()) {
        fail("cannot use the replay: " + why);
        options_ = {};
        replayKind_.clear();
        replay_ = std::make_unique<ReplayRun>();
        return false;
    }
    return true;
}

void PhoneSession::setLanguage(const std::string& tag) {
    std::lock_guard lock(game_);
    // A prefix test, so "zh", "zh-CN" and "zh-Hant-TW" all choose 1, while "en-US" or an empty tag
    // chooses 0.
    vx::Director::shared().setLanguage(tag.rfind("zh", 0) == 0 ? 1 : 0);
}

void PhoneSession::init(int width, int height) {
    std::lock_guard lock(game_);
    if (running()) {
        renderThread_ = std::this_thread::get_id();
        applyQueued();
        contextRecreated(width, height);
        return;
    }
    if (paths_ == Paths::Refused) {
        vx::logLine("vantorix: not starting: " + error_);
        return;
    }
    if (paths_ == Paths::NotGiven) {
        fail(stage_ == Stage::Over
                 ? "nativeInit after nativeShutdown needs nativeSetPaths first: each game takes its "
                   "paths anew"
                 : "nativeInit before nativeSetPaths: the game has neither content nor profile");
        return;
    }
    if (width <= 0 || height <= 0) {
        fail("nativeInit needs a surface of some size, not " + std::to_string(width) + " x " +
             std::to_string(height));
        return;
    }
    renderThread_ = std::this_thread::get_id();
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        fail("nativeInit needs a current GL context on the calling thread");
        return;
    }
    firstInit(width, height);
}

void PhoneSession::firstInit(int width, int height) {
    error_.clear();  // a start that failed for want of a context may succeed now
    renderer_ = std::make_unique<vx::GlesRenderer>(width, height);
    if (!renderer_->isValid()) {
        fail("cannot draw: " + renderer_->error());
        renderer_.reset();
        return;
    }
    // Pictures upload as they load (their decoded pixels then go) and a released one leaves the GL
    // driver at once, as in the window.
    vx::TextureCache::shared().setUploader([this](const vx::Texture& t) { renderer_->upload(t); },
                                           [this](const vx::Texture& t) { renderer_->forget(t); });
    vx::Audio::install(std::make_unique<vx::SilentAudio>());
    vx::HostBridge::shared().setFallback(
        [](const std::string& classPath, const std::string& name, const std::string& signature) {
            return classPath == kHostClassPath && signature == "()V" && javahost::callStatic(name.c_str());
        });
    vx::Notices::shared().observe("event_come_to_foreground", this, [this] { ++foregroundNotices_; });
    // A replay being checked plays over a private copy of its own profile; every other run over
    // the host's. The language is the one the host set.
    if (!replay_->replaying()) options_.profilePath = profileFile_;
    options_.language = vx::Director::shared().getLanguage();
    session_ = std::make_unique<GameSession>(options_, std::chrono::steady_clock::now(), *replay_);
    session_->configure();
    loop_ = std::make_unique<GameLoop>(*session_);
    if (replay_->replaying()) {
        replayInput_ = std::make_unique<ScriptPlayer>(replay_->script());
        loop_->play(replayInput_.get());
    }
    hostRendererInitialised(width, height);
    stage_ = Stage::Running;
    // Whatever slipped into the queue while no game ran is not this game's.
    bool touchesLost = false;
    queue_.take(touchesLost);
    accepting_ = true;
    loop_->restartClock();
}

void PhoneSession::contextRecreated(int width, int height) {
    if (!renderer_) return;
    // Every GL name of the old context is gone: make the renderer's objects again, then let the
    // game reload its textures (they upload anew on first use) and hear that it is back.
    if (!renderer_->contextRecreated()) fail("cannot draw after the context was recreated: " + renderer_->error());
    setSurfaceSize(width, height);
    vx::TextureCache& textures = vx::TextureCache::shared();
    reloadTextures_ = textures.count();
    const auto start = std::chrono::steady_clock::now();
    hostRendererInitialised(width, height);
    reloadMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    reloadedTextures_ = textures.lastReloadCount();
    releasedTextures_ = textures.releasedCount();
}

void PhoneSession::resize(int width, int height) {
    // Packs the size into a general event: the width travels as the id and the height as y, and
    // apply unpacks them the same way. The float holds whole numbers exactly up to 16,777,216, far
    // beyond a screen's height.
    post({PhoneEvent::Kind::Resize, width, 0, static_cast<float>(height)});
}

void PhoneSession::setSurfaceSize(int width, int height) {
    // A surface without area is ignored and the last good size stays in force.
    if (width <= 0 || height <= 0) return;
    vx::Director::shared().setFrameViewport({0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (renderer_) renderer_->setTargetSize(width, height);
}

void PhoneSession::pause() {
    post({PhoneEvent::Kind::Pause});
}

void PhoneSession::resume() {
    post({PhoneEvent::Kind::Resume});
}

void PhoneSession::post(const PhoneEvent& event) {
    // No game to take it: a reading kept now would never be drained.
    if (!accepting_) return;
    if (!std::isfinite(event.x) || !std::isfinite(event.y) || !std::isfinite(event.z)) {
        // A broken sensor or pointer reading is nobody's input; a finger that lifts at one still
        // lifts, without pressing anything.
        if (event.kind != PhoneEvent::Kind::TouchUp && event.kind != PhoneEvent::Kind::TouchCancel) return;
        post({PhoneEvent::Kind::TouchCancel, event.id, 0, 0});
        return;
    }
    if (onRenderThread()) {
        std::lock_guard lock(game_);
        if (!running()) return;
        applyQueued();
        apply(event);
        return;
    }
    queue_.push(event);
}

void PhoneSession::applyQueued() {
    bool touchesLost = false;
    const std::vector<PhoneEvent>& batch = queue_.take(touchesLost);
    lastBatch_ = batch.size();
    for (const PhoneEvent& event : batch) apply(event);
    // A flood lost some touches, ups perhaps among them: no finger stays pressed on a guess.
    if (touchesLost) vx::InputDispatcher::shared().cancelAllTouches();
}

void PhoneSession::apply(const PhoneEvent& event) {
    // While a replay is checked its input is the game's, and its background and foreground too.
    if (replay_ && replay_->replaying() && event.kind != PhoneEvent::Kind::Resize) return;
    vx::Director& director = vx::Director::shared();
    vx::InputDispatcher& input = vx::InputDispatcher::shared();
    const vx::Vec2 at = director.frameToDesign({event.x, event.y});
    switch (event.kind) {
        case PhoneEvent::Kind::TouchDown:
            lastTouchX_ = at.x;
            lastTouchY_ = at.y;
            input.touchBegan(event.id, at);
            break;
        case PhoneEvent::Kind::TouchMove:
            input.touchMoved(event.id, at);
            break;
        case PhoneEvent::Kind::TouchUp:
            input.touchEnded(event.id, at);
            break;
        case PhoneEvent::Kind::TouchCancel:
            input.touchCancelled(event.id, at);
            break;
        case PhoneEvent::Kind::Back:
            input.backKey();
            break;
        case PhoneEvent::Kind::Tilt:
            // The phone reports the reaction to gravity in m/s² (lying flat: z = +9.8); the game
            // wants the pull itself in g (lying flat: z = -1).
            if (!loop_->paused()) {
                input.acceleration({-event.x / kStandardGravity, -event.y / kStandardGravity,
                                    -event.z / kStandardGravity, event.seconds});
            }
            break;
        case PhoneEvent::Kind::Pause:
            loop_->pause();
            break;
        case PhoneEvent::Kind::Resume:
            loop_->resume();
            break;
        case PhoneEvent::Kind::Resize:
            setSurfaceSize(event.id, static_cast<int>(event.y));
            break;
    }
}

void PhoneSession::render() {
    std::lock_guard lock(game_);
    if (!running()) return;
    applyQueued();
    loop_->runDue();
    loop_->replayVerdict();
    noteStartProblem();
    draw();
}

void PhoneSession::renderSteps(int steps) {
    std::lock_guard lock(game_);
    if (!running()) return;
    applyQueued();
    // A call may not hold the render thread for hours.
    if (steps > kMaxStepsPerCall) {
        vx::logFormat("vantorix: nativeRenderSteps(%d) runs %d steps, a minute of game time", steps,
                      kMaxStepsPerCall);
        steps = kMaxStepsPerCall;
    }
    // As the headless program does: loading waits for the loader, so a run replays exactly.
    loop_->runSteps(std::max(steps, 0));
    loop_->replayVerdict();
    noteStartProblem();
    draw();
}

void PhoneSession::noteStartProblem() {
    if (error_.empty() && !hostStartProblem().empty()) fail(hostStartProblem());
}

void PhoneSession::draw() {
    if (renderer_) loop_->draw(*renderer_);
}

void PhoneSession::shutdown() {
    std::lock_guard lock(game_);
    // Before any game (or twice) there is nothing to end; the next start is not spoilt.
    if (!running()) return;
    accepting_ = false;
    stage_ = Stage::Over;
    paths_ = Paths::NotGiven;
    applyQueued();
    replayCode_ = loop_->finish();  // the loader, the application and its audio, then the saves
    // Nothing runs from here on: a checked replay's private profile goes with its run.
    loop_.reset();
    session_.reset();
    replayInput_.reset();
    replay_.reset();
    vx::Notices::shared().removeObserver(this);
    vx::TextureCache::shared().setUploader({});
    // GL objects can only be deleted in their own context; elsewhere they go with the context.
    if (onRenderThread() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        renderer_.reset();
    } else {
        vx::logLine("vantorix: nativeShutdown off the render thread; the GL objects go with the context");
        (void)renderer_.release();
    }
}

std::string PhoneSession::summary() {
    std::lock_guard lock(game_);
    vx::Director& director = vx::Director::shared();
    const vx::Scene* running = director.getRunningScene();
    return summaryLine(static_cast<long>(director.getFrameCount()), running ? running->getName() : "",
                       director.hasEnded(), std::nullopt, [this, &director](SummaryFields& fields) {
                           fields.add("error", error_);
                           fields.add("inTransition", director.isInTransition());
                           fields.add("background", loop_ && loop_->paused());
                           fields.add("musicPlaying", vx::Audio::get().isMusicPlaying());
                           fields.add("foregroundNotices", static_cast<long long>(foregroundNotices_));
                           fields.add("lastTouchX", static_cast<double>(lastTouchX_));
                           fields.add("lastTouchY", static_cast<double>(lastTouchY_));
                           fields.add("textures", static_cast<long long>(vx::TextureCache::shared().count()));
                           fields.add("reloadTextures", static_cast<long long>(reloadTextures_));
                           fields.add("reloadedTextures", static_cast<long long>(reloadedTextures_));
                           fields.add("releasedTextures", static_cast<long long>(releasedTextures_));
                           fields.add("reloadMs", reloadMs_);
                           fields.add("inputEvents", static_cast<long long>(lastBatch_));
                           fields.add("replay", replayKind_);
                           fields.add("replayFrames", static_cast<long long>(loop_ ? loop_->frame() : 0));
                           const std::optional<int> verdict =
                               replayCode_ ? replayCode_ : loop_ ? loop_->replayVerdict() : std::nullopt;
                           fields.add("replayCode", verdict ? *verdict : -1);
                       });
}
