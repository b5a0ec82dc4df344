#pragma once

#include <string>

namespace kvor {

/// The client of the publisher's account server.
class WendaroServer {
public:
    static WendaroServer* GetInstance();
    static void DeleteInstance();

    // TODO: not built yet
    bool m_isQuickAccount = false;
    std::string m_userId;
};

}  // namespace kvor
