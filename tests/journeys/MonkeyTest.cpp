#include <cstdlib>
#include <random>
#include <set>

#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/hud/UIFightOption.h"
#include "battle/result/UIFightEnd.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/Screens.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CCard.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UITips.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TableView.h"
#include "home/social/UIRadioBroadcast.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/LongRuns.h"

// A monkey: random touches, keys, trips to the background and cut connections, across the whole game. It
// must never crash or get stuck, and at the end the client's currencies and cards must be the server's.
// KVOR_MONKEY_EVENTS and KVOR_MONKEY_SEED choose a longer or another run.

namespace kvor {
namespace {

using support::nodeOf;
using support::picture;
using support::Seen;
using support::Target;

constexpr long kShortRun = 3000;
constexpr unsigned kDefaultSeed = 14;

/// Events on one set of screens before the monkey looks for a way out.
constexpr long kPatientEvents = 500;
/// Events on one set of screens after which quitting first looks for a way out.
constexpr long kQuitPatience = 50;
/// Virtual seconds that a spinner may stay, a failed reconnection and its offer to retry included.
constexpr std::time_t kLongestSpinner = 120;
/// Events within a battle before the monkey ends it.
constexpr int kMostBattleEvents = 60;
constexpr int kBattleEndingSteps = 10;
constexpr std::size_t kWayOutTries = 40;
constexpr float kWayOutWait = 0.5f;

constexpr auto kPause = "1c004_6a.png";
constexpr auto kGiveUp = "1c006_11a.png";
constexpr auto kQuickEnd = "1c006_12a.png";
constexpr int kReconnect = 20114;

bool isTouchable(Node& node) {
    if (auto* item = dynamic_cast<MenuItem*>(&node))
        return item->isEnabled();
    return dynamic_cast<CCard*>(&node) || dynamic_cast<TableCell*>(&node) || dynamic_cast<Switch*>(&node);
}

/// What comes and goes by itself, or at the back key on any screen, and so shows no way out.
bool isPassing(Node& node) {
    return node.tag() == static_cast<int>(Tag::ExitBox) || dynamic_cast<CNoticeBox*>(&node) ||
           dynamic_cast<UIRadioBroadcast*>(&node) || dynamic_cast<UITips*>(&node);
}

/// The screens and popups that the running scene holds, which change when the player gets anywhere.
std::string sceneSignature() {
    std::string signature;
    for (Node* child : runningScene().children())
        if (!isPassing(*child))
            signature += support::className(typeid(*child)) + ";";
    return signature;
}

class Monkey : public support::Journey {
protected:
    Monkey()
        : seed_(static_cast<unsigned>(support::fromEnvironment("KVOR_MONKEY_SEED", kDefaultSeed))),
          random_(seed_) {}

    /// How to repeat the run.
    std::string repetition(long events) const {
        return "KVOR_MONKEY_SEED=" + std::to_string(seed_) + " KVOR_MONKEY_EVENTS=" + std::to_string(events);
    }

    void run(long events) {
        for (long done = 0; done < events; ++done) {
            if (player.hasEnded())
                comeBack();
            act();
            watchForTrouble();
        }
        settle();
    }

    void expectAgreementWithServer() {
        localserver::Player recorded = server.player(kName);
        recorded.catchUp(engine::now());
        const UserInfo& own = *ownPlayer();
        EXPECT_EQ(own.getGold(), recorded.gold);
        EXPECT_EQ(own.getMoney(), recorded.money);
        EXPECT_EQ(own.getFragment(), recorded.fragments);
        EXPECT_EQ(own.getEnergy(), recorded.energy);
        std::multiset<int> owned;
        for (const card* each : own.ownedCards.cards)
            owned.insert(each->cardId);
        EXPECT_EQ(owned, std::multiset<int>(recorded.cards.begin(), recorded.cards.end()));
    }

private:
    int roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    Point anywhere() { return {between(0, winSize().width), between(0, winSize().height)}; }

    /// Mostly something that takes touches, the uppermost more often; now and then any spot.
    Point somewhereTouchable() {
        auto seen = support::nodesInSight();
        std::erase_if(seen, [](const Seen& each) { return !isTouchable(*each.node); });
        if (seen.empty() || roll(5) == 0)
            return anywhere();
        const std::size_t upper = roll(2) == 0 ? seen.size() / 2 : 0;
        return seen[upper + roll(static_cast<int>(seen.size() - upper))].area.centre();
    }

    void act() {
        const int dice = roll(1000);
        if (auto* exitBox = exitBoxInSight())
            player.tap(Target(text(Text::Cancel)).within(exitBox));
        else if (dice < 600)
            player.tap(somewhereTouchable());
        else if (dice < 700)
            player.drag(somewhereTouchable(), roll(2) ? anywhere() : somewhereTouchable());
        else if (dice < 730)
            pressLong();
        else if (dice < 790)
            player.pressBack();
        else if (dice < 810)
            player.pressMenu();
        else if (dice < 830)
            visitTheBackground();
        else if (dice < 840)
            server.cutConnections();
        else if (dice == 840)
            quit();
        else if (dice < 870 && keyDispatcher().focus())
            player.type(roll(2) ? "x7" : "\b");
        else
            player.wait(between(0.05f, 1.5f));
        if (isInBattle())
            ++battleEvents_;
        else
            battleEvents_ = 0;
        if (battleEvents_ > kMostBattleEvents)
            endBattle();
    }

    void pressLong() {
        player.press(somewhereTouchable());
        player.wait(between(0.3f, 1.5f));
        player.release();
    }

    void visitTheBackground() {
        player.enterBackground();
        if (roll(3) == 0)
            player.moveClock(between(1, 3600));
        player.enterForeground();
    }

    /// Quitting is no way out of a screen: the one that is being left must have another.
    void quit() {
        if (unchangedEvents_ >= kQuitPatience)
            findAWayOut();
        player.pressBack();
        if (auto* exitBox = exitBoxInSight())
            player.tap(Target(text(Text::Ok)).within(exitBox));
    }

    static CMessageBox* exitBoxInSight() { return runningScene().childByTag<CMessageBox>(Tag::ExitBox); }

    void comeBack() {
        player.relaunch();
        logIn();
    }

    static bool isInBattle() { return findScreen<UIFight>() && !findScreen<UIFightEnd>(); }

    /// With the pause dialog's quick end or give up, or else by the quick end of the hud. What covers the
    /// battle, and holds it, is closed first.
    void endBattle() {
        for (int step = 0; step < kBattleEndingSteps && isInBattle(); ++step) {
            if (auto* box = support::findInSight<CMessageBox>())
                player.tap(Target(text(box == exitBoxInSight() ? Text::Cancel : Text::Ok)).within(box));
            else if (player.sees(nodeOf<CardDetail>()))
                player.tap(winSize().at(0.01f, 0.01f));
            else if (player.sees(nodeOf<UIFightOption>()))
                player.tap(picture(roll(2) ? kQuickEnd : kGiveUp));
            else if (player.sees(picture(kPause)) && roll(2) == 0)
                player.tap(picture(kPause));
            else
                support::finishQuickly(player);
        }
        battleEvents_ = 0;
    }

    void watchForTrouble() {
        watchTheSpinner();
        if (const std::string now = sceneSignature(); now != signature_) {
            signature_ = now;
            unchangedEvents_ = 0;
        } else if (++unchangedEvents_ >= kPatientEvents) {
            findAWayOut();
            unchangedEvents_ = 0;
        }
    }

    void watchTheSpinner() {
        if (!findScreen(ScreenKey::Spinner)) {
            spinnerSince_.reset();
            return;
        }
        if (!spinnerSince_)
            spinnerSince_ = engine::now();
        if (engine::now() - *spinnerSince_ > kLongestSpinner)
            player.giveUp("The spinner has stayed for over " + std::to_string(kLongestSpinner) + " s.");
    }

    /// Tries the touchable things from the uppermost down, until one of them leads somewhere else.
    void findAWayOut() {
        if (auto* exitBox = exitBoxInSight())
            player.tap(Target(text(Text::Cancel)).within(exitBox));
        const std::string stuckAt = sceneSignature();
        for (std::size_t tried = 0; tried < kWayOutTries; ++tried) {
            auto seen = support::nodesInSight();
            std::erase_if(seen, [](const Seen& each) { return !isTouchable(*each.node); });
            if (tried >= seen.size())
                break;
            player.tap(seen[seen.size() - 1 - tried].area.centre());
            player.wait(kWayOutWait);
            if (player.hasEnded())
                player.giveUp("Stuck: the only way out was to quit the game.");
            if (sceneSignature() != stuckAt)
                return;
        }
        player.giveUp("Stuck: " + std::to_string(kPatientEvents) + " events changed nothing, and no way out.");
    }

    /// Ends what is under way and lets the replies come, so that the client has heard all the server did.
    void settle() {
        if (player.hasEnded())
            comeBack();
        if (isInBattle())
            endBattle();
        const std::time_t since = engine::now();
        while (findScreen(ScreenKey::Spinner)) {
            if (engine::now() - since > kLongestSpinner)
                player.giveUp("The spinner never left at the end.");
            if (player.sees(text(kReconnect)))
                player.tap(text(kReconnect));
            player.wait(1);
        }
        player.wait(2);
    }

    unsigned seed_;
    std::mt19937 random_;
    int battleEvents_ = 0;
    std::string signature_;
    long unchangedEvents_ = 0;
    std::optional<std::time_t> spinnerSince_;
};

TEST_F(Monkey, RandomPlayNeitherBreaksTheGameNorLosesTheServersAccount) {
    signIn([](localserver::Player& me) {
        support::giveStrongTeam(me);
        for (const int spare : {21001, 21001, 21002, 21003, 22002, 22005})
            me.addCard(spare);
        me.level = 20;
        me.gold = 3000;
        me.money = 500000;
        me.fragments = 400;
        me.energy = 60;
        me.campaign.latestMission = 13;
        for (int won = 1; won < 13; ++won)
            me.campaign.stars[won] = 3;
    });
    const long events = support::fromEnvironment("KVOR_MONKEY_EVENTS", kShortRun);
    SCOPED_TRACE(repetition(events));
    run(events);
    expectAgreementWithServer();
}

}  // namespace
}  // namespace kvor
