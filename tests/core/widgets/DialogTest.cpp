/*
 * Works message boxes, popups, waiting windows, notices and tips as a player would, with simulated
 * touches and passing time, and then looks at what the running scene holds. Message boxes are
 * opened through ask, and their callback writes the tag of each pressed button into a list that
 * the tests compare. The tests about overlapping windows check which of them gets a touch or a
 * turn of the wheel.
 */
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UITips.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using support::findInSight;
using support::nodeOf;
using support::picture;
using support::Target;

class DialogTest : public support::GameFixture {
protected:
    CMessageBox* ask(std::vector<std::string> buttons) {
        auto* box = showMessageBox({.title = "Orders",
                                    .text = "Advance?",
                                    .buttons = std::move(buttons),
                                    .onButton = record(),
                                    .closeButton = true},
                                   ZOrder::Dialog);
        advance(0.5f);
        return box;
    }

    // The callback keeps a pointer to the fixture, so it must not be called after the test has
    // ended. Message box buttons are tagged from 1 in the order of their captions.
    MenuCallback record() {
        return {nullptr, [this](MenuItem* button) { pressed.push_back(button->tag()); }};
    }

    // Both targets have to be in sight, as their spots are used without a check. The finger is
    // lifted where it last moved to, and that place decides which button acts.
    static void slide(const Target& from, const Target& to) {
        touchDispatcher().begin(*from.spot());
        touchDispatcher().move(*to.spot());
        touchDispatcher().end(*to.spot());
    }

    static Rect buttonArea(const char* caption) {
        // The caption is a child of its button, so the parent gives the button's area. With
        // several matches the last one is taken.
        return Target(caption).matches().back().node->parent()->worldBoundingBox();
    }

    std::vector<int> pressed;
};

TEST_F(DialogTest, TheButtonUnderTheLiftedFingerActsOnceAndClosesTheBox) {
    ask({"No", "Yes"});
    // The waiting window stays open during the whole test and must not take the touches away from
    // the box.
    UIWaitingWindow::CreateWaitingWindow();
    // Neither leaving a button before lifting the finger nor coming onto one from outside counts
    // as a press. Going from one button to another does, and the second one acts.
    slide("Yes", Point{10, 10});
    slide(Point{10, 10}, "Yes");
    EXPECT_TRUE(pressed.empty());
    ASSERT_TRUE(findInSight<CMessageBox>());

    slide("No", "Yes");
    EXPECT_EQ(pressed, std::vector{2});
    EXPECT_FALSE(findInSight<CMessageBox>());
}

TEST_F(DialogTest, OfTwoBoxesOnlyTheUpperAnswersAndClosingPressesNothing) {
    auto* lower = ask({"Lower"});
    ask({"Upper"});
    // Closing takes away the upper box only, and it does not run the callback that the buttons
    // use.
    tap(picture(kCloseButton.normal));
    EXPECT_EQ(findInSight<CMessageBox>(), lower);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(DialogTest, ButtonsShareTheRowAndFollowTheFramesEdge) {
    ask({"Left", "Right"});
    EXPECT_NEAR(buttonArea("Right").minX() - buttonArea("Left").maxX(), 35, 0.01);
    // The left margin equals the right margin when the two outer edges add up to the width of the
    // window, so the row is centred.
    EXPECT_NEAR(buttonArea("Left").minX() + buttonArea("Right").maxX(), winSize().width, 0.01);

    auto* box = ask({"N1", "N2", "N3", "N4"});
    // Four buttons no longer fit at full size: they shrink to 0.5625 of their width, and the gap
    // between them is halved from 35 to 17.5.
    EXPECT_NEAR(buttonArea("N1").size.width, buttonArea("Left").size.width * 0.5625, 0.01);
    EXPECT_NEAR(buttonArea("N2").minX() - buttonArea("N1").maxX(), 17.5, 0.01);

    // The row and the title are placed from the frame, so a new box size must move both: the
    // buttons to 0.42 * 640 - 20 = 248.8 and the title to 0.6 * 640 + 130 = 514.
    box->setBoxSize({418, 306});
    EXPECT_NEAR(buttonArea("N1").minY(), 0.42 * 640 - 20, 0.01);
    EXPECT_NEAR(Target("Orders").spot()->y, 0.6 * 640 + 130, 0.01);
}

// A minimal popup with one button of its own that closes when the touch lands outside its menu.
struct TestPopup : ModalLayer {
    explicit TestPopup(const MenuCallback& callback) : ModalLayer(TouchPriority::Menu) {
        addMenu(*this)->add(makeButton(kPrimaryButton, {"Inside"}, callback), {.at = {500, 300}, .tag = 1});
    }
    void onBackgroundTapped(const Touch&) override { close(); }
};

TEST_F(DialogTest, APopupServesItsOwnMenuAndShieldsTheScreen) {
    runningScene()
        .add(Menu::create())
        ->add(makeButton(kPrimaryButton, {"Below"}, record()), {.at = {100, 100}, .tag = 2});
    runningScene().add(make<TestPopup>(record()));
    tap("Inside");
    // This tap lands on the popup's background and only closes it; the button below must not act.
    // The same tap once more then reaches the button.
    tap("Below");
    EXPECT_EQ(pressed, std::vector{1});
    tap("Below");
    EXPECT_EQ(pressed, (std::vector{1, 2}));
}

TEST_F(DialogTest, TheWheelDoesNotReachAListBeneathTheSpinner) {
    auto* list = runningScene().add(ScrollView::create({200, 200}, Direction::Vertical));
    list->setContentSize({200, 1000});
    UIWaitingWindow::CreateWaitingWindow();
    // The content is 800 taller than the view, so the list could scroll. Only the spinner above
    // holds it at 0, as the same turn after closing proves.
    touchDispatcher().turnWheel({100, 100}, 1);
    EXPECT_EQ(list->contentOffset().y, 0);

    UIWaitingWindow::CloseWaitingWindow();
    touchDispatcher().turnWheel({100, 100}, 1);
    EXPECT_LT(list->contentOffset().y, 0);
}

TEST_F(DialogTest, ANoticeReplacesTheLastAndLeavesAfterTwoSeconds) {
    showNotice("First");
    advance(1);
    showNotice("Second");
    // The first notice would have left at 2 seconds. At 2.5 the second is 1.5 seconds old and
    // still there, so it has its own time; 0.7 later it has passed its two seconds.
    advance(1.5f);
    EXPECT_EQ(support::textsInSight(), std::vector<std::string>{"Second"});
    advance(0.7f);
    EXPECT_TRUE(runningScene().children().empty());
}

TEST_F(DialogTest, WaitsThatOfferNoReconnectJustEnd) {
    UIWaitingWindow::CreateWaitingWindow(false);
    // After this time the wait has given way to a message with an Ok button, and confirming it
    // leaves nothing behind. The purchase wait below ends by itself between 59.5 and 60.5 seconds,
    // without a message.
    advance(21.6f);
    tap(text(Text::Ok));
    EXPECT_TRUE(runningScene().children().empty());

    UIWaitingWindow::CreateWaitingPurchaseWindow();
    advance(59.5f);
    EXPECT_TRUE(findScreen(ScreenKey::PurchaseWait));
    advance(1);
    EXPECT_TRUE(runningScene().children().empty());
}

TEST_F(DialogTest, TheUpdateWindowShowsProgressWhileOpen) {
    // Progress reported while no window is open is not kept for the next one, so the new window
    // starts without a bar.
    UIWaitingWindow::SetDownloadInfo(5);
    UIWaitingWindow::CreateGameUpdateWindow();
    EXPECT_FALSE(picture("login_load1.png").spot()) << "no groove before there is progress";
    UIWaitingWindow::SetDownloadInfo(40);
    EXPECT_TRUE(picture("login_load1.png").spot());
    EXPECT_TRUE(Target(text(20169) + "40%").spot());
    EXPECT_EQ(findInSight<ProgressTimer>()->percentage(), 40);
}

TEST_F(DialogTest, ATipGrowsUpwardFromItsPointAndReplacesTheLast) {
    UITips::CreateTips({300, 200}, "Short");
    const Rect small = findInSight<NineSlice>()->worldBoundingBox();
    UITips::CreateTips({300, 200}, "A tip that is long enough to need several lines of the bubble");
    ASSERT_EQ(nodeOf<NineSlice>().matches().size(), 1u);
    const Rect tall = findInSight<NineSlice>()->worldBoundingBox();
    // The origin is the lower left corner and y grows upward, so an equal origin with a greater
    // height means that the bubble grew at its top. The width stays at 215 and the text wraps
    // within it.
    EXPECT_EQ(tall.origin, small.origin);
    EXPECT_EQ(tall.size.width, 215);
    EXPECT_GT(tall.size.height, small.size.height);
}

}  // namespace
}  // namespace kvor
