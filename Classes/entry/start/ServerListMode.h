#pragma once

#include "core/GlobalData.h"
#include "core/LocalRecord.h"

namespace kvor {

/// One game server of the server-list page.
struct ServerListMode : RefCounted {
    int id = 0;
    int showId = 0;  ///< The number that the player sees.
    std::string ip;
    std::string name;
    bool isLabelled = false;
    bool isGreyed = false;
    int port = 0;
};

/// The name of the server chosen last; "" when the list lacks it.
inline std::string lastServerName() {
    const auto* server = game().serverList.find(settings().lastServerID);
    return server ? (*server)->name : std::string();
}

}  // namespace kvor
