#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "battle/UIFight.h"
#include "battle/hud/PKTurnLayer.h"
#include "battle/hud/TeachingLayer.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/result/UIFightEnd.h"
#include "battle/rules/BattleRandom.h"
#include "battle/setup/Dealer.h"
#include "cards/Sides.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "desktop/Profile.h"
#include "desktop/Servers.h"
#include "modes/pvp/PVPPlatform.h"
#include "modes/pvp/UICountDown.h"
#include "tests/support/Fighting.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

extern char** environ;

// A live match between two processes: this test's game, and a second one that the test starts from its own
// program to play the other side over the local server's real sockets. The second process runs the disabled
// test below, which the first one asks for by name.

namespace kvor {
namespace {

using namespace support;

constexpr auto kTester = "Tester";
constexpr auto kRival = "Rival";
constexpr auto kRivalTest = "LiveMatchRival.DISABLED_PlaysTheOtherSide";
constexpr auto kPlanVariable = "KVOR_RIVAL_PLAN";

const Target kPvpEntrance = picture("zy_dz.png");
constexpr int kMatchText = 20278;
constexpr int kConfirmText = 20283;
/// Virtual seconds: a whole match, or the server's choice time and the client's wait together.
constexpr float kLongestMatch = 1500;
constexpr auto kLongestRealWait = std::chrono::seconds(120);

/// What one process reports of its side: the fields at the start of every round, and at the end.
struct Account {
    std::map<int, std::string> fields;
    std::string end;
    bool won = false;
};

/// What the rival does, and where it reports. It travels to the second process in one variable.
struct Plan {
    std::string folder;  ///< The rival's sandbox, which outlives its process.
    localserver::Ports ports;
    unsigned seed = 1;
    bool rejoins = false;  ///< Logs in to a running match instead of asking for one.
    int idleRound = 0;     ///< Leaves this round's choice to the server's time-out.
    int dieInRound = 0;    ///< Ends the process when its choice opens in this round.

    std::string encode() const {
        return format("%s %d %d %d %u %d %d %d", folder.c_str(), ports.version, ports.pages, ports.game, seed,
                      rejoins, idleRound, dieInRound);
    }
    static Plan decode(const std::string& text) {
        Plan plan;
        int rejoins = 0;
        std::istringstream(text) >> plan.folder >> plan.ports.version >> plan.ports.pages >> plan.ports.game >>
            plan.seed >> rejoins >> plan.idleRound >> plan.dieInRound;
        plan.rejoins = rejoins != 0;
        return plan;
    }
    std::string readyFile() const { return folder + "seeking"; }
    std::string reportFile() const { return folder + "report"; }
};

// Both sides hold summons, raids, poison and resurrection, and two copies of one strike: which copy a round
// plays must not matter to either screen.
constexpr localserver::CardId kTesterTwin = 40002;
constexpr localserver::CardId kRivalTwin = 40004;
constexpr std::array<localserver::CardId, 11> kTesterTeam{10009, 26016, 25004, 25005, 26011,      kTesterTwin,
                                                          40004, 21003, 21008, 22002, kTesterTwin};
constexpr std::array<localserver::CardId, 11> kRivalTeam{10011, 30016, 25010, 25013, 26012,     40002,
                                                         40004, 21021, 21003, 22002, kRivalTwin};

template <std::size_t N>
std::function<void(localserver::Player&)> withTeam(const std::array<localserver::CardId, N>& team) {
    return [team](localserver::Player& recruit) {
        recruit.level = 20;
        recruit.teams[0].assign(team.begin(), team.end());
        recruit.cards.clear();
        for (const localserver::CardId card : team)
            recruit.addCard(card);
    };
}

localserver::CardId twinOf(const std::string& side) {
    return side == kTester ? kTesterTwin : kRivalTwin;
}

/// The copies of its twin that a side had not played before this round. The own hand has left the deck, and
/// the card of this round may have arrived already.
int unplayedTwins(const char* side) {
    const UserInfo& player = *findPlayer(side);
    const auto isTwin = [twin = twinOf(side)](const card* each) { return each->getCardID() == twin; };
    const auto playedNow = [&](const card* each) { return isTwin(each) && each->playedRound == game().getRound(); };
    return static_cast<int>(std::ranges::count_if(player.deckZone.getAllCard(), isTwin) +
                            std::ranges::count_if(player.handZone.handCards, isTwin) +
                            std::ranges::count_if(player.fieldZone.getAllCard(), playedNow));
}

/// The same on either screen: the sides by name, not as own and other. What the last round has left, that
/// is: without the card of the new round, which may have arrived already, and without the spent strikes and
/// the dead, which a watched round takes off later than a skipped one.
std::string describeFields() {
    std::string text;
    for (const char* side : {kTester, kRival}) {
        text += format("%s: twins %d", side, unplayedTwins(side));
        for (const card* each : fieldOf(side).getAllCard()) {
            if (each->playedRound == game().getRound() || each->cardType == CardType::Tactic || !each->isAlive())
                continue;
            text += format(" [%s %d/%d wait %d", each->getCardName().c_str(), each->getCurAttack(),
                           each->getCurAppHP(), each->getCooldown());
            for (const auto& [key, effect] : each->effects)
                text += format(" %s %d", skillKeyText(key), effect->value);
            text += "]";
        }
        text += " / ";
    }
    return text;
}

/// Takes down the fields whenever a round begins, and where the match ends.
class Scribe {
public:
    void look() {
        const auto* battle = findScreen<UIFight>();
        if (!battle || game().battleKind != BattleKind::RealTimePvp)
            return;
        if (battle->ended) {
            if (account_.end.empty()) {
                account_.end = describeFields();
                account_.won = game().battleWon;
                save();
            }
            return;
        }
        // A replay applies its rounds at once, so it is seen at other moments than the live rounds were.
        const bool replays = game().battleMode == BattleMode::Replay || game().lastVideoRound != -1;
        if (const int round = game().getRound(); !replays && !account_.fields.contains(round)) {
            account_.fields[round] = describeFields();
            save();
        }
    }

    const Account& account() const { return account_; }
    void reportTo(std::string file) { file_ = std::move(file); }

private:
    void save() const {
        if (file_.empty())
            return;
        std::ofstream out(file_, std::ios::app);
        for (const auto& [round, fields] : account_.fields)
            out << "round " << round << '\t' << fields << '\n';
        if (!account_.end.empty())
            out << "end " << account_.won << '\t' << account_.end << '\n';
    }

    Account account_;
    std::string file_;
};

Account readAccount(const std::string& file) {
    Account account;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        std::istringstream head(line.substr(0, tab));
        std::string word;
        int number = 0;
        head >> word >> number;
        if (word == "round")
            account.fields[number] = line.substr(tab + 1);
        else if (word == "end")
            account = {account.fields, line.substr(tab + 1), number != 0};
    }
    return account;
}

bool isWaiting() {
    const auto* battle = findScreen<UIFight>();
    return battle && !battle->ended && game().battleMode == BattleMode::PvpWaiting && !findScreen<UIFightEnd>();
}

bool isChoosing() {
    const auto* hud = findScreen<UIFightDisplay>();
    return hud && hud->chooseBackground->isVisible() && !findScreen<UIFightEnd>();
}

/// Fresh numbers for the battle and for dealing the own hand, the same at every run. Each process deals its
/// own hand, so an unseeded deal would send every run of a match on another course.
void seedChance(unsigned seed) {
    auto source = std::make_shared<std::mt19937>(seed);
    setBattleGenerator([source](int range) { return static_cast<int>((*source)() % range); });
    seedDealer(seed);
    srand48(seed);
}

/// Drags the side's twin strike when the hand holds one, so that both copies are played, else the first card.
void playTwinFirst(Player& player) {
    const auto& hand = ownPlayer()->handZone.handCards;
    const auto twin = std::ranges::find(hand, twinOf(me), &card::getCardID);
    playCard(player, twin == hand.end() ? 0 : static_cast<std::size_t>(twin - hand.begin()));
}

/// Plays the own side from the first choice to the result.
void playOwnSide(Player& player, const Plan& plan = {}) {
    while (awaitChoice(player)) {
        const int round = game().getRound();
        if (round == plan.dieInRound)
            raise(SIGKILL);
        if (round == plan.idleRound)
            player.waitUntil(
                "the server's time-out plays a card", [] { return !isChoosing(); }, kLongestMatch);
        else
            playTwinFirst(player);
    }
    awaitResult(player);
}

/// The second process of a match, which the test below starts.
class Rival {
public:
    explicit Rival(const Plan& plan) {
        const std::string variable = std::string(kPlanVariable) + "=" + plan.encode();
        std::vector<char*> environment{const_cast<char*>(variable.c_str())};
        for (char** each = environ; *each; ++each)
            environment.push_back(*each);
        environment.push_back(nullptr);
        const std::string filter = std::string("--gtest_filter=") + kRivalTest;
        const std::array<const char*, 4> arguments{"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                                   filter.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments.data()),
                              environment.data()),
                  0);
    }
    ~Rival() {
        if (isRunning())
            kill(pid_, SIGKILL);
        finish();
    }

    bool isRunning() {
        if (status_ || pid_ <= 0)
            return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0)
            return true;
        status_ = status;
        return false;
    }
    /// Waits, in real time, for the process to end, and tells how it did.
    int finish() {
        const auto deadline = std::chrono::steady_clock::now() + kLongestRealWait;
        while (isRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return status_.value_or(-1);
    }

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

bool appears(const std::string& file) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestRealWait;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class LiveMatch : public Journey {
protected:
    LiveMatch() {
        plan.folder = sandbox.folder() + "rival/";
        plan.ports = server.ports();
        std::filesystem::create_directories(plan.folder);
        // The rival's identity is made here, so that its account can be made before it plays.
        const std::string account = desktop::Profile(plan.folder + "profile").identity().userId;
        enlist(account, kRival, withTeam(kRivalTeam));

        const auto formerHook = player.beforeTimePasses;
        player.beforeTimePasses = [this, formerHook] {
            formerHook();
            scribe.look();
        };
        // Each process runs on its own virtual time, so it holds its time while it waits for the other.
        player.holdTimeWhile([this] { return holdsForRival && isWaiting() && rival && rival->isRunning(); });
    }

    /// The rival asks for a match, and the own player challenges it from the lobby.
    void challengeRival(const std::string& screenshot = "") {
        signIn(withTeam(kTesterTeam));
        seedChance(plan.seed);
        rival.emplace(plan);
        ASSERT_TRUE(appears(plan.readyFile())) << "the rival never asked for a match";

        player.tap(kPvpEntrance);
        player.expectScreen<PVPPlatform>();
        player.tap(text(20409));
        player.expect(kRival);
        if (!screenshot.empty())
            player.screenshot(screenshot);
        player.tap(kRival);
        player.tap(text(kConfirmText));
        player.expectScreen<UIFight>();
    }

    /// Both processes saw the same fields at every round that both saw begin, and opposite ends.
    void compareAccounts(int rivalStatus) {
        EXPECT_TRUE(WIFEXITED(rivalStatus) && WEXITSTATUS(rivalStatus) == 0)
            << "the rival's process failed; its output is above";
        const Account& own = scribe.account();
        const Account theirs = readAccount(plan.reportFile());
        ASSERT_FALSE(own.end.empty());
        EXPECT_EQ(own.end, theirs.end);
        EXPECT_NE(own.won, theirs.won);
        int shared = 0;
        for (const auto& [round, fields] : own.fields) {
            if (const auto other = theirs.fields.find(round); other != theirs.fields.end()) {
                EXPECT_EQ(fields, other->second) << "at the start of round " << round;
                ++shared;
            }
        }
        EXPECT_GE(shared, static_cast<int>(own.fields.size()) - 1);
        // Each side played a twin, so that both screens had to tell the copies apart.
        for (const char* side : {kTester, kRival}) {
            const std::string bothLeft = format("%s: twins 2", side);
            EXPECT_TRUE(std::ranges::any_of(
                own.fields, [&](const auto& round) { return round.second.find(bothLeft) == std::string::npos; }))
                << side << " never played a twin";
        }
        EXPECT_GT(own.fields.size(), 6U);
        EXPECT_TRUE(sandbox.logged("Reci Round"));
    }

    Plan plan;
    Scribe scribe;
    std::optional<Rival> rival;
    bool holdsForRival = true;
};

TEST_F(LiveMatch, TwoClientsPlayAlikeWhenTheFirstChoiceRunsOutOfTime) {
    plan.seed = 7;
    plan.idleRound = 1;
    holdsForRival = false;
    challengeRival("pvp-lobby");

    player.expect(nodeOf<UICountDown>());
    player.screenshot("pvp-countdown");
    player.waitUntil(
        "the first round", [] { return game().getRound() == 2; }, kLongestMatch);
    holdsForRival = true;

    while (awaitChoice(player) && game().getRound() < 6)
        playTwinFirst(player);
    player.screenshot("pvp-match");
    playOwnSide(player);
    player.screenshot("pvp-result");
    compareAccounts(rival->finish());
}

TEST_F(LiveMatch, ACardDragThatTheTimeOutCutsShortLeavesTheFieldInPlace) {
    plan.seed = 7;
    // The rival is gone when its turn comes, so that the wait for it lasts.
    plan.dieInRound = 3;
    challengeRival();
    ASSERT_TRUE(awaitChoice(player));
    player.expectGone(nodeOf<PKTurnLayer>());
    Sprite& held = *ownPlayer()->handZone.handCards[0]->faceSprite;
    const engine::Point from = held.worldBoundingBox().centre();
    player.press(&held);
    player.moveTo(from + engine::Point{-40, 10});
    // The finger stays down until the server plays a card, and through the own turn, and then goes on to
    // the left while the rival is awaited.
    player.waitUntil("the wait for the rival", isWaiting, kLongestMatch);
    player.wait(1);
    player.moveTo(from + engine::Point{-480, 120});
    player.release();
    player.screenshot("pvp-drag-cut-short");
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(findScreen(ScreenKey::BattleBackground)->position().x, 0);

    plan.rejoins = true;
    plan.dieInRound = 0;
    rival.emplace(plan);
    playOwnSide(player);
    compareAccounts(rival->finish());
}

TEST_F(LiveMatch, AClientThatDiesIsHelpedAndRejoinsToTheSameField) {
    plan.seed = 11;
    plan.dieInRound = 5;
    challengeRival();

    while (awaitChoice(player) && game().getRound() < 6)
        playTwinFirst(player);
    // The rival has ended itself at its choice of round 5, and this client has played that round for it.
    EXPECT_FALSE(rival->isRunning());
    EXPECT_TRUE(WIFSIGNALED(rival->finish()));
    EXPECT_TRUE(sandbox.logged("IsOnline Round[5]"));
    ASSERT_EQ(game().getRound(), 6);
    playTwinFirst(player);
    player.waitUntil("the wait for round 7", isWaiting, kLongestMatch);

    plan.rejoins = true;
    plan.dieInRound = 0;
    rival.emplace(plan);
    playOwnSide(player);
    compareAccounts(rival->finish());
}

TEST_F(LiveMatch, TheRobotIsFoughtWithoutTheServer) {
    signIn(withTeam(kTesterTeam));
    seedChance(3);
    player.tap(kPvpEntrance);
    player.expectScreen<PVPPlatform>();
    player.tap(text(20281));
    player.tap(text(kConfirmText));
    player.expectScreen<UIFight>();
    EXPECT_EQ(game().battleKind, BattleKind::PlatformChallenge);
    EXPECT_EQ(he, kComputerSide);
    player.expect(nodeOf<TeachingLayer>());
    player.tap(winSize().at(0.5f, 0.8f));
    fightByDragging(player);
    awaitResult(player);
    player.screenshot("pvp-robot-result");
    leaveResult(player);
}

/// The other side of a match: a second process of this program, with a game of its own.
class LiveMatchRival : public testing::Test {
protected:
    LiveMatchRival() : plan(Plan::decode(std::getenv(kPlanVariable) ? std::getenv(kPlanVariable) : "")) {}

    Plan plan;
};

TEST_F(LiveMatchRival, DISABLED_PlaysTheOtherSide) {
    ASSERT_FALSE(plan.folder.empty()) << "started by LiveMatch only";
    Sandbox sandbox(plan.folder);
    Player player(sandbox);
    desktop::useServers(player.device, desktop::kLoopback, plan.ports);
    Scribe scribe;
    scribe.reportTo(plan.reportFile());
    player.beforeTimePasses = [&scribe] { scribe.look(); };
    bool seeking = false;
    player.holdTimeWhile([&] {
        const bool lobbyWaits = seeking && !findScreen<UIFight>();
        const bool idles = plan.idleRound == game().getRound() && isChoosing();
        return lobbyWaits || isWaiting() || idles;
    });

    player.launch();
    logIn(player);
    seedChance(plan.seed + 1);
    if (!plan.rejoins) {
        player.tap(kPvpEntrance);
        player.expectScreen<PVPPlatform>();
        player.tap(text(kMatchText));
        seeking = true;
        std::ofstream(plan.readyFile()) << "1";
    }
    player.expectScreen<UIFight>(kLongestMatch);
    seeking = false;
    playOwnSide(player, plan);
    player.quit();
}

}  // namespace
}  // namespace kvor
