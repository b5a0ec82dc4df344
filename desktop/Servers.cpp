#include "desktop/Servers.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "core/platform/PageAddresses.h"
#include "localserver/DataFolder.h"
#include "localserver/LocalServer.h"

namespace desktop {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool answersLocally(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace

void bypassProxyForLoopback() {
    // libcurl's order: the lower-case variable counts unless it is empty.
    std::string hosts = environmentValue("no_proxy");
    if (hosts.empty())
        hosts = environmentValue("NO_PROXY");
    // The star means every host only while it stands alone.
    if (hosts != "*")
        setenv("no_proxy", (std::string(kLoopback) + ",localhost," + hosts).c_str(), 1);
}

std::unique_ptr<localserver::LocalServer> startLocalServer(const std::string& assetFolder) {
    const localserver::Options options{.dataFolder = localserver::defaultDataFolder(), .assetFolder = assetFolder};
    // With only one of the ports taken it is some other program, and the start says which port is in the way.
    if (answersLocally(options.ports.version) && answersLocally(options.ports.game))
        return nullptr;
    return std::make_unique<localserver::LocalServer>(options);
}

void useServers(Device& device, const std::string& host, const localserver::Ports& ports) {
    kvor::setPageAddresses(host, ports.version, ports.pages);
    device.paymentPage = "http://" + host + ":" + std::to_string(ports.pages) + "/pay";
}

}  // namespace desktop
