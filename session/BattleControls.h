#pragma once

#include <optional>

#include "engine/Geometry.h"

// What a host's own controls (a gamepad) need to know of the running battle, so that they can
// steer it through touches, as a finger does, without reaching into the battle's classes.

enum class ControlMode { Pointer, Steer, Tilt };

// A pointer works every screen but a battle in play; there the control option decides between
// steering the plane and tilting the device.
ControlMode controlModeNow();

struct SteeringTarget {
    vx::Vec2 plane;       // where the player's plane is
    float speed = 0;      // its speed, design points a second
    vx::Rect bombButton;  // a finger put down here presses the bomb instead
};
// The running battle's plane, when there is one.
std::optional<SteeringTarget> steeringTarget();

// Where a finger is held to put the plane at `planeAt`: below it by the battle's finger offset,
// and inside the play area (on screen, under the HUD strip).
vx::Vec2 fingerForPlaneAt(vx::Vec2 planeAt);
