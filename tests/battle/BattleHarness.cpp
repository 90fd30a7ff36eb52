/*
 * Runs a battle scene on the shared director, one fixed frame at a time. SetUp puts the shared
 * state into a known condition, startBattle builds the scene and keeps its layer, and the waiting
 * helpers advance through step. The player is looked up through that layer, so startBattle has to
 * come before waitUntilActive or losePlane.
 */
#include "BattleHarness.h"

#include <string>

#include "GameEnvironment.h"
#include "battle/CGameScene.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/NumberLabel.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

constexpr long kSeed = 20260601;

}  // namespace

std::string labelText(const vx::NumberLabel* label) {
    return label ? label->getString() : "<none>";
}

void BattleTest::SetUp() {
    vx::Director::shared().reset();
    vx::Director::shared().resume();
    vx::Director::shared().setLanguage(0);
    vx::Random::seed(kSeed);

    CGlobalData* global = data();
    global->setGravityControl(false);
    global->setTouchControl(true);
    global->setRunControl(true);
    global->setDoubleControl(false);
    global->setDifficultyVolume(0.0f);
    global->setAssist(0);
    global->setPlayerSpeed(0);
    global->setPlayerArmor(0);
    global->setPlayerAttack(0);
    global->setPlayerBouns(0);
    global->setSelectedPlayerID(0);
    global->resetRefreshData(false);
    audio().clearCalls();
}

void BattleTest::TearDown() {
    vx::Director::shared().reset();
    vx::Director::shared().resume();
    layer_ = nullptr;
    keepPlaneAlive_ = false;
}

void BattleTest::startBattle(int levelID) {
    // Levels count from 1 here but from 0 in the global data: level 1 is stored as 0, and passing
    // 0 would wrap to a huge unsigned value.
    data()->setLevelID(static_cast<unsigned>(levelID - 1));
    vx::Scene* scene = CGameScene::create();
    vx::Director::shared().runWithScene(scene);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    layer_ = dynamic_cast<CGameLayer*>(scene->getChildren()[0]);
    ASSERT_NE(layer_, nullptr);
}

void BattleTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        vx::Director::shared().step(kFrame);
        // The player is fetched anew each frame because a lost plane is replaced by another
        // object.
        if (keepPlaneAlive_ && layer_ && player()) player()->addHealthPoint(100000);
    }
}

bool BattleTest::stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        step();
    }
    // The loop tests before each step, so what the last permitted step brought about is seen only
    // here.
    return done();
}

void BattleTest::waitUntilActive() {
    ASSERT_TRUE(stepUntil([&] { return player()->getCurState() == CPlayerSprite::kActive; }, 120));
}

void BattleTest::losePlane() {
    waitUntilActive();
    // Kept to recognise the replacement: once frames run, this pointer is only compared, not
    // followed.
    CPlayerSprite* lost = player();
    lost->underAttack(100000);
    ASSERT_EQ(lost->getCurState(), CPlayerSprite::kExploding);
    // The layer either brings the next plane or opens the result panel.
    ASSERT_TRUE(stepUntil(
        [&] { return player() != lost || layer_->getBattleState() == CGameLayer::kStateResult; }, 600));
}

vx::NullAudio& BattleTest::audio() const {
    return testAudio();
}

const char* BattleTest::runningSceneName() const {
    const vx::Scene* scene = vx::Director::shared().getRunningScene();
    return scene ? scene->getName().c_str() : "<none>";
}
