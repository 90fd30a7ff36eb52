// Set-up of the battle layer and its HUD.
#include "battle/CGameLayer.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/Music.h"
#include "battle/BattleArt.h"
#include "data/CGlobalData.h"
#include "data/PictureLanguage.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Menu.h"
#include "engine/NumberLabel.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"

namespace {

// Atlases the battle registers itself; the loading screen has the rest.
constexpr const char* kBattleFrameLists[][2] = {
    {"level/Level01.plist", "level/Level01.png"},
    {"level/Level02.plist", "level/Level02.png"},
    {"level/Level03.plist", "level/Level03.png"},
    {"level/Level04.plist", "level/Level04.png"},
    {"enemy/NPC_Plane.plist", "enemy/NPC_Plane.png"},
    {"effect/Effect.plist", "effect/Effect.png"},
    {"army/Army.plist", "army/Army.png"},
    {"item/Item.plist", "item/Item.png"},
    {"bullet/Bullet.plist", "bullet/Bullet.png"},
    {"cloud/Cloud.plist", "cloud/Cloud.png"},
};

// Kill table label positions on "NPCScore.png": eight air kinds, then four ground pairs.
constexpr vx::Vec2 kKillLabelPositions[12] = {{0, 225}, {110, 225}, {220, 225}, {330, 225},
                                              {0, 100}, {110, 100}, {220, 100}, {330, 100},
                                              {0, 8},   {110, 8},   {220, 8},   {330, 8}};
// Steps of 62, one entry for each of the five sprites in result.stars.
constexpr float kStarX[5] = {68, 130, 192, 254, 316};

// Serves both the player's HP bar and the gauge on the bomb button. With the anchor at {0, 0.5},
// the position is the bar's left edge at mid height, not its centre.
vx::ProgressBar* hpStyleBar(vx::Vec2 position, float percent) {
    vx::ProgressBar* bar = vx::ProgressBar::create(vx::Sprite::createOrEmpty("HP.png"));
    bar->setAnchorPoint({0.0f, 0.5f});
    bar->setPosition(position);
    bar->setPercentage(percent);
    return bar;
}

// The position is in the parent's space. The label is handed back so that a caller can create,
// place and store it in one expression.
vx::NumberLabel* addNumber(vx::Node* parent, vx::NumberLabel* label, vx::Vec2 position) {
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// HUD numbers sit on the panel's middle line by their left edge.
vx::NumberLabel* hudNumber(vx::Node* parent, const char* text, vx::Vec2 position) {
    vx::NumberLabel* label = smallNumber(text);
    // With the left edge fixed, a number that gains a digit grows to the right and its start does
    // not move.
    label->setAnchorPoint({0.0f, 0.5f});
    return addNumber(parent, label, position);
}

}  // namespace

CGameLayer* CGameLayer::create() {
    return vx::create<CGameLayer>();
}

bool CGameLayer::init() {
    if (!vx::Layer::init()) return false;
    // Made before the first addChild, since it follows the layer's children from init on.
    index = std::make_unique<BattleIndex>(*this);
    // The size and the language prefix are read by the build steps below, so both must be set
    // before buildHud and buildMenu run.
    winSize = vx::Director::shared().getVisibleSize();
    languagePrefix = pictureLanguagePrefix(vx::Director::shared().getLanguage());

    // Comes before the build steps, because their sprites are made from picture names in these
    // atlases.
    loadFrameLists();

    CGlobalData* data = CGlobalData::getSingleton();
    // The reset precedes buildHud, which writes the current score into its label.
    data->resetLevelScore();
    levelData = data->getCurLevelData();

    buildHud();
    buildMenu();

    player = CPlayerSprite::createPlayer(data->getSelectKind());
    addChild(player, battle_depth::kPlayer);
    // The plane in play is one of the three lives.
    data->reduceLife();
    // buildHud wrote the count as it was before reduceLife, so the label is written again:
    // starting from three lives, it now shows 2.
    showNumber(hud.lifeLabel, "%d", data->getLife());

    buildMap();
    buildResultPanel();
    schedule(&CGameLayer::gameUpdate);
    setTouchEnabled(true, 0, true);

    // Air paths are drawn before ground kinds, whatever order the compiler gives to arguments.
    std::vector<FLY_DATA> air = data->getLevelPlaneData(levelData.levelID);
    loadScripts(std::move(air), data->getLevelLandData(levelData.levelID));

    battleState = kStateBattle;
    Music::playLevel_1_BgMusic();

    buildUpperClouds();
    buildLowerClouds();

    if (data->isGravityControl()) setAccelerometerEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void CGameLayer::loadFrameLists() {
    vx::FrameCache& cache = vx::FrameCache::shared();
    // Nine of these ten lists are also registered by the loading screen, so after it only Level04
    // is added here, and a later battle adds none while the cache still holds them. The full list
    // lets a battle start without the loading screen having run.
    for (const auto& list : kBattleFrameLists) {
        if (!cache.isListLoaded(list[0])) cache.addFrames(list[0], list[1]);
    }
}

void CGameLayer::buildHud() {
    vx::Sprite* panel = vx::Sprite::createOrEmpty("GameBG.png");
    const vx::Size size = panel->getContentSize();
    // Half its own height below the top edge, so the panel is flush with the top of the screen.
    // The children's positions are fractions of the panel's size and follow its picture if that
    // changes.
    panel->setPosition(winSize.width * 0.5f, winSize.height - size.height * 0.5f);
    addChild(panel, battle_depth::kHud);

    hud.hpBar = hpStyleBar({size.width * 0.204f, size.height * 0.523f}, 100.0f);
    panel->addChild(hud.hpBar);

    // Room for any int in these formats: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%07d", CGlobalData::getSingleton()->getCurScore());
    hud.scoreLabel = hudNumber(panel, text, {size.width * 0.41f, size.height * 0.523f});
    std::snprintf(text, sizeof text, "%2d", CGlobalData::getSingleton()->getRocket());
    hud.rocketLabel = hudNumber(panel, text, {size.width * 0.666f, size.height * 0.523f});

    hud.holdItemIcon = vx::Sprite::createOrEmpty("Item_HP_01.png");
    hud.holdItemIcon->setPosition(size.width * 0.816f, size.height * 0.5f);
    hud.holdItemIcon->setScale(0.45f);
    // Hidden to match shownHoldItem, which starts as ITEM_NONE; refreshHud acts only when the held
    // item differs from that.
    hud.holdItemIcon->setVisible(false);
    panel->addChild(hud.holdItemIcon);

    std::snprintf(text, sizeof text, "%d", CGlobalData::getSingleton()->getLife());
    hud.lifeLabel = hudNumber(panel, text, {size.width * 0.9f, size.height * 0.437f});
}

void CGameLayer::buildMenu() {
    const float w = winSize.width, h = winSize.height;

    // Positions are from the screen centre, where the menu sits.
    const auto placedButton = [this](const std::string& picture, void (CGameLayer::*action)(vx::Node*),
                                     vx::Vec2 position, bool shown) {
        vx::MenuItem* item = vx::MenuItem::createWithPicture(picture, vx::bindMenu(this, action));
        item->setPosition(position);
        item->setVisible(shown);
        return item;
    };
    // On a 480 x 800 screen the offset is {-204, 292}; added to the menu's place at {240, 400}, it
    // puts the button at {36, 692}.
    hud.pauseItem = placedButton("Pause.png", &CGameLayer::pauseCallback, {-0.425f * w, 0.365f * h}, true);
    hud.backMainItem = placedButton(languagePrefix + "BackMain.png", &CGameLayer::backMainCallback,
                                    {0.0f, 0.04f * h}, false);
    hud.continueItem = placedButton(languagePrefix + "Continue.png", &CGameLayer::continueCallback,
                                    {0.0f, -0.04f * h}, false);
    // Kept in result but a child of this menu, not of the result panel, so showing the panel does
    // not show it: its visibility is set separately.
    result.touchBackItem = placedButton(languagePrefix + "TouchBack.png", &CGameLayer::backMainCallback,
                                        {0.0f, -0.4f * h}, false);

    // The bomb button sits in the bottom-right corner, whatever its picture's size.
    hud.bombItem = placedButton("SupperBomb.png", &CGameLayer::fireBombCallback, {}, true);
    // The size is known only once the button exists, so it is created at {} and moved here. A 100
    // x 80 picture on a 480 x 800 screen gets {190, -360} from the centre, which is {430, 40} on
    // screen: it spans 380 to 480 across and 0 to 80 up.
    const vx::Size bombSize = hud.bombItem->getContentSize();
    hud.bombItem->setPosition(w * 0.5f - bombSize.width * 0.5f, bombSize.height * 0.5f - h * 0.5f);
    hud.bombGauge = hpStyleBar({bombSize.width * 0.226f, bombSize.height * 0.5f}, 0.0f);
    // As a child of the button the gauge moves and hides with it, and its position is measured on
    // the button's picture.
    hud.bombItem->addChild(hud.bombGauge);

    vx::Menu* menu = vx::Menu::create(
        {hud.pauseItem, hud.backMainItem, hud.continueItem, hud.bombItem, result.touchBackItem});
    menu->setPosition(w * 0.5f, h * 0.5f);
    addChild(menu, battle_depth::kMenu);

    // The panel is a sibling of the menu, so its visibility does not carry over to the back and
    // continue buttons, which are switched on their own.
    hud.pausePanel = vx::Sprite::createOrEmpty("PauseBG.png");
    hud.pausePanel->setPosition(w * 0.5f, h * 0.5f);
    hud.pausePanel->setVisible(false);
    addChild(hud.pausePanel, battle_depth::kPausePanel);
}

void CGameLayer::buildResultPanel() {
    const float w = winSize.width, h = winSize.height;

    result.panel = vx::Sprite::createOrEmpty("MainBG.png");
    result.panel->setPosition(w * 0.5f, h * 0.5f);
    result.panel->setColor({51, 51, 51});
    result.panel->setVisible(false);
    addChild(result.panel, battle_depth::kResultPanel);

    // Blocks stack down from the top of the screen.
    float top = h;
    // Captures top by reference, so the order of the calls is the order on screen. From 800, a
    // block 200 high is centred at 700 and leaves top at 600; a next one 100 high is centred at
    // 550.
    const auto stackBlock = [&](const std::string& picture) {
        vx::Sprite* block = vx::Sprite::createOrEmpty(picture);
        const float height = block->getContentSize().height;
        block->setPosition(w * 0.5f, top - height * 0.5f);
        top -= height;
        result.panel->addChild(block);
        return block;
    };

    result.title = stackBlock(languagePrefix + "ScoreTitle.png");
    result.scoreLabel = addNumber(result.title, largeNumber("0000000"), {100.0f, 8.0f});
    result.pointLabel = addNumber(result.title, largeNumber("00"), {313.0f, 8.0f});

    vx::Sprite* killTable = stackBlock("NPCScore.png");
    // The label count bounds the loop, so kKillLabelPositions needs an entry for each label, in
    // the same order.
    for (std::size_t i = 0; i < result.killLabels.size(); ++i) {
        result.killLabels[i] = addNumber(killTable, smallNumber("000/000"), kKillLabelPositions[i]);
    }

    vx::Sprite* rating = stackBlock(languagePrefix + "LevelStar.png");
    result.percentLabel = addNumber(rating, largeNumber("000"), {200.0f, 95.0f});
    result.rewardPointLabel = addNumber(rating, largeNumber("00"), {310.0f, 3.0f});
    result.rewardScoreLabel = addNumber(rating, largeNumber("0000000"), {90.0f, 3.0f});
    for (std::size_t i = 0; i < result.stars.size(); ++i) {
        result.stars[i] = vx::Sprite::createOrEmpty("ScoreStar.png");
        result.stars[i]->setPosition(kStarX[i], 60.0f);
        result.stars[i]->setVisible(false);
        rating->addChild(result.stars[i]);
    }
    // A hidden block still takes its height from the stack: the fail hint keeps its place below
    // the assist mark, whether or not that mark is shown.
    result.assistMark = stackBlock(languagePrefix + "Assisted01.png");
    result.assistMark->setVisible(false);
    result.failHint = stackBlock(languagePrefix + "FailHint.png");
    result.failHint->setVisible(false);
}

// Copies the shared game data into the HUD. Calling it often is cheap for the numbers, because
// showNumber touches a label only when its text changes.
void CGameLayer::refreshHud() {
    const CGlobalData* data = CGlobalData::getSingleton();
    showNumber(hud.scoreLabel, "%07d", data->getCurScore());
    showNumber(hud.rocketLabel, "%02d", data->getRocket());
    // The gauge follows the data in states 0, 2 and 3; from the airport's approach (4) onwards it
    // keeps the last value shown.
    if (battleState < kStateApproach) hud.bombGauge->setPercentage(data->getBombPercentage());
    const ITEM_KINDS held = data->getHoldItem();
    // Compared with the last item shown, so the icon is worked on only when the held item changes.
    // Going back to ITEM_NONE counts as a change too, and then the icon is hidden after
    // setHoldItem has run.
    if (held != shownHoldItem) {
        shownHoldItem = held;
        setHoldItem(held);
        if (held == ITEM_NONE) hud.holdItemIcon->setVisible(false);
    }
}
