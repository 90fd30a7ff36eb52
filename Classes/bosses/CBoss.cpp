/*
 * Runs a boss fight that has no boss picture: a timed ambush of fighters that ends by marking the
 * level clear. createBoss schedules bossUpdate, which waits and then hands its frames to
 * commandosUpdate for the launches and the closing pause. Those phases share waveTimer, so it
 * returns to 0 when launching begins and at each launch. The launch count is filled on entering
 * the scene.
 */
#include "bosses/CBoss.h"

#include "app/Music.h"
#include "data/CGlobalData.h"
#include "enemies/CEnemySprite.h"
#include "engine/Director.h"
#include "engine/Random.h"

namespace {

constexpr float kWaitBeforeWave = 3.0f;
constexpr float kCommandoInterval = 1.0f;
constexpr float kClearAfterLastLaunch = 5.0f;
// Three launch lanes: x = 100, 240, 380 by the count left after each launch.
constexpr float kLaneLeft = 100.0f;
constexpr float kLaneSpacing = 140.0f;
constexpr float kLaunchY = 730.0f;

}  // namespace

CBoss* CBoss::createBoss(BOSS_KINDS kind) {
    CBoss* boss = vx::create<CBoss>();
    if (!boss) return nullptr;
    boss->createSprite(kind);
    boss->setTag(battle_tag::kBoss);
    boss->bossKind = kind;
    return boss;
}

void CBoss::createSprite(BOSS_KINDS /*kind*/) {
    // The level music keeps playing; boss one brings no picture and no music of its own.
    Music::playWarnEffect();
    winSize = vx::Director::shared().getVisibleSize();
    state = kWaiting;
    schedule(&CBoss::bossUpdate);
}

void CBoss::onEnter() {
    // With the count still at 0, the launching phase would send no fighters and clear the level
    // after its closing pause.
    initCommandos();
    vx::Node::onEnter();
}

void CBoss::initCommandos() {
    commandoCount = kCommandos;
    commandoInterval = kCommandoInterval;
}

void CBoss::bossUpdate(float dt) {
    switch (state) {
        case kWaiting:
            waveTimer += dt;
            if (waveTimer > kWaitBeforeWave) {
                state = kLaunching;
                waveTimer = 0.0f;
            }
            break;
        case kLaunching:
            commandosUpdate(dt);
            break;
        default:
            break;
    }
}

void CBoss::commandosUpdate(float dt) {
    waveTimer += dt;
    if (commandoCount <= 0) {
        if (waveTimer > kClearAfterLastLaunch) {
            state = kDone;
            CGlobalData::getSingleton()->setLevelClear(true);
        }
        return;
    }
    if (waveTimer <= commandoInterval) return;
    // Counted down before the launch because launchCommando picks the lane from what is left: 22 %
    // 3 = 1 gives x = 240, 21 gives x = 100, 20 gives x = 380.
    --commandoCount;
    waveTimer = 0.0f;
    launchCommando();
}

void CBoss::launchCommando() {
    const double r = vx::Random::uniform();
    ENEMY_KINDS kind = ENEMY_FIGHTER_4;
    // Each quarter of r picks one kind: 0.6 fails the first test, passes the second and gives
    // ENEMY_FIGHTER_2.
    if (r > 0.75) {
        kind = ENEMY_FIGHTER_1;
    } else if (r > 0.5) {
        kind = ENEMY_FIGHTER_2;
    } else if (r > 0.25) {
        kind = ENEMY_FIGHTER_3;
    }
    FLY_DATA data;
    data.attitude = ATTITUDE_DIVE;
    data.position = {kLaneLeft + kLaneSpacing * static_cast<float>(commandoCount % 3), kLaunchY};
    data.time = 0.0f;
    data.kind = kind;
    vx::Node* layer = getParent();
    if (!layer) return;
    if (CEnemySprite* fighter = CEnemySprite::createEnemy(kind, data, WEAPON_FAN))
        layer->addChild(fighter, battle_depth::kAirUnit);
    CGlobalData::getSingleton()->addAirScore(kind);
}

void CBoss::removeSelf() {
    state = kDone;
    CGlobalData::getSingleton()->setLevelClear(true);
}
