/*
 * Passes each request to tellJava under the function's own name, with the JSON text as the only
 * argument where there is one. Nothing is returned, so a caller cannot learn the outcome from the
 * call.
 */
#include "core/platform/WendaroSDK.h"

#include "core/platform/JavaHost.h"

namespace kvor {

void WendaroSDK::Login() {
    tellJava("Login");
}

void WendaroSDK::Logout() {
    tellJava("Logout");
}

void WendaroSDK::PayForCoinAsyn(const std::string& json) {
    tellJava("PayForCoinAsyn", {json});
}

void WendaroSDK::ExitGame() {
    tellJava("ExitGame");
}

void WendaroSDK::EnterPlatform() {
    tellJava("EnterPlatform");
}

void WendaroSDK::doSthForSDK(const std::string& json) {
    tellJava("doSthForSDK", {json});
}

void WendaroSDK::ShowToolBar() {
    tellJava("ShowToolBar");
}

void WendaroSDK::HideToolBar() {
    tellJava("HideToolBar");
}

}  // namespace kvor
