/*
 * Builds and tears down the small battlefield that the combat tests share, and supplies the calls
 * that put planes, enemies and shots on it. SetUp has to run first, as it creates the layer
 * everything is added to; after that a test adds nodes, calls step to let frames pass and looks at
 * the layer's children. The layer belongs to the scene run by the director, so the fixture keeps
 * only a plain pointer to it.
 */
#include "CombatFixture.h"

#include <algorithm>
#include <string>

#include "GameEnvironment.h"
#include "enemies/CEnemySprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CAssess.h"
#include "projectiles/CBullet.h"

namespace {

constexpr long kSeed = 424242;

}  // namespace

// The director and the game data are shared by all tests in the process, so values an earlier test
// may have changed are put back here. The generator is seeded before anything is created, so
// random choices repeat from run to run.
void CombatTest::SetUp() {
    vx::Director& director = vx::Director::shared();
    director.reset();
    director.resume();
    director.setLanguage(0);
    vx::Random::seed(kSeed);
    useLevel(1);
    data()->setSelectedPlayerID(0);
    data()->setRunControl(true);
    data()->setDifficultyVolume(0.0f);
    data()->setPlayerAttack(0);
    data()->setPlayerArmor(0);
    data()->setPlayerSpeed(0);
    data()->setPlayerBouns(0);
    data()->resetLevelScore();
    vx::Scene* scene = vx::Scene::create("CombatField");
    field_ = vx::create<vx::Layer>();
    scene->addChild(field_);
    director.runWithScene(scene);
    clearSounds();
}

void CombatTest::TearDown() {
    // The index was built on the layer, so it goes while the layer still exists; the director's
    // reset then drops the scene.
    index_.reset();
    vx::Director::shared().reset();
    field_ = nullptr;
}

void CombatTest::useLevel(int levelID) {
    // Levels count from 1 for the tests and from 0 in the data. A levelID of 0 would wrap round to
    // a huge unsigned value.
    data()->setLevelID(static_cast<unsigned>(levelID - 1));
}

void CombatTest::step(int frames) {
    for (int i = 0; i < frames; ++i) vx::Director::shared().step(kFrame);
}

CPlayerSprite* CombatTest::addArmedPlane(vx::Vec2 position) {
    CPlayerSprite* plane = CPlayerSprite::createPlayer(data()->getSelectKind());
    // Actions started at creation could otherwise carry the plane away from the position set
    // below.
    plane->stopAllActions();
    plane->setVisible(true);
    plane->setPosition(position);
    plane->activatePlayer();
    field_->addChild(plane, battle_depth::kPlayer);
    return plane;
}

CPlayerSprite* CombatTest::addParkedPlane() {
    CPlayerSprite* plane = CPlayerSprite::createPlayer(PLAYER_PLANE_1);
    plane->stopAllActions();
    plane->setVisible(true);
    plane->setPosition(240.0f, 160.0f);
    plane->activatePlayer();
    plane->setAutoFly();  // its end point is where it already is: parked from the next frame
    field_->addChild(plane, battle_depth::kPlayer);
    step();
    // An ASSERT cannot stand in a function that returns a value, so a failure here is recorded and
    // the test goes on.
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kArrived);
    return plane;
}

CEnemySprite* CombatTest::addEnemy(vx::Vec2 position, ENEMY_KINDS kind, FLYING_ATTITUDE attitude,
                                   ENEMY_WEAPON weapon) {
    FLY_DATA record;
    record.attitude = attitude;
    record.position = position;
    record.kind = kind;
    CEnemySprite* enemy = CEnemySprite::createEnemy(kind, record, weapon);
    field_->addChild(enemy, battle_depth::kAirUnit);
    return enemy;
}

CBullet* CombatTest::fire(int tag, BULLET_KINDS kind, vx::Vec2 position, vx::Vec2 direction, float speed,
                          int damage, float swing) {
    BULLET_DATA shot;
    shot.kind = kind;
    shot.speed = speed;
    shot.direction = direction;
    shot.damage = damage;
    shot.swing = swing;
    CBullet* bullet = CBullet::createBullet(tag, shot, kind);
    bullet->setPosition(position);
    // Depth decides child order: enemy shots at 30 come before the player's at 40.
    field_->addChild(bullet, tag == CBullet::kPlayerTag ? 40 : 30);
    return bullet;
}

// Returns a copy of the list, so callers may remove nodes while they loop over it. The pointers
// are not owned.
std::vector<vx::Node*> CombatTest::tagged(int tag) const {
    std::vector<vx::Node*> found;
    for (vx::Node* child : field_->getChildren())
        if (child->getTag() == tag) found.push_back(child);
    return found;
}

std::vector<CAssess*> CombatTest::popups() const {
    std::vector<CAssess*> found;
    for (vx::Node* child : field_->getChildren())
        if (auto* popup = dynamic_cast<CAssess*>(child)) found.push_back(popup);
    return found;
}

std::vector<CBullet*> CombatTest::bullets(int tag) const {
    std::vector<CBullet*> found;
    for (vx::Node* child : tagged(tag))
        if (auto* bullet = dynamic_cast<CBullet*>(child)) found.push_back(bullet);
    return found;
}

int CombatTest::effectPlays(const char* file) const {
    // Counts plays since the last clearSounds, which SetUp calls last.
    const auto& calls = testAudio().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const vx::NullAudio::Call& call) {
        return call.op == "playEffect" && call.file == file;
    }));
}

void CombatTest::clearSounds() const {
    testAudio().clearCalls();
}
