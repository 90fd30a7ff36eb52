/*
 * Holds the common course of a boss fight, which the derived bosses call in order: beginCreation,
 * assemble and finishEntering on the way in, then startStage and endStage in turn, and
 * hideAndRemove at the end. The stage table given to assemble supplies the hit points and the part
 * to hit, and state and hitPart carry the current stage between the methods. frameUpkeep runs
 * beside the weapons to time the hit flash and the escorts.
 */
#include "bosses/CBossFrame.h"

#include "app/Music.h"
#include "bosses/ExplosionChain.h"
#include "data/CGlobalData.h"
#include "enemies/CEnemySprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "battlekit/Heading.h"

namespace {

constexpr int kEscortAttitudes = 15;  // the circling and straight paths, 0 to 14
constexpr int kEscortKinds = 4;       // the four small fighters
constexpr float kEscortSpawnTime = 4.0f;
constexpr float kShrinkScale = 0.5f;
constexpr float kShrinkTime = 10.0f;
constexpr float kEndlessGrowth = 0.4f;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

CBossFrame::CBossFrame() {
    Music::stopBackgroundMusic(false);
}

// Comes before the boss enters the scene, since the entry flights are laid out from winSize.
void CBossFrame::beginCreation() {
    Music::playWarnEffect();
    winSize = vx::Director::shared().getVisibleSize();
    frameCache = &vx::FrameCache::shared();
    status = kStatusCreated;
}

void CBossFrame::finishEntering(float firstFireTimer) {
    // No stage has begun, so hitPart is still null and the base sprite stands in for its colour.
    // One colour is saved and later given back to whatever flashed, so those pictures need to
    // share it.
    vx::Sprite* colourSource = flashNeedsHitPart || flashPartCount == 0 ? baseSprite : flashParts[0];
    flash = HitFlash{};
    if (colourSource) flash.saved = colourSource->getColor();
    fireTimer = firstFireTimer;
    state = kEntry;
    Music::playBoss_1_BgMusic();
}

int CBossFrame::stageHitPoints(int campaign, int endlessBase) {
    CGlobalData* global = CGlobalData::getSingleton();
    if (global->getCurLevelData().levelID != kEndlessLevel) return campaign;
    const float cycles = static_cast<float>(global->getEndlessNum());
    // The fraction is cut off. A base of 500 after 5 cycles gives (5 x 0.4 + 1) x 500 = 1500.
    return static_cast<int>((cycles * kEndlessGrowth + 1.0f) * static_cast<float>(endlessBase));
}

int CBossFrame::stageHitPoints(const BossStage& stage) {
    // Without this test a base of 0 would give the stage 0 hit points in the endless level.
    if (stage.endlessBase <= 0) return stage.campaignHP;
    return stageHitPoints(stage.campaignHP, stage.endlessBase);
}

void CBossFrame::assemble(const BossLayout& table, int effectDepth) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({table.width, table.height});
    layout = &table;
    parts = addBossParts(this, table);
    baseSprite = parts[0];
    if (baseSprite && table.hiddenBase) baseSprite->setVisible(false);
    effectSprite = addEffectSprite(this, {table.width * 0.5f, table.height * 0.5f}, effectDepth);
    // Until startStage names a part the hit rectangle stays empty.
    hitPart = nullptr;
    hp = stageHitPoints(table.stages[0]);
    escortTimer = 0.0f;
}

void CBossFrame::startStage(std::size_t index) {
    static constexpr State kStages[] = {kStageOne, kStageTwo, kStageThree};
    // An index beyond the table or the three stage states changes nothing.
    if (!layout || index >= layout->stages.size() || index >= std::size(kStages)) return;
    state = kStages[index];
    const int part = layout->stages[index].hitPart;
    hitPart = part == BossStage::kNoHitPart ? nullptr : parts[static_cast<std::size_t>(part)];
}

std::optional<std::size_t> CBossFrame::endStage() {
    // The entry, the breaks and the final state become 3, past the end of a table of up to three
    // stages, so a call outside a stage returns nothing and a stage cannot end twice.
    const std::size_t ended = state == kStageOne ? 0 : state == kStageTwo ? 1 : state == kStageThree ? 2 : 3;
    if (!layout || ended >= layout->stages.size()) return std::nullopt;
    // With two stages, ending the first gives kBreakOne and the second's hit points; ending the
    // second gives kFinal. hitPart is left alone, so the broken part can still be found during the
    // break.
    if (ended + 1 < layout->stages.size()) {
        state = ended == 0 ? kBreakOne : kBreakTwo;
        hp = stageHitPoints(layout->stages[ended + 1]);
    } else {
        state = kFinal;
        status = kStatusBreaking;
    }
    return ended;
}

void CBossFrame::setFlashParts(std::initializer_list<vx::Sprite*> parts, bool onlyWithHitPart) {
    flashPartCount = 0;
    for (vx::Sprite* part : parts) {
        // Pictures beyond the third are dropped. Null entries are kept and skipped when colouring.
        if (flashPartCount == flashParts.size()) break;
        flashParts[flashPartCount++] = part;
    }
    flashNeedsHitPart = onlyWithHitPart;
}

void CBossFrame::colourFlashParts(vx::Color3 colour) {
    if (flashNeedsHitPart) {
        if (hitPart) hitPart->setColor(colour);
        return;
    }
    for (std::size_t i = 0; i < flashPartCount; ++i)
        if (flashParts[i]) flashParts[i]->setColor(colour);
}

void CBossFrame::startHitFlash() {
    // Returns before flash.start(), so no flash is begun with nothing to colour.
    if (flashNeedsHitPart && !hitPart) return;
    if (flash.start()) colourFlashParts(HitFlash::kColor);
}

void CBossFrame::restoreColour() {
    if (flash.end()) colourFlashParts(flash.saved);
}

void CBossFrame::frameUpkeep(float dt) {
    // The flash clock stands still while a needed hit part is missing. The colour goes back to the
    // present hitPart, so a flash has to end before that pointer moves to another part.
    if ((!flashNeedsHitPart || hitPart) && flash.step(dt)) colourFlashParts(flash.saved);
    escortTimer += dt;
    if (escortTimer > kEscortInterval) {
        escortTimer = 0.0f;
        launchEscort();
    }
}

// Escorts keep coming through the entry, the breaks and the final explosions, until the boss is gone.
void CBossFrame::launchEscort() {
    FLY_DATA data;
    // The cast relies on the first 15 values of FLYING_ATTITUDE being these paths, as the one
    // below relies on the first four of ENEMY_KINDS. The start position depends on the path, so
    // the path is drawn first.
    data.attitude = static_cast<FLYING_ATTITUDE>(vx::Random::below(kEscortAttitudes));
    data.position = CGlobalData::getPosByFlyAttitude(data.attitude);
    data.time = kEscortSpawnTime;
    data.kind = static_cast<ENEMY_KINDS>(vx::Random::below(kEscortKinds));
    vx::Node* layer = getParent();
    if (!layer) return;
    if (CEnemySprite* fighter = CEnemySprite::createEnemy(data.kind, data, WEAPON_SINGLE_SHOT))
        layer->addChild(fighter, battle_depth::kAirUnit);
    CGlobalData::getSingleton()->addAirScore(data.kind);
}

void CBossFrame::runExplosionChain(const vx::Node* part, std::function<void()> done, bool shrink) {
    restoreColour();  // the flash does not outlive the hit
    // Without a part the explosions stay where the effect sprite is.
    const vx::Rect area = part ? explosionArea(*part) : vx::Rect{effectSprite->getPosition(), {}};
    effectSprite->runAction(explosionChain(area, kExplosionPlays, std::move(done)));
    // The shrinking needs kStatusBreaking, which endStage sets after the last stage, so endStage
    // has to run before this.
    if (shrink && status == kStatusBreaking) runAction(vx::scaleTo(kShrinkTime, kShrinkScale));
}

void CBossFrame::hideAndRemove() {
    setVisible(false);
    // The delay is an action of the boss itself, so it stays in the scene, unseen, until removal.
    runAction(vx::sequence(vx::delay(kRemoveDelay), vx::callFunc(this, &CBossFrame::removeSelf)));
}

void CBossFrame::removeSelf() {
    status = kStatusRemoved;
    // Leaving the parent may free the boss, so nothing after this line touches a member.
    removeFromParent(true);
    CGlobalData* global = CGlobalData::getSingleton();
    if (global->getCurLevelData().levelID == kEndlessLevel) {
        global->resetEndlessData();
    } else {
        global->setLevelClear(true);
    }
}

void CBossFrame::onExit() {
    // The children go first, then the pointers to them are cleared; a null hitPart also makes
    // getCurBoundbox empty.
    removeAllChildren(true);
    baseSprite = nullptr;
    effectSprite = nullptr;
    hitPart = nullptr;
    flashPartCount = 0;
    vx::Node::onExit();
}

vx::Rect CBossFrame::partRectInLayer(const vx::Node* part) const {
    if (!part) return {};
    vx::Rect box = part->boundingBox();
    const vx::Size size = getContentSize();
    // Part positions count from the boss's lower-left corner, its own position from the centre. A
    // boss of 200 by 100 at (240, 600) with a part box at (20, 10) gives (160, 560).
    box.origin += getPosition() - vx::Vec2{size.width * 0.5f, size.height * 0.5f};
    return box;
}

vx::Rect CBossFrame::getCurBoundbox() const {
    return partRectInLayer(hitPart);
}

void CBossFrame::aimAtPlayer(vx::Node* gun, vx::Vec2 pivot, float seconds) const {
    vx::Node* layer = getParent();
    if (!layer || !gun) return;
    vx::Node* plane = layer->getChildByTag(battle_tag::kPlayer);
    if (!plane) return;
    // The pivot must be in the battle layer's coordinates, like the plane's position. The angle is
    // taken once, so the turn does not follow a plane that moves on.
    const float aim = heading::of(plane->getPosition() - pivot);
    // A gun picture at rotation 0 points straight down.
    gun->runAction(vx::rotateTo(seconds, aim + 180.0f));
}

void CBossFrame::fireShot(BULLET_KINDS kind, float speed, vx::Vec2 direction, int damage, vx::Vec2 position,
                          int depth) const {
    CBullet::launch(getParent(), CBullet::kEnemyTag, kind, speed, direction, damage, position, depth);
}

vx::Vec2 CBossFrame::upTurnedBy(float degrees) {
    // 90 degrees gives (-1, 0), left, and -90 gives (1, 0), right.
    return vx::Vec2{0.0f, 1.0f}.rotated(degrees * kRadiansPerDegree);
}
