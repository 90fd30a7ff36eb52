#pragma once

#include <optional>

#include <array>
#include <functional>
#include <initializer_list>

#include "bosses/BossLayout.h"
#include "bosses/BossParts.h"
#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"
#include "battlekit/HitFlash.h"

namespace vx {
class FrameCache;
class Sprite;
}  // namespace vx

// What bosses two to seven share: the fields, the entry and exit steps, the hit flash, the escort
// fighters every 3 s, the explosion chain, the hit rectangle of the current part, aiming and firing.
// Each boss derives from it, configures it (its flashing pictures, its stage hit points) and keeps
// its own stages, weapons and differences: it schedules its own bossUpdate, which runs its weapons
// and then frameUpkeep(), and has its own isCheck, underAttack and bossCallback. Its roster row: battle_tag::kBoss at battle_depth::kBoss.
class CBossFrame : public vx::Node {
  public:
    // The fight state; one numbering for all bosses, each uses some of the values.
    enum State : int {
        kConstructed = 0,
        kEntry = 1,
        kStageOne = 2,
        kBreakOne = 3,
        kStageTwo = 4,
        kBreakTwo = 5,
        kStageThree = 6,
        kFinal = 11,  // final explosions, then removal
    };
    // Read by the explosion routine of some bosses.
    enum Status : int {
        kStatusCreated = 2,
        kStatusFighting = 6,
        kStatusBreaking = 7,
        kStatusRemoved = 9,
    };

    static constexpr float kEscortInterval = 3.0f;
    static constexpr int kExplosionPlays = 11;
    static constexpr float kRemoveDelay = 1.0f;
    static constexpr int kEndlessLevel = battle_roster::kEndlessLevel;

    // The hit rectangle of the current part in the battle layer's coordinates (the boss's anchor is
    // its centre and its scale 1 while it can be hit); empty while there is no part.
    vx::Rect getCurBoundbox() const;
    // End of the fight: level clear, or in the endless level the next cycle.
    void removeSelf();
    // Leaving the scene takes every picture of the boss with it.
    void onExit() override;

    // A stage's hit points: the campaign value, or int((0.4 n + 1) x endless base) in the endless level
    // after n completed cycles.
    static int stageHitPoints(int campaign, int endlessBase);
    // The same for a stage of a boss's table; a stage without an endless base never grows.
    static int stageHitPoints(const BossStage& stage);

    int getState() const { return state; }
    int getStatus() const { return status; }
    int getHP() const { return hp; }
    vx::Sprite* getHitPart() const { return hitPart; }
    bool isFlashing() const { return flash.flashing; }

  protected:
    CBossFrame();  // a boss silences the level music as soon as it exists

    // The first steps of entering the scene, from the boss's table: anchored at its centre and as
    // big as the table says, every part added (the base, part 0, becomes baseSprite, hidden where the
    // table says so), the explosions' sprite at its centre at `effectDepth`, no hit part yet, stage
    // one's hit points and the escort clock at 0.
    void assemble(const BossLayout& table, int effectDepth);
    // Stage `index` (0 for stage one) of the table begins: its state and the part it is hit on.
    void startStage(std::size_t index);
    // The stage now fought ends, as the table says: the boss moves to the break before the next
    // stage, whose hit points are set now, or after the last one to its final explosions. Which
    // stage ended; none when no stage was being fought. How the break shows is the boss's own.
    std::optional<std::size_t> endStage();

    // Creation: the warning sound, the screen size and frame cache, status 2. The boss then
    // schedules its own bossUpdate.
    void beginCreation();
    // The last steps of entering the scene: remember the colour of the flashing pictures, reset the
    // flash, set the weapons' first timer, state 1, start the boss music.
    void finishEntering(float firstFireTimer);
    // Which pictures turn red on a hit; `onlyWithHitPart` makes the flash wait for a hit part (and
    // then flash that part instead).
    void setFlashParts(std::initializer_list<vx::Sprite*> parts, bool onlyWithHitPart = false);
    void startHitFlash();
    void restoreColour();
    // The end of every bossUpdate: the flash restore and the escorts.
    void frameUpkeep(float dt);
    void launchEscort();

    // 11 explosions on effectSprite, moving between plays to random points in the lower half of
    // `part`, then `done` (bosses with another chain use bosses/ExplosionChain.h directly). `shrink`
    // also scales the boss to 0.5 over 10 s once its final break has begun (status 7).
    void runExplosionChain(const vx::Node* part, std::function<void()> done, bool shrink = false);
    // The end of the final explosions: hide, and remove the boss a second later.
    void hideAndRemove();

    // `part`'s box moved from the boss's own coordinates into the battle layer's.
    vx::Rect partRectInLayer(const vx::Node* part) const;
    // Turns `gun` in `seconds` so that its downward-pointing picture faces the player's plane seen
    // from `pivot`; leaves it alone when there is no plane.
    void aimAtPlayer(vx::Node* gun, vx::Vec2 pivot, float seconds) const;
    // One enemy shot (battle_tag::kEnemyBullet) of `kind` at `position`, added to the battle layer at `depth`.
    void fireShot(BULLET_KINDS kind, float speed, vx::Vec2 direction, int damage, vx::Vec2 position,
                  int depth) const;
    // (0, 1) turned by `degrees`, positive counter-clockwise (so -k turns clockwise).
    static vx::Vec2 upTurnedBy(float degrees);

    vx::Size winSize;
    vx::FrameCache* frameCache = nullptr;
    int status = 0;
    int state = kConstructed;
    float fireTimer = 0.0f;
    int hp = 0;
    const BossLayout* layout = nullptr;
    BossPartSprites parts{};  // as in the table
    vx::Sprite* baseSprite = nullptr;
    vx::ActionHandle stageAction;  // stopAction ignores it once that action has finished
    vx::Sprite* effectSprite = nullptr;
    HitFlash flash;
    vx::Sprite* hitPart = nullptr;
    float escortTimer = 0.0f;

  private:
    void colourFlashParts(vx::Color3 colour);

    std::array<vx::Sprite*, 3> flashParts{};
    std::size_t flashPartCount = 0;
    bool flashNeedsHitPart = false;
};
