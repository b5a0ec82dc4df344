#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace kvor {

struct Endpoint {
    std::string host;  ///< A name or an address, without a scheme.
    int port = 0;
};

/// A plain TCP stream through libcurl. It belongs to one thread; others may only `wake` and `abort` it.
class Socket {
public:
    enum class Read { Data, Nothing, PeerClosed, Failed };

    Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// Blocks for at most ten seconds. Does nothing when already open.
    bool open(const Endpoint& endpoint);
    void close();
    bool isOpen() const;

    /// Blocks until everything is sent; false when the stream failed.
    bool send(std::string_view bytes);
    /// Never blocks. Replaces `bytes` with what has arrived.
    Read read(std::string& bytes);

    /// Returns when bytes arrive, on `wake`, or after the time-out.
    void waitForInput(std::chrono::milliseconds timeout);
    /// Returns on `wake`, or after the time-out.
    void sleep(std::chrono::milliseconds timeout);

    void wake();
    /// Makes a running `open` or `send`, and all later ones, give up.
    void abort();

private:
    struct Handles;

    void wait(short events, std::chrono::milliseconds timeout);

    std::unique_ptr<Handles> handles_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace kvor
