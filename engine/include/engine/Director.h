#pragma once

#include <cstdint>
#include <functional>

#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace vx {

class Node;
class Scene;

// Owns the running scene and advances the game one fixed step at a time. Single-threaded: every
// call comes from the main thread.
class Director {
public:
    static Director& shared();

    // --- Screen -------------------------------------------------------------------------------
    // The drawing area the host gives the game, in its pixels (origin top left of the target).
    void setFrameViewport(const Rect& viewportPixels);
    const Rect& frameViewport() const { return viewport_; }
    // The design area (480 x 800) is stretched exactly onto the viewport: no borders, aspect not kept.
    void setDesignSize(Size design) { design_ = design; }
    Size getVisibleSize() const { return design_; }
    Size getWinSize() const { return design_; }
    // Window pixel (origin top left) to design point (origin bottom left).
    Vec2 frameToDesign(Vec2 pixel) const;

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // 1 means Chinese, 0 anything else. Desktop default from LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    int getLanguage() const { return language_; }
    void setLanguage(int language) { language_ = language; }
    static int languageFromEnvironment();

    // --- Scenes -------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // The old scene leaves and is released; the new one enters. Takes effect at the start of the
    // next frame.
    void replaceScene(Scene* scene);
    // The same through a fade of `seconds`: the old scene fades to black over the first half and
    // leaves at the middle; the new one enters then and fades in over the second half.
    void replaceSceneWithFade(Scene* scene, float seconds);
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const;

    // Stops every scheduled function and action (input and texture completions still arrive).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // The app's frame loop: stopped while the app is in the background (no step updates or draws).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Ends the application: the running scene leaves and the host closes after this frame.
    void end();
    bool hasEnded() const { return ended_; }

    // A node drawn over every scene and fade, in design points, whatever scene runs (a notice the
    // player must see anywhere). It runs like a scene's node (its functions are scheduled, its
    // actions play) and stays until replaced, reset() or the end. Null removes it.
    void setOverlay(Node* node);
    Node* overlay() const { return overlay_; }

    // --- Frame --------------------------------------------------------------------------------
    // One fixed step: scene change, scheduled functions, actions, texture completions, notices,
    // then the autorelease pool. Does nothing while the frame loop is stopped.
    void step(float dt);
    // Visits the running scene (and the fade) into `list`.
    void draw(DrawList& list) const;
    std::uint64_t getFrameCount() const { return frames_; }
    // Seconds of game time stepped since start (every step, paused or not).
    double getTotalTime() const { return totalTime_; }

    // Tears everything down (tests): releases the scene, clears scheduler, actions, input.
    void reset();

private:
    Director();
    struct Transition;
    void applyPendingScene();
    void advanceTransition(float dt);
    void dropPendingScene();  // releases a scene change not yet applied

    Rect viewport_{0, 0, 480, 800};
    Size design_{480, 800};
    double interval_ = 1.0 / 60.0;
    int language_ = 0;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    Node* overlay_ = nullptr;
    Transition* transition_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;
};

}  // namespace vx
