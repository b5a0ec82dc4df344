#pragma once

#include "entry/update/PageReader.h"

namespace kvor {

/// The resource update: downloads what the manifest lists as newer than the installed version into the
/// "Update/" folder, where it is found before the packaged assets. One object makes one attempt.
class GameUpate : public PageReader {
public:
    /// The value of the "Download" notification.
    static constexpr int kComplete = 1;

    /// `waitingForConsent` is kept true while the update waits for the player's answer.
    GameUpate(std::stop_token stop, std::atomic<bool>& waitingForConsent);

    /// Blocks. Unless it is stopped, it ends by having the main thread post "Download" or "Download_GetData".
    void init();

    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;

private:
    struct File {
        std::string version;
        std::int64_t size = 0;
        std::string folder;
    };
    using Files = std::map<std::string, File>;

    bool update();
    Files newerFiles() const;
    bool obtainConsent();
    static bool download(const std::string& name, const File& file);

    std::stop_token stop_;
    std::atomic<bool>& waitingForConsent_;
    Files manifest_;
    std::string newestVersion_;
};

}  // namespace kvor
