#include <iostream>

#include "battle/hud/UIFightDisplay.h"
#include "battle/result/UIFightEnd.h"
#include "core/SceneOrder.h"
#include "core/player/UserInfo.h"
#include "engine/scene/ClippingNode.h"
#include "entry/SelectLeader.h"
#include "home/UIHomePage.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/tutorial/GuideFinger.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using namespace support;

constexpr int kStartText = 20071;
constexpr int kEnlistText = 20074;
constexpr int kTapToContinueText = 32000;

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
        player.type("Recruit");
        const float inset = game().edgeOffset + 300;
        player.tap(Point{leftLeader ? inset : winSize().width - inset, 340});
        player.tap(text(kEnlistText));
    }

    /// Acts on the step in sight, and tells whether there was anything to do.
    bool obey() {
        BeginnersGuide* guide = overlay();
        if (!guide)
            return false;
        const int step = guide->step();
        const Weak<BeginnersGuide> acted = guide;
        const auto hole = holeOf(*guide);
        if (auto* finger = pieceOf<GuideFinger>(*guide)) {
            photograph(step);
            const GuideGesture& gesture = finger->gesture();
            const Point from = hole ? hole->centre() : gesture.from;
            if (gesture.to)
                player.drag(from, *gesture.to);
            else
                player.tap(from);
        } else if (waitsForAnyTap(*guide)) {
            photograph(step);
            player.tap(winSize().centre());
        } else {
            return false;
        }
        followed.push_back(step);
        player.waitUntil("step " + std::to_string(step) + " gives way",
                         [&] { return !acted || acted->step() != step || overlay() != acted.get(); });
        return true;
    }

    /// The blinking line, or the marker that bobs under a message.
    bool waitsForAnyTap(BeginnersGuide& guide) const {
        return player.sees(Target(text(kTapToContinueText)).within(&guide)) ||
               player.sees(picture("YD003.png").within(&guide));
    }

    void photograph(int step) {
        if (std::ranges::find(photographed, step) != photographed.end())
            return;
        photographed.push_back(step);
        player.screenshot(album + "-" + std::to_string(step));
    }

    /// Follows the finger until the condition holds; the result screen, which shows no step, is tapped away.
    void followUntil(const std::string& what, const Player::Condition& done, float patience = 900) {
        float waited = 0;
        while (!done()) {
            if (obey()) {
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

    std::vector<int> followed;
    std::vector<int> photographed;
};

TEST_F(Tutorial, ANewPlayerWhoFollowsTheFingerFinishesIt) {
    enlist(true);
    followUntil("the end", [] { return game().guideIndex == GuideStep::Finished; });
    for (int step : followed)
        std::cout << step << ' ';
    std::cout << '\n';
}

}  // namespace
}  // namespace kvor
