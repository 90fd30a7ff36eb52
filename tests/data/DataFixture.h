#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/CGlobalData.h"
#include "engine/Store.h"

// A game-data object over a profile in a fresh temporary folder; restart() plays the app being
// closed and opened again on the same profile.
class DataTest : public ::testing::Test {
  protected:
    DataTest() { restart(); }

    void restart() {
        closeGame();
        store = std::make_unique<vx::Store>();
        store->setPath(profilePath());
        data = std::make_unique<CGlobalData>(*store);
    }

    // The app closing: the game data goes, and the store finishes its saves before it does.
    void closeGame() {
        data.reset();
        store.reset();
    }

    std::string profilePath() const { return folder.file("profile.xml"); }

    // The store as a fresh process would read it from disk, once the game's saves are out.
    vx::Store& onDisk() {
        if (store) store->flush();
        disk = std::make_unique<vx::Store>();
        disk->setPath(profilePath());
        return *disk;
    }

    // Any file read as a fresh process would read it.
    vx::Store& onDiskAt(const std::string& path) {
        disk = std::make_unique<vx::Store>();
        disk->setPath(path);
        return *disk;
    }

    TempFolder folder;
    std::unique_ptr<vx::Store> store;
    std::unique_ptr<CGlobalData> data;
    std::unique_ptr<vx::Store> disk;
};
