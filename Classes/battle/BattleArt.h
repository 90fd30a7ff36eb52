#pragma once

#include <string>

namespace vx {
class NumberLabel;
class Sprite;
}  // namespace vx

// Small helpers shared by the battle's pictures and numbers.

// A sprite of the named frame (or picture file); an empty sprite when the content lacks it, so a
// missing picture leaves a gap on screen instead of breaking the battle.
vx::Sprite* battleSprite(const std::string& name);

// A number label in one of the two battle fonts ("font/Number_20.png" or "font/Number_32.png").
vx::NumberLabel* smallNumber(const char* text);
vx::NumberLabel* largeNumber(const char* text);

// Formats one or two integers into a fixed buffer and shows them, touching the label only when the
// text changes. Allocation-free for label texts up to 15 characters.
void showNumber(vx::NumberLabel* label, const char* format, int value);
void showNumbers(vx::NumberLabel* label, const char* format, int first, int second);
