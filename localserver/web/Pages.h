#pragma once

#include <string>

#include "localserver/Options.h"

namespace localserver {

/// The pages that a client reads before it logs in. They point at the host by which it reached them.
std::string versionPage(const std::string& host, const Ports& ports);
std::string serverListPage(const std::string& host, const Ports& ports, const std::string& signingKey);
std::string emptyManifest();

}  // namespace localserver
