#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGBA8 frame, rows from the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A PNG as RGBA8; empty when it cannot be read.
Frame readPngFrame(const std::string& path);

// Whether every pixel has the colour of the first: a blank or white screen, whatever it is compared with.
bool isOneColour(const Frame& frame);

// How far two frames of one size agree. A pixel of `a` agrees when every colour channel is within
// the tolerance of the pixel of `b` at the same place, or of one at most `slack` pixels beside it:
// the software renderer's turned copies land up to a pixel away from where exact rasterisation
// puts them, which says nothing about either renderer's picture.
struct FrameAgreement {
    double share = 0;        // with the slack
    double exactShare = 0;   // at the same place only
    int worstX = 0, worstY = 0, worstDifference = 0;
    std::string describe() const;
};
FrameAgreement compareFrames(const Frame& a, const Frame& b, int tolerance, int slack);

// What every comparison of the two renderers holds to.
constexpr int kChannelTolerance = 8;
constexpr int kPixelSlack = 1;
constexpr double kRequiredShare = 0.995;
