/*
 * Talks to the game server in its framed text protocol over a loopback socket. Requests get a
 * header of seven bytes; receive() cuts the incoming bytes into messages and queues them in
 * inbox_, where take() picks them by name. Reads do not block, so a reply must have arrived by the
 * time settle() returns.
 */
#include "tests/support/WireClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace support {

using localserver::LocalServer;
using localserver::Message;

WireClient::WireClient(LocalServer& server) : server_(server), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.ports().game);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int yes = 1;
    // Sends small requests at once instead of gathering them.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

WireClient::~WireClient() {
    close(socket_);
}

Message WireClient::signIn(const std::string& account) {
    ask("n:WenDaroSessionID,sessionID:secret,Uin:" + account);
    return ask("n:sign,passWord:word,ran:2,account:" + account);
}

void WireClient::sendBytes(const std::string& bytes) const {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    server_.settle();
}

void WireClient::send(const std::string& line) const {
    // The length includes the header, low byte first: a line of 10 gives 17, so 0x11 0x00. Two
    // bytes limit a line to 65528 characters.
    const auto length = line.size() + 7;
    sendBytes(std::string{char(length & 0xFF), char(length >> 8), '\xFF', '\xFF', '\xFF', '\xFF', '\0'} + line);
}

Message WireClient::ask(const std::string& line) {
    send(line);
    // A request named "sign" is answered by "signOK".
    return take(Message::parse(line).name() + "OK");
}

Message WireClient::take(const std::string& name) {
    receive();
    const auto found = std::ranges::find(inbox_, name, &Message::name);
    if (found == inbox_.end())
        return {};
    Message message = *found;
    inbox_.erase(found);
    return message;
}

bool WireClient::wasDropped() {
    receive();
    return dropped_;
}

void WireClient::receive() {
    server_.settle();
    std::array<char, 4096> buffer;
    ssize_t count = 0;
    while ((count = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
        bytes_.append(buffer.data(), count);
    // Zero means the server closed the connection, and EAGAIN that nothing more is waiting.
    dropped_ = count == 0 || errno != EAGAIN;

    while (bytes_.size() >= 2) {
        // An incomplete message stays in bytes_ for the next call. The text starts at byte 6, so a
        // length of 16 carries 10 characters.
        const std::size_t length = std::uint8_t(bytes_[0]) | std::uint8_t(bytes_[1]) << 8;
        if (bytes_.size() < length)
            break;
        inbox_.push_back(Message::parse(bytes_.substr(6, length - 6)));
        bytes_.erase(0, length);
    }
}

}  // namespace support
