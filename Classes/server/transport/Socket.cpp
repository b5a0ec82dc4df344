/*
 * Wraps a libcurl connect-only handle as a raw byte stream, with a separate multi handle for
 * waiting. `open` connects, then `send` and `read` move bytes without any HTTP exchange. Both
 * waiting functions go through `wait`, which another thread can interrupt with `wake`. `abort`
 * sets a flag that is never cleared, so a socket is finished after it and cannot be opened again.
 */
#include "server/transport/Socket.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "server/transport/Frame.h"

namespace kvor {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
// Limits a single wait for room in the send buffer, not the whole send; after it the send is tried
// again.
constexpr std::chrono::seconds kFullBufferWait{1};

// libcurl calls this while connecting and gives up the transfer when it returns a value other than
// zero.
int stopWhenAborted(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(aborted)->load() ? 1 : 0;
}

}  // namespace

// The stream exists only while open, but the poller lives as long as the socket, so sleeping and
// waking work without a connection. The descriptor alone decides whether the socket counts as
// open.
struct Socket::Handles {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> stream{nullptr, &curl_easy_cleanup};
    /// Runs no transfer: it is libcurl's way to wait on a socket and be woken from another thread.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> poller{curl_multi_init(), &curl_multi_cleanup};
    curl_socket_t descriptor = CURL_SOCKET_BAD;
};

Socket::Socket() {
    curl_global_init(CURL_GLOBAL_ALL);
    // Created after the global initialisation, since it makes a libcurl handle; the destructor
    // goes in the opposite order.
    handles_ = std::make_unique<Handles>();
}

Socket::~Socket() {
    handles_.reset();
    curl_global_cleanup();
}

bool Socket::open(const Endpoint& endpoint) {
    if (isOpen())
        return true;
    if (endpoint.host.empty() || aborted_)
        return false;

    handles_->stream.reset(curl_easy_init());
    CURL* stream = handles_->stream.get();
    if (!stream)
        return false;
    curl_easy_setopt(stream, CURLOPT_URL, endpoint.host.c_str());
    curl_easy_setopt(stream, CURLOPT_PORT, static_cast<long>(endpoint.port));
    // Stops after the connection is made, which is what allows `curl_easy_send` and
    // `curl_easy_recv` on the handle.
    curl_easy_setopt(stream, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(stream, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(stream, CURLOPT_NOSIGNAL, 1L);
    // A web proxy named by the environment would receive the raw frames.
    curl_easy_setopt(stream, CURLOPT_PROXY, "");
    // Without this libcurl would not call the progress function, and an abort could not interrupt
    // a connect.
    curl_easy_setopt(stream, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(stream, CURLOPT_XFERINFOFUNCTION, &stopWhenAborted);
    curl_easy_setopt(stream, CURLOPT_XFERINFODATA, &aborted_);

    if (curl_easy_perform(stream) != CURLE_OK ||
        curl_easy_getinfo(stream, CURLINFO_ACTIVESOCKET, &handles_->descriptor) != CURLE_OK)
        close();
    return isOpen();
}

void Socket::close() {
    handles_->stream.reset();
    handles_->descriptor = CURL_SOCKET_BAD;
}

bool Socket::isOpen() const {
    return handles_->descriptor != CURL_SOCKET_BAD;
}

bool Socket::send(std::string_view bytes) {
    // A send may take only part of the bytes; the rest is offered again. On an abort the loop ends
    // with bytes left over, so the result is false.
    while (!bytes.empty() && !aborted_) {
        std::size_t sent = 0;
        const CURLcode code = curl_easy_send(handles_->stream.get(), bytes.data(), bytes.size(), &sent);
        if (code == CURLE_AGAIN)
            wait(CURL_WAIT_POLLOUT, kFullBufferWait);
        else if (code == CURLE_OK)
            bytes.remove_prefix(sent);
        else
            return false;
    }
    return bytes.empty();
}

Socket::Read Socket::read(std::string& bytes) {
    bytes.resize(kMaxInboundFrame);
    std::size_t count = 0;
    const CURLcode code = curl_easy_recv(handles_->stream.get(), bytes.data(), bytes.size(), &count);
    bytes.resize(code == CURLE_OK ? count : 0);

    // Success with zero bytes is how libcurl reports that the peer has closed the stream; having
    // no data yet is `CURLE_AGAIN`.
    if (code == CURLE_OK)
        return count > 0 ? Read::Data : Read::PeerClosed;
    if (code == CURLE_AGAIN)
        return Read::Nothing;
    engine::logInfo("ERROR RES %d", code);
    return Read::Failed;
}

void Socket::waitForInput(std::chrono::milliseconds timeout) {
    wait(CURL_WAIT_POLLIN, timeout);
}

void Socket::sleep(std::chrono::milliseconds timeout) {
    wait(0, timeout);
}

void Socket::wait(short events, std::chrono::milliseconds timeout) {
    curl_waitfd watched{handles_->descriptor, events, 0};
    // With no events, or no open stream, nothing is watched, and only the time-out or a wake-up
    // ends the poll.
    const unsigned count = isOpen() && events != 0 ? 1 : 0;
    curl_multi_poll(handles_->poller.get(), &watched, count, static_cast<int>(timeout.count()), nullptr);
}

void Socket::wake() {
    // One of the few libcurl calls allowed from another thread. A wake-up sent before the poll
    // starts is remembered and ends that next poll at once.
    curl_multi_wakeup(handles_->poller.get());
}

void Socket::abort() {
    // Set before waking, so that the woken thread sees it.
    aborted_ = true;
    wake();
}

}  // namespace kvor
