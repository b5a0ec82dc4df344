#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace support {

/// The server's end of the game connection, on a free loopback port, worked by the test itself. Whatever
/// waits throws after some seconds.
class ScriptedServer {
public:
    static constexpr auto kHost = "127.0.0.1";

    ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer();

    int port() const { return port_; }

    /// Drops the present connection and waits for the next one.
    void accept();
    void hangUp();
    /// Hangs up so that the client's next read fails.
    void reset();

    /// Both accept a connection first when there is none.
    std::string readBytes(std::size_t count);
    std::string readRequest();

    void sendBytes(std::string_view bytes) const;
    void sendReply(const std::string& text) const { sendBytes(frame(text)); }
    static std::string frame(const std::string& text);

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

/// Polls until another thread has made the condition true; false when that takes some seconds.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace support
