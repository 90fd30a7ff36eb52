/*
 * Sets a run up from its options and does the chores around the game's steps. configure has to
 * come before the host entries. From then on afterStep notes when loading ended, starts a
 * requested battle once the menu is up and passes the frame on to the replay. firstFrameDone
 * supplies the other start-up time, and both end in reportTimings.
 */
#include "GameSession.h"

#include <cstdio>

#include "HostMethods.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "menus/MenuSeed.h"

namespace {
constexpr const char* kMainMenuScene = "CMainUIScene";
}  // namespace

// The options and the replay are kept by reference, so both must outlive the session.
GameSession::GameSession(const SessionOptions& options, Clock::time_point processStart, ReplayRun& replay)
    : options_(options),
      start_(processStart),
      replay_(replay),
      profilePath_(options.profilePath.empty() ? vx::Store::defaultPath() : options.profilePath) {}

void GameSession::configure() {
    if (options_.profilePath.empty() && profilePath_.find('/') == std::string::npos) {
        // No home folder at all: the profile stays beside where we were started rather than be lost.
        std::fprintf(stderr, "vantorix: keeping the profile in ./%s\n", profilePath_.c_str());
    }
    vx::Store::shared().setPath(profilePath_);

    vx::Director::shared().setLanguage(options_.language ? *options_.language
                                                         : vx::Director::languageFromEnvironment());
    // The engine and the menus get the same seed; without one, neither is touched here.
    if (options_.seed) {
        vx::Random::seed(*options_.seed);
        menus::setFixedSeed(*options_.seed);
    }
    replay_.begin();
}

void GameSession::offerDesktopHostMethods() {
    // The callback holds this session, so the session must still exist whenever exitGame is
    // called.
    registerHostMethods([this] { exitRequested_ = true; });
}

void GameSession::afterStep(long frame) {
    vx::Director& director = vx::Director::shared();
    if (!loadingDoneMs_ && director.isInTransition()) {
        // The fade to the menu starts the moment the last atlas is registered.
        loadingDoneMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        reportTimings();
    }
    if (options_.battleLevel && !battleStarted_) {
        const vx::Scene* running = director.getRunningScene();
        // Wait for the menu to settle: it builds the shared game data and loads the profile, as in play.
        if (running && running->getName() == kMainMenuScene && !director.isInTransition()) {
            // Options that name a level must name a plane too, since it is read here without a
            // test.
            CGlobalData* data = CGlobalData::getSingleton();
            data->setSelectedPlayerID(static_cast<unsigned>(*options_.battlePlane));
            data->setLevelID(static_cast<unsigned>(*options_.battleLevel));
            director.replaceScene(CGameScene::create());
            battleStarted_ = true;
            battleStartFrame_ = frame;
        }
    }
    // Once set, the flag stays set, whatever later calls return.
    if (!replay_.afterStep(frame)) replayStopped_ = true;
}

void GameSession::firstFrameDone() {
    if (firstFrameMs_) return;
    firstFrameMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    reportTimings();
}

void GameSession::reportTimings() const {
    // Each caller sets its time just once, so whichever comes second finds both and prints; the
    // line appears at most once.
    if (!options_.timings || !firstFrameMs_ || !loadingDoneMs_) return;
    std::fprintf(stderr, "vantorix: first frame after %.1f ms, loading finished after %.1f ms\n",
                 *firstFrameMs_, *loadingDoneMs_);
}
