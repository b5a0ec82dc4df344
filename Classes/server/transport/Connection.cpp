/*
 * Runs one thread that sends queued texts and collects the server's messages. Other threads put
 * texts in through `inbox`, which wakes the thread, and fetch messages with `takeReceived`; each
 * queue has its own mutex. Every turn of `run` sends at most one queued text, reads whatever has
 * arrived, answers waiting `synchronise` calls and then sleeps until there is work. The socket,
 * the frame reader and the endpoint are touched without a lock, so apart from waking and aborting
 * the socket, only the network thread may use them.
 */
#include "server/transport/Connection.h"

#include "engine/base/Log.h"

namespace kvor {
namespace {

using namespace std::chrono_literals;

/// How often a stream that has ended or failed is looked at; waiting on it would return at once.
constexpr auto kTroubledTurn = 20ms;
// Merely an upper limit for an idle wait; input or a wake-up ends it sooner.
constexpr auto kIdleTurn = 10s;

}  // namespace

// The thread starts inside the initialiser list. This works because `networkThread_` is the last
// member declared, so everything `run` uses already exists.
Connection::Connection(AfterSend afterSend, std::chrono::milliseconds requestSpacing)
    : afterSend_(std::move(afterSend)), requestSpacing_(requestSpacing), networkThread_([this] { run(); }) {}

Connection::~Connection() {
    // Cleared before the abort, so that the woken thread finds it false and leaves its loop. The
    // join must come before the members are destroyed.
    running_ = false;
    socket_.abort();
    networkThread_.join();
}

void Connection::inbox(std::string text, Endpoint endpoint) {
    {
        const std::lock_guard lock(sendMutex_);
        sendQueue_.push_back({std::move(text), std::move(endpoint)});
    }
    socket_.wake();
}

void Connection::outbox(std::string text) {
    const std::lock_guard lock(receivedMutex_);
    receivedQueue_.push_back(std::move(text));
}

std::optional<std::string> Connection::takeReceived() {
    const std::lock_guard lock(receivedMutex_);
    if (receivedQueue_.empty())
        return std::nullopt;
    std::string text = std::move(receivedQueue_.front());
    receivedQueue_.pop_front();
    return text;
}

bool Connection::isSending() const {
    const std::lock_guard lock(sendMutex_);
    return !sendQueue_.empty();
}

bool Connection::hasReceived() const {
    const std::lock_guard lock(receivedMutex_);
    return !receivedQueue_.empty();
}

void Connection::synchronise() {
    // If the counter goes from 3 to 4, the caller sleeps while `syncsDone_` reads 3.
    const unsigned former = syncsAsked_++;
    socket_.wake();
    syncsDone_.wait(former);
}

void Connection::run() {
    while (running_) {
        // Read before the work of this turn: a request that comes in later is not covered by it
        // and is left for the next turn.
        const unsigned syncsAsked = syncsAsked_;
        if (Clock::now() >= nextSend_)
            sendNext();
        netReceive();
        if (!isSending() && syncsDone_.exchange(syncsAsked) != syncsAsked)
            syncsDone_.notify_all();
        waitForWork();
    }
}

void Connection::sendNext() {
    std::unique_lock lock(sendMutex_);
    if (sendQueue_.empty())
        return;
    const Outgoing next = sendQueue_.front();
    // Released so that `inbox` does not block during a slow connect or send, and so that
    // `afterSend_` may queue texts itself. The front stays valid, because only this thread removes
    // entries.
    lock.unlock();

    endpoint_ = next.endpoint;
    netSend(next.text);
    if (const FollowUp followUp = afterSend_(next.text); followUp.renew) {
        // Fetches the answers that have already arrived, since closing the old connection would
        // lose them.
        netReceive();
        renew();
        if (!followUp.opening.empty())
            netSend(followUp.opening);
    }
    // The spacing counts from the end of the send, not from its start.
    nextSend_ = Clock::now() + requestSpacing_;

    lock.lock();
    sendQueue_.pop_front();
}

void Connection::waitForWork() {
    std::chrono::milliseconds timeout = readable_ ? kIdleTurn : kTroubledTurn;
    // Rounded up, so 3.2 ms becomes 4 ms; rounding down would wake the thread early and make it
    // spin. A moment already past gives 0.
    if (isSending())
        timeout = std::max(std::chrono::ceil<std::chrono::milliseconds>(nextSend_ - Clock::now()), 0ms);

    // Connecting or sending may have used up another thread's wake-up.
    if (!running_ || (syncsDone_ != syncsAsked_ && !isSending()))
        return;
    if (readable_)
        socket_.waitForInput(timeout);
    else
        socket_.sleep(timeout);
}

bool Connection::netConnect() {
    if (!socket_.isOpen())
        connected_ = socket_.open(endpoint_);
    return socket_.isOpen();
}

void Connection::netSend(const std::string& text) {
    const auto frame = enNetPack(text);
    if (!frame)
        engine::logInfo("A request of %zu bytes is too long for a frame and was dropped", text.size());
    else if (netConnect() && !socket_.send(*frame))
        renew();
}

void Connection::netReceive() {
    readable_ = true;
    std::string bytes;
    while (running_ && socket_.isOpen()) {
        const Socket::Read outcome = socket_.read(bytes);
        if (outcome == Socket::Read::Nothing)
            return;
        if (outcome == Socket::Read::PeerClosed) {
            // The connection is kept until a later send or read fails.
            readable_ = false;
            connected_ = false;
            return;
        }

        // Complete texts are delivered before the error is handled, so messages in front of a bad
        // frame are not lost.
        FrameReader::Result frames = reader_.feed(bytes);
        for (std::string& text : frames.texts)
            outbox(std::move(text));
        if (frames.corrupt)
            engine::logInfo("The server sent a frame of an impossible length");
        if (frames.corrupt || outcome == Socket::Read::Failed) {
            readable_ = false;
            renew();
            return;
        }
    }
}

void Connection::renew() {
    socket_.close();
    // Half a frame of the old stream would garble the new one.
    reader_.clear();
    netConnect();
}

}  // namespace kvor
