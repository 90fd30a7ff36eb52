#pragma once

#include <string>

#include "engine/Layer.h"

namespace vx {
class Scene;
class Texture;
}  // namespace vx

// The loading screen: shows the background picture while every atlas loads on the loader thread,
// then registers the frame lists and fades to the main menu.
class StartScene : public vx::Layer {
  public:
    static StartScene* create();
    // A plain scene named "StartScene" holding a new loading layer.
    static vx::Scene* scene();

    // Starts decoding the loading screen's pictures before there is a window or a scene, so that
    // the screen finds its background decoded and its atlases under way. What it shows and when
    // it fades are unchanged: only the waiting is shorter.
    static void prefetchPictures();

    bool init() override;

    // Why the last loading could not finish: the first atlas of the list that cannot be used, named
    // with the reason; empty while loading goes well. Such a loading ends the director instead of
    // fading to the menu.
    static const std::string& problem();

    // Queues the 14 textures in load order; returns at once.
    void LoadImageResource();
    // Completion of each of the first 13 textures: only the log line.
    void loadingCallBack(vx::Texture* texture);
    // Completion of the last texture: every texture is in the cache by now (completions arrive in
    // queue order), so the frame lists are registered and the main menu fades in.
    void loadingCallBackComplete(vx::Texture* texture);
};
