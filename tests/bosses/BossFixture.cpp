/*
 * Drives a boss frame by frame and reports what it fired and played. The shot helpers filter the
 * live bullets by owner tag and kind, while the sound log reads the recording audio backend. Shots
 * must be collected during stepping, because a bullet is only recognised as new in the frame that
 * made it.
 */
#include "BossFixture.h"

#include "enemies/CEnemySprite.h"
#include "engine/Audio.h"
#include "projectiles/CBullet.h"

std::vector<std::string> BossTest::soundLog() const {
    std::vector<std::string> log;
    // The reference cast throws if another audio backend is installed, so a wrong setup cannot
    // pass as silence.
    const auto& audio = dynamic_cast<vx::NullAudio&>(vx::Audio::get());
    for (const vx::NullAudio::Call& call : audio.calls()) {
        if (call.op.find("Music") != std::string::npos || call.file == "sounds/Warning.ogg")
            log.push_back(call.op + " " + call.file);
    }
    return log;
}

// Returns the frame, counted from 1, on which the condition first held, or -1 if it never did. At
// least one step runs before the first check.
int BossTest::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        step();
        if (done()) return frame;
    }
    return -1;
}

CBullet* BossTest::shotAt(vx::Vec2 at, int damage) {
    return fire(CBullet::kPlayerTag, BULLET_PLAIN_01, at, {0.0f, 1.0f}, 0.0f, damage);
}

std::vector<CBullet*> BossTest::enemyShots(int kind) const {
    std::vector<CBullet*> shots;
    // A negative kind matches every enemy shot.
    for (CBullet* shot : bullets(CBullet::kEnemyTag))
        if (kind < 0 || shot->getKind() == kind) shots.push_back(shot);
    return shots;
}

void BossTest::clearEnemyShots() const {
    for (CBullet* shot : bullets(CBullet::kEnemyTag)) shot->removeFromParent(true);
}

std::vector<BossTest::FiredShot> BossTest::shotsFiredOver(int frames, int kind) {
    std::vector<FiredShot> fired;
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // A shot made in this frame has not yet run its own update.
        for (CBullet* shot : enemyShots(kind)) {
            // Age 0 picks each shot exactly once, in its first frame.
            if (shot->getAge() != 0.0f) continue;
            fired.push_back({shot->getData(), shot->getStartPos(), shot->getTag(), shot->getZOrder(),
                             shot->getRotation(), frame});
        }
    }
    return fired;
}

void BossTest::clearField() const {
    clearEnemyShots();
    for (vx::Node* escort : tagged(battle_tag::kAirEnemy)) escort->removeFromParent(true);
}
