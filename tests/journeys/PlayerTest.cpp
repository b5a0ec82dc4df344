// The journeys' own driver: every other journey trusts what is checked here.

#include <gtest/gtest-spi.h>

#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "server/Service.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::nodeOf;
using support::Target;

constexpr int kReconnectText = 20114;

class Driver : public support::Journey {
protected:
    void SetUp() override {
        player.launch();
        // Only the root layer stays, so that nothing but the test opens a screen.
        for (const auto& child : std::vector(runningScene().children())) {
            // The loop walks a copy of the child list, because removeFromParent changes the
            // scene's own list while it runs.
            if (child != findScreen(ScreenKey::Root))
                child->removeFromParent();
        }
        game().gameServerHost = "127.0.0.1";
        game().gameServerPort = server.ports().game;
    }
};

// The rows stand 100 apart in a window 300 high. At the start it shows content heights 700 to
// 1000, which hold Rows 0 to 2 at 950, 850 and 750. Dragging Row 2 to the place of Row 0 moves the
// content by 200, so Rows 2 to 4 are in sight and Row 2 is the first match for "Row".
TEST_F(Driver, SeesOnlyWhatAListShowsAndDragsIt) {
    const auto rows = Node::create();
    rows->setContentSize({200, 1000});
    for (int row = 0; row < 10; ++row)
        rows->add(Label::create(format("Row %d", row), 24), {.at = {100, 950 - 100 * row}});
    runningScene()
        .add(ScrollView::create({200, 300}, Direction::Vertical, rows), {.at = {400, 100}})
        ->scrollToStart();
    EXPECT_EQ(support::textsInSight(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));

    player.drag("Row 2", "Row 0");
    player.wait(1);
    EXPECT_FALSE(player.sees("Row 0"));
    EXPECT_TRUE(player.sees("Row 4"));
    EXPECT_EQ(Target("Row").nth(0).spot(), Target("Row 2").spot());
    // Row 3 now lies at 650 - 500 + 100 = 250, exactly on the point asked for.
    EXPECT_EQ(Target("Row").nearest(Point{500, 250}).spot(), Target("Row 3").spot());
}

TEST_F(Driver, TypesCharacterByCharacter) {
    auto* field = runningScene().add(TextField::create("Name", 24, {300, 40}), {.at = {480, 320}});
    field->openKeyboard();
    // The backspace has to take away the whole last character, though it is three bytes long in
    // UTF-8.
    player.type("Zoë坦克\b");
    player.expectText("Zoë坦");
}

TEST_F(Driver, AnOverflowingTextFailsAScreenshot) {
    runningScene().add(Label::create("Far too many words for so low a box", 24, {.size = {100, 30}}),
                       {.at = {480, 320}});
    // The macro swallows the failure and passes only if there is exactly one and its message holds
    // this phrase.
    EXPECT_NONFATAL_FAILURE(player.screenshot("driver/overflow"), "overflows its box");
}

TEST_F(Driver, TimeIsHeldUntilAReplyHasCome) {
    service().WenDaroSessionID("someone", "secret", "0", player.device.platformNumber);
    // Only one frame is granted, so the request can be finished by then only if the clock waited
    // for the reply.
    player.wait(director().frameInterval());
    EXPECT_FALSE(service().isBusy());
    EXPECT_FALSE(game().pendingRequests.contains("WenDaroSessionIDOK"));
}

TEST_F(Driver, AWithheldReplyLeavesTheSpinnerBlockingUntilItGivesUp) {
    int presses = 0;
    const auto button = MenuItem::create(Label::create("Fight", 30), nullptr, {nullptr, [&presses] { ++presses; }});
    button->setPosition({200, 100});
    runningScene().addChild(Menu::create({button}));
    // This first tap shows that the button works; without it the blocked tap below would prove
    // nothing.
    player.tap("Fight");

    server.withholdReply("marketDataOK");
    service().marketData();
    UIWaitingWindow::CreateWaitingWindow(true);
    player.tap("Fight");
    EXPECT_EQ(presses, 1);

    // The spinner must hold out through these 19 seconds and give way to the box within the next
    // two.
    player.wait(19);
    EXPECT_FALSE(player.sees(nodeOf<CMessageBox>()));
    player.expectScreen<CMessageBox>(2);
    player.expectText(text(kReconnectText));
}

}  // namespace
}  // namespace kvor
