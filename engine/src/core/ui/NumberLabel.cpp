/*
 * Draws a string as a row of equal cells cut from a character map texture. Setting the string
 * fixes the label's size, and drawing turns each byte into a cell index and adds one quad for it.
 * The text is handled byte by byte, so a multi-byte character takes several cells.
 */
#include "engine/NumberLabel.h"

#include "core/sprite/TexturedQuad.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"

namespace vx {

NumberLabel* NumberLabel::create(const std::string& text, const std::string& charMapFile, int glyphWidth,
                                 int glyphHeight, char firstChar) {
    return vx::create<NumberLabel>(text, charMapFile, glyphWidth, glyphHeight, firstChar);
}

bool NumberLabel::init(const std::string& text, const std::string& charMapFile, int glyphWidth,
                       int glyphHeight, char firstChar) {
    if (!Node::init() || glyphWidth <= 0 || glyphHeight <= 0) return false;
    // A missing character map leaves a label that keeps its size but draws nothing.
    texture_ = TextureCache::shared().addImage(charMapFile);
    glyphW_ = glyphWidth;
    glyphH_ = glyphHeight;
    first_ = firstChar;
    setAnchorPoint({0, 0});
    setString(text);
    return true;
}

void NumberLabel::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(static_cast<float>(text_.size() * glyphW_), static_cast<float>(glyphH_)));
}

void NumberLabel::draw(DrawList& list, const Affine& world) const {
    if (!texture_) return;
    const int columns = texture_->width() / glyphW_;
    const int rows = texture_->height() / glyphH_;
    const int glyphs = columns * rows;
    const Color4 color = drawColor(*this);
    const float w = static_cast<float>(glyphW_), h = static_cast<float>(glyphH_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // The unsigned casts keep bytes above 127 from turning negative where char is signed. With
        // '0' first, '7' gives 55 - 48 = 7, which in a map 4 columns wide is column 3, row 1.
        const int index = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(first_);
        // A character outside the map leaves its cell blank, as positions come from i. A texture
        // smaller than one cell gives glyphs 0, so this also guards the division by columns below.
        if (index < 0 || index >= glyphs) continue;
        const Rect pixels(static_cast<float>(index % columns) * w, static_cast<float>(index / columns) * h, w,
                          h);
        list.addRect(texture_, false, world, Rect(static_cast<float>(i) * w, 0, w, h), uvRectFor(*texture_, pixels),
                     color);
    }
}

}  // namespace vx
