// A client's frames through the local server's real command dispatch, on a scratch database. Two players
// are signed in, one on each connection; the input is what the first one sends. Every message that leaves
// must be one that a client can receive.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "localserver/commands/Arena.h"
#include "localserver/commands/Login.h"
#include "localserver/game/GameServer.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace localserver;
namespace fs = std::filesystem;

constexpr ConnectionId kClient = 1;
constexpr ConnectionId kRival = 2;
constexpr std::size_t kRequestHeader = 7;
constexpr std::size_t kLongestRequest = 32767;
constexpr std::size_t kReplyHeader = 6;
constexpr std::size_t kLongestReply = 30000;
constexpr Time kNoon = 1'750'000'000 / kDay * kDay + 12 * kHour;
/// Longer than any wait of a match, so that the timers act.
constexpr Time kLater = 2 * kMinute;

struct CheckedTransport : Transport {
    void send(ConnectionId, const std::string& line) override {
        const std::string name = Message::parse(line).name();
        if (!name.ends_with("OK") || kReplyHeader + line.size() > kLongestReply) {
            std::fprintf(stderr, "A message that no client can take: %.200s\n", line.c_str());
            std::abort();
        }
    }
};

/// The database of two players past the tutorial, made once and copied for every input.
struct Scratch {
    Scratch() {
        fs::create_directories(folder);
        World world(original(), support::assetFolder(), 1);
        GameServer server(world, transport, [this] { return now; });
        server.transact(seedRivals);
        for (const auto& [connection, account] : {std::pair{kClient, "Alpha"}, std::pair{kRival, "Bravo"}}) {
            const std::string name = account;
            server.transact([&](Work& work) {
                Player& player = enlist(work, name, name, 1);
                player.level = 12;
                player.guideIndex = kTutorialFinished;
            });
            server.receive(connection, std::string("n:WenDaroSessionID,sessionID:secret,Uin:") + name);
            server.receive(connection, std::string("n:sign,passWord:word,ran:1,account:") + name);
        }
        peers = world.peers;
        online = world.online;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string original() const { return folder / "original.db"; }
    std::string copy() const { return folder / "server.db"; }

    const fs::path folder = fs::temp_directory_path() / ("kvor-fuzz-server-" + std::to_string(getpid()));
    CheckedTransport transport;
    Time now = kNoon;
    std::map<ConnectionId, Peer> peers;
    std::map<PlayerId, ConnectionId> online;
};

/// The tables are read once; the store, the connections and the dice start afresh for each input.
struct Server {
    Server()
        : world(scratch.copy(), support::assetFolder(), 1),
          game(world, scratch.transport, [this] { return scratch.now; }) {}

    void reset() {
        world.store.~Store();
        fs::copy_file(scratch.original(), scratch.copy(), fs::copy_options::overwrite_existing);
        new (&world.store) Store(scratch.copy());
        world.peers = scratch.peers;
        world.online = scratch.online;
        world.dice.seed(1);
        scratch.now = kNoon;
    }

    Scratch scratch;
    World world;
    GameServer game;
};

std::size_t frameLength(std::string_view bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

/// A failed request is answered with a refusal and logged; the log names each kind of failure once.
void reportFailures(const std::string& log) {
    static std::set<std::string> seen;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (seen.size() < 100 && seen.insert(line).second)
            std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    server.reset();

    std::ostringstream log;
    std::streambuf* const formerLog = std::cerr.rdbuf(log.rdbuf());
    // Cut as the listener cuts, which drops the connection at a length that no frame has.
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    while (bytes.size() >= 2) {
        const std::size_t length = frameLength(bytes);
        if (length < kRequestHeader || length > kLongestRequest || length > bytes.size())
            break;
        server.game.receive(kClient, std::string(bytes.substr(kRequestHeader, length - kRequestHeader)));
        bytes.remove_prefix(length);
    }
    server.scratch.now += kLater;
    server.game.tick();
    server.game.disconnect(kClient);
    server.game.tick();
    std::cerr.rdbuf(formerLog);
    reportFailures(log.str());
    return 0;
}
