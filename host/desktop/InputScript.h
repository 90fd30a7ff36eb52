#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ScriptAction { Down, Move, Up, Back, Tilt, Background, Foreground };

// One scripted event. It happens once `frame` steps have run, before the next step.
struct ScriptEvent {
    long frame = 0;
    ScriptAction action = ScriptAction::Back;
    float x = 0, y = 0, z = 0;  // touch location in design points, or the tilt reading in g
    int line = 0;
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in file order, frames never decreasing
    std::string error;                // "line N: why" for the first bad line; empty when good
};

// One event a line: a frame number, then "down x y", "move x y", "up x y", "back", "tilt x y z",
// "background" or "foreground". Blank lines and text after '#' are ignored. One finger: "move" and
// "up" need it down, "down" needs it up.
InputScript parseInputScript(std::string_view text);
