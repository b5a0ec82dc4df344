#pragma once

#include <memory>
#include <string>

#include "desktop/Device.h"
#include "localserver/Options.h"

namespace localserver {
class LocalServer;
}

namespace desktop {

inline constexpr const char* kLoopback = "127.0.0.1";

/// A web proxy cannot reach this machine's servers. It changes the environment, so call it before any thread
/// starts.
void bypassProxyForLoopback();

/// Null when one already answers on this machine, so that a second game joins the first.
std::unique_ptr<localserver::LocalServer> startLocalServer(const std::string& assetFolder);

/// Points the game's pages, and the device's payments, at the host.
void useServers(Device& device, const std::string& host, const localserver::Ports& ports = {});

}  // namespace desktop
