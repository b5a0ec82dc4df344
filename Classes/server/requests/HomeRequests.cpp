/*
 * Builds the server requests for the tutorial guide, login rewards, gains, chat, mail, ranking and
 * gift codes. Each method names a command, adds its arguments under fixed keys and hands both to
 * `request` or `requestUncounted`. Nothing is returned here, so a caller must not expect an answer
 * from the call itself. The command texts are passed on exactly as written, so renaming a method
 * must not change its text.
 */
#include "core/GlobalData.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/GuideStep.h"
#include "server/Service.h"

namespace kvor {

void Service::menu() {
    request("menu");
}

// Saving takes the step and the mark from the game state, so both must be up to date before the
// call. Without `save` the bare command goes out, with no keys.
void Service::guide(bool save) {
    if (save)
        request("guide", {{"index", GuideStep::savedAs(game().guideIndex)}, {"mark", game().guideMark}});
    else
        request("guide");
}

void Service::announcement() {
    request("announcement");
}

void Service::ServerList() {
    request("ServerList");
}

void Service::getServiceInfo() {
    request("getService");
}

void Service::score() {
    request("score");
}

void Service::DailyLoginRemind() {
    request("DailyLoginRemind");
}

void Service::LoginGain() {
    requestUncounted("LoginGain");
}

void Service::SaveLoginGain(int aimDays) {
    UIWaitingWindow::CreateWaitingWindow(true);
    requestUncounted("SaveLoginGain", {{"aimDays", aimDays}});
}

void Service::AttendanceData() {
    request("AttendanceData");
}

void Service::AttendanceReward() {
    request("AttendanceReward");
}

void Service::grain() {
    request("grain");
}

void Service::saveGain(const std::string& gainID) {
    request("saveGain", {{"gainID", gainID}});
}

void Service::saveDailyGain(const std::string& gainID) {
    request("saveDailyGain", {{"gainID", gainID}});
}

void Service::saveAchievementGain(const std::string& gainID) {
    request("saveAchievementGain", {{"gainID", gainID}});
}

// Taken by value because `addSymbol` changes the string in place; the caller's text stays as it
// was.
void Service::chat(std::string text) {
    GlobalData::addSymbol(text);
    request("chat", {{"content", text}});
}

void Service::mailList() {
    request("mailList");
}

void Service::getMail(std::int64_t id) {
    request("getMail", {{"id", id}});
}

void Service::delMails(const std::string& ids) {
    request("delMails", {{"ids", ids}});
}

void Service::rank() {
    request("rank");
}

void Service::giftCode(std::string code) {
    // Typed by the player: a "," or ":" in it must not become a key of the request.
    GlobalData::addSymbol(code);
    request("giftCode", {{"giftCode", code}});
}

}  // namespace kvor
