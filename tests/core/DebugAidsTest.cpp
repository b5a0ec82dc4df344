#include "core/debug/ComboBox.h"
#include "core/debug/Debug.h"
#include "core/debug/NetTypeManager.h"
#include "core/debug/Testin.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using DebugAidsTest = support::GameFixture;

TEST_F(DebugAidsTest, ThePickerSetsTheGameServer) {
    auto* picker = runningScene().add(make<ComboBox>(std::vector<std::string>{"alpha.test", "beta.test"}));
    tap("1");
    tap("beta.test");
    EXPECT_TRUE(picker->hasChosen());
    EXPECT_EQ(game().gameServerHost, "beta.test");
    EXPECT_EQ(support::textsInSight(), std::vector<std::string>{"beta.test"});
}

struct Battle : Layer {
    bool ccTouchBegan(const Touch& touch) override {
        path.push_back(touch.location);
        return true;
    }
    void ccTouchEnded(const Touch& touch) override { path.push_back(touch.location); }

    std::vector<Point> path;
};

TEST_F(DebugAidsTest, TheDriverTurnsAnyTapIntoItsStepsGesture) {
    auto* battle = showScreen(make<Battle>(), {}, ScreenKey::Battle);
    battle->listenToTouches(TouchPriority::Page, Swallow::No);
    Testin::ShowTestin(15);
    tap(Point{5, 5});
    tap(Point{5, 5});
    EXPECT_EQ(battle->path, (std::vector<Point>{{1136 - 366, 534}, {1136 - 766, 334}}));
}

}  // namespace
}  // namespace kvor
