// The configuration page: the total and free points, and one row per attribute with its bar and
// its reduce and add buttons.
#include <cstdio>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/NumberLabel.h"
#include "engine/Object.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "menus/CMissionLayer.h"
#include "menus/MenuArt.h"

namespace {

constexpr const char* kPointFont = "font/Number_32.png";
constexpr int kGlyphWidth = 15;
constexpr int kGlyphHeight = 19;
// Twenty levels, the highest, fill the bar: 20 * 5 = 100.
constexpr float kPercentPerLevel = 5.0f;

// Rows from the top: speed, armor, attack, bonus.
constexpr std::array<float, kAttributeCount> kRowHeights{0.49f, 0.39f, 0.29f, 0.19f};

// May return null, which buildConfigurePage() and showNumber() both check for. The "00" stays
// until setConfigurePoint() writes real numbers.
vx::NumberLabel* makePointLabel(vx::Vec2 position) {
    vx::NumberLabel* label = vx::NumberLabel::create("00", kPointFont, kGlyphWidth, kGlyphHeight, '/');
    if (label) label->setPosition(position);
    return label;
}

void showNumber(vx::NumberLabel* label, int value) {
    if (!label) return;
    char text[16];
    // Pads to two digits: 7 becomes 07, while a value of three digits is shown whole.
    std::snprintf(text, sizeof text, "%02d", value);
    label->setString(text);
}

}  // namespace

// Needs visible and stored from init(). The rows are built last because each of them adds its
// buttons to configureMenu.
void CMissionLayer::buildConfigurePage() {
    configurePage = vx::create<vx::Node>();
    addChild(configurePage);

    vx::Sprite* board = vx::Sprite::createOrEmpty(menus::localized("%sConfigBG.png"));
    // Hangs the board by its top edge at 90% of the height. On a height of 800, a board 600 high
    // gets its centre at 720 - 300 = 420.
    board->setPosition(0.5f * visible.width, 0.9f * visible.height - 0.5f * board->getContentSize().height);
    configurePage->addChild(board);

    configureMenu = vx::Menu::create();
    configureMenu->addChild(menus::cornerButton(menus::localized("%sBack.png"),
                                                vx::bindMenu(this, &CMissionLayer::toMissionCallback),
                                                menus::Corner::LowerLeft));
    configureMenu->addChild(menus::cornerButton(menus::localized("%sSave.png"),
                                                vx::bindMenu(this, &CMissionLayer::saveSetCallback),
                                                menus::Corner::LowerRight));

    totalLabel = makePointLabel({0.5f * visible.width, 0.734f * visible.height});
    pointLabel = makePointLabel({0.5f * visible.width, 0.686f * visible.height});
    for (vx::NumberLabel* label : {totalLabel, pointLabel})
        if (label) configurePage->addChild(label);

    // The row heights are fractions of the visible height, counted from the bottom: on 800, speed
    // is at 392 and bonus at 152.
    for (int attribute = 0; attribute < kAttributeCount; ++attribute)
        addAttributeRow(static_cast<FighterAttribute>(attribute), kRowHeights[attribute] * visible.height,
                        configureMenu);
    // Although the menu is a child of the page, showPage() also sets its own visibility, because a
    // menu claims touches unless it is hidden itself.
    configurePage->addChild(configureMenu);
}

void CMissionLayer::addAttributeRow(FighterAttribute attribute, float y, vx::Menu* menu) {
    using Handler = void (CMissionLayer::*)(vx::Node*);
    // Both tables, like kRowHeights, are indexed by attribute. Their order must follow the
    // FighterAttribute values, or a button would change another row's level.
    static constexpr std::array<Handler, kAttributeCount> kReduce{
        &CMissionLayer::reduceSpeedCallback, &CMissionLayer::reduceArmorCallback,
        &CMissionLayer::reduceAttackCallback, &CMissionLayer::reduceBonusCallback};
    static constexpr std::array<Handler, kAttributeCount> kAdd{
        &CMissionLayer::addSpeedCallback, &CMissionLayer::addArmorCallback, &CMissionLayer::addAttackCallback,
        &CMissionLayer::addBonusCallback};

    vx::Sprite* track = vx::Sprite::createOrEmpty("Property_BG.png");
    track->setPosition(0.5f * visible.width, y);
    configurePage->addChild(track);
    const vx::Size trackSize = track->getContentSize();

    // The bar fills from the track's left edge, along its middle line.
    vx::ProgressBar* bar = vx::ProgressBar::create(vx::Sprite::createOrEmpty("Property_Top.png"));
    bar->setAnchorPoint({0.0f, 0.5f});
    // The bar is a child of the track, so this position is measured within the track and not on
    // the screen.
    bar->setPosition(0.0f, 0.5f * trackSize.height);
    // Level 12 gives 60 percent. This first value comes from stored; showBar() later uses working.
    bar->setPercentage(static_cast<float>(stored.levels[attribute]) * kPercentPerLevel);
    track->addChild(bar);
    bars[attribute] = bar;

    vx::MenuItem* reduce =
        vx::MenuItem::createWithPicture("Reduce.png", vx::bindMenu(this, kReduce[attribute]));
    vx::MenuItem* add = vx::MenuItem::createWithPicture("Add.png", vx::bindMenu(this, kAdd[attribute]));
    // Turns a height counted from the bottom into one counted from the middle, as menu items need:
    // on 800, y = 392 becomes -8.
    const float rowY = y - 0.5f * visible.height;
    // Each button touches one end of the track. With a track 300 wide and buttons 40 wide, their
    // centres are at -170 and 170.
    reduce->setPosition(-(trackSize.width + reduce->getContentSize().width) / 2.0f, rowY);
    add->setPosition((trackSize.width + add->getContentSize().width) / 2.0f, rowY);
    menu->addChild(reduce);
    menu->addChild(add);
}

// Both numbers come from working, so they follow each press before anything is saved.
void CMissionLayer::setConfigurePoint() {
    showNumber(totalLabel, totalPoints(working));
    showNumber(pointLabel, working.points);
}

// Usable only after buildConfigurePage() has filled bars, since the pointer is not checked.
void CMissionLayer::showBar(FighterAttribute attribute) {
    bars[attribute]->setPercentage(static_cast<float>(working.levels[attribute]) * kPercentPerLevel);
}

// The add and reduce buttons make no sound.
void CMissionLayer::changeLevel(FighterAttribute attribute,
                                bool (*change)(FighterConfig&, FighterAttribute)) {
    // The limits are left to the change function; when it refuses a step, working is unchanged and
    // there is nothing to redraw.
    if (!change(working, attribute)) return;
    // A step alters one attribute, so one bar is enough, but the free points change with it and
    // the numbers are refreshed too.
    showBar(attribute);
    setConfigurePoint();
}

// A menu handler receives only the sender, so each button has its own method to name the attribute
// and the direction. The eight methods from here on differ in nothing else.
void CMissionLayer::addSpeedCallback(vx::Node*) {
    changeLevel(kSpeed, addLevel);
}
void CMissionLayer::reduceSpeedCallback(vx::Node*) {
    changeLevel(kSpeed, reduceLevel);
}
void CMissionLayer::addArmorCallback(vx::Node*) {
    changeLevel(kArmor, addLevel);
}
void CMissionLayer::reduceArmorCallback(vx::Node*) {
    changeLevel(kArmor, reduceLevel);
}
void CMissionLayer::addAttackCallback(vx::Node*) {
    changeLevel(kAttack, addLevel);
}
void CMissionLayer::reduceAttackCallback(vx::Node*) {
    changeLevel(kAttack, reduceLevel);
}
void CMissionLayer::addBonusCallback(vx::Node*) {
    changeLevel(kBonus, addLevel);
}
void CMissionLayer::reduceBonusCallback(vx::Node*) {
    changeLevel(kBonus, reduceLevel);
}
