#include "cards/Sides.h"
#include "core/player/UserInfo.h"
#include "tests/bench/Bench.h"
#include "tests/support/BattleFixture.h"

namespace bench {
namespace {

using namespace kvor;

constexpr int kWarmUpBattles = 5;
constexpr int kTimedBattles = 300;
constexpr int kTurnBattles = 60;
constexpr unsigned kTenthBattle = 10;
constexpr unsigned kLastBattle = 100;
/// Besides the leader, on each of the two fields.
constexpr int kFullField = 8;

/// Arena battles of a leader and ten random cards a side, on virtual time and without drawing, in which both
/// sides play by themselves and every turn is applied at once, as when the player skips to the end.
class QuickBattles : public support::BattleFixture {
public:
    void TestBody() override {}

    void prepare(unsigned battle) {
        seed(battle);
        teams_ = {randomTeam(), randomTeam()};
        joinAs(0, teams_);
    }

    void start() {
        ownPlayer()->PrepareToPK(0, teams_[1]);
        hud().secondSkill();
    }

    template <class BeforeFrame>
    void play(BeforeFrame beforeFrame) {
        runUntil([&] {
            beforeFrame();
            return false;
        });
    }

    void play() {
        play([] {});
    }

    static void close() {
        closeScreensExcept({});
        collectUnreferenced();
    }

    /// Plays every card of both sides that is not on the field yet.
    static void fillFields() {
        for (const std::string* side : {&me, &he}) {
            UserInfo& player = *findPlayer(*side);
            CardList waiting = player.deckZone.cardsWithoutLeader();
            waiting.insert(waiting.end(), player.handZone.handCards.begin(), player.handZone.handCards.end());
            for (card* each : waiting)
                player.playCard(*each);
        }
    }

    static bool fieldsAreFull() {
        return std::ssize(fieldOf(me).cardsWithoutLeader()) >= kFullField &&
               std::ssize(fieldOf(he).cardsWithoutLeader()) >= kFullField;
    }

private:
    Teams teams_;
};

}  // namespace

void measureBattles() {
    stayOnOneCore();
    QuickBattles battles;
    unsigned seed = 0;
    // What only the first battles load, such as the pictures and animations of the cards, is left out.
    for (int i = 0; i < kWarmUpBattles; ++i) {
        battles.prepare(++seed);
        battles.start();
        battles.play();
    }

    // Whole battles, each from setting up its scene to its result and the closing of its screens, on one core.
    // Choosing the teams and signing the two sides in are left out.
    double spent = 0;
    for (int played = 0; played < kTimedBattles; ++played) {
        battles.prepare(++seed);
        const Stopwatch watch;
        battles.start();
        battles.play();
        QuickBattles::close();
        spent += watch.milliseconds();
    }

    // The rules resolving one turn while both fields hold at least eight cards besides the leader: from the
    // skills of the card just played to the side's last attack, with the steps that record it, but not their
    // playing. Every card of both teams is played at the first turn, so that the fields are full. The frame
    // that follows finds the turn resolved and goes on as usual.
    std::vector<double> turns;
    for (int battle = 0; battle < kTurnBattles; ++battle) {
        battles.prepare(++seed);
        battles.start();
        bool filled = false;
        battles.play([&] {
            auto& fight = *findScreen<UIFight>();
            if (!fight.turnPending || fight.updateStopped)
                return;
            if (!std::exchange(filled, true))
                QuickBattles::fillFields();
            if (!QuickBattles::fieldsAreFull())
                return;
            const Stopwatch watch;
            fight.runPendingTurn();
            turns.push_back(watch.milliseconds());
        });
    }
    report("turn_p99_ms", percentile(turns, 0.99));
    report("battles_per_s", kTimedBattles * 1000 / spent);
}

// Resident memory after the hundredth quick-ended battle, less that after the tenth, with a battle's screens
// closed each time. A battle that leaves something behind shows here.
void measureBattleMemory() {
    QuickBattles battles;
    double afterTenth = 0;
    for (unsigned battle = 1; battle <= kLastBattle; ++battle) {
        battles.prepare(battle);
        battles.start();
        battles.play();
        QuickBattles::close();
        if (battle == kTenthBattle)
            afterTenth = residentMegabytes();
    }
    report("rss_growth_mb", residentMegabytes() - afterTenth);
}

}  // namespace bench
