#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/transport/Frame.h"
#include "server/transport/Socket.h"

namespace kvor {

/// The network thread and its two queues. It connects when there is something to send, and renews the
/// connection after an error. A text that cannot be sent is dropped; nothing is repeated here.
class Connection {
public:
    /// What the thread does after a text has had its turn.
    struct FollowUp {
        bool renew = false;     ///< Close the connection and open another.
        std::string opening{};  ///< The first text on the new connection.
    };
    /// Called on the network thread for every text, whether or not it could be sent.
    using AfterSend = std::function<FollowUp(const std::string& text)>;

    Connection(AfterSend afterSend, std::chrono::milliseconds requestSpacing);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Queues a text. The address is used if a connection has to be opened for it or after it.
    void inbox(std::string text, Endpoint endpoint);
    /// The oldest message that has arrived.
    std::optional<std::string> takeReceived();

    /// Whether a text is queued or on its way out.
    bool isSending() const;
    bool hasReceived() const;
    /// Blocks until every queued text has had its turn and all that has reached the socket has been read.
    void synchronise();
    /// Whether the server can still answer.
    bool isConnected() const { return connected_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Outgoing {
        std::string text;
        Endpoint endpoint;
    };

    void run();
    void sendNext();
    void waitForWork();
    bool netConnect();
    void netSend(const std::string& text);
    void netReceive();
    void renew();
    void outbox(std::string text);

    const AfterSend afterSend_;
    const std::chrono::milliseconds requestSpacing_;

    mutable std::mutex sendMutex_;
    std::deque<Outgoing> sendQueue_;  ///< The front stays until it has been dealt with.
    mutable std::mutex receivedMutex_;
    std::deque<std::string> receivedQueue_;
    std::atomic<bool> running_ = true;
    std::atomic<bool> connected_ = false;
    std::atomic<unsigned> syncsAsked_ = 0;
    std::atomic<unsigned> syncsDone_ = 0;

    // The network thread's own.
    Socket socket_;
    FrameReader reader_;
    Endpoint endpoint_;
    Clock::time_point nextSend_;
    bool readable_ = true;

    std::thread networkThread_;
};

}  // namespace kvor
