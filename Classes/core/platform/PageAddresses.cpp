#include "core/platform/PageAddresses.h"

#include "core/BuildSettings.h"

namespace kvor {
namespace {

constexpr const char* kVersionPage = "/Version.html";
constexpr const char* kServerListPage = "/Server.html";

std::string pageAddress(std::string_view host, int port, const char* path) {
    return "http://" + std::string(host) + ":" + std::to_string(port) + path;
}

}  // namespace

std::string versionServerUrl = pageAddress(build::pageHost(), kVersionPagePort, kVersionPage);
std::string serverListUrl = pageAddress(build::pageHost(), kServerListPort, kServerListPage);

void setPageAddresses(const std::string& host, int versionPort, int listPort) {
    versionServerUrl = pageAddress(host, versionPort, kVersionPage);
    serverListUrl = pageAddress(host, listPort, kServerListPage);
}

}  // namespace kvor
