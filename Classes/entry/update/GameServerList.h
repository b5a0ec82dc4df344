#pragma once

#include <optional>

#include "core/records/SocialRecords.h"
#include "entry/update/PageReader.h"

namespace kvor {

/// Reads the server-list page: the address of the updates, the game servers, the start-up announcements,
/// the account server's settings and the gift-code switch.
class GameServerList : public PageReader {
public:
    /// What the page held reaches the shared state on the main thread, with the next frame.
    bool init();

    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;

private:
    enum class Section { UpdateServers, GameServers, Message, ClientData, IsOpenGift };

    struct Findings {
        void publish() const;

        std::vector<engine::XmlAttributes> servers;
        std::vector<TAnnouncement> announcements;
        std::map<std::string, std::string> clientData;
        std::optional<bool> giftOpen;
    };

    void readEntry(const engine::XmlAttributes& attributes);

    Section section_ = Section::UpdateServers;
    Findings found_;
};

}  // namespace kvor
