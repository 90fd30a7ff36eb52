// Item tokens (each kind its own colour and symbol, with a glint that sweeps round) and the popups.

#include <cmath>
#include <string>

#include "art/Registry.h"
#include "art/Shared.h"
#include "art/Style.h"
#include "art/Text.h"

namespace vx::content {

namespace {

// Drawing code assumes this size: the centre is 28 and the aura's radius 27, so one pixel stays
// free at each edge. The other radii are plain pixel numbers and do not scale with it.
constexpr int kItemSize = 56;
// Divides one full turn of the glint and one pulse of the aura. Frames are counted from 1, so
// frame 9 would repeat frame 1, which keeps the loop seamless.
constexpr int kItemFrames = 8;

enum class Symbol { Cross, PowerUp, Flame, Wall, Bubble, Rocket, TripleShot, Heart, Wingmen, SideArrows };

struct ItemLook {
    const char* pattern;
    Color color;
    Symbol symbol;
};

// The order matters: paintItemFrame picks an entry by position, and the help page pairs the same
// positions with its own list of names.
const ItemLook kLooks[] = {
    {"Item_HP_%02d.png", hex(0x2DB84C), Symbol::Cross},
    {"Item_FireDefault_%02d.png", hex(0xFF8A1A), Symbol::PowerUp},
    {"Item_FireBall_%02d.png", hex(0xE5381E), Symbol::Flame},
    {"Item_IronCurtain_%02d.png", hex(0xD9A21E), Symbol::Wall},
    {"Item_ShieldTaken_%02d.png", hex(0x1EA7E5), Symbol::Bubble},
    {"Item_TrackRocket_%02d.png", hex(0x12967E), Symbol::Rocket},
    {"Item_SuperGun_%02d.png", hex(0x3B5BE5), Symbol::TripleShot},
    {"Item_Life_%02d.png", hex(0xE8407A), Symbol::Heart},
    {"Item_WingMan_%02d.png", hex(0x8B4FE0), Symbol::Wingmen},
    {"Item_SideBullet_%02d.png", hex(0x9BC41E), Symbol::SideArrows},
};

// Builds the chosen shape as one path around the origin, moved to (c, c), then outlines and fills
// it in one go. Shapes stay within about 18 pixels of the centre, to fit the badge's face.
void symbol(cairo_t* cr, Symbol s, double c) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (s) {
        case Symbol::Cross:
            roundedRect(cr, -5, -14, 10, 28, 2.5);
            roundedRect(cr, -14, -5, 28, 10, 2.5);
            break;
        case Symbol::PowerUp:
            polygon(cr, {{0, -15}, {12, -2}, {5, -2}, {5, 13}, {-5, 13}, {-5, -2}, {-12, -2}});
            break;
        case Symbol::Flame:
            cairo_move_to(cr, 0, -16);
            cairo_curve_to(cr, 10, -6, 13, 2, 10, 8);
            cairo_curve_to(cr, 7, 14, -7, 14, -10, 8);
            cairo_curve_to(cr, -13, 1, -6, -3, -3, -8);
            cairo_curve_to(cr, -2, -3, 2, -2, 0, -16);
            cairo_close_path(cr);
            break;
        case Symbol::Wall:
            cairo_move_to(cr, 0, -15);
            cairo_line_to(cr, 13, -10);
            cairo_curve_to(cr, 13, 3, 8, 11, 0, 15);
            cairo_curve_to(cr, -8, 11, -13, 3, -13, -10);
            cairo_close_path(cr);
            break;
        case Symbol::Bubble:
            cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
            // Without a new sub-path, cairo_arc would draw a joining line from the end of the
            // previous circle.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 0, 0, 9.5, 2 * M_PI, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -4, -4, 3, 0, 2 * M_PI);
            break;
        // With y pointing down, a positive quarter of pi turns clockwise, so the upright rocket
        // drawn below points to the upper right.
        case Symbol::Rocket:
            cairo_rotate(cr, M_PI / 4);
            roundedRect(cr, -4, -12, 8, 20, 3);
            polygon(cr, {{-4, -11}, {0, -18}, {4, -11}});
            polygon(cr, {{-4, 3}, {-9, 11}, {-4, 9}});
            polygon(cr, {{4, 3}, {9, 11}, {4, 9}});
            break;
        case Symbol::TripleShot:
            for (int k = -1; k <= 1; ++k) {
                // Save and restore undo the rotation for the next barrel but keep the path, which
                // is not part of cairo's saved state. The barrels fan out at -0.35, 0 and 0.35
                // radians, about 20 degrees apart.
                cairo_save(cr);
                cairo_rotate(cr, k * 0.35);
                roundedRect(cr, -3, -17, 6, 16, 3);
                cairo_restore(cr);
            }
            cairo_arc(cr, 0, 8, 6, 0, 2 * M_PI);
            break;
        case Symbol::Heart:
            cairo_move_to(cr, 0, 13);
            cairo_curve_to(cr, -18, 0, -12, -16, 0, -7);
            cairo_curve_to(cr, 12, -16, 18, 0, 0, 13);
            cairo_close_path(cr);
            break;
        case Symbol::Wingmen:
            for (int k = -1; k <= 1; k += 2) {
                const double x = k * 8, y = 4;
                polygon(cr, {{x, y - 10},
                             {x + 8, y + 4},
                             {x + 2, y + 2},
                             {x, y + 8},
                             {x - 2, y + 2},
                             {x - 8, y + 4}});
            }
            polygon(cr, {{0, -15}, {9, 0}, {2, -2}, {0, 5}, {-2, -2}, {-9, 0}});
            break;
        case Symbol::SideArrows:
            polygon(
                cr,
                {{-16, 0}, {-7, -8}, {-7, -3}, {7, -3}, {7, -8}, {16, 0}, {7, 8}, {7, 3}, {-7, 3}, {-7, 8}});
            break;
    }
    // The bubble's ring is a hole; the other symbols overlap their own parts.
    if (s == Symbol::Bubble) cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, hex(0x10151C, 0.9));
    cairo_set_line_width(cr, 3.2);
    // The stroke goes first and keeps the path. The fill then covers its inner half, leaving 1.6
    // of the 3.2 pixels as a border and hiding outlines where parts overlap.
    cairo_stroke_preserve(cr);
    linear(cr, 0, -16, 0, 16, {{0, hex(0xFFFFFF)}, {1, hex(0xE2E8EE)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Paints one frame from back to front: aura, rim, face, symbol, glint, highlight. The frame number
// moves just the aura's strength and the glint.
Image paintItem(const ItemLook& look, int frame) {
    Image image(kItemSize, kItemSize);
    Pen cr(image);
    const double c = kItemSize / 2.0, phase = (frame - 1) / double(kItemFrames);
    // Starts at 1 on frame 1 and falls to 0 on frame 5, so the aura's opacity runs from 0.65 down
    // to 0.35 and back.
    const double pulse = 0.5 + 0.5 * std::cos(phase * 2 * M_PI);
    // Pulsing aura so drops catch the eye over any ground.
    glow(cr, c, c, 27, withAlpha(lighter(look.color, 0.3), 0.35 + 0.3 * pulse));
    // Badge with a metal rim.
    cairo_arc(cr, c, c, 22, 0, 2 * M_PI);
    linear(cr, c - 22, c - 22, c + 22, c + 22,
           {{0, hex(0xF4F6F8)}, {0.5, hex(0x9AA4AE)}, {1, hex(0x4A525A)}});
    cairo_fill(cr);
    // Three pixels smaller than the rim's disc, which leaves a ring between radius 19 and 22. The
    // glint runs along its middle at 20.5.
    cairo_arc(cr, c, c, 19, 0, 2 * M_PI);
    radial2(cr, c - 6, c - 7, 1, c, c, 19,
            {{0, lighter(look.color, 0.45)}, {0.7, look.color}, {1, darker(look.color, 0.4)}});
    cairo_fill(cr);
    symbol(cr, look.symbol, c);
    // A glint sweeping round the rim.
    const double a = phase * 2 * M_PI - M_PI / 2;
    // The arc spans one radian around a. Frame 1 puts it at the top, frame 3 at the right and
    // frame 5 at the bottom.
    cairo_arc(cr, c, c, 20.5, a - 0.5, a + 0.5);
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Glassy top highlight.
    ellipse(cr, c - 4, c - 10, 11, 5);
    setColor(cr, hex(0xFFFFFF, 0.3));
    cairo_fill(cr);
    return image;
}

// Takes the popup's number counted from zero and groups them as 0 to 1, 2 to 3, and 4 upwards. The
// first group keeps Lettering's own outline colour.
Lettering popupStyle(int kind) {
    Lettering style;
    style.outlineWidth = 2.6;
    if (kind <= 1) {
        style.top = hex(0xFFFFFF);
        style.bottom = hex(0x9FE6FF);
    } else if (kind <= 3) {
        style.top = hex(0xFFF3B0);
        style.bottom = hex(0xFF9A1A);
        style.outline = hex(0x3A1002);
    } else {
        style.top = hex(0xFFFFFF);
        style.bottom = hex(0xA8FF9A);
        style.outline = hex(0x0A2A10);
    }
    return style;
}

Image paintPopup(int index, int lang) {
    const int kind = index - 1;
    const std::string text = kPopups[kind].in(lang);
    const Font font = fontForLanguage(lang);
    const double size = kind <= 3 ? 24 : 20;
    // The image's width depends on the text, and measuring needs a cairo context, so a tiny
    // throwaway image supplies one first.
    Image probe(4, 4);
    Pen measure(probe);
    const TextBox box = measureText(measure, text, font, size);
    // The extra 16 leaves 8 pixels on either side of the centred text for its outline. The height
    // follows the font size: 24 gives 44 and 20 gives 38.
    const int w = static_cast<int>(box.width + 16), h = static_cast<int>(size * 1.5 + 8);
    Image image(w, h);
    Pen cr(image);
    letter(cr, text, font, size, w / 2.0, h / 2.0, Align::Centre, popupStyle(kind));
    return image;
}

}  // namespace

// Lets other pages show an item token. The item counts from 0 in the order of kLooks, while the
// frame counts from 1.
Image paintItemFrame(int item, int frame) {
    return paintItem(kLooks[item], frame);
}

void addItems(Registry& r) {
    for (const ItemLook& look : kLooks) {
        // Capturing by reference works because look refers to an element of the static kLooks.
        // Looping over copies would leave the callback with a dangling reference.
        r.add(look.pattern, [&look](int i, int) { return paintItem(look, i); });
    }
    r.add("%sAssess%02d.png", paintPopup);
}

}  // namespace vx::content
