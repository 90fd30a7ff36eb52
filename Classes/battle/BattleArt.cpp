/*
 * Creates the battle's number labels in two sizes and updates their text. Both show functions
 * format into a stack buffer and pass through showText, which skips a null label and leaves an
 * unchanged one alone.
 */
#include "battle/BattleArt.h"

#include <cstdio>
#include <cstring>

#include "engine/NumberLabel.h"

vx::NumberLabel* smallNumber(const char* text) {
    return vx::NumberLabel::create(text, "font/Number_20.png", 11, 14, '/');
}

vx::NumberLabel* largeNumber(const char* text) {
    return vx::NumberLabel::create(text, "font/Number_32.png", 15, 19, '/');
}

namespace {

void showText(vx::NumberLabel* label, const char* text) {
    if (label && std::strcmp(label->getString().c_str(), text) != 0) label->setString(text);
}

}  // namespace

void showNumber(vx::NumberLabel* label, const char* format, int value) {
    char text[16];
    // Output past 15 characters is cut off, not overrun. With "%07d", 1234 gives "0001234".
    std::snprintf(text, sizeof text, format, value);
    showText(label, text);
}

void showNumbers(vx::NumberLabel* label, const char* format, int first, int second) {
    char text[16];
    std::snprintf(text, sizeof text, format, first, second);
    showText(label, text);
}
