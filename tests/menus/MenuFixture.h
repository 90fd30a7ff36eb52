#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Store.h"

namespace vx {
class MenuItem;
class Node;
}  // namespace vx

// A menu screen running headless over a private profile: the game data, the shared store, the
// audio and the host methods are all the test's own, so no test touches the player's profile.
class MenuFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a value into the profile; the game data sees it after restartGame().
    void storeInt(const std::string& key, int value);
    // Ends the running screen and reads the profile into a fresh game data object, as a new start
    // of the app would.
    CGlobalData& restartGame();

    // Runs `layer` (made over `data()`) alone in a scene, and lets one frame pass.
    template <class T>
    T* show() {
        T* layer = vx::create<T>(data());
        run(layer);
        return layer;
    }
    void run(vx::Node* layer);

    void step(int frames = 1);
    // Presses and releases on the centre of `item`, as a finger would.
    void tap(const vx::MenuItem* item);
    void tapAt(float x, float y);
    void backKey();

    CGlobalData& data() { return *gameData; }
    vx::Store& profileStore() { return store; }
    std::string runningSceneName() const;
    const vx::NullAudio& audio() const { return *sound; }
    int clicks() const;
    // Host methods called so far, in order ("startGame", "exitGame", "rateGame").
    const std::vector<std::string>& hostCalls() const { return *calls; }

  private:
    TempFolder folder;
    vx::Store store;
    std::unique_ptr<CGlobalData> gameData;
    vx::NullAudio* sound = nullptr;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};
