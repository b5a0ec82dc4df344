#pragma once

#include <deque>
#include <string>

#include "battle/UIFight.h"
#include "battle/rules/BattleRandom.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "tests/support/GameFixture.h"

namespace kvor {

/// Two fields written as text, a skill table of its own, and scripted draws.
///
/// A field is cards separated by "|". A card is "3/10" (attack and HP), "fort 9", "tactic" or "leader 30",
/// then after ":" its skills ("missile 2 all o2 injured") and its state ("hp 4", "wait 2", "country 2",
/// "holds protect 2", "played"). A field without a leader gets one with 30 HP.
///
/// A draw is a chance ("5000"), a pick ("1/3": index 1 of three) or a summoned id ("#25001").
class RulesFixture : public support::GameFixture {
protected:
    /// A unit of 2/4 that is ready at once, and one like it that summons itself.
    static constexpr int kRecruit = 25001;
    static constexpr int kSelfSummoner = 25002;

    RulesFixture();
    ~RulesFixture() override;

    void deploy(const std::string& own, const std::string& enemy);
    /// The draws must be asked for in this order, with these ranges, and all be used.
    void script(const std::string& draws);
    /// Resolves a side's turn. Its leader first draws twice for whom it faces; a script with "face" in it
    /// says where such pairs fall, and any other gets one in front.
    void playTurn(const std::string& side, std::string draws = "");

    /// "L26 | 3/10 jam1 | F9": an unhurt leader is left out.
    static std::string summary(const std::string& side);
    /// The actions of the queued steps after the opening pause; "&" joins those that start together.
    static std::string queuedActions();

    Ref<UIFight> battle;

private:
    struct Draw {
        int result;
        int range;
    };

    void field(const std::string& side, const std::string& written);
    int nextDraw(int range);

    std::deque<Draw> draws_;
    BattleGenerator formerGenerator_;
};

}  // namespace kvor
