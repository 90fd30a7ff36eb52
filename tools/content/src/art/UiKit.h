#pragma once

// The building blocks every menu and panel shares: one button plate, one page plate, recessed slots
// for number labels, and the same lettering in both languages.

#include <string>

#include "art/Style.h"
#include "art/Text.h"

namespace vx::content {

enum class Tone { Normal, Accent, Danger };

// A raised plate with the shared lettering; text shrinks to fit.
Image buttonImage(int w, int h, const std::string& text, int lang, Tone tone = Tone::Normal,
                  double textSize = 24);
void buttonPlate(cairo_t* cr, double x, double y, double w, double h, Tone tone);
// A large translucent page with a title band (layout::pageFrame gives its inside); `innerLine`
// adds a fine line 8 points in, for pages whose rows keep clear of it.
void pagePlate(cairo_t* cr, double w, double h, const std::string& title, int lang, bool innerLine = true);
// A dark recessed well behind a number label or an icon.
void slot(cairo_t* cr, double x, double y, double w, double h);
// Lettering in the page style (smaller, flatter than buttons).
void label(cairo_t* cr, const std::string& text, int lang, double size, double x, double cy, Align align,
           Color top = hex(0xFFFFFF), Color bottom = hex(0xC8DCF0));

// Cairo coordinates are top-down; the screens give spots from the bottom. This converts.
inline double fromBottom(double pictureHeight, double y) {
    return pictureHeight - y;
}

}  // namespace vx::content
