/*
 * Carries the game's lines over TCP on one thread that runs an asio loop. A readable socket is
 * read until it would block, whole frames are cut from its buffer and handed to the game server,
 * and replies are framed, queued per connection and written as far as the socket takes them. A
 * timer on the same loop drives the server's ticks, so handlers never run at the same time and the
 * state has no lock. Other threads must therefore go through `call`, and `start` must set the
 * server before any handler runs.
 */
#include "localserver/net/GameListener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include "localserver/game/GameServer.h"

namespace localserver {
namespace {

using asio::ip::tcp;

// Lengths on the wire count the header too, so a request of 7 bytes is one with an empty body.
constexpr std::size_t kRequestHeader = 7;
constexpr std::size_t kLongestRequest = 32767;
constexpr std::size_t kReplyHeader = 6;
constexpr std::size_t kLongestReply = 30000;
/// A client that lets this much pile up unread is dropped.
constexpr std::size_t kLongestBacklog = 4 << 20;
constexpr auto kTickInterval = std::chrono::milliseconds(250);

struct Connection {
    tcp::socket socket;
    std::string received{};
    std::string unsent{};
    // While set, one wait for writability is pending, and `flush` leaves new bytes in `unsent`.
    bool awaitingRoom = false;
};

// Low byte first; needs at least two bytes. The casts keep bytes above 127 from turning negative:
// 0xC8, 0x01 gives 200 + 256 = 456.
std::size_t frameLength(std::string_view bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

// A line of 10 characters gives length 16, so the header is 0x10 and five zero bytes. Two bytes
// are enough because `send` caps the length.
std::string frame(const std::string& line) {
    const std::size_t length = kReplyHeader + line.size();
    std::string header(kReplyHeader, '\0');
    header[0] = static_cast<char>(length & 0xFF);
    header[1] = static_cast<char>(length >> 8);
    return header + line;
}

}  // namespace

// Sockets are non-blocking and only waited on, so that `drain` can read them at any moment.
struct GameListener::State {
    // Declared before the acceptor, timer and sockets, which are built on it and must be destroyed
    // before it.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer timer{io};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId nextId = 1;
    GameServer* server = nullptr;
    std::thread thread;

    // A wait fires once, so it is set again after each batch of clients.
    void awaitClients() {
        acceptor.async_wait(tcp::acceptor::wait_read, [this](std::error_code error) {
            if (error)
                return;
            acceptClients();
            awaitClients();
        });
    }

    void acceptClients() {
        std::error_code error;
        // Takes every waiting client; the non-blocking acceptor ends the loop with an error once
        // none is left.
        for (auto socket = acceptor.accept(error); !error; socket = acceptor.accept(error)) {
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            // Ids are not reused, so a late handler for a closed connection cannot hit a newer
            // one.
            const ConnectionId id = nextId++;
            connections[id] = std::make_shared<Connection>(Connection{std::move(socket)});
            awaitData(id);
        }
    }

    // The shared pointer keeps a connection alive for its user even if it is closed and erased
    // meanwhile.
    std::shared_ptr<Connection> find(ConnectionId id) const {
        const auto found = connections.find(id);
        return found == connections.end() ? nullptr : found->second;
    }

    void awaitData(ConnectionId id) {
        if (const auto connection = find(id)) {
            // Captures the id, not the connection: after a close `find` gives null and the chain
            // of waits ends. The error is ignored because `read` meets it itself.
            connection->socket.async_wait(tcp::socket::wait_read, [this, id](std::error_code) {
                read(id);
                awaitData(id);
            });
        }
    }

    void read(ConnectionId id) {
        std::array<char, 8192> buffer;
        // Looked up afresh each turn, since handling a frame or an error may have closed the
        // connection.
        while (const auto connection = find(id)) {
            std::error_code error;
            const std::size_t count = connection->socket.read_some(asio::buffer(buffer), error);
            if (error == asio::error::would_block)
                return;
            // On an error such as the end of the stream count is 0, so nothing is added before the
            // close.
            connection->received.append(buffer.data(), count);
            if (error || !deliverFrames(id, connection->received))
                close(id);
        }
    }

    /// False when the bytes are no frames.
    bool deliverFrames(ConnectionId id, std::string& bytes) const {
        while (bytes.size() >= 2) {
            const std::size_t length = frameLength(bytes);
            if (length < kRequestHeader || length > kLongestRequest)
                return false;
            // The rest of this frame has not arrived; the bytes stay buffered for the next read.
            if (bytes.size() < length)
                break;
            // With length 9, bytes 7 and 8 are the body. Only the first two header bytes are
            // looked at.
            server->receive(id, bytes.substr(kRequestHeader, length - kRequestHeader));
            bytes.erase(0, length);
        }
        return true;
    }

    // A broken connection is left for `read` to close, so that sending never re-enters the game server.
    void flush(ConnectionId id) {
        const auto connection = find(id);
        if (!connection || connection->awaitingRoom)
            return;
        std::error_code error;
        // One write may take only part of the bytes, so what was taken is cut off and the rest
        // tried again.
        while (!error && !connection->unsent.empty())
            connection->unsent.erase(0, connection->socket.write_some(asio::buffer(connection->unsent), error));
        if (error != asio::error::would_block)
            return;
        connection->awaitingRoom = true;
        // Holding the connection keeps its socket and flag valid until the handler runs, even
        // after a close.
        connection->socket.async_wait(tcp::socket::wait_write, [this, id, connection](std::error_code) {
            connection->awaitingRoom = false;
            flush(id);
        });
    }

    void close(ConnectionId id) {
        std::error_code ignored;
        connections.at(id)->socket.close(ignored);
        // Erased before the server is told, so anything it sends to this id while disconnecting is
        // dropped.
        connections.erase(id);
        server->disconnect(id);
    }

    void awaitTick() {
        // The interval starts after the previous tick has finished, so a slow tick delays the next
        // one instead of piling up.
        timer.expires_after(kTickInterval);
        timer.async_wait([this](std::error_code) {
            server->tick();
            awaitTick();
        });
    }
};

GameListener::GameListener(const std::string& address, int port) : state_(std::make_unique<State>()) {
    const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
    auto& acceptor = state_->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    // Without this, the accept loop would block the thread when no client is waiting.
    acceptor.non_blocking(true);

    std::error_code error;
    if (acceptor.bind(endpoint, error))
        throw std::runtime_error("cannot listen on " + fields(':', address, port) + ": " + error.message());
    acceptor.listen();
}

GameListener::~GameListener() {
    stop();
}

// Asks the socket, so it gives the port really chosen when 0 was requested.
int GameListener::port() const {
    return state_->acceptor.local_endpoint().port();
}

void GameListener::start(GameServer& server) {
    state_->server = &server;
    // Both waits are set before the thread starts, because `run` returns at once when it has no
    // work.
    state_->awaitClients();
    state_->awaitTick();
    state_->thread = std::thread([this] { state_->io.run(); });
}

// Handlers still queued do not run. Harmless to repeat, as the destructor does after an explicit
// stop.
void GameListener::stop() {
    state_->io.stop();
    if (state_->thread.joinable())
        state_->thread.join();
}

// An exception from the task is rethrown to the caller here. The loop must be running on another
// thread: called from the server's own thread, this would wait for itself.
void GameListener::call(const std::function<void()>& task) {
    std::packaged_task<void()> packaged(task);
    auto finished = packaged.get_future();
    asio::post(state_->io, std::move(packaged));
    finished.get();
}

void GameListener::drain() {
    state_->acceptClients();
    // Walks a copy, because `read` may erase connections from the map.
    for (const auto& [id, connection] : std::map(state_->connections))
        state_->read(id);
}

void GameListener::closeAll() {
    while (!state_->connections.empty()) {
        // A reset, as a lost network ends in, rather than an orderly end of the stream.
        const auto& [id, connection] = *state_->connections.begin();
        std::error_code ignored;
        connection->socket.set_option(tcp::socket::linger(true, 0), ignored);
        state_->close(ConnectionId(id));
    }
}

void GameListener::send(ConnectionId id, const std::string& line) {
    const auto connection = state_->find(id);
    if (!connection)
        return;
    // The longest line that fits is 30000 - 6 = 29994 bytes; a longer one is dropped and the
    // connection stays open.
    if (kReplyHeader + line.size() > kLongestReply) {
        std::cerr << "local server: dropped a message of " << line.size() << " bytes\n";
        return;
    }
    if (connection->unsent.size() > kLongestBacklog) {
        std::error_code ignored;
        // Only shuts the socket down; `read` then meets the end of the stream and does the actual
        // close.
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        return;
    }
    connection->unsent += frame(line);
    state_->flush(id);
}

}  // namespace localserver
