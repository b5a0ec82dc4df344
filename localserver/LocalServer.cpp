/*
 * Runs the game listener and two web sites over one world, and lets the owner inspect and steer
 * them while they run. Web handlers and the owner's calls enter through listener.call, which keeps
 * them in line with the game's own work. Those that need players go on into game.transact, which
 * hands them a Work. Lines for clients come back through the Transport interface that Parts
 * implements.
 */
#include "localserver/LocalServer.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <set>

#include "localserver/commands/Arena.h"
#include "localserver/commands/Login.h"
#include "localserver/commands/Payment.h"
#include "localserver/game/GameServer.h"
#include "localserver/net/GameListener.h"
#include "localserver/store/Secrets.h"
#include "localserver/web/AccountServer.h"
#include "localserver/web/Pages.h"
#include "localserver/web/WebServer.h"

namespace localserver {
namespace {

namespace fs = std::filesystem;

// Joining with an empty name adds a trailing separator, so a file name can be appended directly:
// "data" becomes "data/" and then "data/server.db".
std::string prepared(const fs::path& folder) {
    fs::create_directories(folder);
    return (folder / "").string();
}

PlayerId idOf(World& world, const std::string& name) {
    const auto id = world.store.playerNamed(name);
    if (!id)
        throw std::runtime_error("there is no player " + name);
    return *id;
}

}  // namespace

// The members are built in the order of their declaration, and that order matters. The game needs
// the world, and the ports are read back from the listener and the sites once these exist, because
// a requested port of 0 is replaced by a free one.
struct LocalServer::Parts : Transport {
    explicit Parts(const Options& options)
        : clock(options.clock ? options.clock : [] { return Time(std::time(nullptr)); }),
          listener(options.address, options.ports.game),
          world(prepared(options.dataFolder) + "server.db", (fs::path(options.assetFolder) / "").string(),
                options.seed.value_or(std::random_device()())),
          game(world, *this, [this] { return clock() + clockOffset; }),
          versionSite(std::make_unique<WebServer>(options.address, options.ports.version)),
          pageSite(std::make_unique<WebServer>(options.address, options.ports.pages)),
          ports{versionSite->port(), pageSite->port(), listener.port()} {
        // Routes and rivals are set up before anything starts, so the first request finds them in
        // place. The listener is not running yet, which is why the game is called directly here
        // and not through listener.call.
        routePages(prepared(fs::path(options.dataFolder) / "update"));
        routeAccounts();
        game.transact(seedRivals);
        listener.start(game);
        versionSite->start();
        pageSite->start();
    }

    // The sites wait on the game's thread, which in turn uses everything else.
    ~Parts() override {
        versionSite.reset();
        pageSite.reset();
        listener.stop();
    }

    // Erasing the name uses it up, so a withheld reply is lost once and the next one of that name
    // goes out. A lost line is not counted as sent. The check for an empty set spares parsing each
    // line in normal play.
    void send(ConnectionId connection, const std::string& line) override {
        if (withheld.empty() || withheld.erase(Message::parse(line).name()) == 0)
            deliver(connection, line);
    }

    // LocalServer::push enters here and so is not subject to withholding.
    void deliver(ConnectionId connection, const std::string& line) {
        listener.send(connection, line);
        ++messagesSent;
    }

    void routePages(const std::string& updateFolder) {
        versionSite->route("/Version.html", [this](const WebRequest& web) { return versionPage(web.host, ports); });
        pageSite->route("/Server.html",
                        [this](const WebRequest& web) { return serverListPage(web.host, ports, signingKey); });
        pageSite->serveFolder("/update", updateFolder);
        pageSite->route("/update/android/Update.html", [](const WebRequest&) { return emptyManifest(); });
    }

    void routeAccounts() {
        // The path holds two captured parts, the second being exactly 32 lowercase hexadecimal
        // digits. Whatever follows the next slash is accepted.
        routeWork("/account/login/(.+)/([0-9a-f]{32})/.*",
                  [](Work& work, const WebRequest& web) { return accounts::login(work.world.store, web); });
        for (const auto& route :
             {std::pair{"/account/register", &accounts::registerTyped},
              std::pair{"/account/quick", &accounts::registerQuick}, std::pair{"/account/bind", &accounts::bind}}) {
            // The route is captured by copy, because the loop's variable is gone by the time a
            // request arrives.
            routeWork(route.first, [this, route](Work& work, const WebRequest& web) {
                return route.second(work.world.store, web, signingKey);
            });
        }
        routeWork("/pay", [](Work& work, const WebRequest& web) {
            return toText(completeOrder(work, web.parameter("order")));
        });
    }

    // The handler fills the body inside the transaction, and the web thread waits for that before
    // it returns the page. The references captured by the inner function are valid only because of
    // this wait.
    void routeWork(const std::string& pattern,
                   const std::function<std::string(Work&, const WebRequest&)>& handler) {
        pageSite->route(pattern, [this, handler](const WebRequest& web) {
            std::string body;
            transact([&](Work& work) { body = handler(work, web); });
            return body;
        });
    }

    void transact(const std::function<void(Work&)>& task) {
        listener.call([&] { game.transact(task); });
    }

    std::function<Time()> clock;
    // Added to each clock reading the game takes, so tests can move time without replacing the
    // clock.
    Time clockOffset = 0;
    std::set<std::string> withheld;
    // Atomic because LocalServer::messagesSent reads it from the caller's thread without going
    // through the listener.
    std::atomic<int> messagesSent = 0;
    const std::string signingKey = randomToken();
    GameListener listener;
    World world;
    GameServer game;
    std::unique_ptr<WebServer> versionSite;
    std::unique_ptr<WebServer> pageSite;
    Ports ports;
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

const Ports& LocalServer::ports() const {
    return parts_->ports;
}

void LocalServer::createPlayer(const std::string& account, const std::string& name, int leaderChoice) {
    transact([&](Work& work) { enlist(work, account, name, leaderChoice); });
}

// The copy is made inside the transaction, so the caller holds no reference into data that the
// game may change.
Player LocalServer::player(const std::string& name) {
    Player copy;
    transact([&](Work& work) { copy = work.peek(idOf(work.world, name)); });
    return copy;
}

void LocalServer::editPlayer(const std::string& name, const std::function<void(Player&)>& edit) {
    transact([&](Work& work) { edit(work.player(idOf(work.world, name))); });
}

void LocalServer::transact(const std::function<void(Work&)>& task) {
    parts_->transact(task);
}

// The player must be online, as at() throws for one without a connection.
void LocalServer::push(const std::string& name, const std::string& line) {
    parts_->listener.call([&] { parts_->deliver(parts_->world.online.at(idOf(parts_->world, name)), line); });
}

void LocalServer::withholdReply(const std::string& replyName) {
    parts_->listener.call([&] { parts_->withheld.insert(replyName); });
}

void LocalServer::cutConnections() {
    parts_->listener.call([&] { parts_->listener.closeAll(); });
}

// Moves add up: two of 60 seconds put the game 120 seconds ahead. Settling afterwards runs what
// has become due before this returns.
void LocalServer::moveClock(Time seconds) {
    parts_->listener.call([&] { parts_->clockOffset += seconds; });
    settle();
}

int LocalServer::messagesSent() const {
    return parts_->messagesSent;
}

// Requests that have already arrived are answered before the tick runs timed work.
void LocalServer::settle() {
    parts_->listener.call([&] {
        parts_->listener.drain();
        parts_->game.tick();
    });
}

}  // namespace localserver
