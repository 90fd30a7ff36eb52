// One super bomb: its flight, explosion, shake and the blast over the battle layer.
#include "ItemsFixture.h"
#include "battle/CSuperBomb.h"
#include "enemies/CEnemySprite.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"
#include "projectiles/CItemSprite.h"

namespace {

// Sends one super bomb up the battle layer and follows it from its start below the screen to its
// own removal, then checks what the blast did to enemies, bullets and pickups. The explosion is
// recognised by the bomb's sprite being hidden, while the bomb itself stays on the layer until its
// halo has grown. Tests add the bomb, step to that moment and read the states before the next step
// clears finished objects away.
bool exploded(const CSuperBomb* bomb) {
    return !bomb->getBombSprite()->isVisible();
}

}  // namespace

class SuperBombTest : public ItemsTest {
  protected:
    // The bomb takes itself off the layer when it is done, so a test that steps that far has to
    // watch it through a weak reference.
    CSuperBomb* addBomb() {
        CSuperBomb* bomb = CSuperBomb::createSuperBomb();
        field()->addChild(bomb, battle_depth::kSuperBomb);
        return bomb;
    }
};

TEST_F(SuperBombTest, ABombRisesFromBelowExplodesMidScreenAndGoesWithItsHalo) {
    CSuperBomb* bomb = addBomb();
    const vx::Vec2 start = bomb->getPosition();
    EXPECT_FLOAT_EQ(start.y, -400.0f);
    EXPECT_GE(start.x, 60.0f);
    EXPECT_LT(start.x, 420.0f);

    step(29);
    EXPECT_FALSE(exploded(bomb));
    step(2);
    ASSERT_TRUE(exploded(bomb)) << "after its 0.5 s rise";
    EXPECT_FLOAT_EQ(bomb->getPositionX(), start.x);
    EXPECT_GE(bomb->getPositionY(), 100.0f);
    EXPECT_LT(bomb->getPositionY(), 700.0f);

    bool shaken = false;
    // A single frame of the shake may happen to have no offset, so one displaced frame among the
    // twenty is enough.
    for (int frame = 0; frame < 20; ++frame) {
        step();
        shaken = shaken || field()->getDrawOffset() != vx::Vec2{};
    }
    EXPECT_TRUE(shaken);
    step(15);
    EXPECT_EQ(field()->getDrawOffset(), vx::Vec2{}) << "the shake lasts 0.5 s";

    step(10);  // 1.25 s
    const vx::WeakRef<CSuperBomb> alive(bomb);
    ASSERT_EQ(bomb->getParent(), field());
    EXPECT_GT(bomb->getHaloSprite()->getScale(), 4.0f);
    step(8);  // 1.38 s
    EXPECT_FALSE(alive) << "the bomb removed itself once its halo had grown";
}

TEST_F(SuperBombTest, TheBlastHitsEveryEnemyAndClearsEveryEnemyBullet) {
    useLevel(7);  // the sturdiest gunship there is: 880 hit points
    CEnemySprite* fighter = addEnemy({100.0f, 500.0f});
    CEnemySprite* mine = addEnemy({300.0f, 600.0f}, ENEMY_MINE);
    CEnemySprite* gunship = addEnemy({240.0f, 680.0f}, ENEMY_GUNSHIP);
    // Guards the premise: a gunship with few hit points would explode under a weak blast too and
    // prove little.
    ASSERT_GT(gunship->getEnemyData().hp, 800);
    std::vector<CBullet*> enemyShots = {
        fire(CBullet::kEnemyTag, BULLET_PLAIN_04, {50.0f, 300.0f}, {0.0f, -1.0f}),
        fire(CBullet::kEnemyTag, BULLET_TRACK_ROCKET, {400.0f, 250.0f}, {0.0f, -1.0f}),
        fire(CBullet::kEnemyTag, BULLET_PLAIN_03, {200.0f, 805.0f}, {0.0f, -1.0f}),  // above the top
    };
    const vx::WeakRef<CBullet> ours(fire(CBullet::kPlayerTag, BULLET_PLAIN_01, {20.0f, 100.0f}));
    CItemSprite* item = dropItem(ITEM_HP, {450.0f, 50.0f});

    CSuperBomb* bomb = addBomb();
    ASSERT_TRUE(stepUntil([&] { return exploded(bomb); }, 40));
    for (CEnemySprite* enemy : {fighter, mine, gunship})
        EXPECT_EQ(enemy->getState(), CEnemySprite::kExploding);
    // Finished bullets are still on the layer in this frame, so the raw pointers can be read here;
    // the step below removes them.
    for (CBullet* shot : enemyShots) EXPECT_EQ(shot->getState(), CBullet::kFinished);
    step();
    EXPECT_TRUE(bullets(CBullet::kEnemyTag).empty());
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->getState(), CBullet::kFlying) << "the player's bullets are left alone";
    EXPECT_EQ(item->getParent(), field()) << "and so are the pickups";
}
