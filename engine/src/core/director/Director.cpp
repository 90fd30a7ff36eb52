#include "engine/Director.h"

#include "core/actions/ActionManager.h"
#include "core/scheduler/Scheduler.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace vx {

// A fade through black: the old scene stays until the middle, then the new one takes over.
struct Director::Transition {
    Scene* incoming = nullptr;  // retained until it becomes the running scene
    float duration = 0;
    double elapsed = 0;
    bool switched = false;

    // Opacity of the black quad: rises over the first half, falls over the second.
    float blackness() const {
        const double half = duration * 0.5;
        const double t = switched ? 1.0 - (elapsed - half) / half : elapsed / half;
        return static_cast<float>(t < 0 ? 0 : t > 1 ? 1 : t);
    }
};

namespace {

// The old scene leaves now and is destroyed when the frame ends, so that a function of its own
// that triggered the change may finish.
void dismiss(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->autorelease();
}

}  // namespace

Director& Director::shared() {
    static Director instance;
    return instance;
}

Director::Director() : language_(languageFromEnvironment()) {}

void Director::setFrameViewport(const Rect& viewportPixels) {
    viewport_ = viewportPixels;
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    if (viewport_.size.width <= 0 || viewport_.size.height <= 0) return {};
    const float x = (pixel.x - viewport_.origin.x) / viewport_.size.width * design_.width;
    const float yFromTop = (pixel.y - viewport_.origin.y) / viewport_.size.height * design_.height;
    return {x, design_.height - yFromTop};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == running_) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    scene->retain();     // first: the scene may be the very one the dropped request holds
    dropPendingScene();  // a later request wins over one not yet applied, fade or not
    next_ = scene;
}

void Director::replaceSceneWithFade(Scene* scene, float seconds) {
    if (!(seconds > 0)) {
        replaceScene(scene);
        return;
    }
    if (!scene || scene == running_) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    dropPendingScene();
    transition_ = new Transition{scene, seconds};
}

void Director::dropPendingScene() {
    if (transition_ && !transition_->switched) transition_->incoming->release();
    delete transition_;
    transition_ = nullptr;
    if (next_) next_->release();
    next_ = nullptr;
}

bool Director::isInTransition() const {
    return transition_ != nullptr;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    dropPendingScene();
    dismiss(running_);
    running_ = nullptr;
    setOverlay(nullptr);
}

void Director::setOverlay(Node* node) {
    if (node == overlay_) return;
    if (node) {
        node->retain();
        node->onEnter();
    }
    if (overlay_) {
        if (overlay_->isRunning()) overlay_->onExit();
        overlay_->cleanup();
        overlay_->release();
    }
    overlay_ = node;
}

void Director::applyPendingScene() {
    if (next_) {
        dismiss(running_);
        running_ = next_;  // keeps the reference replaceScene took
        next_ = nullptr;
        running_->onEnter();
    }
}

void Director::advanceTransition(float dt) {
    Transition& t = *transition_;
    t.elapsed += dt;
    if (!t.switched && t.elapsed >= t.duration * 0.5) {
        t.switched = true;
        dismiss(running_);
        running_ = t.incoming;  // keeps the reference the transition took
        running_->onEnter();
    }
    if (t.elapsed >= t.duration) {
        delete transition_;
        transition_ = nullptr;
    }
}

void Director::step(float dt) {
    if (!animating_) return;
    ++frames_;
    totalTime_ += dt;
    // From here on, whatever is scheduled or started (a new scene's too) first runs next step.
    Scheduler::shared().beginStep();
    ActionManager::shared().beginStep();
    applyPendingScene();
    if (transition_) advanceTransition(dt);
    // Pausing from inside a function stops the rest of the frame's functions and actions at once.
    if (!paused_ && !ended_) {
        Scheduler::shared().update(dt, paused_);
        ActionManager::shared().update(dt, paused_);
    }
    TextureCache::shared().deliverCompletions();
    AutoreleasePool::drain();
}

void Director::draw(DrawList& list) const {
    list.clear();
    if (running_) running_->visit(list, Affine{});
    if (transition_) {
        Quad fade;
        fade.corners[0].position = {0, 0};
        fade.corners[1].position = {design_.width, 0};
        fade.corners[2].position = {design_.width, design_.height};
        fade.corners[3].position = {0, design_.height};
        fade.color = {0, 0, 0, static_cast<uint8_t>(transition_->blackness() * 255.0f + 0.5f)};
        list.add(fade);
    }
    if (overlay_) overlay_->visit(list, Affine{});
}

void Director::reset() {
    setOverlay(nullptr);
    Scheduler::shared().clear();
    ActionManager::shared().clear();
    InputDispatcher::shared().clear();
    dropPendingScene();
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->release();
        running_ = nullptr;
    }
    AutoreleasePool::drain();
    viewport_ = {0, 0, 480, 800};
    design_ = {480, 800};
    interval_ = 1.0 / 60.0;
    language_ = languageFromEnvironment();
    paused_ = false;
    animating_ = true;
    ended_ = false;
    frames_ = 0;
    totalTime_ = 0;
}

}  // namespace vx
