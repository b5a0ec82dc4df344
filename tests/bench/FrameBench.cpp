#include "collection/team/UICardManage.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/bench/Bench.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace bench {
namespace {

using namespace kvor;

constexpr float kWatchedSeconds = 20;
constexpr int kCardsOfAKind = 125;
constexpr int kKindsOfCard = 18;
constexpr int kScrollingFrames = 480;
constexpr int kDragFrames = 20;
constexpr int kGlideFrames = 40;
constexpr Point kStripRight{800, 200};
constexpr Point kStripLeft{100, 200};

/// A battle of a leader and ten random cards a side in the real battle scene, which both sides play by
/// themselves while the player watches every step.
class WatchedBattle : public support::BattleFixture {
public:
    void TestBody() override {}

    void watch(FrameTimer& timer) {
        seed(1);
        startAutomaticBattle({randomTeam(), randomTeam()});
        for (float watched = 0; watched < kWatchedSeconds && !isOver(); watched += director().frameInterval()) {
            sandbox.moveClock(director().frameInterval());
            timer.runFrame(director().frameInterval());
        }
    }
};

/// The team screen of a player who owns 500 cards, whose strip the player drags from one end to the other
/// and back, letting it glide each time.
class CardScrolling : public support::Journey {
public:
    void TestBody() override {}

    void scroll(FrameTimer& timer) {
        signIn([](localserver::Player& me) {
            me.cardCapacity = 600;
            for (const int first : {21001, 22001, 25001, 26001}) {
                for (int copy = 0; copy < kCardsOfAKind; ++copy)
                    me.addCard(first + copy % kKindsOfCard);
            }
        });
        support::goTo(player, support::BarButton::Cards);
        player.expectScreen<UICardManage>();
        player.wait(1);

        for (int frame = 0, drag = 0; frame < kScrollingFrames; ++drag) {
            const bool leftwards = drag % 2 == 0;
            const Point from = at(leftwards ? kStripRight : kStripLeft);
            const Point to = at(leftwards ? kStripLeft : kStripRight);
            touchDispatcher().begin(from);
            for (int step = 1; step <= kDragFrames; ++step, ++frame) {
                touchDispatcher().move(from + (to - from) * (static_cast<float>(step) / kDragFrames));
                runFrame(timer);
            }
            touchDispatcher().end(to);
            for (int step = 0; step < kGlideFrames; ++step, ++frame)
                runFrame(timer);
        }
        player.quit();
    }

private:
    static Point at(Point inDesignArea) { return inDesignArea + Point{game().edgeOffset, 0}; }

    void runFrame(FrameTimer& timer) {
        player.beforeTimePasses();
        sandbox.moveClock(director().frameInterval());
        timer.runFrame(director().frameInterval());
    }
};

}  // namespace

// Frames of a watched battle (its first 20 seconds) and of dragging a strip of 500 cards, each frame stepped
// on virtual time at the game's own frame rate. The CPU figure is the frame's update of actions, timers and
// screens, the walk of the scene and its batching into a draw list; the total adds drawing that list at
// 1136 x 640 and waiting for the rasteriser. Each is the 99th percentile, of whichever scene is worse.
void measureFrames() {
    FrameTimes battle;
    {
        // One window at a time: a texture is uploaded to one graphics device only.
        FrameTimer timer;
        WatchedBattle().watch(timer);
        battle = timer.times();
    }
    FrameTimes scrolling;
    {
        FrameTimer timer;
        CardScrolling().scroll(timer);
        scrolling = timer.times();
    }
    report("frame_cpu_p99_ms", std::max(percentile(battle.cpu, 0.99), percentile(scrolling.cpu, 0.99)));
    report("frame_total_p99_ms", std::max(percentile(battle.total, 0.99), percentile(scrolling.total, 0.99)));
}

}  // namespace bench
