#pragma once

#include <string>

#include "engine/Node.h"

namespace vx {

class Texture;

// Text drawn from a character-map picture: glyphs of glyphWidth x glyphHeight side by side in one
// row, the first being `firstChar` (this game: "/0123456789" starting at '/'). Anchor (0, 0);
// content size = characters x glyph size. Characters outside the map draw nothing but keep their place.
class NumberLabel : public Node {
public:
    static NumberLabel* create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                               int glyphHeight, char firstChar);
    using Node::init;  // the plain init() stays callable beside this one
    bool init(const std::string& text, const std::string& charMapFile, int glyphWidth, int glyphHeight,
              char firstChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void draw(DrawList& list, const Affine& world) const override;

private:
    std::string text_;
    Texture* texture_ = nullptr;
    int glyphW_ = 0, glyphH_ = 0;
    char first_ = '/';
};

}  // namespace vx
