#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ScriptAction { Down, Move, Up, Cancel, Back, Tilt, Background, Foreground };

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

// Reads event lines one at a time and holds the rules that span lines: frames never decrease, and
// there is one finger ("move", "up" and "cancel" need it down, "down" needs it up). The replay file
// reads its input section through it.
class ScriptReader {
  public:
    // Appends the line's event, if it has one, to `out`. Returns the reason a line is bad (without
    // its number), or an empty text. Blank lines and text after '#' are ignored.
    std::string read(std::string_view line, int lineNumber, std::vector<ScriptEvent>& out);
    // A frame number; false unless the word is plain digits.
    static bool parseFrame(const std::string& word, long& out);
    // Splits a line into words, dropping what follows '#'.
    static std::vector<std::string> words(std::string_view line);
    // Lets a line of another kind (a replay's state check) take part in the frame order.
    std::string checkFrameOrder(long frame, const std::string& word);

  private:
    long lastFrame_ = 0;
    bool fingerDown_ = false;
};

// One event a line: a frame number, then "down x y", "move x y", "up x y", "cancel x y", "back",
// "tilt x y z", "background" or "foreground".
InputScript parseInputScript(std::string_view text);

// The event as a script line, without a newline; numbers are written so that they read back to the
// same float.
std::string formatScriptEvent(const ScriptEvent& event);
