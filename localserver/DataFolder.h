#pragma once

#include <filesystem>
#include <string>

namespace localserver {

/// "kvor" in the user's XDG data folder.
std::filesystem::path userFolder();

/// The server's part of it.
std::string defaultDataFolder();

}  // namespace localserver
