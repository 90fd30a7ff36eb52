#pragma once

#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"

// The numbered frames of `format` ("Explode01_%02d.png": 01, 02, ... up to 32, ending at the first
// name the frame cache lacks). `restoreFirst` shows the sprite's earlier frame at the end.
vx::Animation numberedAnimation(const char* format, float delayPerFrame, bool restoreFirst = true);

// One pass of those frames. With no frame at all the action ends at once, so the steps after it in a
// sequence still run.
vx::ActionPtr frameAnimation(const char* format, float delayPerFrame, bool restoreFirst = true);

// How an enemy, a helicopter, a ground unit or a shot-down rocket ends: the explosion `format` plays
// once on `effect`, then (owner->*finish)() runs.
template <class T>
void explodeThen(vx::Node* effect, const char* format, float frameTime, T* owner, void (T::*finish)()) {
    effect->runAction(vx::sequence(frameAnimation(format, frameTime), vx::callFunc(owner, finish)));
}

// The frames played over and over; null when there are none (a loop of nothing would never yield).
vx::ActionPtr loopedFrameAnimation(const char* format, float delayPerFrame);

namespace vx {
class Node;
class Sprite;
}  // namespace vx

// The body frames of a plane, "<stem>%02d_%04d.png" with the picture number and 1, 2, 3 ... (at
// most 32, up to the first missing name): each a hidden child sprite of `owner` at `centre`.
std::vector<vx::Sprite*> addBodyFrames(vx::Node* owner, const char* stem, int picture, vx::Vec2 centre);
