#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/FighterConfig.h"

class CGlobalData;

namespace vx {
class Menu;
class MenuItem;
class Node;
class NumberLabel;
class ProgressBar;
class Sprite;
}  // namespace vx

// The last screen before a battle. Page 1 is the level's briefing with Start and Adjust fighter;
// page 2 spends free points on speed, armor, attack and bonus (0 to 20 each), kept with Save or
// dropped with Back.
class CMissionLayer : public vx::Layer {
  public:
    enum Page { kBriefingPage = 1, kConfigurePage = 2 };

    bool init() override;  // over the shared game data
    bool init(CGlobalData& data);
    void onEnter() override;
    void onBackKey() override;

    void startGameCallback(vx::Node* sender);
    void adjustFighterCallback(vx::Node* sender);
    void toMissionCallback(vx::Node* sender);
    void saveSetCallback(vx::Node* sender);
    void addSpeedCallback(vx::Node* sender);
    void reduceSpeedCallback(vx::Node* sender);
    void addArmorCallback(vx::Node* sender);
    void reduceArmorCallback(vx::Node* sender);
    void addAttackCallback(vx::Node* sender);
    void reduceAttackCallback(vx::Node* sender);
    void addBonusCallback(vx::Node* sender);
    void reduceBonusCallback(vx::Node* sender);
    void setConfigurePoint();

    Page getPage() const { return page; }
    // After Back this still holds the dropped edits, until Adjust is pressed again.
    const FighterConfig& getWorkingConfig() const { return working; }
    const FighterConfig& getStoredConfig() const { return stored; }
    // Null if the label could not be created; the same goes for getPointLabel().
    vx::NumberLabel* getTotalLabel() const { return totalLabel; }
    vx::NumberLabel* getPointLabel() const { return pointLabel; }
    // The attribute is used as an index without a check, so it must be below kAttributeCount.
    vx::ProgressBar* getBar(FighterAttribute attribute) const { return bars[attribute]; }

  private:
    void buildBriefing();
    void buildConfigurePage();
    void addAttributeRow(FighterAttribute attribute, float y, vx::Menu* menu);
    // change edits the given configuration and returns false if it did nothing.
    void changeLevel(FighterAttribute attribute, bool (*change)(FighterConfig&, FighterAttribute));
    void showPage(Page shown);
    void showBar(FighterAttribute attribute);

    // Points to the object given to init(), which must outlive the layer.
    CGlobalData* data = nullptr;
    vx::Size visible;
    FighterConfig stored;
    FighterConfig working;
    Page page = kBriefingPage;

    vx::Menu* briefingMenu = nullptr;
    vx::Sprite* missionTip = nullptr;
    // Screen y of the tip's centre: above the corner buttons, below the briefing picture.
    static constexpr float kMissionTipY = 113.0f;
    // Parent of the board, the labels, the attribute rows and configureMenu.
    vx::Node* configurePage = nullptr;
    vx::Menu* configureMenu = nullptr;
    vx::NumberLabel* totalLabel = nullptr;
    vx::NumberLabel* pointLabel = nullptr;
    std::array<vx::ProgressBar*, kAttributeCount> bars{};
};
