#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/rules/BattleRandom.h"
#include "tests/support/GameFixture.h"

namespace support {

/// Whole battles in the real scene, with the packaged cards, on virtual time and without drawing.
class BattleFixture : public GameFixture {
protected:
    /// Card ids, the leader's first.
    using Team = std::vector<std::string>;
    /// The first mover's, then the second mover's.
    using Teams = std::array<Team, 2>;

    static constexpr std::array kNames{"First", "Second"};

    BattleFixture();
    ~BattleFixture() override;

    /// Decides the teams that follow, every deal and every draw of the rules.
    void seed(unsigned seed);
    /// A leader and ten cards, of which some have each of the given skills.
    Team randomTeam(const std::vector<std::string>& skills = {});

    /// Ends any running battle and signs in afresh as one of the two movers, who has the team.
    kvor::UserInfo& joinAs(std::size_t mover, const Teams& teams);
    /// An arena battle in which both sides play by themselves.
    void startAutomaticBattle(const Teams& teams);

    /// Runs frames until the condition holds or the battle is over, and fails the test if it is stuck.
    template <class Condition>
    void runUntil(Condition condition) {
        for (int frame = 0; !isOver() && !condition(); ++frame) {
            ASSERT_LT(frame, kMostFrames) << "The battle is stuck at\n" << describe();
            runFrame();
        }
    }
    void runToEnd();
    static void runFrame();
    static bool isOver();

    static kvor::UIFight& battle() { return *kvor::findScreen<kvor::UIFight>(); }
    static kvor::UIFightDisplay& hud() { return *kvor::findScreen<kvor::UIFightDisplay>(); }
    /// The round, the winner if there is one, and every card on the fields with its stats and its labels.
    /// It reads the same on the clients of both players.
    static std::string describe();

    std::mt19937 random;

private:
    static constexpr int kMostFrames = 200'000;

    kvor::BattleGenerator formerGenerator_;
};

}  // namespace support
