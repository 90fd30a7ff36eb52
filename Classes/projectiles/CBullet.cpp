/*
 * Builds bullets: stores the firing record, chooses a picture by the construction kind, and starts
 * the per-frame update. Callers either use launch, which also places the bullet and adds it to a
 * layer, or call createBullet and do both themselves, as fireVolley does because its offsets
 * depend on the finished picture's size. The construction kind and the record's kind may differ,
 * so a bullet can look like one kind and move like another.
 */
#include "projectiles/CBullet.h"

#include <cstdio>

#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "battlekit/FrameAnimation.h"
#include "battlekit/Heading.h"

namespace {

constexpr float kAnimationFrameTime = 0.1f;
constexpr float kGrowTime = 2.0f;
constexpr float kEnemyRocketStartScale = 0.5f;
constexpr float kThunderBallStartScale = 0.3f;
constexpr float kThunderBallRotation = 180.0f;

vx::SpriteFrame* frameNamed(const char* name) {
    return vx::FrameCache::shared().frame(name);
}

}  // namespace

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    CBullet* bullet = vx::create<CBullet>();
    if (!bullet) return nullptr;
    // The record and the tag must be in place before buildPicture: several builders turn the
    // picture to data.direction, and the rocket builder branches on the tag.
    bullet->data = data;
    bullet->setTag(tag);
    bullet->bossNumber = CGlobalData::getSingleton()->getCurLevelData().levelID;
    bullet->buildPicture(kind);
    bullet->schedule(&CBullet::bulletUpdate);
    return bullet;
}

CBullet* CBullet::launch(vx::Node* layer, int tag, const BULLET_DATA& data, BULLET_KINDS kind,
                         vx::Vec2 position, int depth) {
    if (!layer) return nullptr;
    CBullet* bullet = createBullet(tag, data, kind);
    if (!bullet) return nullptr;
    bullet->setPosition(position);
    layer->addChild(bullet, depth);
    return bullet;
}

CBullet* CBullet::launch(vx::Node* layer, int tag, BULLET_KINDS kind, float speed, vx::Vec2 direction,
                         int damage, vx::Vec2 position, int depth) {
    BULLET_DATA data;
    data.kind = kind;
    data.speed = speed;
    data.direction = direction;
    data.damage = damage;
    data.swing = 0.0f;
    return launch(layer, tag, data, kind, position, depth);
}

CBullet::~CBullet() = default;

void CBullet::onEnter() {
    vx::Sprite::onEnter();
    // Whatever position is set at this moment becomes the start, so a caller must place the bullet
    // before addChild. Moving it afterwards leaves startPos unchanged.
    startPos = getPosition();
}

// The visible size is copied once per bullet, so a later change of the screen does not reach
// bullets already built.
void CBullet::buildPicture(BULLET_KINDS kind) {
    winSize = vx::Director::shared().getVisibleSize();
    switch (kind) {
        case BULLET_PLAIN_01:
        case BULLET_PLAIN_02:
        case BULLET_PLAIN_03:
        case BULLET_PLAIN_04:
        case BULLET_PLAIN_10:
            createSprite(kind);
            break;
        case BULLET_FIRE_BALL:
            createFireBall();
            break;
        case BULLET_TRACK_ROCKET:
            createTrackRocket();
            break;
        case BULLET_SUPER_GUN:
            createSuperGun();
            break;
        case BULLET_LASER:
            createLaser();
            break;
        case BULLET_THUNDER_BALL:
            createThunderBall();
            break;
        case BULLET_SIN_BALL_RIGHT:
        case BULLET_SIN_BALL_LEFT:
            createSinBall();
            break;
        case BULLET_CRESCENT_RIGHT:
        case BULLET_CRESCENT_LEFT:
            createCrescentBullet();
            break;
    }
    // An unknown construction kind still flies, without a picture.
    state = kFlying;
}

void CBullet::createSprite(BULLET_KINDS kind) {
    char name[32];
    // The number is the enum value plus one: a kind of value 3 shows Bullet_04.png.
    std::snprintf(name, sizeof name, "%s_%02d.png", "Bullet", static_cast<int>(kind) + 1);
    setDisplayFrame(frameNamed(name));
    setRotation(heading::of(data.direction));
}

// The animated kinds show "Bullet%02d_%02d.png" with kind + 1 and 1, 2, 3 ..., looping at 0.1 s.
void CBullet::showAnimated(BULLET_KINDS kind) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d_%02d.png", "Bullet", static_cast<int>(kind) + 1, 1);
    setDisplayFrame(frameNamed(name));
    setAnchorPoint({0.5f, 0.5f});
    char format[32];
    // The doubled percent sign survives this pass as a single one, leaving a pattern for the frame
    // number. A kind of value 5 gives Bullet06_%02d.png.
    std::snprintf(format, sizeof format, "%s%02d_%%02d.png", "Bullet", static_cast<int>(kind) + 1);
    // If no loop comes back, the bullet keeps the first frame set above.
    if (vx::ActionPtr loop = loopedFrameAnimation(format, kAnimationFrameTime)) runAction(std::move(loop));
}

void CBullet::createFireBall() {
    showAnimated(BULLET_FIRE_BALL);
}

void CBullet::createTrackRocket() {
    showAnimated(BULLET_TRACK_ROCKET);
    // For player rockets effectSprite stays null, so code that uses it must allow for that.
    if (getTag() != kEnemyTag) return;  // the player's rockets start full size, pointing up
    setScale(kEnemyRocketStartScale);
    runAction(vx::scaleTo(kGrowTime, 1.0f));
    setRotation(heading::of(data.direction));
    effectSprite = vx::Sprite::createEmpty();
    const vx::Size size = getContentSize();
    // Half the content size centres the effect on the rocket, which is why the size is read after
    // showAnimated has set the frame. As a child, the effect follows the rocket's movement and
    // growth.
    effectSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(effectSprite);
}

void CBullet::createSuperGun() {
    showAnimated(BULLET_SUPER_GUN);
}

void CBullet::createLaser() {
    showAnimated(BULLET_LASER);
    setRotation(heading::of(data.direction));
}

void CBullet::createThunderBall() {
    showAnimated(BULLET_THUNDER_BALL);
    // The rotation is fixed: unlike the laser and the enemy rocket, the picture ignores
    // data.direction.
    setRotation(kThunderBallRotation);
    setScale(kThunderBallStartScale);
    runAction(vx::scaleTo(kGrowTime, 1.0f));
}

// Both sine kinds share this single still frame, so left and right differ only through the
// record's kind.
void CBullet::createSinBall() {
    setDisplayFrame(frameNamed("Bullet11_01.png"));
    setAnchorPoint({0.5f, 0.5f});
}

void CBullet::createCrescentBullet() {
    setDisplayFrame(frameNamed("Bullet13_01.png"));
    setAnchorPoint({0.5f, 0.5f});
    // The starting angle is random and unrelated to the flight direction, so crescents fired
    // together do not look identical. Each one takes a draw from the shared random source.
    setRotation(static_cast<float>(vx::Random::uniform() * 360.0));
}
