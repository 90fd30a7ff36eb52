#pragma once

#include <string>
#include <string_view>

// `text` in double quotes for a one-line error. A long word (a whole script line, a huge argument)
// is cut to its first few dozen bytes, at a character boundary, and marked with "...", so that an
// error never repeats megabytes of input. Control bytes but tabs (a terminal's
// escapes) show as \xNN.
std::string quotedForMessage(std::string_view text);

// True when `text` is one or more decimal digits, with a leading '-' only when `signAllowed`:
// no spaces, no '+', nothing after.
bool isPlainWholeNumber(std::string_view text, bool signAllowed);

// Whole decimal number in [low, high]; the entire text must be the number. The command line and
// replay files read their numbers the same way.
bool parseWhole(const std::string& text, long low, long high, long& out);
