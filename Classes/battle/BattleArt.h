#pragma once

namespace vx {
class NumberLabel;
}  // namespace vx

// Small helpers shared by the battle's numbers.

// A number label in one of the two battle fonts ("font/Number_20.png" or "font/Number_32.png").
vx::NumberLabel* smallNumber(const char* text);
vx::NumberLabel* largeNumber(const char* text);

// Formats one or two integers into a fixed buffer and shows them, touching the label only when the
// text changes. Allocation-free for label texts up to 15 characters.
void showNumber(vx::NumberLabel* label, const char* format, int value);
void showNumbers(vx::NumberLabel* label, const char* format, int first, int second);
