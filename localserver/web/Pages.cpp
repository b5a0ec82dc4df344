/*
 * Builds the XML pages that lead a client from the version page to the server list, and from there
 * to the game port and the account URLs. Each page is put together from text: entries escape their
 * attribute values, sections wrap finished markup, and a page adds the XML declaration and the
 * root element.
 */
#include "localserver/web/Pages.h"

#include <array>
#include <vector>

#include "localserver/protocol/Text.h"

namespace localserver {
namespace {

constexpr std::array kPlatforms = {1001, 2001, 2004, 2005, 2007, 2008, 2009, 2010, 2011,
                                   2012, 2015, 2016, 2017, 2018, 2020, 2023, 3001};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The quote would end the value, while the other two would start markup, so these three become
// character references. The rest may stand as it is inside double quotes.
std::string quoted(const std::string& value) {
    std::string text = "\"";
    for (const char character : value)
        text += character == '"' || character == '<' || character == '&' ? "&#" + toText(character) + ";"
                                                                         : std::string(1, character);
    return text + '"';
}

std::string entry(const std::string& name, const Attributes& attributes) {
    std::string text = "  <" + name;
    for (const auto& [key, value] : attributes)
        text += " " + key + "=" + quoted(value);
    return text + "/>\n";
}

// The content goes in unescaped, so it must already be markup, such as the result of entry or of
// another section.
std::string section(const std::string& name, const std::string& content) {
    return "<" + name + ">\n" + content + "</" + name + ">\n";
}

std::string page(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + section("Page", content);
}

std::string site(const std::string& host, const Ports& ports) {
    return "http://" + fields(':', host, ports.pages);
}

// The client receives the signing key here because the account server recomputes each registration
// and rename signature with it. Both keys are the same value, as both operations are checked
// against one key.
std::string accountSettings(const std::string& site, const std::string& signingKey) {
    const Attributes settings = {
        {"URL_Client_Login", site + "/account/login"},
        {"URL_Client_Register", site + "/account/register?"},
        {"URL_Client_QuickRegister", site + "/account/quick?"},
        {"URL_Client_Bind", site + "/account/bind"},
        {"Key_Client_Register", signingKey},
        {"Key_Client_Bind", signingKey},
    };
    std::string text;
    for (const auto& [key, value] : settings)
        text += entry("b", {{"key", key}, {"value", value}});
    return text;
}

}  // namespace

std::string versionPage(const std::string& host, const Ports& ports) {
    const std::string serverList = site(host, ports) + "/Server.html";
    std::string entries;
    // Each platform gets its own entry, though all of them point to the same server list.
    for (const int platform : kPlatforms)
        entries += entry("a", {{"v", "default"}, {"url", serverList}, {"platform", toText(platform)}});
    return page(entries);
}

std::string serverListPage(const std::string& host, const Ports& ports, const std::string& signingKey) {
    // The address is the bare host and the game port has its own attribute; the URLs on this page
    // use the pages port instead.
    const Attributes server = {{"id", "1"},  {"showid", "1"}, {"name", "Home Front"},
                               {"ip", host}, {"state", "2"},  {"port", toText(ports.game)}};
    return page(section("UpdateServers", entry("a", {{"url", site(host, ports) + "/update/"}, {"v", "1"}})) +
                section("GameServers", entry("a", server)) +
                section("ClientData", accountSettings(site(host, ports), signingKey)) +
                section("IsOpenGift", entry("a", {{"isOpen", "1"}})));
}

// A valid document whose root element has no entries.
std::string emptyManifest() {
    return page("");
}

}  // namespace localserver
