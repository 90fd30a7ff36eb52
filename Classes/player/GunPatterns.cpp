/*
 * Decides when the plane's gun fires and what a volley consists of, using constant tables and
 * simple arithmetic on the timers in PlayerGun. CPlayerSprite::fireBullet passes its frame time to
 * advanceBurst; when that returns true, fireVolley walks the row from volleyPattern and asks
 * shotDirection for the heading of each shot. Small helpers fix the kind, speed and aim of each
 * family of shots, so a table row states only what differs. No bullet is created here, and the
 * changing state stays in the caller's PlayerGun.
 */
#include <algorithm>
#include <array>

#include "engine/PortableMath.h"
#include "player/PlayerGun.h"

namespace {

constexpr float kBurstFiring = 0.28f;
constexpr float kBurstCycle = 0.42f;
constexpr float kVolleyInterval = 0.07f;
// The sideways part swings between -0.113 and 0.113 against a constant forward part, so the raw
// vector's length varies from 0.993 to about 0.9994. shotDirection normalises it to keep the speed
// the same at every lean.
constexpr float kWeaveAmplitude = 0.113f;
constexpr float kWeaveForward = 0.993f;
constexpr float kWeaveRate = 3.14f;

constexpr BULLET_KINDS P01 = BULLET_PLAIN_01;
constexpr BULLET_KINDS P02 = BULLET_PLAIN_02;
constexpr BULLET_KINDS P10 = BULLET_PLAIN_10;
constexpr BULLET_KINDS LSR = BULLET_LASER;
constexpr BULLET_KINDS SBR = BULLET_SIN_BALL_RIGHT;
constexpr BULLET_KINDS SBL = BULLET_SIN_BALL_LEFT;
constexpr BULLET_KINDS CRR = BULLET_CRESCENT_RIGHT;
constexpr BULLET_KINDS CRL = BULLET_CRESCENT_LEFT;

// The vector is there only to fill the aggregate in GunShot's field order: shotDirection does not
// read it for kUp.
constexpr GunShot up(BULLET_KINDS build, BULLET_KINDS motion, float speed, float swing, float x,
                     float y = 0) {
    return {build, motion, speed, ShotAim::kUp, {0.0f, 1.0f}, swing, x, y};
}
constexpr GunShot angled(BULLET_KINDS build, float ax, float ay, float x, float y) {
    return {build, P01, 900.0f, ShotAim::kVector, {ax, ay}, 0.0f, x, y};
}
// The record kind is P01 whatever picture is built, so the LSR and P02 rows move as P01 shots.
constexpr GunShot plain(BULLET_KINDS build, float x, float y = 0) {
    return up(build, P01, 900.0f, 0.0f, x, y);
}
// With no offset, all sine shots of a volley start at the same point; only the kind and the swing
// tell them apart.
constexpr GunShot sine(BULLET_KINDS kind, float swing) {
    return up(kind, kind, 450.0f, swing, 0.0f);
}
constexpr GunShot crescent(BULLET_KINDS kind, float swing, float x) {
    return up(kind, kind, 500.0f, swing, x);
}
constexpr GunShot weave(bool mirrored, float x) {
    return {P10,          P10,  500.0f, mirrored ? ShotAim::kWeaveMirrored : ShotAim::kWeave,
            {0.0f, 1.0f}, 1.0f, x,      0.0f};
}

// Power level 0: two shots.
constexpr GunShot kLevel0Plane1[] = {plain(P01, -0.25f), plain(P01, 0.25f)};
constexpr GunShot kLevel0Plane2[] = {sine(SBR, 45.0f), sine(SBL, 45.0f)};
constexpr GunShot kLevel0Plane3[] = {plain(LSR, -0.5f), plain(LSR, 0.5f)};
constexpr GunShot kLevel0Plane4[] = {crescent(CRR, 1.0f, 0.5f), crescent(CRL, 1.0f, -0.5f)};
constexpr GunShot kLevel0Plane5[] = {weave(false, 0.5f), weave(true, -0.5f)};
constexpr GunShot kLevel0Other[] = {plain(P01, -0.5f), plain(P01, 0.5f)};

// Power level 1: four shots.
constexpr GunShot kLevel1Plane1[] = {plain(P01, -0.25f), plain(P01, 0.25f), plain(P01, -0.75f, -0.33f),
                                     plain(P01, 0.75f, -0.33f)};
constexpr GunShot kLevel1Plane2[] = {sine(SBR, 90.0f), sine(SBL, 90.0f), sine(SBR, 45.0f), sine(SBL, 45.0f)};
constexpr GunShot kLevel1Plane3[] = {plain(LSR, -0.5f), plain(LSR, 0.5f),
                                     angled(LSR, -0.7f, 3.732f, -0.5f, -0.33f),
                                     angled(LSR, 0.7f, 3.732f, 0.5f, -0.33f)};
constexpr GunShot kLevel1Plane4[] = {crescent(CRR, 1.0f, 0.5f), crescent(CRL, 1.0f, -0.5f),
                                     crescent(CRR, 7.0f, 0.5f), crescent(CRL, 7.0f, -0.5f)};
// Sorted by offset the shots stand one bullet width apart and alternate in aim: -1.5 mirrored,
// -0.5 not, 0.5 mirrored, 1.5 not. Neighbours therefore lean opposite ways. The level 2 row keeps
// the same alternation.
constexpr GunShot kLevel1Plane5[] = {weave(false, -0.5f), weave(false, 1.5f), weave(true, 0.5f),
                                     weave(true, -1.5f)};
constexpr GunShot kLevel1Other[] = {plain(P01, -0.5f), plain(P01, 0.5f),
                                    angled(P01, -0.8f, 3.732f, -0.5f, -0.33f),
                                    angled(P01, 0.8f, 3.732f, 0.5f, -0.33f)};

// Power level 2: six shots.
constexpr GunShot kLevel2Plane1[] = {plain(P02, -0.25f),         plain(P02, 0.25f),
                                     plain(P02, -0.75f, -0.33f), plain(P02, 0.75f, -0.33f),
                                     plain(P02, -1.25f, -0.66f), plain(P02, 1.25f, -0.66f)};
constexpr GunShot kLevel2Plane2[] = {sine(SBR, 45.0f), sine(SBL, 45.0f),  sine(SBR, 90.0f),
                                     sine(SBL, 90.0f), sine(SBR, 150.0f), sine(SBL, 150.0f)};
constexpr GunShot kLevel2Plane3[] = {angled(LSR, -0.7f, 2.5f, -1.25f, -0.33f),
                                     angled(LSR, -0.4f, 2.5f, -0.25f, -0.33f),
                                     plain(LSR, -0.5f),
                                     plain(LSR, 0.5f),
                                     angled(LSR, 0.4f, 2.5f, 0.25f, -0.33f),
                                     angled(LSR, 0.7f, 2.5f, 1.25f, -0.33f)};
constexpr GunShot kLevel2Plane4[] = {crescent(CRR, 1.0f, 0.5f),  crescent(CRL, 1.0f, -0.5f),
                                     crescent(CRR, 7.0f, 0.5f),  crescent(CRL, 7.0f, -0.5f),
                                     crescent(CRR, 12.0f, 0.5f), crescent(CRL, 12.0f, -0.5f)};
constexpr GunShot kLevel2Plane5[] = {weave(false, 0.5f), weave(false, 2.5f), weave(false, -1.5f),
                                     weave(true, -0.5f), weave(true, -2.5f), weave(true, 1.5f)};
constexpr GunShot kLevel2Other[] = {angled(P02, -0.8f, 2.5f, -1.25f, -0.33f),
                                    angled(P02, -0.5f, 2.5f, -0.25f, -0.33f),
                                    plain(P02, -0.5f),
                                    plain(P02, 0.5f),
                                    angled(P02, 0.5f, 2.5f, 0.25f, -0.33f),
                                    angled(P02, 0.8f, 2.5f, 1.25f, -0.33f)};

constexpr std::size_t kPatternRows = 6;  // planes one to five, then every other kind
// Columns are indexed by the numeric value of PLAYER_KINDS, so their order must follow that enum.
// The spans point at the static arrays above and stay valid after volleyPattern returns. A further
// level also needs a wider clamp there and a higher kMaxPowerLevel in setPowerLevel.
const std::array<std::array<std::span<const GunShot>, kPatternRows>, 3> kPatterns = {{
    {kLevel0Plane1, kLevel0Plane2, kLevel0Plane3, kLevel0Plane4, kLevel0Plane5, kLevel0Other},
    {kLevel1Plane1, kLevel1Plane2, kLevel1Plane3, kLevel1Plane4, kLevel1Plane5, kLevel1Other},
    {kLevel2Plane1, kLevel2Plane2, kLevel2Plane3, kLevel2Plane4, kLevel2Plane5, kLevel2Other},
}};

}  // namespace

bool advanceBurst(PlayerGun& gun, float dt) {
    gun.fireClock += dt;
    gun.burstTimer += dt;
    if (gun.burstTimer > kBurstFiring) {
        // Restarting at zero drops the overshoot, and this frame still returns false. At 60 frames
        // per second the reset comes on frame 26 (0.433 s), so a cycle lasts slightly longer than
        // 0.42 s.
        if (gun.burstTimer > kBurstCycle) gun.burstTimer = 0.0f;
        return false;
    }
    // Reached only in the firing part, so the timer stands still during the pause and its
    // remainder carries into the next burst. At 60 frames per second the first burst fires on
    // frames 5, 10 and 15, and the one frame left over makes the next burst start on its fourth
    // frame.
    gun.shotTimer += dt;
    if (gun.shotTimer <= kVolleyInterval) return false;
    gun.shotTimer = 0.0f;
    return true;
}

std::span<const GunShot> volleyPattern(PLAYER_KINDS kind, int powerLevel) {
    const auto level = static_cast<std::size_t>(std::clamp(powerLevel, 0, 2));
    const int k = static_cast<int>(kind);
    const auto last = static_cast<int>(kPatternRows) - 1;
    // Negative values and those past plane five share the last row: kind 2 reads row 2, while -1
    // and 9 both read row 5.
    const int row = k >= 0 && k < last ? k : last;
    return kPatterns[level][static_cast<std::size_t>(row)];
}

vx::Vec2 shotDirection(const GunShot& shot, float fireClock) {
    switch (shot.aim) {
        case ShotAim::kVector:
            return shot.vector.normalized();
        case ShotAim::kWeave:
        case ShotAim::kWeaveMirrored: {
            // At a fireClock of 0.5 the sine is about 1 and the shot leans furthest right; the
            // mirrored aim flips only x. Every weaving shot of a volley gets the same clock, so
            // the two aims stay symmetrical.
            const vx::Vec2 d =
                vx::Vec2{kWeaveAmplitude * vx::portable::sin(kWeaveRate * fireClock), kWeaveForward}.normalized();
            return shot.aim == ShotAim::kWeave ? d : vx::Vec2{-d.x, d.y};
        }
        case ShotAim::kUp:
        default:
            return {0.0f, 1.0f};
    }
}
