#include "core/platform/AndroidSDK.h"

#include "core/platform/JavaHost.h"
#include "core/platform/SDKDataManager.h"
#include "engine/base/Log.h"

namespace kvor {
namespace {

constexpr std::size_t kShortestMac = 12;

template <class T>
std::optional<T> ask(const JavaMethod& method) {
    const auto answer = callJava(method);
    const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
}

std::optional<std::string> askText(const char* name, JavaCall kind) {
    return ask<std::string>({name, "()Ljava/lang/String;", kind});
}

}  // namespace

std::string AndroidSDK::GetAndroidId() {
    const std::string id = askText("GetAndroidId", JavaCall::Static).value_or("");
    return id.empty() ? "ABCDEFG" : id;
}

std::string AndroidSDK::GetDeviceId() {
    return askText("GetDeviceId", JavaCall::Instance).value_or("");
}

std::string AndroidSDK::GetDeviceModel() {
    return askText("GetDeviceMode", JavaCall::Static).value_or("0");
}

std::string AndroidSDK::GetAPNType() {
    return askText("GetAPNType", JavaCall::Instance).value_or("0");
}

std::string AndroidSDK::GetIP() {
    return askText("getLocalIpAddress", JavaCall::Static).value_or("");
}

std::string AndroidSDK::GetMac() {
    const std::string mac = askText("getLocalMacAddress", JavaCall::Instance).value_or("");
    return mac.size() < kShortestMac ? "a1:b2:c3:d4:e5:f6" : mac;
}

std::string AndroidSDK::GetPureMac() {
    std::string mac = GetMac();
    std::erase(mac, ':');
    return mac;
}

std::string AndroidSDK::GetAbsolutePath() {
    return askText("GetAbsolutePath", JavaCall::Instance).value_or("/data/data/org.Harbex.Kvor/files") + "/";
}

std::string AndroidSDK::GetChildChannelId() {
    return askText("GetChildChannelId", JavaCall::Instance).value_or("201000000");
}

std::string AndroidSDK::GetAppVersion() {
    return askText("GetAppVersion", JavaCall::Instance).value_or(AppVersion);
}

int AndroidSDK::GetPlatformNum() {
    return ask<int>({"GetPlatformNum", "()I", JavaCall::Instance}).value_or(PlatformNum);
}

void AndroidSDK::PlayVideo(const char* path) {
    tellJava("PlayVideo", {path});
}

void AndroidSDK::OpenURL(const std::string& url) {
    tellJava("OpenURL", {url});
}

void AndroidSDK::RestartApplication() {
    callJava({"restartApplication", "()V", JavaCall::Instance});
}

void ReceiveMessage(const char* tag, const char* kind, const char* payload) {
    // Never the payload: it carries session ids and tokens.
    engine::logInfo("SDK message %s: %s", tag, kind);
    SDKDataManager::ReceiveMessage(tag, kind, payload);
}

void VideoFinished() {
    AndroidSDK::isMusicOn = true;
}

}  // namespace kvor
