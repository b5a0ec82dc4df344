/*
 * Plays one end of a TCP connection with blocking calls that the test makes in the order of its
 * script. The listener stays open throughout, while client_ holds one connection at a time and is
 * -1 when there is none. Reading accepts a client if needed, but sending does not, so a read or an
 * accept must come first.
 */
#include "tests/support/ScriptedServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 8s;
// Both headers are counted in the length that a message states in its first two bytes, low byte
// first.
constexpr std::size_t kRequestHeader = 7;
constexpr std::size_t kReplyHeader = 6;

void require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string("ScriptedServer: ") + what);
}

bool becomesReadable(int descriptor) {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, static_cast<int>(kPatience.count())) == 1;
}

}  // namespace

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the zeroed address lets the system choose a free one, which getsockname then
    // reports.
    require(bind(listener_, generic, size) == 0 && listen(listener_, SOMAXCONN) == 0 &&
                getsockname(listener_, generic, &size) == 0,
            "cannot listen");
    port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    hangUp();
    close(listener_);
}

void ScriptedServer::accept() {
    require(becomesReadable(listener_), "no connection came");
    hangUp();
    client_ = ::accept(listener_, nullptr, nullptr);
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void ScriptedServer::hangUp() {
    if (client_ >= 0)
        close(client_);
    client_ = -1;
}

void ScriptedServer::reset() {
    // Lingering for zero seconds makes close send a reset in place of an orderly end.
    const linger abruptly{1, 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
    hangUp();
}

std::string ScriptedServer::readBytes(std::size_t count) {
    if (client_ < 0)
        accept();
    std::string bytes(count, '\0');
    for (std::size_t have = 0; have < count;) {
        require(becomesReadable(client_), "no request came");
        const ssize_t got = recv(client_, &bytes[have], count - have, 0);
        require(got > 0, "the client hung up");
        have += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string ScriptedServer::readRequest() {
    const std::string header = readBytes(kRequestHeader);
    // Unsigned, or bytes from 128 up could count as negative. Bytes 12 and 1 give 12 + 256 = 268,
    // which leaves 261 to read.
    const std::size_t length = static_cast<unsigned char>(header[0]) + 256 * static_cast<unsigned char>(header[1]);
    return readBytes(length - kRequestHeader);
}

void ScriptedServer::sendBytes(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a closed connection into an error here, not a SIGPIPE that ends the
    // process.
    require(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot send");
}

std::string ScriptedServer::frame(const std::string& text) {
    // A text of 300 bytes gives 306, sent as 50 and 1.
    const std::size_t length = kReplyHeader + text.size();
    return std::string{static_cast<char>(length % 256), static_cast<char>(length / 256), 0, 0, 0, 0} + text;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace support
