#pragma once

#include <string>

namespace localserver {

/// "kvor/server" in the user's data folder.
std::string defaultDataFolder();

}  // namespace localserver
