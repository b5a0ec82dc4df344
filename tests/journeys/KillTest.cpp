#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "desktop/Profile.h"
#include "desktop/Servers.h"
#include "engine/io/Files.h"
#include "localserver/LocalServer.h"
#include "localserver/store/Store.h"
#include "server/Service.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"
#include "tests/support/LongRuns.h"

// The client and the server, each a process of its own, while the client buys, draws, upgrades, sweeps and
// claims as fast as the server answers. At seeded moments one of them is killed. Both must start again on the
// same data, the client must log in, and the server's account must hold every change whose reply the client
// had received. KVOR_KILLS and KVOR_KILLS_SEED choose a longer or another run.
//
// The client notes in a journal what it asks for and what it has heard back, with the account that it then
// shows; this process compares that with the server's database after each kill.

namespace kvor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr long kShortRun = 6;
constexpr unsigned kDefaultSeed = 5;
constexpr auto kPlanVariable = "KVOR_KILL_PLAN";
constexpr auto kClientTest = "KilledClient.DISABLED_Plays";
constexpr auto kServerTest = "KilledServer.DISABLED_Serves";
constexpr auto kName = "Tester";
/// Real time, which only a defect makes either process take.
constexpr auto kLongestStart = 60s;
constexpr auto kLongestStop = 60s;
constexpr auto kPoll = 5ms;
/// The missions that the player has won with three stars, and may sweep.
constexpr int kWonMissions = 12;
/// Beyond this the client draws no more dear cards, which a long run would otherwise make many thousands of.
constexpr std::size_t kManyCards = 400;

// ---- What the processes share -------------------------------------------------------------------------------

/// Where the processes meet, and how each is to run. It travels to them in one variable.
struct Plan {
    std::string folder;  ///< Outlives every process; ends in "/".
    localserver::Ports ports{0, 0, 0};
    unsigned seed = 1;
    /// The server's clock: the client's starting time, moved on by the real time since `realStart`.
    std::time_t clockStart = 0;
    std::time_t realStart = 0;

    std::string encode() const {
        return engine::format("%s %d %d %d %u %ld %ld", folder.c_str(), ports.version, ports.pages, ports.game,
                              seed, static_cast<long>(clockStart), static_cast<long>(realStart));
    }
    static Plan fromEnvironment() {
        Plan plan;
        const char* text = std::getenv(kPlanVariable);
        std::istringstream(text ? text : "") >> plan.folder >> plan.ports.version >> plan.ports.pages >>
            plan.ports.game >> plan.seed >> plan.clockStart >> plan.realStart;
        return plan;
    }

    std::string serverFolder() const { return folder + "server"; }
    std::string clientFolder() const { return folder + "client/"; }
    std::string portsFile() const { return folder + "ports"; }
    std::string journalFile() const { return folder + "journal"; }
    std::string stopFile() const { return folder + "stop"; }
};

/// What a kill must not lose of an account.
struct Account {
    int gold = 0;
    int money = 0;
    int fragments = 0;
    int level = 0;
    std::multiset<int> cards;

    bool operator==(const Account&) const = default;

    std::string encode() const {
        std::string text = engine::format("%d %d %d %d", gold, money, fragments, level);
        for (const int card : cards)
            text += engine::format(" %d", card);
        return text;
    }
    static Account decode(const std::string& text) {
        Account account;
        std::istringstream in(text);
        in >> account.gold >> account.money >> account.fragments >> account.level;
        for (int card = 0; in >> card;)
            account.cards.insert(card);
        return account;
    }
    static Account of(const localserver::Player& player) {
        return {
            player.gold, player.money, player.fragments, player.level, {player.cards.begin(), player.cards.end()}};
    }
    static Account ofClient() {
        const UserInfo& own = *ownPlayer();
        Account account{own.getGold(), own.getMoney(), own.getFragment(), own.getLevel(), {}};
        for (const card* each : own.ownedCards.cards)
            account.cards.insert(each->cardId);
        return account;
    }
};

std::ostream& operator<<(std::ostream& out, const Account& account) {
    return out << "gold " << account.gold << ", money " << account.money << ", fragments " << account.fragments
               << ", level " << account.level << ", " << account.cards.size() << " cards";
}

/// What the client does, each a request that changes the account when the server grants it.
enum class Step { DrawCheap, DrawDear, BuyRoom, BuyEnergy, BuyMoney, Upgrade, Sweep, Attend };
constexpr std::array kSteps = {Step::DrawCheap, Step::DrawDear, Step::BuyRoom, Step::BuyEnergy,
                               Step::BuyMoney,  Step::Upgrade,  Step::Sweep,   Step::Attend};
constexpr std::array kStepNames = {"draw-cheap", "draw-dear", "buy-room", "buy-energy",
                                   "buy-money",  "upgrade",   "sweep",    "attend"};

/// The parts of the account that a step may change.
struct Reach {
    bool gold, money, fragments, level, cards;
};

Reach reachOf(Step step) {
    switch (step) {
        case Step::DrawCheap:
        case Step::DrawDear: return {true, true, false, false, true};
        case Step::BuyRoom:
        case Step::BuyEnergy:
        case Step::BuyMoney: return {true, true, false, false, false};
        case Step::Upgrade: return {false, true, false, false, true};
        case Step::Sweep:
        case Step::Attend: break;
    }
    return {true, true, true, true, true};
}

/// Whether `after` differs from `before` only where the step reaches.
bool isWithinReach(const Account& before, const Account& after, Step step) {
    const Reach reach = reachOf(step);
    return (reach.gold || before.gold == after.gold) && (reach.money || before.money == after.money) &&
           (reach.fragments || before.fragments == after.fragments) &&
           (reach.level || before.level == after.level) && (reach.cards || before.cards == after.cards);
}

/// Lines that the client appends and this process reads. Each goes out in one write, so a kill leaves whole
/// lines, except perhaps an unfinished last one.
class Journal {
public:
    explicit Journal(const std::string& path)
        : descriptor_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {}
    ~Journal() { ::close(descriptor_); }

    void note(const std::string& line) const {
        const std::string whole = line + '\n';
        EXPECT_EQ(::write(descriptor_, whole.data(), whole.size()), static_cast<ssize_t>(whole.size()));
    }

private:
    int descriptor_;
};

/// What one life of the client has written.
struct Life {
    bool loggedIn = false;
    std::optional<Account> atLogin;
    std::optional<Account> lastHeard;  ///< After the last reply, or at the login.
    std::optional<Step> asked;         ///< Asked for after that, and unanswered.
    int answered = 0;
    std::vector<std::string> errors;
};

Life readLife(const std::string& path) {
    Life life;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content.erase(content.rfind('\n') + 1);  // A line cut short by the kill.
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (word == "login") {
            life.loggedIn = true;
            life.atLogin = life.lastHeard = Account::decode(rest);
        } else if (word == "ask") {
            life.asked = kSteps[std::stoul(rest)];
        } else if (word == "heard") {
            life.lastHeard = Account::decode(rest);
            life.asked.reset();
            ++life.answered;
        } else if (word == "error") {
            life.errors.push_back(rest);
        }
    }
    return life;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

std::string tailOf(const std::string& path) {
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t kTail = 4000;
    return content.size() > kTail ? "…" + content.substr(content.size() - kTail) : content;
}

// ---- The client -------------------------------------------------------------------------------------------

class Client {
public:
    Client(support::Player& player, const Journal& journal, unsigned seed)
        : player_(player), journal_(journal), dice_(seed) {}

    void play(const std::string& stopFile) {
        while (!fs::exists(stopFile)) {
            auto index = static_cast<std::size_t>(roll(kSteps.size()));
            if (kSteps[index] == Step::DrawDear && hasManyCards())
                index = static_cast<std::size_t>(Step::Upgrade);
            journal_.note(engine::format("ask %zu", index));
            const std::string request = ask(kSteps[index]);
            player_.waitUntil("the reply to " + request, [&] { return !isPending(request + "OK"); });
            journal_.note("heard " + Account::ofClient().encode());
        }
    }

private:
    int roll(std::size_t sides) { return std::uniform_int_distribution(0, static_cast<int>(sides) - 1)(dice_); }

    static bool isPending(const std::string& reply) {
        const std::lock_guard lock(Service::sessionMutex);
        return game().pendingRequests.contains(reply);
    }

    /// Sends the step's request as its screen would, and names the request.
    std::string ask(Step step) {
        constexpr int kMoney = static_cast<int>(Payment::Money);
        constexpr int kGold = static_cast<int>(Payment::Gold);
        Service& server = service();
        switch (step) {
            case Step::DrawCheap:
            case Step::DrawDear:
                game().drawPool = step == Step::DrawCheap ? 1 : 2;
                game().drawPayment = Payment::Money;
                server.drawCard(0, game().drawPool, kMoney, 0, 0);
                return "drawCard";
            case Step::BuyRoom: server.shop(1, kMoney); return "shop";
            case Step::BuyEnergy: server.shop(3, kGold); return "shop";
            case Step::BuyMoney: server.shop(4, kGold); return "shop";
            case Step::Upgrade: server.upCard(upgradableCard()); return "upCard";
            case Step::Sweep: server.grainMissionDozen(1 + roll(kWonMissions), 1); return "grainMissionDozen";
            case Step::Attend: server.AttendanceReward(); return "AttendanceReward";
        }
        return {};
    }

    /// A card that can be upgraded and of which two copies are owned, or else any.
    int upgradableCard() {
        std::map<int, int> copies;
        for (const card* each : ownPlayer()->ownedCards.cards)
            ++copies[each->cardId];
        std::vector<int> choices;
        for (const auto& [id, count] : copies) {
            const xmlCard* record = game().GetCardInfoByID(id);
            if (count >= 2 && record && record->UpdateCard != 0)
                choices.push_back(id);
        }
        if (choices.empty())
            return copies.empty() ? 0 : copies.begin()->first;
        return choices[static_cast<std::size_t>(roll(choices.size()))];
    }

    static bool hasManyCards() { return ownPlayer()->ownedCards.cards.size() > kManyCards; }

    support::Player& player_;
    const Journal& journal_;
    std::mt19937 dice_;
};

/// One life of the client. It logs in and plays until it is killed or the stop file appears.
TEST(KilledClient, DISABLED_Plays) {
    const Plan plan = Plan::fromEnvironment();
    ASSERT_FALSE(plan.folder.empty()) << "started by KilledProcesses only";
    support::Sandbox sandbox(plan.clientFolder());
    support::Player player(sandbox);
    desktop::useServers(player.device, desktop::kLoopback, plan.ports);
    const Journal journal(plan.journalFile());
    // Whatever the game logs as an error reaches the test that judges this life, which may end at any moment.
    player.beforeTimePasses = [&] {
        for (const std::string& error : sandbox.takeErrors())
            journal.note("error " + error);
    };

    player.launch();
    support::logIn(player);
    journal.note("login " + Account::ofClient().encode());
    Client(player, journal, plan.seed).play(plan.stopFile());
    player.wait(1);
    player.quit();
}

// ---- The server -------------------------------------------------------------------------------------------

/// One life of the server. It writes its ports once it listens, and serves until it is killed.
TEST(KilledServer, DISABLED_Serves) {
    const Plan plan = Plan::fromEnvironment();
    ASSERT_FALSE(plan.folder.empty()) << "started by KilledProcesses only";
    const localserver::LocalServer server(
        {.dataFolder = plan.serverFolder(),
         .assetFolder = support::assetFolder(),
         .ports = plan.ports,
         .clock = [plan] { return plan.clockStart + (std::time(nullptr) - plan.realStart); },
         .seed = plan.seed});
    const auto& ports = server.ports();
    ASSERT_TRUE(engine::files::writeAtomically(plan.portsFile(),
                                               engine::format("%d %d %d", ports.version, ports.pages, ports.game)));
    for (;;)
        pause();
}

// ---- The test that kills them -----------------------------------------------------------------------------

enum class Victim { Server, Client };

class KilledProcesses : public testing::Test {
protected:
    KilledProcesses()
        : seed_(static_cast<unsigned>(support::fromEnvironment("KVOR_KILLS_SEED", kDefaultSeed))), dice_(seed_) {
        std::string folder = fs::temp_directory_path() / "kvor-kills-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("Cannot make " + folder);
        plan_.folder = folder + "/";
        plan_.clockStart = static_cast<std::time_t>(support::Sandbox::startingTime());
        plan_.realStart = std::time(nullptr);
    }
    ~KilledProcesses() override {
        client_.reset();
        server_.reset();
        if (!HasFailure())
            fs::remove_all(plan_.folder);
        else
            std::cout << "The processes' files are kept in " << plan_.folder << '\n';
    }

    std::string repetition(long kills) const {
        return "KVOR_KILLS_SEED=" + std::to_string(seed_) + " KVOR_KILLS=" + std::to_string(kills);
    }

    /// A player who can afford whatever the client asks for, many times over.
    void createPlayer() {
        account_ = desktop::Profile(plan_.clientFolder() + "profile").identity().userId;
        localserver::LocalServer setup({.dataFolder = plan_.serverFolder(),
                                        .assetFolder = support::assetFolder(),
                                        .ports = {0, 0, 0},
                                        .seed = seed_});
        setup.createPlayer(account_, kName);
        setup.editPlayer(kName, [](localserver::Player& me) {
            support::pastTheBeginning(me);
            me.level = 20;
            me.gold = 1'000'000;
            me.money = 50'000'000;
            me.fragments = 400;
            me.energy = 200;
            me.cardCapacity = 500;
            for (const int spare : {21001, 21001, 21002, 21003, 22002, 22005})
                me.addCard(spare);
            me.campaign.latestMission = kWonMissions + 1;
            for (int won = 1; won <= kWonMissions; ++won)
                me.campaign.stars[won] = 3;
        });
        known_ = Account::of(setup.player(kName));
    }

    void startServer() {
        fs::remove(plan_.portsFile());
        const std::string output = plan_.folder + engine::format("server-%d.log", ++serverLives_);
        server_.emplace(kServerTest, kPlanVariable, plan_.encode(), output);
        ASSERT_TRUE(waitFor([&] { return fs::exists(plan_.portsFile()) || !server_->isRunning(); }, kLongestStart))
            << "the server never started";
        ASSERT_TRUE(server_->isRunning()) << "the server could not start after a kill:\n" << tailOf(output);
        std::ifstream(plan_.portsFile()) >> plan_.ports.version >> plan_.ports.pages >> plan_.ports.game;
    }

    void startClient() {
        fs::remove(plan_.journalFile());
        ++clientLives_;
        Plan plan = plan_;
        plan.seed = seed_ * 1000 + clientLives_;
        clientOutput_ = plan_.folder + engine::format("client-%d.log", clientLives_);
        client_.emplace(kClientTest, kPlanVariable, plan.encode(), clientOutput_);
    }

    bool hasLoggedIn() const { return readLife(plan_.journalFile()).loggedIn; }

    /// Waits for the moment, and kills.
    Victim killAtRandom() {
        const Victim victim = roll(2) == 0 ? Victim::Server : Victim::Client;
        // Mostly while the client plays, now and then while it is still starting or logging in.
        const bool whilePlaying = roll(4) != 0;
        if (whilePlaying) {
            EXPECT_TRUE(waitFor([&] { return hasLoggedIn() || !client_->isRunning(); }, kLongestStart))
                << "the client never logged in";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(roll(whilePlaying ? 1'000'000 : 1'500'000)));
        EXPECT_TRUE(client_->isRunning()) << "the client ended by itself:\n" << tailOf(clientOutput_);
        ++kills_[victim];
        if (victim == Victim::Server) {
            server_->kill();
            // Whatever the client hears now cannot be in the database any more than it was at the kill.
            client_->kill();
        } else {
            client_->kill();
        }
        return victim;
    }

    /// The account that the server has now.
    Account serversAccount() {
        localserver::Store store(plan_.serverFolder() + "/server.db");
        const auto id = store.playerOfAccount(account_);
        EXPECT_TRUE(id.has_value()) << "the account has gone";
        const auto player = id ? store.loadPlayer(*id) : std::nullopt;
        EXPECT_TRUE(player.has_value()) << "the player has gone";
        return player ? Account::of(*player) : Account{};
    }

    /// What the server holds after a kill against what the client had heard.
    void check(const Life& life) {
        for (const std::string& error : life.errors)
            ADD_FAILURE() << "The client logged an error: " << error;
        if (life.atLogin) {
            EXPECT_EQ(*life.atLogin, known_) << "the client logged in to another account than the server's";
        }
        const Account expected = life.lastHeard.value_or(known_);
        const Account stored = serversAccount();
        if (!life.asked) {
            EXPECT_EQ(stored, expected) << "after " << answered_ << " answered requests";
        } else if (stored != expected) {
            EXPECT_TRUE(isWithinReach(expected, stored, *life.asked))
                << "the server has " << stored << " where the client had heard " << expected
                << " and then asked for " << kStepNames[static_cast<std::size_t>(*life.asked)];
        }
        if (life.asked)
            ++askedAtKill_;
        answered_ += life.answered;
        known_ = stored;
    }

    void run(long kills) {
        createPlayer();
        startServer();
        for (long kill = 0; kill < kills && !HasFailure(); ++kill) {
            startClient();
            const Victim victim = killAtRandom();
            if (victim == Victim::Server)
                startServer();
            check(readLife(plan_.journalFile()));
        }
        finish();
        std::cout << "Kills: " << kills_[Victim::Server] << " of the server, " << kills_[Victim::Client]
                  << " of the client; " << askedAtKill_ << " with a request unanswered; " << answered_
                  << " requests answered; " << clientLives_ << " lives of the client, " << serverLives_
                  << " of the server.\n";
    }

    /// A last life of the client, which ends by itself: the server must then hold just what it had heard.
    void finish() {
        startClient();
        ASSERT_TRUE(waitFor([&] { return hasLoggedIn() || !client_->isRunning(); }, kLongestStart))
            << "the client never logged in:\n"
            << tailOf(clientOutput_);
        std::this_thread::sleep_for(500ms);
        std::ofstream(plan_.stopFile()) << "1";
        const int status = client_->finish(kLongestStop);
        EXPECT_TRUE(support::exitedCleanly(status)) << "the client failed:\n" << tailOf(clientOutput_);
        const Life life = readLife(plan_.journalFile());
        EXPECT_FALSE(life.asked.has_value());
        EXPECT_GT(life.answered, 0);
        check(life);
    }

    int roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(dice_); }

    unsigned seed_;
    std::mt19937 dice_;
    Plan plan_;
    std::string account_;
    std::optional<support::ChildProcess> server_;
    std::optional<support::ChildProcess> client_;
    std::string clientOutput_;
    Account known_;
    std::map<Victim, int> kills_{{Victim::Server, 0}, {Victim::Client, 0}};
    int serverLives_ = 0;
    int clientLives_ = 0;
    int askedAtKill_ = 0;
    int answered_ = 0;
};

TEST_F(KilledProcesses, KillingEitherAtAnyMomentLosesNothingThatTheServerAcknowledged) {
    const long kills = support::fromEnvironment("KVOR_KILLS", kShortRun);
    SCOPED_TRACE(repetition(kills));
    run(kills);
}

}  // namespace
}  // namespace kvor
