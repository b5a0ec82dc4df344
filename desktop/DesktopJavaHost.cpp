/*
 * Answers the game's Java calls on the desktop. `call` splits them by signature: methods that
 * return a value are looked up in a table of fixed facts, and void methods run a service or are
 * logged. Services for login, logout, payment and exit report back through `sendMessage`, which
 * posts the result to the director instead of delivering it inside the call. A payment is reported
 * only when its HTTP response arrives.
 */
#include "desktop/DesktopJavaHost.h"

#include "core/platform/AndroidSDK.h"
#include "core/platform/SimpleJson.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using kvor::JavaValue;
using kvor::SimpleJson;

// The payload is copied into the posted task, but `kind` is kept as a bare pointer, so it must
// outlive the task; string literals do.
void sendMessage(const char* kind, const std::string& payload) {
    engine::director().post([kind, payload] { kvor::ReceiveMessage("Desktop", kind, payload.c_str()); });
}

SimpleJson result(bool succeeded) {
    SimpleJson json;
    json.Add("result", succeeded ? "1" : "0");
    return json;
}

void logIn(const Profile::Identity& identity) {
    SimpleJson json = result(true);
    json.Add("platform_user_id", identity.userId);
    json.Add("session", identity.secret);
    sendMessage("LoginResult", json.GetJsonString());
}

void reportPayment(const engine::HttpResponse& response) {
    // The body must be exactly "1"; a failed transfer or any other text, even "1" with a line
    // break, is reported as "0".
    sendMessage("PayResult", result(response.succeeded && response.body == "1").GetJsonString());
}

// Takes the "order" entry out of the game's JSON and posts just that to the payment page; the
// other entries are not sent.
void pay(const Device& device, const std::string& orderJson) {
    const std::string order = SimpleJson::GetJsonData(orderJson.c_str())["order"];
    engine::http::send(
        {.url = device.paymentPage, .method = engine::HttpRequest::Method::Post, .body = "order=" + order},
        reportPayment);
}

// Other schemes are dropped without a message, as is every address when the device has no
// `openPage` function.
void openPage(const Device& device, const std::string& url) {
    if (device.openPage && (url.starts_with("https://") || url.starts_with("http://")))
        device.openPage(url);
}

// Gives 3 as "3" and 0.5 as "0.5"; a value that is neither number nor text becomes an empty
// string.
std::string describe(const JavaValue& value) {
    if (const auto* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return engine::format("%g", *real);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

// For a confidential call the name is still logged, but none of its arguments.
void logCall(const std::string& name, const kvor::JavaArguments& arguments) {
    // Orders and the SDK's payloads stay out of the log.
    const bool confidential = name.starts_with("onCharge") || name == "AppCPAonPay" || name == "doSthForSDK";
    std::string line = name;
    for (const JavaValue& argument : arguments)
        line += confidential ? "" : " " + describe(argument);
    engine::logInfo("Java: %s", line.c_str());
}

}  // namespace

// Facts are read once, so later changes to the profile or device do not show. The services capture
// copies, so neither reference has to outlive the constructor.
DesktopJavaHost::DesktopJavaHost(const Profile& profile, const Device& device) {
    facts_ = {
        {"GetAbsolutePath", profile.folder().string()},
        {"GetAPNType", device.networkType},
        {"GetAppVersion", KVOR_VERSION},
        {"GetDeviceId", profile.identity().deviceId},
        {"GetPlatformNum", device.platformNumber},
        {"getLocalIpAddress", "127.0.0.1"},
    };
    services_ = {
        {"PlayVideo", [](const std::string&) { kvor::VideoFinished(); }},
        {"OpenURL", [device](const std::string& url) { openPage(device, url); }},
        {"Login", [identity = profile.identity()](const std::string&) { logIn(identity); }},
        {"Logout", [](const std::string&) { sendMessage("LogoutResult", result(true).GetJsonString()); }},
        {"PayForCoinAsyn", [device](const std::string& order) { pay(device, order); }},
        {"ExitGame", [](const std::string&) { sendMessage("ExitGameResult", result(true).GetJsonString()); }},
    };
}

void DesktopJavaHost::start() {
    sendMessage("InitResult", "true");
}

std::optional<JavaValue> DesktopJavaHost::call(const kvor::JavaMethod& method,
                                               const kvor::JavaArguments& arguments) {
    // In a JNI signature the part after ")" is the return type, and V means void: "()V" goes on to
    // the services, "()I" is looked up here. An unknown fact gives no value at all, and nothing is
    // logged.
    if (!method.signature.ends_with(")V")) {
        const auto fact = facts_.find(method.name);
        return fact == facts_.end() ? std::nullopt : std::optional(fact->second);
    }

    // Only the first argument reaches a service, turned into text; without arguments it gets an
    // empty string.
    if (const auto service = services_.find(method.name); service != services_.end())
        service->second(arguments.empty() ? "" : describe(arguments.front()));
    else
        logCall(method.name, arguments);
    // Void calls return an empty value even when no service matched, which sets them apart from an
    // unknown fact.
    return JavaValue{};
}

}  // namespace desktop
