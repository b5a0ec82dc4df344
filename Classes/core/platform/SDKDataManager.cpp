#include "core/platform/SDKDataManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/platform/AndroidSDK.h"
#include "core/platform/SimpleJson.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kPlatformWithCombinedCode = 2015;
constexpr int kPlatformWithOneTimeSession = 2023;
constexpr std::array kPlatformsEndingAtLogout{2008, 2017, 2018, 2020};

std::string valueOf(const SimpleJson::Values& values, const std::string& key, const std::string& fallback = {}) {
    const auto found = values.find(key);
    return found == values.end() || found->second.empty() ? fallback : found->second;
}

bool succeeded(const SimpleJson::Values& values) {
    return valueOf(values, "result") == "1";
}

std::string combinedCode(const SimpleJson::Values& values) {
    return "n|" + valueOf(values, "n") + ";v|" + valueOf(values, "v") + ";h|" + valueOf(values, "h") + ";t|" +
           valueOf(values, "t");
}

void onLoginResult(const SimpleJson::Values& values) {
    using Data = SDKDataManager;
    if (!succeeded(values))
        return;

    const int platform = AndroidSDK::GetPlatformNum();
    Data::platform_user_id = valueOf(values, "platform_user_id");
    Data::platform_user_name = valueOf(values, "platform_user_name", Data::platform_user_id);
    Data::platform_user_nick = valueOf(values, "platform_user_nick", Data::platform_user_id);
    Data::session = valueOf(values, "session", "0");
    Data::auth_code =
        platform == kPlatformWithCombinedCode ? combinedCode(values) : valueOf(values, "auth_code", "0");

    service().WenDaroSessionID(Data::platform_user_id, Data::session, Data::auth_code, platform);
    if (platform == kPlatformWithOneTimeSession)
        Data::session = "0";
}

void onLogoutResult() {
    if (std::ranges::count(kPlatformsEndingAtLogout, AndroidSDK::GetPlatformNum()) > 0)
        engine::director().end();
}

}  // namespace

void SDKDataManager::ReceiveMessage(const char* /*tag*/, const char* kind, const char* payload) {
    const std::string_view message = kind;
    if (message == "InitResult") {
        InitOK = std::string_view(payload) == "true";
        engine::logInfo("%s", InitOK ? "SDK init OK" : "SDK init failed");
    } else if (message == "LoginResult") {
        onLoginResult(SimpleJson::GetJsonData(payload));
    } else if (message == "PayResult") {
        // The gold itself arrives with the game server's payment push.
        engine::logInfo("%s", succeeded(SimpleJson::GetJsonData(payload)) ? "Pay Success" : "Pay Failed");
    } else if (message == "LogoutResult") {
        onLogoutResult();
    } else if (message == "ExitGameResult") {
        engine::director().end();
    }
}

TPrice SDKDataManager::GetProductID(int item) {
    return findPrice(priceList, item);
}

}  // namespace kvor
