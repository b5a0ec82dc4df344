#pragma once

#include <string>

namespace localserver {

using ConnectionId = int;

/// How the game server's messages reach a client.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(ConnectionId connection, const std::string& line) = 0;
};

}  // namespace localserver
