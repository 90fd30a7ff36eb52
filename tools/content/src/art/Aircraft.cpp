// Player planes, enemy planes, helicopters, the mine and the shadows they cast.

#include <cmath>

#include "ContentList.h"
#include "art/Registry.h"
#include "art/Shared.h"
#include "art/Style.h"

namespace vx::content {

namespace {

// Paints the aircraft pictures with cairo and lists them under their names in the Registry.
// addAircraft ties a painter to a picture name or a numbered series. A plane takes two steps: a
// design function turns its number into measures and colours, then a paint function moves the
// origin to the middle of the picture and passes the design to drawPlane with a roll worked out
// from the frame number. Helicopters, propeller and mine are built shape by shape, so later shapes
// cover earlier ones and the order of drawing matters. Shadows are plain black or plane-shaped
// pictures passed through silhouetteShadow. The painters here keep no state between calls.
constexpr int kPlayerFrame = 96;

// Maps a frame number to a roll from -1 to 1. With 9 frames, for example, middle is 4, so frame 1
// gives -1, frame 5 gives 0 and frame 9 gives 1. The count has to be odd for both ends to reach
// full roll, and at least 2, because middle is the divisor.
double rollOfFrame(int index) {
    const int middle = kBankFrames / 2;  // frame numbers start at 1; the middle one flies level
    return double(index - 1 - middle) / middle;
}

// Measures are in picture points and have to fit the 96-point frame of paintPlayer: the widest
// span is 88 and the longest body 90. Fields that a case leaves out keep the defaults of
// PlaneDesign. A number outside 1 to 5 gets the sixth design.
PlaneDesign playerDesign(int plane) {
    PlaneDesign d;
    switch (plane) {
        case 1:  // twin cannons: a classic swept fighter with twin fins
            d.length = 84;
            d.bodyWidth = 13;
            d.wingSpan = 80;
            d.wingRoot = 30;
            d.wingTip = 10;
            d.wingSweep = 16;
            d.twinFins = true;
            d.accent = hex(0x2F7DE1);
            d.body = hex(0xD5DFE8);
            d.wing = hex(0xB9C7D4);
            break;
        case 2:  // sine balls: a delta with canards
            d.length = 86;
            d.bodyWidth = 12;
            d.wingSpan = 72;
            d.wingRoot = 44;
            d.wingTip = 5;
            d.wingSweep = 30;
            d.wingY = -6;
            d.deltaWing = true;
            d.canardSpan = 30;
            d.accent = hex(0x19B36B);
            d.body = hex(0xDDE3E6);
            d.wing = hex(0xC3CCD2);
            break;
        case 3:  // lasers: forward-swept wings
            d.length = 88;
            d.bodyWidth = 12;
            d.wingSpan = 78;
            d.wingRoot = 26;
            d.wingTip = 12;
            d.wingSweep = 12;
            d.wingY = 2;
            d.forwardSwept = true;
            d.canardSpan = 26;
            d.accent = hex(0x16C2E0);
            d.body = hex(0x51657E);
            d.wing = hex(0x5E7590);
            break;
        case 4:  // crescents: long swept wings
            d.length = 80;
            d.bodyWidth = 14;
            d.wingSpan = 86;
            d.wingRoot = 28;
            d.wingTip = 8;
            d.wingSweep = 24;
            d.twinFins = true;
            d.accent = hex(0x8B5CF6);
            d.body = hex(0xEEF1F5);
            d.wing = hex(0xD8DEE6);
            break;
        case 5:  // weaving spray: heavy twin-fin interceptor
            d.length = 90;
            d.bodyWidth = 16;
            d.wingSpan = 82;
            d.wingRoot = 34;
            d.wingTip = 12;
            d.wingSweep = 18;
            d.twinFins = true;
            d.tailSpan = 38;
            d.accent = hex(0xF08A24);
            d.body = hex(0x9AA8B5);
            d.wing = hex(0x8898A8);
            break;
        default:  // the sixth: a broad stealth delta
            d.length = 82;
            d.bodyWidth = 18;
            d.wingSpan = 88;
            d.wingRoot = 50;
            d.wingTip = 6;
            d.wingSweep = 34;
            d.wingY = -12;
            d.deltaWing = true;
            d.tailSpan = 0;
            d.twinFins = true;
            d.accent = hex(0xE8C23A);
            d.body = hex(0x3E4650);
            d.wing = hex(0x47505B);
            break;
    }
    return d;
}

// Sizes here are tied to enemyFrameWidth and enemyFrameHeight, so a larger plane needs a larger
// frame there. Keep the number within 1 to 6: the default case would give another number the big
// bomber, while the frame functions would give it the small frame.
PlaneDesign enemyDesign(int picture) {
    PlaneDesign d;
    d.enemy = true;
    switch (picture) {
        case 1:
            d.length = 62;
            d.bodyWidth = 11;
            d.wingSpan = 64;
            d.wingRoot = 24;
            d.wingTip = 8;
            d.wingSweep = 12;
            d.tailY = 18;
            d.tailSpan = 24;
            d.tailChord = 10;
            d.body = hex(0x6E7B3C);
            d.wing = hex(0x5F6B33);
            break;
        case 2:
            d.length = 64;
            d.bodyWidth = 11;
            d.wingSpan = 60;
            d.wingRoot = 34;
            d.wingTip = 4;
            d.wingSweep = 24;
            d.deltaWing = true;
            d.canardSpan = 24;
            d.tailSpan = 0;
            d.tailY = 20;
            d.tailChord = 8;
            d.body = hex(0xB59A6A);
            d.wing = hex(0xA68B5C);
            break;
        case 3:
            d.length = 64;
            d.bodyWidth = 12;
            d.wingSpan = 66;
            d.wingRoot = 26;
            d.wingTip = 9;
            d.wingSweep = 18;
            d.twinFins = true;
            d.tailY = 18;
            d.tailSpan = 26;
            d.tailChord = 10;
            d.body = hex(0x4A4F57);
            d.wing = hex(0x3F444B);
            break;
        case 4:
            d.length = 60;
            d.bodyWidth = 13;
            d.wingSpan = 68;
            d.wingRoot = 22;
            d.wingTip = 12;
            d.wingSweep = 6;
            d.tailY = 16;
            d.tailSpan = 30;
            d.tailChord = 10;
            d.body = hex(0x7A2E2A);
            d.wing = hex(0x8C3A33);
            break;
        case 5:  // mine layer: a slow four-engined transport
            d.length = 84;
            d.bodyWidth = 16;
            d.wingSpan = 96;
            d.wingRoot = 22;
            d.wingTip = 12;
            d.wingSweep = 4;
            d.engines = 2;
            d.tailY = 28;
            d.tailSpan = 40;
            d.tailChord = 12;
            d.body = hex(0x556B45);
            d.wing = hex(0x4B5F3D);
            break;
        default:  // gunship: a heavy bomber
            d.length = 96;
            d.bodyWidth = 18;
            d.wingSpan = 106;
            d.wingRoot = 30;
            d.wingTip = 12;
            d.wingSweep = 20;
            d.engines = 1;
            d.twinFins = true;
            d.tailY = 32;
            d.tailSpan = 44;
            d.tailChord = 14;
            d.body = hex(0x3C4148);
            d.wing = hex(0x353A40);
            break;
    }
    return d;
}

// The frame leaves a few points round the design's span and length. The transport, 96 by 84, gets
// 104 by 92; the bomber, 106 by 96, gets 116 by 104; the other four span at most 68 and measure at
// most 64 long, so they share 76 by 70.
int enemyFrameWidth(int picture) {
    return picture == 5 ? 104 : picture == 6 ? 116 : 76;
}
int enemyFrameHeight(int picture) {
    return picture == 5 ? 92 : picture == 6 ? 104 : 70;
}

Image paintPlayer(int plane, int index) {
    Image image(kPlayerFrame, kPlayerFrame);
    Pen cr(image);
    // The design is drawn about the origin, so the origin moves to the centre of the frame first.
    // Without this the plane would sit round the top left corner and be mostly cut off.
    cairo_translate(cr, kPlayerFrame / 2.0, kPlayerFrame / 2.0);
    drawPlane(cr, playerDesign(plane), rollOfFrame(index));
    return image;
}

Image paintEnemy(int picture, int index) {
    const int w = enemyFrameWidth(picture), h = enemyFrameHeight(picture);
    Image image(w, h);
    Pen cr(image);
    // Enemies fly towards the bottom of the screen: drawn nose down.
    cairo_translate(cr, w / 2.0, h / 2.0);
    // The half turn must come after the move to the centre, so that it turns the plane about its
    // own middle. It also swaps left and right, which is why the roll is negated below: a given
    // frame number then leans towards the same side of the screen as it does for a player plane.
    cairo_rotate(cr, M_PI);
    drawPlane(cr, enemyDesign(picture), -rollOfFrame(index));
    return image;
}

// Helicopter body, nose down; the rotor mast sits 36 percent up from the bottom.
Image paintHelicopter(int picture) {
    const int w = 56, h = 118;
    Image image(w, h);
    Pen cr(image);
    // Picture 7 is green and another number brown; the colour is the only difference between the
    // two helicopters.
    const Color body = picture == 7 ? hex(0x5B6B3A) : hex(0x6B5A3A);
    // The anchor is counted from the bottom but cairo counts y from the top, hence 1 - 0.36: the
    // mast is 75.52 points down in a picture 118 high. Most parts below are placed from it, so the
    // body shifts as one if it changes.
    const double cx = w / 2.0, mast = h * (1 - 0.36);
    // Tail boom towards the top.
    roundedRect(cr, cx - 4, 6, 8, mast - 10, 4);
    // The boom ends at mast - 4, below the top of the cabin at mast - 24. The cabin is painted
    // later and hides that joint, as it hides the middle of the stub wings.
    shadedFill(cr, cx - 4, 0, cx + 4, 0, darker(body, 0.1), 1.0);
    // Tail rotor and fin.
    roundedRect(cr, cx - 13, 8, 26, 6, 3);
    shadedFill(cr, 0, 8, 0, 14, darker(body, 0.2), 1.0);
    setColor(cr, hex(0x222222, 0.35));
    ellipse(cr, cx + 8, 18, 3, 10);
    cairo_fill(cr);
    // Stub wings with rocket pods.
    roundedRect(cr, cx - 25, mast - 6, 50, 9, 3);
    shadedFill(cr, 0, mast - 6, 0, mast + 3, darker(body, 0.15), 1.0);
    for (int side : {-1, 1}) {
        roundedRect(cr, cx + side * 21 - 4, mast - 12, 8, 22, 4);
        shadedFill(cr, cx + side * 21 - 4, 0, cx + side * 21 + 4, 0, hex(0x3A3A3A), 1.0);
        setColor(cr, palette::kEnemyRed);
        cairo_arc(cr, cx + side * 21, mast + 9, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Cabin.
    ellipse(cr, cx, mast + 6, 14, 30);
    linear(cr, cx - 14, 0, cx + 14, 0, {{0, lighter(body, 0.3)}, {0.4, body}, {1, darker(body, 0.45)}});
    // The path is kept here so that the dark outline below can stroke the same ellipse.
    cairo_fill_preserve(cr);
    setColor(cr, darker(body, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Canopy at the nose (bottom).
    ellipse(cr, cx, mast + 24, 9, 9);
    linear(cr, 0, mast + 15, 0, mast + 33,
           {{0, lighter(palette::kCanopy, 0.4)}, {1, darker(palette::kCanopy, 0.4)}});
    cairo_fill(cr);
    setColor(cr, hex(0xFFFFFF, 0.6));
    ellipse(cr, cx - 3, mast + 20, 2.5, 3.5);
    cairo_fill(cr);
    // Markings.
    setColor(cr, hex(0xFFFFFF));
    cairo_arc(cr, cx, mast - 14, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
    // The red disc of radius 3.2 over the white one of 4.5 leaves a white ring 1.3 wide.
    setColor(cr, palette::kEnemyRed);
    cairo_arc(cr, cx, mast - 14, 3.2, 0, 2 * M_PI);
    cairo_fill(cr);
    // Rotor hub.
    cairo_arc(cr, cx, mast, 4, 0, 2 * M_PI);
    shadedFill(cr, cx - 4, mast - 4, cx + 4, mast + 4, hex(0x555555), 1.0);
    return image;
}

// The rotor is a picture of its own, apart from the helicopter body. Its blur fades to nothing
// over the outer 3 percent of the radius, which avoids a hard rim. The blades run from 2 to 54
// points from the centre in a picture with a half width of 56, and the hub of radius 5 is painted
// last to cover their inner ends.
Image paintPropeller() {
    const int size = 112;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    // The blur of turning blades, then the blades themselves.
    radial(cr, c, c, 6, c,
           {{0, hex(0x303030, 0.0)},
            {0.6, hex(0x303030, 0.16)},
            {0.97, hex(0x202020, 0.24)},
            {1, hex(0x202020, 0)}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int b = 0; b < 4; ++b) {
        // Saving and restoring round each blade keeps the moves and turns from adding up from one
        // blade to the next.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, b * M_PI / 2 + 0.3);
        roundedRect(cr, -3.2, -c + 2, 6.4, c - 4, 3);
        linear(cr, -3, 0, 3, 0,
               {{0, hex(0x5A5A5A, 0.95)}, {0.5, hex(0x2A2A2A, 0.95)}, {1, hex(0x151515, 0.95)}});
        cairo_fill(cr);
        setColor(cr, hex(0xE8C23A, 0.9));
        cairo_rectangle(cr, -3.2, -c + 2, 6.4, 5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, 5, 0, 2 * M_PI);
    shadedFill(cr, c - 5, c - 5, c + 5, c + 5, hex(0x777777), 1.0);
    return image;
}

// The floating mine: a spiked sphere whose warning light pulses and spikes turn over the animation.
Image paintMine(int index) {
    const int size = 48;
    Image image(size, size);
    Pen cr(image);
    // Frame numbers start at 1. The spikes turn by a sixteenth of half a circle per frame and
    // stand four such steps apart, so their pattern repeats every 4 frames. The light repeats
    // every 8: full at frame 1, half at 3, dark at 5. A loop therefore closes without a jump when
    // its length is a multiple of 8.
    const double c = size / 2.0, turn = (index - 1) * M_PI / 16;
    const double pulse = 0.5 + 0.5 * std::cos((index - 1) * 2 * M_PI / 8);
    for (int k = 0; k < 8; ++k) {
        const double a = turn + k * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        polygon(cr, {{-3, -12}, {3, -12}, {1.2, -21}, {-1.2, -21}});
        shadedFill(cr, -3, -21, 3, -12, hex(0x6D7278), 0.9);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, 14, 0, 2 * M_PI);
    // The bright inner circle lies 5 points up and left of the centre, which makes the disc look
    // like a ball lit from that side. The disc also covers the feet of the spikes, which start 12
    // points out, under its radius of 14.
    radial2(cr, c - 5, c - 5, 1, c, c, 14, {{0, hex(0x9AA0A8)}, {0.6, hex(0x4A4F57)}, {1, hex(0x22262B)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x111316));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The glow grows from 9 to 13 points and its opacity from 0.35 to 0.85 as pulse goes from 0 to
    // 1, in step with the lamp colour below.
    glow(cr, c, c, 9 + 4 * pulse, hex(0xFF3020, 0.35 + 0.5 * pulse));
    cairo_arc(cr, c, c, 4, 0, 2 * M_PI);
    setColor(cr, mix(hex(0x6A1010), hex(0xFF5A3A), pulse));
    cairo_fill(cr);
    return image;
}

Image paintPlaneShadow() {
    // One silhouette for every plane, nose down; the player's plane turns it round.
    Image plane(76, 70);
    {
        // The Pen lives in an inner scope so that drawing has ended before the picture is turned
        // into a shadow. The shape is enemy design 1 flying level, in that enemy's own frame size,
        // so a change to that design also changes this shadow.
        Pen cr(plane);
        cairo_translate(cr, 38, 35);
        cairo_rotate(cr, M_PI);
        PlaneDesign d = enemyDesign(1);
        drawPlane(cr, d, 0);
    }
    return silhouetteShadow(plane, 0.42, 3);
}

Image paintHelicopterShadow() {
    Image shape(112, 118);
    {
        Pen cr(shape);
        setColor(cr, hex(0x000000));
        // These numbers repeat the helicopter by hand: the ring and body are centred on x 56, half
        // the propeller's width, with the mast near y 76 as in paintHelicopter. If the body there
        // moves, these shapes need to move with it.
        cairo_arc(cr, 56, 76, 50, 0, 2 * M_PI);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipse(cr, 56, 82, 15, 30);
        cairo_fill(cr);
        roundedRect(cr, 52, 8, 8, 70, 4);
        cairo_fill(cr);
        roundedRect(cr, 31, 70, 50, 9, 3);
        cairo_fill(cr);
    }
    return silhouetteShadow(shape, 0.35, 3);
}

Image paintMineShadow() {
    Image shape(48, 48);
    {
        Pen cr(shape);
        setColor(cr, hex(0x000000));
        // A radius of 17 lies between the body's 14 and the spike tips at 21. With no spikes
        // drawn, one round shadow serves however far the mine has turned.
        cairo_arc(cr, 24, 24, 17, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    return silhouetteShadow(shape, 0.4, 3);
}

}  // namespace

// This and the next three functions open the painters above to other source files, since those are
// local to this one. Frames count from 1, as in rollOfFrame.
Image paintPlayerFrame(int plane, int frame) {
    return paintPlayer(plane, frame);
}
PlaneDesign playerPlaneDesign(int plane) {
    return playerDesign(plane);
}
Image paintEnemyFrame(int picture, int frame) {
    return paintEnemy(picture, frame);
}
Image paintHelicopterBody(int picture) {
    return paintHelicopter(picture);
}

void addAircraft(Registry& r) {
    static const char* const kPlayer[] = {"PC_Plane01_%04d.png", "PC_Plane02_%04d.png",
                                          "PC_Plane03_%04d.png", "PC_Plane04_%04d.png",
                                          "PC_Plane05_%04d.png", "PC_Plane06_%04d.png"};
    static const char* const kEnemy[] = {"NPC_Plane01_%04d.png", "NPC_Plane02_%04d.png",
                                         "NPC_Plane03_%04d.png", "NPC_Plane04_%04d.png",
                                         "NPC_Plane05_%04d.png", "NPC_Plane06_%04d.png"};
    for (int p = 1; p <= 6; ++p) {
        // The plane number is captured by value, so a painter run after the loop still has its own
        // number. The tables start at 0 and the planes at 1, hence p - 1; both tables need an
        // entry for each number in the loop.
        r.add(kPlayer[p - 1], [p](int index, int) { return paintPlayer(p, index); });
        r.add(kEnemy[p - 1], [p](int index, int) { return paintEnemy(p, index); });
    }
    r.add("NPC_Plane07.png", [](int, int) { return paintHelicopter(7); });
    r.add("NPC_Plane08.png", [](int, int) { return paintHelicopter(8); });
    r.add("NPC_Plane09_%04d.png", [](int index, int) { return paintMine(index); });
    r.add("Propeller.png", [](int, int) { return paintPropeller(); });
    r.add("Shadow.png", [](int, int) { return paintPlaneShadow(); });
    r.add("Shadow_H.png", [](int, int) { return paintHelicopterShadow(); });
    r.add("Shadow_Mine.png", [](int, int) { return paintMineShadow(); });
}

}  // namespace vx::content
