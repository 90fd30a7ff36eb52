/*
 * Loads the game's atlases behind a background picture, then fades to the main menu or ends the
 * director. init puts up the picture and queues the textures; the completions reach the layer
 * through a weak reference, and the last one registers the frame lists. A texture or list that
 * fails does not stop the run: the first reason is kept in a static string, and the final step
 * reads it to choose between menu and end.
 */
#include "app/StartScene.h"

#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include "app/AtlasList.h"
#include "app/Music.h"
#include "app/SceneAtlases.h"
#include "menus/CMainUIScene.h"

namespace {
constexpr float kFadeToMenuSeconds = 2.0f;

// Outlives the scene: the host reads it once the director has ended.
std::string& startProblem() {
    static std::string problem;
    return problem;
}

// The first problem is the one told: later ones often follow from it.
void noteProblem(const std::string& why) {
    if (startProblem().empty()) startProblem() = "the game content cannot be used: " + why;
}
}  // namespace

const std::string& StartScene::problem() {
    return startProblem();
}

StartScene* StartScene::create() {
    return vx::create<StartScene>();
}

vx::Scene* StartScene::scene() {
    vx::Scene* scene = vx::Scene::create("StartScene");
    if (StartScene* layer = create()) scene->addChild(layer);
    return scene;
}

void StartScene::prefetchPictures() {
    vx::TextureCache& cache = vx::TextureCache::shared();
    cache.prefetch(kLoadingBackground);
    for (const char* texture : kLoadingTextures) cache.prefetch(texture);
}

bool StartScene::init() {
    if (!vx::Layer::init()) return false;

    const vx::Size window = vx::Director::shared().getWinSize();
    if (vx::Sprite* background = vx::Sprite::create(kLoadingBackground)) {
        const vx::Size picture = background->getContentSize();
        // A picture without a size stays unscaled, as the divisions need a nonzero size. Each axis
        // has its own scale, so the window is filled exactly: 960 x 800 in a 480 x 800 window
        // gives 0.5 and 1.
        if (picture.width > 0 && picture.height > 0) {
            background->setScaleX(window.width / picture.width);
            background->setScaleY(window.height / picture.height);
        }
        background->setPosition(window.width / 2, window.height / 2);
        addChild(background);
    }

    Music::preloadResouse();
    LoadImageResource();
    return true;
}

void StartScene::LoadImageResource() {
    // The completions may outlive this layer if someone replaced the scene meanwhile.
    const vx::WeakRef<StartScene> self(this);
    const std::size_t last = kLoadingTextures.size() - 1;
    // The string outlives the scene, so a reason left by an earlier loading would end this one at
    // its last step.
    startProblem().clear();
    sceneAtlases::keepForLoading();
    for (std::size_t i = 0; i < kLoadingTextures.size(); ++i) {
        const bool isLast = i == last;
        vx::TextureCache::shared().addImageAsync(
            kLoadingTextures[i], [self, isLast](vx::Texture* texture, const std::string& whyNot) {
                StartScene* layer = self.get();
                if (!layer) return;
                // A failed texture still goes on to its callback, so the last completion runs and
                // decides even after an earlier failure.
                if (!texture) noteProblem(whyNot);
                if (isLast) {
                    layer->loadingCallBackComplete(texture);
                } else {
                    layer->loadingCallBack(texture);
                }
            });
    }
}

void StartScene::loadingCallBack(vx::Texture*) {
    vx::logLine("loadingCallBack");
}

void StartScene::loadingCallBackComplete(vx::Texture*) {
    for (const AtlasFiles& atlas : kLoadingFrameLists) {
        // Fresh for each list; a failure does not leave the loop, and noteProblem keeps whichever
        // reason came first.
        std::string whyNot;
        if (!vx::FrameCache::shared().addFrames(atlas.frameList, atlas.texture, whyNot)) noteProblem(whyNot);
    }
    // A menu with an atlas missing would be half drawn and half working: the host says why and stops.
    if (!startProblem().empty()) {
        vx::Director::shared().end();
        return;
    }
    vx::Director::shared().replaceSceneWithFade(CMainUIScene::create(), kFadeToMenuSeconds);
}
