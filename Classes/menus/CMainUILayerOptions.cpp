// The options page: six check boxes (two sound mutes, two exclusive choices), three sliders, and the
// assist button beside the difficulty slider.
#include <vector>

#include "app/Music.h"
#include "data/Assist.h"
#include "data/CGlobalData.h"
#include "engine/Menu.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "menus/CMainUILayer.h"
#include "menus/MenuArt.h"

namespace {

// Toggle states of a check box: the mark, or the empty box.
constexpr unsigned kMarked = 0;
constexpr unsigned kEmpty = 1;
// The empty state has no picture to take a size from, so this gives the box its extent.
constexpr vx::Size kEmptyBoxSize{46.0f, 46.0f};

vx::MenuItem* emptyBox() {
    vx::Sprite* picture = vx::Sprite::createEmpty();
    picture->setContentSize(kEmptyBoxSize);
    return vx::MenuItem::create(picture, nullptr, nullptr, nullptr);
}

// Sets the state outright, whatever step the toggle took by itself on the press, so the box shows
// what the data holds.
void showMark(vx::ToggleItem* box, bool marked) {
    box->setSelectedIndex(marked ? kMarked : kEmpty);
}

}  // namespace

// Adds the box to optionsMenu, so that menu must exist before the first call.
vx::ToggleItem* CMainUILayer::makeCheckBox(void (CMainUILayer::*handler)(vx::Node*), vx::Vec2 position,
                                           bool marked) {
    vx::MenuItem* mark = vx::MenuItem::createWithPicture("Select.png", nullptr);
    // The list order fixes the state numbers: the mark is 0 (kMarked) and the empty box 1
    // (kEmpty).
    vx::ToggleItem* box = vx::ToggleItem::create({mark, emptyBox()}, vx::bindMenu(this, handler));
    box->setPosition(position);
    showMark(box, marked);
    optionsMenu->addChild(box);
    return box;
}

// The slider becomes a child of the layer, not of optionsMenu, so showing or hiding that menu
// doesn't affect it. It therefore starts hidden on its own account and has to be shown separately.
vx::Slider* CMainUILayer::makeSlider(const char* barFrame, vx::Vec2 position, int tag, float value) {
    vx::Slider* slider = vx::Slider::create("Volume_BG.png", barFrame, "Volume_Thumb.png");
    slider->setMinimumValue(0.0f);
    slider->setMaximumValue(1.0f);
    slider->setValue(value);
    slider->setPosition(position);
    // toSliderCallback tells the three sliders apart by this tag alone.
    slider->setTag(tag);
    slider->setVisible(false);
    // Attached after the first setValue, so filling in the stored value while building doesn't run
    // toSliderCallback.
    slider->setOnValueChanged([this](vx::Slider* sender) { toSliderCallback(sender); });
    addChild(slider, kControlDepth);
    return slider;
}

void CMainUILayer::buildOptions() {
    optionsMenu = vx::Menu::create();
    optionsMenu->setVisible(false);
    // Despite its name, isOpenMusic() is true when the music is muted (see applyAudioFlags), so a
    // marked box means silence. isOpenFX() works the same way for the effects.
    checkBoxes[kMusicBox] = makeCheckBox(&CMainUILayer::toMusicOnAndOff, {-84, 232}, data->isOpenMusic());
    checkBoxes[kFXBox] = makeCheckBox(&CMainUILayer::toFXOnAndOff, {-84, 134}, data->isOpenFX());
    checkBoxes[kTouchBox] = makeCheckBox(&CMainUILayer::toTouchOnAndOff, {-44, -175}, data->isTouchControl());
    checkBoxes[kGravityBox] =
        makeCheckBox(&CMainUILayer::toGravityOnAndOff, {-44, -224}, data->isGravityControl());
    checkBoxes[kRunBox] = makeCheckBox(&CMainUILayer::toRunOnAndOff, {152, -175}, data->isRunControl());
    checkBoxes[kDoubleBox] =
        makeCheckBox(&CMainUILayer::toDoubleOnAndOff, {152, -224}, data->isDoubleControl());
    // One picture per assist, none first; pressing moves to the next and wraps back to none.
    std::vector<vx::MenuItem*> assists{vx::MenuItem::createWithPicture(menus::localized("%sAssistOff.png"), nullptr)};
    // Starting at 1 puts each assist level at the index of the same number, with "off" at 0. The
    // stored assist can then serve directly as the toggle's index, here and in toAssistCallback.
    for (int level = 1; level <= assist::kLevels; ++level)
        assists.push_back(vx::MenuItem::createWithPicture(menus::localized("%sAssist%02d.png", level), nullptr));
    assistButton = vx::ToggleItem::create(assists, vx::bindMenu(this, &CMainUILayer::toAssistCallback));
    // Page point y 340, halfway between the effects slider and the difficulty's heading.
    assistButton->setPosition({0, 40});
    assistButton->setSelectedIndex(static_cast<unsigned>(data->getAssist()));
    optionsMenu->addChild(assistButton);
    addChild(optionsMenu, kControlDepth);

    const float x = 0.5f * visible.width;
    // Slider positions are measured on the layer, unlike the boxes, which are placed within their
    // menu. For a visible height of 800 this one sits at 600 - 9 = 591.
    musicSlider =
        makeSlider("Volume_bar.png", {x, 0.75f * visible.height - 9}, kMusicSlider, data->getMusicVolume());
    fxSlider = makeSlider("Volume_bar.png", {x, 0.625f * visible.height - 9}, kFXSlider, data->getFXVolume());
    difficultySlider = makeSlider("Difficulty_bar.png", {x, 0.4625f * visible.height - 9}, kDifficultySlider,
                                  data->getDifficultyVolume());
}

vx::Slider* CMainUILayer::getSlider(SliderTag tag) const {
    switch (tag) {
        case kMusicSlider:
            return musicSlider;
        case kFXSlider:
            return fxSlider;
        case kDifficultySlider:
            // Leaves the switch for the last return, so a tag outside the enum would also give the
            // difficulty slider.
            break;
    }
    return difficultySlider;
}

// A set mute flag silences its sound and locks its slider; a cleared one brings the stored volume back.
void CMainUILayer::applyAudioFlags() {
    // Only the playing volume drops to 0; the stored one is left alone. A stored 0.7 plays at 0
    // while the flag is set and at 0.7 again once it is cleared.
    Music::setBackgroundMusicVolume(data->isOpenMusic() ? 0.0f : data->getMusicVolume());
    musicSlider->setEnabled(!data->isOpenMusic());
    Music::setEffectVolume(data->isOpenFX() ? 0.0f : data->getFXVolume());
    fxSlider->setEnabled(!data->isOpenFX());
}

void CMainUILayer::toMusicOnAndOff(vx::Node*) {
    // The flag is flipped first, because the mark and the volume are both read back from it.
    data->setMusicONOFF(!data->isOpenMusic());
    showMark(checkBoxes[kMusicBox], data->isOpenMusic());
    applyAudioFlags();
}

void CMainUILayer::toFXOnAndOff(vx::Node*) {
    data->setFXONOFF(!data->isOpenFX());
    showMark(checkBoxes[kFXBox], data->isOpenFX());
    applyAudioFlags();
}

// Serves both pairs, touch with gravity and run with double, through pointers to the matching
// setters. Exactly one box of the pair is marked afterwards.
void CMainUILayer::chooseOne(CheckBox pressed, CheckBox partner, void (CGlobalData::*setPressed)(bool),
                             void (CGlobalData::*setPartner)(bool)) {
    (data->*setPressed)(true);
    (data->*setPartner)(false);
    // Pressing a box that is already marked would step its toggle to empty; this puts the mark
    // back, so a choice can't be switched off without taking the other.
    showMark(checkBoxes[pressed], true);
    showMark(checkBoxes[partner], false);
}

void CMainUILayer::toTouchOnAndOff(vx::Node*) {
    chooseOne(kTouchBox, kGravityBox, &CGlobalData::setTouchControl, &CGlobalData::setGravityControl);
}

void CMainUILayer::toGravityOnAndOff(vx::Node*) {
    chooseOne(kGravityBox, kTouchBox, &CGlobalData::setGravityControl, &CGlobalData::setTouchControl);
}

void CMainUILayer::toRunOnAndOff(vx::Node*) {
    chooseOne(kRunBox, kDoubleBox, &CGlobalData::setRunControl, &CGlobalData::setDoubleControl);
}

void CMainUILayer::toDoubleOnAndOff(vx::Node*) {
    chooseOne(kDoubleBox, kRunBox, &CGlobalData::setDoubleControl, &CGlobalData::setRunControl);
}

void CMainUILayer::toAssistCallback(vx::Node*) {
    // The toggle has already moved on when this runs, so its index is the new assist: from 1 it
    // reads 2, and from the last level it reads 0.
    data->setAssist(static_cast<int>(assistButton->getSelectedIndex()));
}

void CMainUILayer::toSliderCallback(vx::Slider* sender) {
    switch (sender->getTag()) {
        case kMusicSlider:
            // A muted sound keeps its stored volume: the slider goes back to it.
            if (data->isOpenMusic()) {
                sender->setValue(data->getMusicVolume());
            } else {
                // Stored and applied together, so the change is heard while the slider moves and
                // is still there after a mute.
                data->setMusicVolume(sender->getValue());
                Music::setBackgroundMusicVolume(sender->getValue());
            }
            break;
        case kFXSlider:
            // Follows the same rule as the music, but by the effects' own flag, so either sound
            // can be muted alone.
            if (data->isOpenFX()) {
                sender->setValue(data->getFXVolume());
            } else {
                data->setFXVolume(sender->getValue());
                Music::setEffectVolume(sender->getValue());
            }
            break;
        case kDifficultySlider:
            // Only stored: difficulty has no mute flag to check and nothing to play.
            data->setDifficultyVolume(sender->getValue());
            break;
    }
}
