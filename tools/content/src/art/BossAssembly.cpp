#include "art/BossAssembly.h"

#include <algorithm>

#include "core/Draw.h"

namespace vx::content {

const std::vector<BossAssembly>& bossAssemblies() {
    static const std::vector<BossAssembly> kBosses = [] {
        std::vector<BossAssembly> b;
        b.push_back({"boss two",
                     70,
                     253,
                     {{"Boss02_WL02_01.png", 35 - 43, 253 * 0.271},
                      {"Boss02_WR02_01.png", 35 + 43, 253 * 0.271},
                      {"Boss02_Base.png", 35, 126.5},
                      {"Boss02_Propeller.png", 35, 253 * 0.387}}});
        const double w3 = 525, h3 = 429;
        b.push_back({"boss three",
                     w3,
                     h3,
                     {{"Boss03_Body01_01.png", w3 * 0.5, h3 * 0.627},
                      {"Boss03_Body02_01.png", w3 * 0.22, h3 * 0.66},
                      {"Boss03_Body03_01.png", w3 * 0.78, h3 * 0.66},
                      {"Boss03_Body04_01.png", w3 * 0.5, h3 * 0.127}}});
        const double w4 = 404, h4 = 290;
        b.push_back({"boss four",
                     w4,
                     h4,
                     {{"Boss04_Body01_01.png", w4 * 0.5, h4 * 0.703},
                      {"Boss04_Body02_01.png", w4 * 0.5, h4 * 0.203},
                      {"Boss04_Body03_01.png", w4 * 0.094, h4 * 0.6},
                      {"Boss04_Body03_01.png", w4 * 0.906, h4 * 0.6},
                      {"Boss04_Body03_01.png", w4 * 0.5, h4 * 0.062}}});
        const double w5 = 400, h5 = 283;
        b.push_back({"boss five",
                     w5,
                     h5,
                     {{"Boss05_Body01_01.png", w5 * 0.5, h5 * 0.503},
                      {"Boss05_Body02_01.png", w5 * 0.235, h5 * 0.623},
                      {"Boss05_Body03_01.png", w5 * 0.765, h5 * 0.623},
                      {"Boss05_Body04_01.png", w5 * 0.5, h5 * 0.095},
                      {"Boss05_Gun01_01.png", w5 * 0.5, h5 * 0.49, 0.5, 0.7}}});
        const double w6 = 400, h6 = 275;
        b.push_back({"boss six",
                     w6,
                     h6,
                     {{"Boss06_Body01_01.png", w6 * 0.5, 130},
                      {"Boss06_Body02_01.png", w6 * 0.195, h6 * 0.633},
                      {"Boss06_Body03_01.png", w6 * 0.805, h6 * 0.633},
                      {"Boss06_Body04_01.png", w6 * 0.355, h6 * 0.287},
                      {"Boss06_Body04_01.png", w6 * 0.645, h6 * 0.287},
                      {"Boss06_Gun01_01.png", w6 * 0.355, h6 * 0.487, 0.5, 0.755},
                      {"Boss06_Gun01_01.png", w6 * 0.645, h6 * 0.487, 0.5, 0.755}}});
        const double w7 = 440, h7 = 352;
        BossAssembly seven{
            "boss seven and its drones",
            w7,
            h7,
            {{"Boss07_Base.png", w7 * 0.5, h7 * 0.5}, {"Boss07_Gun02_01.png", w7 * 0.5, h7 * 0.034}}};
        const double drones[5][2] = {{-0.35, 0.15}, {-0.15, 0.15}, {0.15, 0.15}, {0.35, 0.15}, {0, 0.165}};
        for (const auto& d : drones) {
            seven.parts.push_back({"Boss07_Gun01_01.png", w7 * (0.5 + d[0]), h7 * (0.5 + d[1]), 0.5, 0.76});
        }
        b.push_back(seven);
        return b;
    }();
    return kBosses;
}

namespace {

std::string damagedName(const std::string& name) {
    const auto at = name.rfind("_01.png");
    return at == std::string::npos ? name : name.substr(0, at) + "_02.png";
}

void drawAssembly(cairo_t* cr, const BossAssembly& boss, double left, double top, bool damaged,
                  const std::function<const Image*(const std::string&)>& find) {
    // The node's content box, then every part at its place and anchor.
    cairo_rectangle(cr, left, top, boss.width, boss.height);
    setColor(cr, hex(0xFF5050, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const PartPlacement& p : boss.parts) {
        const Image* picture = nullptr;
        if (damaged) picture = find(damagedName(p.frame));
        if (!picture) picture = find(p.frame);
        if (!picture) continue;
        const double x = left + p.x - p.anchorX * picture->width();
        const double y = top + (boss.height - p.y) - (1 - p.anchorY) * picture->height();
        cairo_set_source_surface(cr, picture->surface(), x, y);
        cairo_paint(cr);
    }
}

}  // namespace

Image paintBossAssemblies(const std::function<const Image*(const std::string&)>& find) {
    constexpr double kMargin = 70, kTitle = 30;
    double height = kMargin;
    double width = 0;
    for (const BossAssembly& boss : bossAssemblies()) {
        height += kTitle + boss.height + kMargin;
        width = std::max(width, 2 * boss.width + 3 * kMargin);
    }
    Image sheet(static_cast<int>(width), static_cast<int>(height));
    Pen cr(sheet);
    setColor(cr, hex(0x4E6A44));
    cairo_paint(cr);
    double y = kMargin / 2;
    for (const BossAssembly& boss : bossAssemblies()) {
        setColor(cr, hex(0xFFF2C0));
        textPathLeft(cr, boss.title + std::string(": whole, and with every damaged part"), Font::Sans, 18,
                     kMargin, y + kTitle / 2);
        cairo_fill(cr);
        y += kTitle;
        drawAssembly(cr, boss, kMargin, y, false, find);
        drawAssembly(cr, boss, 2 * kMargin + boss.width, y, true, find);
        y += boss.height + kMargin;
    }
    return sheet;
}

}  // namespace vx::content
