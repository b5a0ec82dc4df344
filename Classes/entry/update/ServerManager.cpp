/*
 * Fetches the version page, gathers the addresses it lists for this platform, keyed by version,
 * and picks the server-list address from them.
 */
#include "entry/update/ServerManager.h"

#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/PageAddresses.h"

namespace kvor {

bool ServerManager::init() {
    return read(versionServerUrl);
}

void ServerManager::OnReceiveData(const std::string& bytes) {
    if (bytes.empty())
        return;
    // The whole page is parsed first, filling the table through startElement, so the choice sees
    // all its entries.
    PageReader::OnReceiveData(bytes);
    CheckServerURL();
}

void ServerManager::startElement(const std::string& name, const XmlAttributes& attributes) {
    if (name == "a" && GlobalData::string2int(GetProperty(attributes, "platform")) == AndroidSDK::PlatformNum)
        addressByVersion_[GetProperty(attributes, "v")] = GetProperty(attributes, "url");
}

void ServerManager::CheckServerURL() {
    const bool listed = addressByVersion_.contains(AndroidSDK::AppVersion);
    // An exact version match wins over "default".
    serverListUrl = addressByVersion_[listed ? AndroidSDK::AppVersion : "default"];
}

}  // namespace kvor
