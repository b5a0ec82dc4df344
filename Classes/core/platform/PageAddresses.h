#pragma once

#include <string>

namespace kvor {

inline constexpr int kVersionPagePort = 8088;
inline constexpr int kServerListPort = 8089;

/// Where the game finds its servers. The shell sets both before the launch; the version page then
/// replaces the second.
extern std::string versionServerUrl;
extern std::string serverListUrl;

void setPageAddresses(const std::string& host, int versionPort = kVersionPagePort, int listPort = kServerListPort);

}  // namespace kvor
