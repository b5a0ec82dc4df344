/*
 * Checks which menu item fires for a given course of touches. SetUp places two items in a menu,
 * and their shared callback appends the item's tag to a string, so that string shows which items
 * fired and in what order. Touches arrive through the dispatcher or straight through the menu's
 * own handlers, and some tests remove the item or the menu while a touch is being handled.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

constexpr Point kFirst{100, 100};
constexpr Point kSecond{300, 100};
constexpr Point kNowhere{600, 600};

// Builds a new node on each call because a node has one parent and cannot serve as several images.
// The size gives the item an area to be hit.
Ref<Node> face() {
    auto node = Node::create();
    node->setContentSize({100, 50});
    return node;
}

class MenuTest : public support::Stage {
protected:
    void SetUp() override {
        menu = scene().add(Menu::create());
        first = menu->add(MenuItem::create(face(), face(), face(), record()), {.at = kFirst, .tag = 1});
        menu->add(MenuItem::create(face(), nullptr, record()), {.at = kSecond, .tag = 2});
    }
    MenuCallback record() {
        return {nullptr, [this](MenuItem* item) { fired += std::to_string(item->tag()); }};
    }

    Menu* menu = nullptr;
    MenuItem* first = nullptr;
    std::string fired;
};

TEST_F(MenuTest, FiresTheItemOnWhichTheFingerLifts) {
    touchDispatcher().begin(kFirst);
    EXPECT_TRUE(first->pressedImage()->isVisible());
    EXPECT_FALSE(first->normalImage()->isVisible());
    // The press follows the finger from one item to the other, so lifting it there fires item 2.
    touchDispatcher().move(kSecond);
    EXPECT_TRUE(first->normalImage()->isVisible());
    touchDispatcher().end(kSecond);

    drag(kFirst, kNowhere);
    // A touch that begins beside the items does not fire the one it ends on.
    drag(kNowhere, kFirst);
    touchDispatcher().begin(kFirst);
    touchDispatcher().cancel();
    EXPECT_EQ(fired, "2");
    EXPECT_FALSE(first->isSelected());
}

TEST_F(MenuTest, TakesNothingWhenDisabledHiddenOrClippedAway) {
    first->setEnabled(false);
    EXPECT_TRUE(first->disabledImage()->isVisible());
    tap(kFirst);
    first->setEnabled(true);

    scene().setVisible(false);
    tap(kFirst);
    scene().setVisible(true);

    // Moves the menu into a view 200 wide. The second item, at x = 300, is now clipped away, while
    // the first can still be tapped.
    scene().add(ScrollView::create({200, 200}, Direction::Horizontal))->container()->addChild(menu);
    tap(kSecond);
    tap(kFirst);
    EXPECT_EQ(fired, "1");
}

TEST_F(MenuTest, AForwardedTouchFiresOnceAndALostEndLocksNothing) {
    const Touch touch{0, kFirst, kFirst, kFirst};
    touchDispatcher().begin(kFirst);
    // The dispatcher has already delivered this touch. The menu accepts it again, but the two
    // endings that follow must fire the item once.
    EXPECT_TRUE(menu->ccTouchBegan(touch));
    menu->ccTouchEnded(touch);
    touchDispatcher().end(kFirst);

    // Touch 7 never ends. The tap by another finger must still work and must clear the selection
    // left on the first item.
    menu->ccTouchBegan({7, kFirst, kFirst, kFirst});
    tap(kSecond);
    EXPECT_EQ(fired, "12");
    EXPECT_FALSE(first->isSelected());
}

TEST_F(MenuTest, SurvivesLosingItsItemOrItselfDuringAPress) {
    touchDispatcher().begin(kFirst);
    first->removeFromParent();
    stepFrames(1);
    touchDispatcher().end(kFirst);
    EXPECT_EQ(fired, "");

    // The callback removes the menu that is calling it, so the menu has to last until its touch
    // handling has returned.
    menu->childByTag<MenuItem>(2)->setCallback({menu, [this] { menu->removeFromParent(); }});
    tap(kSecond);
    stepFrames(1);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(MenuTest, AToggleStepsBeforeItCallsBack) {
    auto* toggle = menu->add(
        MenuItemToggle::create({MenuItem::create(face(), face(), {}), MenuItem::create(face(), face(), {})}, {}),
        {.at = kNowhere});
    toggle->setCallback({toggle, [&] { fired += std::to_string(toggle->selectedIndex()); }});
    for (int i = 0; i < 3; ++i)
        tap(kNowhere);
    // The index has already moved on when the callback reads it: from 0 to 1, back to 0, then to
    // 1.
    EXPECT_EQ(fired, "101");
}

}  // namespace
}  // namespace engine
