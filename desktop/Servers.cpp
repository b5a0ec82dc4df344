#include "desktop/Servers.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

#include "core/platform/PageAddresses.h"
#include "localserver/DataFolder.h"
#include "localserver/LocalServer.h"

namespace desktop {
namespace {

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
