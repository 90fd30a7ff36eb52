/*
 * Flies one battle frame by frame and reports how it went. On each pass fly() looks at the battle
 * state, notes losses and the reason to stop, then reads the view, lets the pilot and finger act
 * on a possibly delayed copy of it, and steps the game. Before the plan's branch frame only the
 * prefix drives the plane; the view is read all the same. The result can be turned into lines of
 * text and parsed back, which is how it crosses from a forked process to its parent.
 */
#include "Flight.h"

#include "Finger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "GameSession.h"
#include "HeadlessRun.h"
#include "ScriptPlayer.h"
#include "RunningBattle.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "player/CPlayerSprite.h"

namespace pilot {

namespace {

constexpr long kAfterEnd = 90;      // frames shown after the result, so a replay shows the panel

std::string describeThreat(const BattleView& view) {
    const Threat* nearest = nullptr;
    float best = 1e9f;
    for (const Threat& t : view.threats) {
        // The gap between the boxes: a long laser is close although its centre is far.
        const float gx = std::max({t.box.x0 - view.plane.x, view.plane.x - t.box.x1, 0.0f});
        // At most one of the first two values is positive. A plane at y 100 under a box from 130
        // to 150 has a gap of 30, and one level with the box has 0.
        const float gy = std::max({t.box.y0 - view.plane.y, view.plane.y - t.box.y1, 0.0f});
        const float d = std::hypot(gx, gy);
        if (d < best) {
            best = d;
            nearest = &t;
        }
    }
    std::string phase = view.bossUp ? "boss fight" : "battle";
    // Beyond 80 points, or with no threat at all, nothing is blamed for the loss.
    if (!nearest || best > 80) return "nothing close (" + phase + ")";
    const char* what = nearest->tag == battle_tag::kEnemyBullet ? "bullet kind "
                       : nearest->tag == battle_tag::kHelicopter ? "rammed by a helicopter"
                                                                 : "rammed by an air enemy";
    std::string text = what;
    if (nearest->tag == battle_tag::kEnemyBullet) text += std::to_string(nearest->kind);
    return text + " (" + phase + ")";
}

// Tells whether the script leaves the finger on the screen when `before` begins. Events must be in
// frame order, as the loop stops at the first later one. With Down at 10, Up at 50 and `before` 50
// the answer is true, since the Up has not been played yet.
bool fingerDownAfter(const std::vector<ScriptEvent>& events, long before) {
    bool down = false;
    for (const ScriptEvent& e : events) {
        if (e.frame >= before) break;
        if (e.action == ScriptAction::Down) down = true;
        if (e.action == ScriptAction::Up || e.action == ScriptAction::Cancel) down = false;
    }
    return down;
}

}  // namespace

FlightResult fly(GameSession& session, long frame, long battleStart, const FlightPlan& plan, const FlightGoal& goal) {
    FlightResult result;
    ScriptPlayer prefix(plan.prefix);
    ReactivePilot pilot(plan.style);
    BattleReader reader;
    BattleView view;
    LateView late(plan.human.on ? plan.human.reactionFrames : 0);
    // The prefix may end in the middle of a touch. Starting from the same state keeps the finger
    // from touching down twice or moving without a touch.
    Finger finger(fingerDownAfter(plan.prefix, plan.branch), plan.human.fingerStep());
    const CPlayerSprite* countedLoss = nullptr;
    int lastState = -1;
    long stopAt = -1;

    for (;; ++frame) {
        CGameLayer* layer = runningBattleLayer();
        if (!layer) {
            result.stop = "the battle is gone";
            break;
        }
        const CGlobalData* data = CGlobalData::getSingleton();
        const int state = layer->getBattleState();
        // A cycle is counted when the boss fight gives way to the battle again, so this must run
        // before lastState is overwritten.
        if (lastState == CGameLayer::kStateBossFight && state == CGameLayer::kStateBattle) ++result.cycles;
        if (state != lastState) {
            constexpr long kBossSettled = 300;  // the boss has flown in and shows its first attack
            // The picture frames lie ahead of the state change: a boss fight entered at frame 5000
            // is noted as 5300.
            if (state == CGameLayer::kStateBossFight) result.bossFrames.push_back(frame + kBossSettled);
            if (state == CGameLayer::kStateLanding) result.landingFrame = frame + 60;
            if (state == CGameLayer::kStateResult) result.resultFrame = frame + 75;
        }
        lastState = state;
        const CPlayerSprite* plane = layer->getPlayer();
        // A dead plane can stay in the layer for many frames. Remembering its pointer counts it
        // once.
        if (plane && plane->isDead() && plane != countedLoss) {
            countedLoss = plane;
            // The view has not been read yet on this pass, so it still shows what was near the
            // plane before it was lost.
            result.losses.push_back({frame, describeThreat(view)});
            if (goal.stopAtLossFrom >= 0 && frame >= goal.stopAtLossFrom) {
                result.stop = "a plane was lost";
                // Leaves before the step, so result.frames is the frame of the loss itself and a
                // later flight can branch from there.
                break;
            }
        }
        // The first reason to stop wins; the frames flown after it cannot replace it.
        if (stopAt < 0) {
            if (state == CGameLayer::kStateFinished) {
                result.cleared = true;
                result.stop = "the level is cleared";
                stopAt = frame + kAfterEnd;
            } else if (state == CGameLayer::kStateResult && data->getLife() == 0 && plane && plane->isDead()) {
                result.gameOver = true;
                result.stop = "game over";
                stopAt = frame + kAfterEnd;
            } else if (goal.endless && result.cycles >= goal.cycles) {
                result.cleared = true;
                result.stop = std::to_string(result.cycles) + " boss cycles flown";
                // Stops on this same pass, before another step. A cleared level or a game over
                // runs 90 frames more.
                stopAt = frame;
            } else if (frame - battleStart >= goal.frameCap) {
                result.stop = "out of time at battle frame " + std::to_string(frame - battleStart);
                stopAt = frame;
            }
        }
        if (stopAt >= 0 && frame >= stopAt) break;

        if (state < CGameLayer::kStateApproach) {
            // Read every frame, also while the prefix replays, so a loss is told by what was near.
            reader.read(*layer, view);
            // Called during the prefix too, so the queue already holds older frames when the pilot
            // takes over. With a reaction of 15 frames it then acts on the view from 15 frames
            // earlier.
            const BattleView& seen = late.seen(view);
            // Both views must show an active plane. Just after a new plane takes over, the delayed
            // one may still show the old plane, and its position would steer the new one wrongly.
            if (frame >= plan.branch && view.planeActive && seen.planeActive)
                finger.act(seen, pilot.decide(seen, frame), plane, frame);
        }
        stepHeadless(frame, prefix, session);
    }
    if (const CGameLayer* layer = runningBattleLayer()) {
        (void)layer;
        const CGlobalData* data = CGlobalData::getSingleton();
        result.score = data->getCurScore();
        result.killPercent = data->getDesPercentage();
    }
    // The loop ends before stepping `frame`, so this is also the number of steps run so far.
    result.frames = frame;
    result.battleFrames = frame - battleStart;
    result.events = session.replay().recordedEvents();
    return result;
}

// Writes one record per line, each with a leading word except for the script events. The closing
// "done" lets parse() tell a whole result from one cut short.
std::string FlightResult::serialise() const {
    std::ostringstream out;
    out << "result " << cleared << " " << gameOver << " " << frames << " " << battleFrames << " " << score << " "
        << killPercent << " " << cycles << " " << losses.size() << "\n";
    for (const Loss& l : losses) out << "loss " << l.frame << " " << l.cause << "\n";
    out << "frames " << landingFrame << " " << resultFrame;
    for (long f : bossFrames) out << " " << f;
    out << "\n";
    out << "stop " << stop << "\n";
    for (const ScriptEvent& e : events) out << formatScriptEvent(e) << "\n";
    out << "done\n";
    return out.str();
}

// Adds to the vectors in `r`, so pass a fresh result. On false, `r` may be partly filled.
bool FlightResult::parse(const std::string& text, FlightResult& r) {
    std::istringstream in(text);
    std::string line, word;
    std::size_t lossCount = 0;
    if (!std::getline(in, line)) return false;
    std::istringstream head(line);
    head >> word >> r.cleared >> r.gameOver >> r.frames >> r.battleFrames >> r.score >> r.killPercent >> r.cycles >>
        lossCount;
    if (word != "result" || !head) return false;
    ScriptReader reader;
    int n = 1;
    while (std::getline(in, line)) {
        ++n;
        if (line == "done") return true;
        if (line.rfind("loss ", 0) == 0) {
            std::istringstream l(line.substr(5));
            Loss loss;
            l >> loss.frame;
            // Skips the blank after the number, then takes the rest of the line, because a cause
            // has spaces in it.
            std::getline(l >> std::ws, loss.cause);
            r.losses.push_back(loss);
        } else if (line.rfind("frames ", 0) == 0) {
            std::istringstream l(line.substr(7));
            l >> r.landingFrame >> r.resultFrame;
            for (long f; l >> f;) r.bossFrames.push_back(f);
        } else if (line.rfind("stop ", 0) == 0) {
            r.stop = line.substr(5);
        } else if (!reader.read(line, n, r.events).empty()) {
            return false;
        }
    }
    return false;
}

}  // namespace pilot
