#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/result/UIFightEnd.h"
#include "battle/result/UIFightFailed.h"
#include "core/SceneOrder.h"
#include "core/player/UserInfo.h"
#include "engine/scene/ClippingNode.h"
#include "entry/SelectLeader.h"
#include "home/UIHomePage.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/tutorial/GuideFinger.h"
#include "home/tutorial/GuideMessage.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;

constexpr int kStartText = 20071;
constexpr int kEnlistText = 20074;
constexpr int kTapToContinueText = 32000;
constexpr float kSettling = 0.6f;
constexpr auto kRecruit = "Recruit";

/// The uppermost of the tutorial's overlays.
BeginnersGuide* overlay() {
    BeginnersGuide* top = nullptr;
    for (const auto& child : runningScene().children()) {
        if (child->tag() == static_cast<int>(Tag::Guide))
            top = dynamic_cast<BeginnersGuide*>(child.get());
    }
    return top;
}

template <class T>
T* pieceOf(Node& guide) {
    for (const auto& child : guide.children()) {
        if (auto* piece = dynamic_cast<T*>(child.get()))
            return piece;
    }
    return nullptr;
}

/// The undimmed part of the screen, as the player sees it; nothing when all is dimmed or nothing is.
std::optional<Rect> holeOf(BeginnersGuide& guide) {
    const auto* mask = pieceOf<ClippingNode>(guide);
    if (!mask || !mask->stencil()->isVisible())
        return std::nullopt;
    return mask->stencil()->boundingBox();
}

/// A new player who does nothing but what the tutorial's finger shows, and who taps on where the tutorial waits
/// for a tap anywhere.
class Tutorial : public Journey {
protected:
    /// Screens that show one or more steps are photographed under this prefix, with the step's number.
    std::string album = "tutorial";

    void enlist(bool leftLeader) {
        player.launch();
        player.expectText(text(kStartText), 30);
        player.tap(text(kStartText));
        player.expectScreen<SelectLeader>();
        player.tap(Point{winSize().width / 2, 100});
        player.type(kRecruit);
        const float inset = game().edgeOffset + 300;
        player.tap(Point{leftLeader ? inset : winSize().width - inset, 340});
        player.tap(text(kEnlistText));
    }

    /// Acts on the step in sight, and tells whether there was anything to do.
    bool obey() {
        BeginnersGuide* guide = overlay();
        if (!guide || (!pieceOf<GuideFinger>(*guide) && !waitsForAnyTap(*guide)))
            return false;
        const int step = guide->step();
        if (std::ranges::find(photographed, step) == photographed.end()) {
            // Once what comes in has settled.
            photographed.push_back(step);
            player.wait(kSettling);
            awaitTouchingFinger(*guide);
            player.screenshot(album + "-" + std::to_string(step));
            return true;
        }

        const Weak<BeginnersGuide> acted = guide;
        const auto hole = holeOf(*guide);
        if (const auto* finger = pieceOf<GuideFinger>(*guide)) {
            const GuideGesture gesture = finger->gesture();
            const Point from = hole ? hole->centre() : gesture.from;
            if (gesture.to)
                player.drag(from, *gesture.to);
            else
                player.tap(from);
        } else {
            player.tap(winSize().centre());
        }
        followed.push_back(step);
        player.waitUntil("step " + std::to_string(step) + " gives way",
                         [&] { return !acted || acted->step() != step || overlay() != acted.get(); });
        return true;
    }

    /// A tapping hand is in sight for a moment of each round; the picture waits for it to touch.
    void awaitTouchingFinger(BeginnersGuide& guide) {
        auto* finger = pieceOf<GuideFinger>(guide);
        if (!finger || finger->gesture().to)
            return;
        const Node* hand = pieceOf<Sprite>(*finger);
        player.waitUntil("the finger of step " + std::to_string(guide.step()) + " touches",
                         [&] { return hand->opacity() == 255 && hand->scale() == 1; });
    }

    /// The blinking line, the marker that bobs under a message, or a message over a screen dimmed all over.
    bool waitsForAnyTap(BeginnersGuide& guide) const {
        const bool speaksOverAll = pieceOf<ClippingNode>(guide) && !holeOf(guide) && pieceOf<GuideMessage>(guide);
        return speaksOverAll || player.sees(Target(text(kTapToContinueText)).within(&guide)) ||
               player.sees(picture("YD003.png").within(&guide));
    }

    /// Follows the finger until the condition holds; the result screen, which shows no step, is tapped away.
    void followUntil(const std::string& what, const Player::Condition& done, float patience = 900) {
        float waited = 0;
        while (!done()) {
            if ((interlude && interlude()) || obey()) {
                waited = 0;
                continue;
            }
            // The result shows no step of its own; it leaves as always.
            if (findScreen<UIFightEnd>()) {
                leaveResult(player);
                continue;
            }
            player.wait(0.25f);
            waited += 0.25f;
            if (waited > patience)
                player.giveUp("the tutorial shows nothing to do before " + what + "; followed " + followedSteps());
        }
    }

    std::string followedSteps() const {
        std::string steps;
        for (const int step : followed)
            steps += std::to_string(step) + " ";
        steps += "; on screen:";
        for (const auto& child : runningScene().children()) {
            if (auto* guide = dynamic_cast<BeginnersGuide*>(child.get()))
                steps += " " + std::to_string(guide->step()) + (pieceOf<GuideFinger>(*guide) ? "f" : "");
        }
        return steps;
    }

    /// Something of the player's own between two steps; it tells whether it did anything.
    std::function<bool()> interlude;
    std::vector<int> followed;
    std::vector<int> photographed;
};

struct Launch {
    Size screen;
    bool leftLeader;
    int leader;
};

class FirstLaunch : public Tutorial, public testing::WithParamInterface<Launch> {};

TEST_P(FirstLaunch, ANewPlayerWhoTouchesOnlyWhereTheFingerPointsFinishesTheTutorial) {
    const Launch& launch = GetParam();
    player.device.screen = launch.screen;
    album = format("tutorial-%g", launch.screen.width);
    enlist(launch.leftLeader);

    followUntil("the closing message", [] {
        const BeginnersGuide* guide = overlay();
        return guide && guide->step() == GuideStep::Farewell;
    });
    EXPECT_EQ(followed.front(), GuideStep::Welcome);
    for (const int step : {GuideStep::PlayBomb, GuideStep::DrawCard, GuideStep::ShopBuyCard,
                           GuideStep::UpgradeConfirm, GuideStep::UpgradeOpenCampaign})
        EXPECT_NE(std::ranges::find(followed, step), followed.end()) << step;
    EXPECT_EQ(server.player(kRecruit).leader(), launch.leader);
    EXPECT_EQ(server.player(kRecruit).campaign.latestMission, 4);

    player.wait(kSettling);
    player.screenshot(album + "-4015");
    player.tap(winSize().centre());
    player.expectGone(nodeOf<BeginnersGuide>());
    EXPECT_EQ(server.player(kRecruit).guideIndex, GuideStep::Finished);

    player.relaunch();
    logIn();
    player.expectScreen<UIHomePage>();
    EXPECT_FALSE(overlay());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FirstLaunch,
                         testing::Values(Launch{{1136, 640}, true, 10001}, Launch{{960, 640}, false, 10002}));

TEST_F(Tutorial, QuittingAtEverySavedStepAndLosingTheTwoBattlesStillLeadsToTheEnd) {
    album = "tutorial-resumed";
    enlist(true);
    std::vector<int> quitAt;
    interlude = [&] {
        if (findScreen<UIFightDisplay>() && game().currentMission != 1 && !findScreen<UIFightEnd>()) {
            awaitChoice(player);
            decideBattle(player, false);
            return true;
        }
        const int step = game().guideIndex;
        const bool saved = step > GuideStep::Start && step < GuideStep::Farewell;
        if (!saved || std::ranges::find(quitAt, step) != quitAt.end() || server.player(kRecruit).guideIndex != step)
            return false;
        quitAt.push_back(step);
        player.relaunch();
        logIn();
        return true;
    };
    followUntil(
        "the end", [] { return game().guideIndex == GuideStep::Finished; }, 1800);
    EXPECT_EQ(server.player(kRecruit).campaign.latestMission, 2);
    // A login at 4011 opens the team page, which moves 4012 on at once.
    std::vector<int> everySavedStep;
    for (const auto& [first, last] : {std::pair{2001, 2005}, {3001, 3009}, {4001, 4011}, {4013, 4014}}) {
        for (int step = first; step <= last; ++step)
            everySavedStep.push_back(step);
    }
    std::ranges::sort(quitAt);
    EXPECT_EQ(quitAt, everySavedStep);
}

TEST_F(Tutorial, ANewLeaderAndADefeatEachLeadThroughTheirFilterLineOnce) {
    album = "tutorial-filter";
    signIn([](localserver::Player& me) {
        me.guideMark &= ~(1 << GuideStep::DefeatFilterHint | 1 << GuideStep::NewCardFilterHint);
        me.level = 5;
        me.campaign.latestMission = 12;
        for (int mission = 1; mission < 12; ++mission)
            me.campaign.stars[mission] = 3;
        giveStrongTeam(me);
        // Spare forts, for the defeat's hint to offer a lesson in filtering.
        for (int spare = 0; spare < 3; ++spare)
            me.addCard(30001);
    });
    // The defeat's line ends in a step that shows nothing and waits to pass the next touch on.
    const auto lineHasEnded = [] {
        return game().guideIndex == GuideStep::Finished &&
               (!overlay() || overlay()->step() == GuideStep::DefeatFilterEnd);
    };

    // Its first clear brings a leader.
    startMission(player, "Blackwood Depot");
    finishQuickly(player);
    leaveResult(player);
    player.expect(nodeOf<BeginnersGuide>());
    followUntil("the end of the leaders' line", lineHasEnded);
    EXPECT_EQ(followed, (std::vector{8, 7001, 7002, 7004, 7005}));

    followed.clear();
    startMission(player, "Blackwood Depot");
    decideBattle(player, false);
    leaveResult(player);
    player.expect(nodeOf<BeginnersGuide>());
    followUntil("the end of the defeat's line", lineHasEnded);
    EXPECT_EQ(followed, (std::vector{7, 6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008}));
    const localserver::Player& saved = server.player(kName);
    EXPECT_EQ(saved.guideIndex, GuideStep::Finished);
    EXPECT_TRUE(saved.guideMark & 1 << GuideStep::DefeatFilterHint);
    EXPECT_TRUE(saved.guideMark & 1 << GuideStep::NewCardFilterHint);

    // Neither hint comes again, after a defeat or a login.
    startMission(player, "Blackwood Depot");
    decideBattle(player, false);
    leaveResult(player);
    player.expect(nodeOf<UIFightFailed>());
    EXPECT_FALSE(overlay());
    signInAgain();
    goTo(player, BarButton::Campaign);
    player.wait(2);
    EXPECT_FALSE(overlay());
}

}  // namespace
}  // namespace kvor
