#pragma once

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

struct HitOps;

// Every projectile of the battle, the player's and the enemies' alike. The firing code fills a
// BULLET_DATA, creates the bullet with the owner's tag (battle_tag::kPlayerBullet or kEnemyBullet), sets its position
// and adds it to the battle layer; from then on the bullet moves, homes, hits and removes itself.
// Split by concern: construction (CBullet.cpp), motion and homing (CBulletMotion.cpp), hits
// (CBulletHits.cpp).
class CBullet : public vx::Sprite {
  public:
    enum State : int {
        kConstructed = 0,
        kFlying = 1,
        kExploding = 2,  // a homing rocket that was shot down
        kFinished = 3,   // removed on its next update
    };

    static constexpr int kPlayerTag = battle_tag::kPlayerBullet;
    static constexpr int kEnemyTag = battle_tag::kEnemyBullet;
    static constexpr int kRocketHitPoints = 30;

    // Builds the picture by the construction kind `kind`; motion and hits follow `data.kind`.
    static CBullet* createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind);
    // Creates the bullet, puts it at `position` (before it enters, so its start is recorded there) and
    // adds it to `layer` at `depth`. Null, and nothing made, without a layer.
    static CBullet* launch(vx::Node* layer, int tag, const BULLET_DATA& data, BULLET_KINDS kind,
                           vx::Vec2 position, int depth);
    // The same for the common shot whose record kind is its construction kind, without swing.
    static CBullet* launch(vx::Node* layer, int tag, BULLET_KINDS kind, float speed, vx::Vec2 direction,
                           int damage, vx::Vec2 position, int depth);

    ~CBullet() override;
    void onEnter() override;  // records the start position the sine kinds weave around

    void bulletUpdate(float dt);
    void moveLogic(float dt);
    void checkTarget();
    void fighterLogic();
    bool isCheck() const { return state == kConstructed || state == kFlying; }
    void underAttack(int damage);  // a player bullet hitting an enemy rocket
    void runEffect();
    void removeSelf() { state = kFinished; }

    BULLET_KINDS getKind() const { return data.kind; }

    // Read-only views for tests and the enemies that fire them.
    const BULLET_DATA& getData() const { return data; }
    int getState() const { return state; }
    vx::Node* getTarget() const { return target.get(); }
    int getTargetTag() const { return targetTag; }
    float getTurnRate() const { return turnRate; }
    int getBossNumber() const { return bossNumber; }
    float getAge() const { return age; }
    vx::Vec2 getStartPos() const { return startPos; }
    int getHitPoints() const { return hitPoints; }

  private:
    void buildPicture(BULLET_KINDS kind);
    void createSprite(BULLET_KINDS kind);
    void createFireBall();
    void createTrackRocket();
    void createSuperGun();
    void createLaser();
    void createThunderBall();
    void createSinBall();
    void createCrescentBullet();
    void showAnimated(BULLET_KINDS kind);

    bool isOffScreen() const;
    void keepTarget();
    bool isTargetHittable() const;
    void steerRocket(float dt);
    void steerThunderBall(float dt);
    void weave();
    vx::Node* firstPlayerTarget(vx::Node& layer, const vx::Rect& box) const;
    const HitOps* playerTargetOps(int tag) const;
    bool playerBulletHits(vx::Node* child, const vx::Rect& box) const;
    void hitPlayerTarget(vx::Node* child);
    bool hitAsEnemyBullet(vx::Node* child, const vx::Rect& box);

    vx::Size winSize;
    BULLET_DATA data{BULLET_PLAIN_01, 900.0f, {0.0f, 1.0f}, 10, 0.0f};
    int state = kConstructed;
    vx::WeakRef<vx::Node> target;  // not owned; reads null once the target is gone
    int targetTag = 0;
    float curAngle = 0.0f;
    float homingTimer = 0.0f;
    float turnRate = 0.0f;
    int bossNumber = 0;
    float age = 0.0f;
    vx::Vec2 startPos;
    int hitPoints = kRocketHitPoints;
    vx::Sprite* effectSprite = nullptr;  // enemy rockets only: their explosion plays on it
};
