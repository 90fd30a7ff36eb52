// The high-score page: the total and the best score of each of the eight levels, and beside them the
// same for battles flown with an assist.
#include <algorithm>
#include <cstdio>

#include "data/CGlobalData.h"
#include "engine/NumberLabel.h"
#include "engine/Sprite.h"
#include "menus/CMainUILayer.h"
#include "menus/MenuArt.h"

namespace {

constexpr const char* kScoreFont = "font/Number_32.png";
constexpr int kGlyphWidth = 15;
constexpr int kGlyphHeight = 19;
constexpr vx::Vec2 kTotalPosition{335.0f, 455.0f};
// Assisted battles' bests, in a column of their own left of the game's (the page draws its wells).
constexpr float kAssistColumnX = 128.0f;
constexpr float kFirstLevelY = 330.0f;
constexpr float kLevelRowStep = 46.0f;

void addScoreLabel(vx::Node* page, int score, vx::Vec2 position) {
    char text[16];
    // Pads to seven digits: 1200 becomes 0001200. A longer score is not cut.
    std::snprintf(text, sizeof text, "%07d", score);
    vx::NumberLabel* label = vx::NumberLabel::create(text, kScoreFont, kGlyphWidth, kGlyphHeight, '/');
    if (!label) return;
    label->setPosition(position);
    page->addChild(label);
}

}  // namespace

void CMainUILayer::buildHighScorePage() {
    highScorePage = vx::Sprite::createOrEmpty(menus::localized("%sHighScore.png"));
    highScorePage->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    highScorePage->setVisible(false);
    long long assistedTotal = 0;
    for (int level = 1; level <= CGlobalData::kLevelCount; ++level) assistedTotal += data->getAssistScoreByLevel(level);
    addScoreLabel(highScorePage, data->getTotalScore(), kTotalPosition);
    addScoreLabel(highScorePage, static_cast<int>(std::min<long long>(assistedTotal, 9999999)),
                  {kAssistColumnX, kTotalPosition.y});
    for (int level = 1; level <= CGlobalData::kLevelCount; ++level) {
        const float y = kFirstLevelY - kLevelRowStep * static_cast<float>(level - 1);
        addScoreLabel(highScorePage, data->getScoreByLevel(level), {kTotalPosition.x, y});
        addScoreLabel(highScorePage, data->getAssistScoreByLevel(level), {kAssistColumnX, y});
    }
    addChild(highScorePage, kPageDepth);
}
