/*
 * Checks how touches travel from the input dispatcher to menu items, and what those items draw,
 * with a small atlas and a running scene. The fixture nests a menu in a layer in a scene; tests
 * then add items and feed touches by screen position. A touch that activates an item leaves a name
 * in a shared list, while one the menu declines is counted by the layer behind it, so the two
 * records together tell who got it. Drawing is judged from the quads that a visit puts into a draw
 * list. Where the scene tree changes, a director step runs before the next touch is judged.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using vx::InputDispatcher;
using vx::Menu;
using vx::MenuItem;
using vx::ToggleItem;
using vx::Vec2;

namespace {

class MenuTest : public UiTest {
  protected:
    // The battle's arrangement: a layer claiming touches at priority 0, holding a menu.
    void SetUp() override {
        UiTest::SetUp();
        // The frames do not overlap and differ in place or size, so a quad's texture coordinates
        // or an item's content size tell which picture is shown.
        writeAtlas("ui/UI.plist", "UI.png", 256, 128,
                   {{"Btn.png", 0, 0, 100, 40},
                    {"BtnSel.png", 0, 40, 100, 40},
                    {"BtnOff.png", 0, 80, 100, 40},
                    {"Check.png", 100, 0, 46, 46},
                    {"Empty.png", 150, 0, 30, 30}});
        // Items look their pictures up by frame name, so the atlas has to be loaded before a test
        // adds a button. A fatal failure here makes the test body be skipped.
        ASSERT_TRUE(vx::FrameCache::shared().addFrames("ui/UI.plist"));
        scene = vx::Scene::create();
        // The tree must hang from the running scene: a menu outside it gets no touches, as a test
        // below shows.
        vx::Director::shared().runWithScene(scene);
        layer = vx::create<ClaimingLayer>();
        layer->setTouchEnabled(true, 0, true);
        scene->addChild(layer);
        menu = Menu::create();
        layer->addChild(menu, 62);
    }

    // Positions are relative to the menu's own position, not to the screen's corner. The callback
    // holds its own copy of the name and appends it to the fired list through the fixture, so the
    // order of firing can be compared as well as the names. Buttons added later lie on top of
    // earlier ones.
    MenuItem* addButton(Vec2 at, std::string name) {
        MenuItem* item = MenuItem::createWithFrames("Btn.png", "BtnSel.png", "BtnOff.png",
                                                    [this, name](vx::Node*) { fired.push_back(name); });
        item->setPosition(at);
        menu->addChild(item);
        return item;
    }

    // A whole press and release at one point with touch id 1. Tests that need a move, a cancel or
    // a lift elsewhere call the dispatcher step by step instead.
    void tap(Vec2 at) {
        input.touchBegan(1, at);
        input.touchEnded(1, at);
    }

    InputDispatcher& input = InputDispatcher::shared();
    vx::Scene* scene = nullptr;
    ClaimingLayer* layer = nullptr;
    Menu* menu = nullptr;
    // Names of the buttons that fired, oldest first. It is not cleared between taps within a test.
    std::vector<std::string> fired;
};

TEST_F(MenuTest, ItemsSitRelativeToTheScreenCentre) {
    // The centre of a 480 x 800 screen, which the menu takes without being told.
    EXPECT_EQ(menu->getPosition(), Vec2(240, 400));
    MenuItem* centre = addButton({0, 0}, "centre");
    MenuItem* corner = addButton({-190, 380}, "corner");
    // An item is centred on its position: 240 - 50 = 190 and 400 - 20 = 380 for a 100 x 40
    // picture. The corner item's centre is (50, 780), so its box starts at (0, 760).
    EXPECT_EQ(centre->worldRect(), vx::Rect(190, 380, 100, 40));
    EXPECT_EQ(corner->worldRect(), vx::Rect(0, 760, 100, 40));
}

TEST_F(MenuTest, TouchOnAnItemGoesToTheMenuBeforeTheLayer) {
    addButton({0, 0}, "centre");
    tap({240, 400});
    EXPECT_EQ(fired, std::vector<std::string>{"centre"});
    // Both the layer and the menu cover this point. A claimed touch goes no further, so the layer
    // must not see it as well.
    EXPECT_EQ(layer->touches, 0);
}

// Each case puts one obstacle in the way of an otherwise working button and expects the tap to
// fall through to the layer. Falling through matters as much as not firing: a menu that swallowed
// the touch would leave the layer dead there.
TEST_F(MenuTest, MenuClaimsOnlyTouchesOnEnabledVisibleItems) {
    MenuItem* item = addButton({0, 0}, "item");
    const struct {
        const char* what;
        std::function<void()> arrange;
        Vec2 at;
    } cases[] = {
        {"off every item", [] {}, {240, 600}},
        {"just past the edge", [] {}, {291, 400}},
        {"disabled item", [&] { item->setEnabled(false); }, {240, 400}},
        {"hidden item", [&] { item->setVisible(false); }, {240, 400}},
        {"disabled menu", [&] { menu->setEnabled(false); }, {240, 400}},
        {"hidden menu", [&] { menu->setVisible(false); }, {240, 400}},
        {"hidden parent of the menu", [&] { layer->setVisible(false); }, {240, 400}},
        {"scaled down item", [&] { item->setScale(0.5f); }, {240 + 30, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undo whatever the previous case arranged, so that a case fails for its own reason alone.
        // A new case that changes some other property needs its reset here too.
        item->setEnabled(true);
        item->setVisible(true);
        item->setScale(1);
        menu->setEnabled(true);
        menu->setVisible(true);
        layer->setVisible(true);
        layer->touches = 0;
        c.arrange();
        tap(c.at);
        // This holds for the hidden layer as well: it still receives the touch itself, while the
        // menu inside it counts as hidden. In the scaled case the box shrinks to x 215..265, so
        // 270 misses although it would hit the full-size button.
        EXPECT_EQ(layer->touches, 1);
        EXPECT_TRUE(fired.empty());
    }
}

// The boxes span x 190..290 for "under", 210..310 for "over" and 170..270 for the disabled one,
// which was added last and lies on top. At 250 all three overlap and "over" wins; a disabled item
// is passed over and does not block those below it.
TEST_F(MenuTest, OverlappingItemsPreferTheTopmostEnabledOne) {
    addButton({0, 0}, "under");
    addButton({20, 0}, "over");
    MenuItem* disabledTop = addButton({-20, 0}, "disabled top");
    disabledTop->setEnabled(false);
    tap({250, 400});
    tap({200, 400});  // only the disabled one and "under" are here
    EXPECT_EQ(fired, (std::vector<std::string>{"over", "under"}));
}

TEST_F(MenuTest, SelectedPictureShowsWhileTheFingerIsOnTheItem) {
    MenuItem* item = addButton({0, 0}, "item");
    // Reads the picture's own visibility flag: the item switches between its pictures by showing
    // one and hiding the others.
    auto shows = [](vx::Node* n) { return n->isVisible(); };
    EXPECT_TRUE(shows(item->getNormalImage()));
    input.touchBegan(1, {240, 400});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(shows(item->getSelectedImage()));
    EXPECT_FALSE(shows(item->getNormalImage()));
    // The button spans y 380..420, so 500 is outside. The menu keeps following the touch after it
    // leaves, which is what lets it select the item again below.
    input.touchMoved(1, {240, 500});  // off it
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(shows(item->getNormalImage()));
    input.touchMoved(1, {250, 410});  // back on it
    EXPECT_TRUE(shows(item->getSelectedImage()));
    input.touchEnded(1, {250, 410});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(shows(item->getNormalImage()));
    EXPECT_EQ(fired, std::vector<std::string>{"item"});

    // Disabling changes the picture at once, with no touch involved.
    item->setEnabled(false);
    EXPECT_TRUE(shows(item->getDisabledImage()));
    EXPECT_FALSE(shows(item->getNormalImage()));
}

// The first three presses begin on "a" and must not fire: one ends on nothing, one on "b", which
// spans y 480..520, and one is cancelled while still on "a". Leaving the button in between does no
// harm as long as the lift is back on it.
TEST_F(MenuTest, FiresOnlyWhenTheTouchEndsOnTheItemItBeganOn) {
    addButton({0, 0}, "a");
    addButton({0, 100}, "b");
    input.touchBegan(1, {240, 400});
    input.touchEnded(1, {240, 600});  // lifted off every item
    input.touchBegan(1, {240, 400});
    input.touchEnded(1, {240, 500});  // lifted on another item
    input.touchBegan(1, {240, 400});
    input.touchCancelled(1, {240, 400});
    EXPECT_TRUE(fired.empty());
    input.touchBegan(1, {240, 400});
    input.touchMoved(1, {240, 600});
    input.touchEnded(1, {245, 395});  // came back before lifting
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

// Being enabled counts when the finger lifts, not just when it lands. Otherwise an item switched
// off in mid-press would still run its callback.
TEST_F(MenuTest, ItemDisabledDuringThePressDoesNotFire) {
    MenuItem* item = addButton({0, 0}, "item");
    input.touchBegan(1, {240, 400});
    item->setEnabled(false);
    input.touchEnded(1, {240, 400});
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, SamePictureForEveryStateIsAcceptedOnce) {
    vx::Sprite* picture = vx::Sprite::create("Btn.png");
    // One sprite fills all three roles, though a node can have just one parent. The item must add
    // it once and must not hide it in one role while showing it in another.
    MenuItem* item = MenuItem::create(picture, picture, picture, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), vx::Size(100, 40));
    item->setEnabled(false);
    EXPECT_TRUE(picture->isVisible());  // falls back to the normal picture
    vx::DrawList list;
    item->visit(list, vx::Affine{});
    // One quad, not three: the picture is a single child however many states it serves.
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(MenuTest, ItemDrawsTheShownPictureWithItsOwnColourAndOpacity) {
    MenuItem* item = addButton({0, 0}, "item");
    item->setOpacity(150);  // the main menu's side entries
    item->setColor({255, 0, 255});
    vx::DrawList list;
    menu->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.quads()[0].color, (vx::Color4{255, 0, 255, 150}));
    // Corner 3 is the upper left one, so its v coordinate tells which row of the 128 pixel high
    // atlas the picture came from.
    EXPECT_FLOAT_EQ(list.quads()[0].corners[3].v, 0.0f);  // "Btn.png" is the atlas' top row
    EXPECT_EQ(list.quads()[0].corners[0].position, Vec2(190, 380));

    input.touchBegan(1, {240, 400});
    list.clear();
    menu->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list.quads()[0].corners[3].v, 40.0f / 128);  // now "BtnSel.png"
    input.touchEnded(1, {240, 400});
}

// Every button, whatever its pictures, sinks while it is held: darker, slightly smaller about its
// own centre, and back exactly as it was when the finger lifts or slides off. The box it answers
// touches in does not shrink with it.
TEST_F(MenuTest, HeldItemDrawsDarkerAndSmallerAboutItsCentre) {
    // Items with a separate selected picture and items without one must give the same held look. A
    // null callback is fine here, as the test judges drawing and not firing.
    const struct {
        const char* what;
        std::function<MenuItem*()> make;
    } cases[] = {
        {"one picture for every state",
         [] { return MenuItem::createWithFrames("Btn.png", "Btn.png", "Btn.png", nullptr); }},
        {"one picture by one name", [] { return MenuItem::createWithPicture("Btn.png", nullptr); }},
        {"own selected picture",
         [] { return MenuItem::createWithFrames("Btn.png", "BtnSel.png", "BtnOff.png", nullptr); }},
        {"switch",
         [] {
             return ToggleItem::create({MenuItem::createWithFrames("Check.png", "", "", nullptr),
                                        MenuItem::createWithFrames("Empty.png", "", "", nullptr)},
                                       nullptr);
         }},
    };
    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // recorded as a failure and an empty quad stands in for the result.
    const auto drawn = [this] {
        vx::DrawList list;
        menu->visit(list, vx::Affine{});
        EXPECT_EQ(list.size(), 1u);
        return list.size() == 1 ? list.quads()[0] : vx::Quad{};
    };
    // Corners 0 and 2 are the lower left and upper right, so this gives the true box for an
    // unrotated quad.
    const auto box = [](const vx::Quad& q) {
        return vx::Rect(q.corners[0].position.x, q.corners[0].position.y,
                        q.corners[2].position.x - q.corners[0].position.x,
                        q.corners[2].position.y - q.corners[0].position.y);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu must hold just this case's item, or the count of one quad would not hold.
        menu->removeAllChildren();
        MenuItem* item = c.make();
        // Off the menu's centre, so that shrinking about the wrong point would show. The item's
        // centre lands on (260, 410), which the touches below use because it is inside the picture
        // at any of the sizes, 30 x 30 included.
        item->setPosition({20, 10});
        // No channel is zero, so each of the three can be seen to get darker.
        item->setColor({255, 200, 100});
        menu->addChild(item);
        const vx::Quad rest = drawn();
        const vx::Rect hitBox = item->worldRect();
        EXPECT_EQ(box(rest), hitBox);

        input.touchBegan(1, {260, 410});
        EXPECT_TRUE(item->looksPressed());
        const vx::Quad held = drawn();
        EXPECT_LT(held.color.r, rest.color.r);
        EXPECT_LT(held.color.g, rest.color.g);
        EXPECT_LT(held.color.b, rest.color.b);
        // With the colour above the floors are 127, 100 and 50.
        EXPECT_GE(held.color.r, rest.color.r / 2);  // darker, still plainly the same button
        EXPECT_EQ(held.color.a, rest.color.a);
        const vx::Rect a = box(rest), b = box(held);
        EXPECT_NEAR(b.midX(), a.midX(), 1e-3f);
        EXPECT_NEAR(b.midY(), a.midY(), 1e-3f);
        EXPECT_LT(b.size.width, a.size.width);
        EXPECT_GT(b.size.width, a.size.width * 0.85f);
        // Both sides shrink by the same factor, so the picture is not distorted. For a 100 wide
        // button the held width lies between 85 and 100.
        EXPECT_NEAR(b.size.height / a.size.height, b.size.width / a.size.width, 1e-3f);
        // If the touch box shrank too, a finger near the edge would fall off the button by
        // pressing it.
        EXPECT_EQ(item->worldRect(), hitBox);

        input.touchMoved(1, {260, 700});  // slid off: no longer pressed
        EXPECT_FALSE(item->looksPressed());
        EXPECT_EQ(box(drawn()), a);
        input.touchMoved(1, {260, 410});
        EXPECT_TRUE(item->looksPressed());
        input.touchEnded(1, {260, 410});  // a switch shows its next state now, at rest
        const vx::Quad after = drawn();
        // Compared with the item's current box and not the one saved before the press: the switch
        // has gone from a 46 x 46 to a 30 x 30 picture. The colour must carry over to the new
        // state.
        EXPECT_EQ(box(after), item->worldRect());
        EXPECT_EQ(after.color, rest.color);

        input.touchBegan(1, {260, 410});
        item->setEnabled(false);  // a disabled item never looks pressed
        EXPECT_FALSE(item->looksPressed());
        EXPECT_EQ(box(drawn()), item->worldRect());
        // Ends the touch so that id 1 is free when the next case begins.
        input.touchEnded(1, {260, 410});
    }
}

// A sprite that already has a parent is refused with one logged line, and the item is still
// created, without a picture. Later state changes on the item must not reach the sprite, which
// stays visible in the layer.
TEST_F(MenuTest, PictureBelongingToAnotherNodeIsNotTaken) {
    vx::Sprite* picture = vx::Sprite::create("Btn.png");
    layer->addChild(picture);
    testing::internal::CaptureStderr();
    MenuItem* item = MenuItem::create(picture, nullptr, nullptr, nullptr);
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), vx::Size());
    item->setEnabled(false);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getParent(), layer);
}

TEST_F(MenuTest, ItemWhosePictureIsMissingIsInertNotNull) {
    const struct {
        const char* what;
        std::function<MenuItem*()> make;
    } cases[] = {
        {"three names",
         [] { return MenuItem::createWithFrames("Missing.png", "Missing.png", "Missing.png", nullptr); }},
        {"one picture by one name", [] { return MenuItem::createWithPicture("Missing.png", nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu->removeAllChildren();
        layer->touches = 0;
        testing::internal::CaptureStderr();
        MenuItem* item = c.make();
        // Captured to keep the expected complaints out of the test log; their number is not
        // checked.
        testing::internal::GetCapturedStderr();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getContentSize(), vx::Size());
        menu->addChild(item);
        vx::DrawList list;
        menu->visit(list, vx::Affine{});
        EXPECT_EQ(list.size(), 0u);
        // The item sits at exactly this point, but an empty box contains nothing, so the layer
        // gets the tap.
        tap({240, 400});
        EXPECT_EQ(layer->touches, 1);
    }
}

TEST_F(MenuTest, ToggleAdvancesWrapsAndReportsTheNewState) {
    std::vector<unsigned> states;
    ToggleItem* toggle = ToggleItem::create(
        {MenuItem::createWithFrames("Check.png", "Check.png", "Check.png", nullptr),
         MenuItem::createWithFrames("Empty.png", "Empty.png", "Empty.png", nullptr)},
        [&](vx::Node* sender) { states.push_back(static_cast<ToggleItem*>(sender)->getSelectedIndex()); });
    ASSERT_NE(toggle, nullptr);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->getItemCount(), 2u);
    EXPECT_EQ(toggle->getContentSize(), vx::Size(46, 46));
    tap({240, 400});
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->getContentSize(), vx::Size(30, 30));
    EXPECT_TRUE(toggle->getSelectedItem()->isVisible());
    vx::DrawList list;
    menu->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);  // only the current state is drawn
    EXPECT_FLOAT_EQ(list.quads()[0].corners[0].u, 150.0f / 256);
    // The 30 x 30 picture is centred on (240, 400), hence 240 - 15 and 400 - 15. The switch's size
    // follows the state it shows.
    EXPECT_EQ(list.quads()[0].corners[0].position, Vec2(225, 385));
    tap({240, 400});
    tap({240, 400});
    // From state 0 the three taps go to 1, wrap to 0 and go to 1 again.
    EXPECT_EQ(states, (std::vector<unsigned>{1, 0, 1}));

    toggle->setSelectedIndex(0);
    toggle->setSelectedIndex(5);  // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(states.size(), 3u);  // set by the program: no call

    toggle->setEnabled(false);
    tap({240, 400});
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // Disabling the switch passes on to the state it shows.
    EXPECT_FALSE(toggle->getSelectedItem()->isEnabled());
}

// The handler takes the menu out of the tree while that same menu is still dealing with the lift,
// so the dispatch must survive losing its target. The step lets the removal settle before the
// second tap.
TEST_F(MenuTest, HandlerMayRemoveItsOwnMenu) {
    MenuItem* item = addButton({0, 0}, "item");
    item->setCallback([this](vx::Node*) { menu->removeFromParent(); });
    tap({240, 400});
    vx::Director::shared().step(1.0f / 60);
    tap({240, 400});  // the menu left the scene: the layer gets it
    EXPECT_EQ(layer->touches, 1);
}

// Both menus have a button at the screen's centre, so a lift delivered to either would leave a
// name. The new menu never saw this press begin and must not fire for its end; a fresh tap then
// reaches it.
TEST_F(MenuTest, ReplacingTheSceneHandsTouchesToTheNewScenesMenu) {
    addButton({0, 0}, "old");
    vx::Scene* next = vx::Scene::create();
    next->addChild(Menu::create(
        {MenuItem::createWithFrames("Btn.png", "", "", [this](vx::Node*) { fired.push_back("new"); })}));
    input.touchBegan(1, {240, 400});  // pressed while the scene changes
    vx::Director::shared().replaceScene(next);
    vx::Director::shared().step(1.0f / 60);
    input.touchEnded(1, {240, 400});
    EXPECT_TRUE(fired.empty());
    tap({240, 400});
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

// Creating a menu is not enough to receive touches. The fixture's own menu has no items here, so
// the tap passes it and reaches the layer.
TEST_F(MenuTest, MenuOutsideTheRunningSceneIgnoresTouches) {
    Menu* loose = Menu::create(
        {MenuItem::createWithFrames("Btn.png", "", "", [&](vx::Node*) { fired.push_back("x"); })});
    ASSERT_NE(loose, nullptr);
    tap({240, 400});
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(layer->touches, 1);
}

}  // namespace
