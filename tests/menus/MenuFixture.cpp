#include "MenuFixture.h"

#include "engine/FrameCache.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "menus/MenuArt.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kHostClass = "com/quorix/tvbnwqep/Vantorix";
}  // namespace

void MenuFixture::SetUp() {
    vx::Director::shared().reset();
    vx::Director::shared().setLanguage(0);
    // Scene changes build the next screen over the shared game data, which lives as long as the
    // process: give it a profile of its own that lasts as long, away from the player's.
    static const TempFolder sharedFolder;
    static const bool sharedPathSet = (vx::Store::shared().setPath(sharedFolder.file("profile.xml")), true);
    (void)sharedPathSet;
    store.setPath(folder.file("profile.xml"));
    gameData = std::make_unique<CGlobalData>(store);
    menus::loadMenuAtlases();
    ASSERT_TRUE(vx::FrameCache::shared().frame("Select.png"))
        << "the menu pictures are missing: build the content target first";

    auto audioService = std::make_unique<vx::NullAudio>();
    sound = audioService.get();
    vx::Audio::install(std::move(audioService));

    vx::HostBridge::shared().clear();
    for (const char* method : {"startGame", "exitGame", "rateGame", "moreGame"})
        vx::HostBridge::shared().registerMethod(kHostClass, method, "()V",
                                                [calls = calls, method] { calls->push_back(method); });
}

void MenuFixture::TearDown() {
    vx::Director::shared().reset();
    vx::HostBridge::shared().clear();
}

void MenuFixture::storeInt(const std::string& key, int value) {
    store.setInt(key, value);
}

CGlobalData& MenuFixture::restartGame() {
    vx::Director::shared().reset();  // no screen may outlive the game data it points at
    store.flush();
    gameData.reset();
    store.setPath(store.path());  // drops what is in memory: the next read comes from the file
    gameData = std::make_unique<CGlobalData>(store);
    return *gameData;
}

void MenuFixture::run(vx::Node* layer) {
    ASSERT_NE(layer, nullptr);
    vx::Scene* scene = vx::Scene::create("Test");
    scene->addChild(layer);
    if (vx::Director::shared().getRunningScene())
        vx::Director::shared().replaceScene(scene);
    else
        vx::Director::shared().runWithScene(scene);
    step();
}

void MenuFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) vx::Director::shared().step(kFrame);
}

namespace {

// Whether an item drawn over `item` in the same menu would take a press at `point`.
bool coveredAt(const vx::MenuItem* item, vx::Vec2 point) {
    bool above = false;
    for (const vx::Node* sibling : item->getParent()->getChildren()) {
        if (sibling == item) {
            above = true;
            continue;
        }
        const auto* other = dynamic_cast<const vx::MenuItem*>(sibling);
        if (above && other && other->isVisible() && other->isEnabled() && other->worldRect().contains(point))
            return true;
    }
    return false;
}

}  // namespace

void MenuFixture::tap(const vx::MenuItem* item) {
    ASSERT_NE(item, nullptr);
    // A finger presses the part of the button that shows: the centre, or else the first uncovered
    // point of a 5 x 5 grid over it.
    const vx::Rect box = item->worldRect();
    for (int i = 0; i < 25; ++i) {
        const int column = (i + 12) % 25 % 5, row = (i + 12) % 25 / 5;
        const vx::Vec2 point{box.minX() + box.size.width * (0.1f + 0.2f * static_cast<float>(column)),
                             box.minY() + box.size.height * (0.1f + 0.2f * static_cast<float>(row))};
        if (!coveredAt(item, point)) return tapAt(point.x, point.y);
    }
    FAIL() << "every part of the button is covered by another";
}

void MenuFixture::tapAt(float x, float y) {
    vx::InputDispatcher::shared().touchBegan(1, {x, y});
    vx::InputDispatcher::shared().touchEnded(1, {x, y});
    step();
}

void MenuFixture::backKey() {
    vx::InputDispatcher::shared().backKey();
    step();
}

std::string MenuFixture::runningSceneName() const {
    const vx::Scene* scene = vx::Director::shared().getRunningScene();
    return scene ? scene->getName() : "";
}

int MenuFixture::clicks() const {
    int count = 0;
    for (const vx::NullAudio::Call& call : sound->calls())
        count += call.op == "playEffect" && call.file == "sounds/Click_01.ogg";
    return count;
}
