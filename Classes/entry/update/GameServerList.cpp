#include "entry/update/GameServerList.h"

#include "core/GlobalData.h"
#include "core/platform/PageAddresses.h"
#include "entry/account/WendaroServer.h"
#include "entry/start/ServerListMode.h"

namespace kvor {
namespace {

Ref<ServerListMode> toServer(const XmlAttributes& attributes) {
    const auto number = [&](const char* name) { return GlobalData::string2int(GetProperty(attributes, name)); };
    auto server = make<ServerListMode>();
    server->id = number("id");
    server->showId = number("showid");
    server->ip = GetProperty(attributes, "ip");
    server->name = GetProperty(attributes, "name");
    server->isLabelled = GetProperty(attributes, "state") == "2";
    server->isGreyed = GetProperty(attributes, "state") == "-1";
    server->port = number("port");
    return server;
}

}  // namespace

bool GameServerList::init() {
    if (!read(serverListUrl))
        return false;
    director().post([found = std::move(found_)] { found.publish(); });
    return true;
}

void GameServerList::startElement(const std::string& name, const XmlAttributes& attributes) {
    static const std::map<std::string, Section> kSections{
        {"UpdateServers", Section::UpdateServers},
        {"GameServers", Section::GameServers},
        {"Message", Section::Message},
        {"ClientData", Section::ClientData},
        {"IsOpenGift", Section::IsOpenGift},
    };
    if (const auto section = kSections.find(name); section != kSections.end())
        section_ = section->second;
    else if (name == "a")
        readEntry(attributes);
    else if (name == "b" && section_ == Section::ClientData)
        found_.clientData[GetProperty(attributes, "key")] = GetProperty(attributes, "value");
}

void GameServerList::readEntry(const XmlAttributes& attributes) {
    switch (section_) {
        case Section::UpdateServers:
            CurlHttp::getInstance()->setGameUpdateUrl(GetProperty(attributes, "url") + "android/");
            break;
        case Section::GameServers: found_.servers.push_back(attributes); break;
        case Section::Message:
            found_.announcements.push_back(
                {.title = GetProperty(attributes, "title"), .text = GetProperty(attributes, "text")});
            break;
        case Section::IsOpenGift:
            found_.giftOpen = GlobalData::string2int(GetProperty(attributes, "isOpen")) != 0;
            break;
        case Section::ClientData: break;
    }
}

void GameServerList::Findings::publish() const {
    for (const XmlAttributes& attributes : servers) {
        const auto server = toServer(attributes);
        game().serverList.set(server->id, server);
    }
    // After a logout the list still holds the announcements that belong in the game.
    game().announcements = announcements;
    for (const auto& [key, value] : clientData)
        WendaroServer::GetInstance()->m_clientData[key] = value;
    game().giftOpen = giftOpen.value_or(game().giftOpen);
}

}  // namespace kvor
