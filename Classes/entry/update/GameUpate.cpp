#include "entry/update/GameUpate.h"

#include <filesystem>

#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "engine/io/Files.h"

namespace kvor {
namespace {

constexpr auto kManifest = "Update.html";
constexpr auto kVersionEntry = "version";
constexpr auto kNoVersion = "0.0.0.0";
constexpr auto kBundle = "Game_Bundle.zip";
constexpr std::chrono::milliseconds kConsentPollInterval{20};

std::string versionFile() {
    return AndroidSDK::AbsolutePath + "version.abc";
}

std::string installedVersion() {
    const std::string content = files::read(versionFile()).value_or(kNoVersion);
    return content.substr(0, content.find('\n'));
}

/// Every file is served as a page: "UI101.plist" as "UI101.html".
std::string downloadAddress(const std::string& name) {
    return CurlHttp::getInstance()->getGameUpdateUrl() + name.substr(0, name.rfind('.')) + ".html";
}

/// The manifest comes from the network, so it must not decide where outside "Update/" a file lands.
bool staysInUpdateFolder(const std::filesystem::path& folder, const std::string& name) {
    const bool plainName = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
    return plainName && folder.is_relative() && std::find(folder.begin(), folder.end(), "..") == folder.end();
}

struct FileWriter : CurlHttp::Delegate {
    FileWriter(std::string target, std::int64_t expectedSize) : path(std::move(target)), size(expectedSize) {}

    void OnReceiveData(const std::string& bytes) override {
        stored = std::ssize(bytes) == size && files::writeAtomically(path, bytes);
    }

    std::string path;
    std::int64_t size;
    bool stored = false;
};

}  // namespace

GameUpate::GameUpate(std::stop_token stop, std::atomic<bool>& waitingForConsent)
    : stop_(std::move(stop)), waitingForConsent_(waitingForConsent), newestVersion_(kNoVersion) {}

void GameUpate::init() {
    const bool complete = update();
    if (stop_.stop_requested())
        return;
    director().post([complete] {
        if (complete)
            onMessage(Notification::Download, make<Boxed<int>>(kComplete));
        else
            onMessage(Notification::DownloadGetData);
    });
}

void GameUpate::startElement(const std::string& name, const XmlAttributes& attributes) {
    if (name != "a")
        return;
    const std::string fileName = GetProperty(attributes, "name");
    if (fileName == kVersionEntry) {
        newestVersion_ = GetProperty(attributes, "v");
        return;
    }
    manifest_[fileName] = {.version = GetProperty(attributes, "v"),
                           .size = GlobalData::string2int(GetProperty(attributes, "c")),
                           .folder = GetProperty(attributes, "p")};
}

bool GameUpate::update() {
    if (!read(CurlHttp::getInstance()->getGameUpdateUrl() + kManifest))
        return false;
    const Files queue = newerFiles();
    if (queue.empty())
        return true;

    std::int64_t totalBytes = 0;
    for (const auto& [name, file] : queue) {
        if (!staysInUpdateFolder(file.folder, name)) {
            logInfo("The update is refused: \"%s\" in \"%s\"", name.c_str(), file.folder.c_str());
            return false;
        }
        totalBytes += file.size;
    }
    CurlHttp::getInstance()->expectBytes(totalBytes);
    if (queue.contains(kBundle) || queue.contains(std::string(build::nativeLibrary())))
        game().restartAfterUpdate = true;

    return (AndroidSDK::isWIFI || obtainConsent()) &&
           std::ranges::all_of(queue, [](const auto& entry) { return download(entry.first, entry.second); }) &&
           files::writeAtomically(versionFile(), newestVersion_);
}

GameUpate::Files GameUpate::newerFiles() const {
    const std::string installed = installedVersion();
    Files newer = manifest_;
    std::erase_if(newer,
                  [&](const auto& entry) { return GlobalData::vercmp(installed, entry.second.version) >= 0; });
    return newer;
}

bool GameUpate::obtainConsent() {
    game().updateConsent = UpdateConsent::Ask;
    waitingForConsent_ = true;
    while (game().updateConsent != UpdateConsent::Agreed && !stop_.stop_requested())
        std::this_thread::sleep_for(kConsentPollInterval);
    waitingForConsent_ = false;
    return !stop_.stop_requested();
}

bool GameUpate::download(const std::string& name, const File& file) {
    FileWriter writer(AndroidSDK::AbsolutePath + "Update/" + file.folder + "/" + name, file.size);
    return CurlHttp::getInstance()->StartFile(name, downloadAddress(name), writer) && writer.stored;
}

}  // namespace kvor
