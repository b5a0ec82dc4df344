#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// One game server of the server-list page.
struct ServerListMode : RefCounted {
    // TODO: not built yet
    std::string name;
};

}  // namespace kvor
