/*
 * Turns the server's answer to a login into a running game. `signOK` settles the session first and
 * then goes one of three ways: a refusal is shown or handed to an open screen, a repeated login
 * resends what was pending, and a first login requests the player's data, fills the player from
 * the reply and opens the loading screen. The login flag is set and read under
 * `Service::sessionMutex`. Missions must be restored before areas, because an area's reward
 * depends on the stars of its missions.
 */
#include "core/LocalRecord.h"
#include "core/player/userManager.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/UILoading.h"
#include "entry/account/AccountDialog.h"
#include "entry/account/GameAccountDialogs.h"
#include "entry/start/StartLayer.h"
#include "server/Service.h"
#include "server/replies/LoginReports.h"

namespace kvor {
namespace {

constexpr int kWrongPassword = 20001;
constexpr int kNoPlayerYet = 30027;

/// Ends a failed login's session, and answers whether the player is logged in already.
bool settleSession(const ServiceMessage& reply) {
    // One lock spans both steps, so no other holder of the mutex can change the session between
    // the clearing and the reading.
    const std::lock_guard lock(Service::sessionMutex);
    if (!reply.succeeded())
        game().reSignText.clear();
    return game().isLoggedIn;
}

void markLoggedIn() {
    const std::lock_guard lock(Service::sessionMutex);
    game().isLoggedIn = true;
}

int handleRefusal(int code) {
    // Each of the two special codes counts only while the screen that can deal with it is open.
    // Otherwise it falls through to the message box and the login counts as failed.
    if (auto* start = findScreen<StartLayer>(); start && code == kNoPlayerYet) {
        logInfo("Wendaro Game signOK NewPlayer");
        start->enterGameError();
        closeAccountDialog();
        return Service::kApplied;
    }
    if (auto* dialog = findScreen<UILogin>(); dialog && code == kWrongPassword) {
        dialog->passwordNotCommitCallback();
        return Service::kApplied;
    }
    // Not `showServerError`, which answers some codes by logging in again, and so would never end.
    showMessageBox({.title = text(Text::NoticeTitle), .text = serverErrorText(code)}, ZOrder::MessageBox);
    return Service::kFailed;
}

void requestPlayerData(Service& server) {
    server.TeamData();
    server.guide(false);
    server.PvpState();
    server.cardsList();
    game().collectedCardIds.clear();
    server.cardHandBook();
    server.menu();
    game().rankListRequested = false;
    server.rank();
    server.BuyCardData();
    server.marketData();
    server.AttendanceData();
}

void loadPlayer(UserInfo& player, const ServiceMessage& reply) {
    player.userId = reply.number64("userID");
    player.setGold(reply.number("gold"));
    player.setMoney(reply.number("money"));
    player.exp = reply.number("exp");
    player.upExp = reply.number("upExp");
    player.setLevel(reply.number("level"));
    player.glory = reply.number("glory");
    player.maxEnergy = reply.number("maxEnergy");
    player.setEnergy(reply.number("energy"));
    player.pkPoints = reply.number("tournamentNum");
    player.pkPointsMax = reply.number("tournamentNumMax");
    player.cardCapacity = reply.number("cardMax");
    player.setFragment(reply.number("fragment"));
    player.rankLevel = reply.number("rankLevel");
    // A rank level that is not in the table is stored all the same, but the former rank name
    // stays.
    if (const XmlRank* rank = game().rankTable.find(player.rankLevel))
        player.rankName = rank->RankName;
    player.rated = reply.number("score") != 0;
}

void loadAccountState(const ServiceMessage& reply) {
    GlobalData& state = game();
    // In this reply 1 means that the account has yet to be bound.
    state.accountBound = reply.number("bind") != 1;
    state.loginGainOpen = reply.number("LoginIsOver") != 0;
    // "3|0" sets `gainsWaiting` and clears `achievementsWaiting`. With fewer than two fields the
    // counts and flags keep their values and no award tab is marked as pending.
    if (const Fields waiting = reply.list("gainNum", "|"); waiting.size() >= 2) {
        state.gainCount = waiting.number(0);
        state.achievementCount = waiting.number(1);
        state.gainsWaiting = state.gainCount != 0;
        state.achievementsWaiting = state.achievementCount != 0;
        state.awardTabPending = true;
    }
    state.lastEnergyTick = now();
    settings().loadData();
}

struct MissionRecord {
    int fights = 0;
    int resets = 0;
    // Full stars are the default, so a passed mission that the reply does not list, or lists
    // without an "s" token, counts as having them all.
    int stars = missionInfo::kMaxStars;
};

/// By mission id. A token is a letter, a separator and a number: "m$5|a$1|s$2".
std::map<int, MissionRecord> readMissionRecords(const ServiceMessage& reply) {
    std::map<int, MissionRecord> records;
    // "m$5|a$1|s$2" is stored under id 5 with one fight, no resets and two stars.
    for (const Fields& entry : reply.records("mission", ";", "|")) {
        int id = 0;
        MissionRecord record;
        for (const std::string& token : entry) {
            // `substr(2)` throws on a text shorter than two characters. With exactly two it yields
            // an empty number text.
            if (token.size() < 2)
                continue;
            const int value = GlobalData::string2int(token.substr(2));
            switch (token.front()) {
                case 'm': id = value; break;
                case 'a': record.fights = value; break;
                case 'r': record.resets = value; break;
                case 's': record.stars = value; break;
                default: break;
            }
        }
        // A later entry with the same id replaces the earlier one. An entry without an "m" token
        // lands under id 0, which `restoreMissions` does not look up.
        records[id] = record;
    }
    return records;
}

void restoreMission(missionInfo& mission, const MissionRecord& record, bool passed) {
    mission.isOpen = true;
    mission.completed = passed;
    mission.progress = passed ? 100 : 0;
    mission.progressText = passed ? "100%" : "0%";
    mission.attacksUsed = record.fights;
    mission.resetsToday = record.resets;
    mission.stars = record.stars;
}

void restoreMissions(UserInfo& player, const ServiceMessage& reply) {
    // Raised to at least 1, so that the first mission is open even for a player without progress.
    const int latest = std::max(reply.number("latestM"), 1);
    auto records = readMissionRecords(reply);
    // The newest mission has not been passed yet, so its record is replaced by one with zero
    // stars. Without this the default would credit it with full stars.
    records[latest] = {.stars = 0};
    for (auto& area : player.missionProgress) {
        for (missionInfo& mission : area) {
            // With `latest` at 7, missions 1 to 6 are restored as passed, 7 as open at 0%, and
            // higher ids are left alone. Indexing the map creates a default record for an id that
            // the reply did not list.
            if (mission.missionId > 0 && mission.missionId <= latest)
                restoreMission(mission, records[mission.missionId], mission.missionId < latest);
            // Chapters count from 0 and areas from 1, so area 3 selects chapter 2.
            if (mission.missionId == latest)
                game().currentChapter = mission.areaId - 1;
        }
    }
}

bool hasEveryStar(const UserInfo& player, int areaId) {
    const auto* missions = player.missionProgress.find(areaId);
    // An area without a mission list counts as complete, and slots without a positive id are
    // passed over, so neither can hold back the reward.
    return !missions || std::ranges::all_of(*missions, [](const missionInfo& mission) {
        return mission.missionId <= 0 || mission.stars == missionInfo::kMaxStars;
    });
}

void restoreAreas(UserInfo& player, const ServiceMessage& reply) {
    for (const Fields& entry : reply.records("missionArea", ";", "|")) {
        if (missionAreaInfo* area = player.areaProgress.find(entry.number(0)))
            area->growState = static_cast<GrowState>(entry.number(1));
    }
    for (missionAreaInfo& area : player.areaProgress) {
        // A claimed area must stay claimed, or its reward would be offered again. Any other area
        // with full stars becomes claimable, whatever state the reply gave it.
        if (area.growState != GrowState::Claimed && hasEveryStar(player, area.areaId))
            area.growState = GrowState::Claimable;
    }
}

void openLoadingScreen() {
    // Must run before the loop below closes the login dialog, since the open dialog is what this
    // test looks for.
    if (findScreen<UILogin>())
        game().WriteBinary();
    for (const ScreenKey key : {ScreenKey::Login, ScreenKey::Start, ScreenKey::LeaderChoice})
        closeScreen(key);
    if (!findScreen<UILoading>())
        showScreen(UILoading::create(), {.z = ZOrder::Loading, .tag = Tag::Loading});
}

}  // namespace

int Service::signOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    // Read before `markLoggedIn` sets the flag; afterwards a first login would look like a
    // repeated one.
    const bool isReLogin = settleSession(reply);
    if (!reply.succeeded())
        return handleRefusal(reply.resultCode());
    // The player is already loaded on a repeated login, so the player data in this reply is not
    // read again.
    if (isReLogin) {
        PvpState();
        resendPendingRequests();
        return kApplied;
    }

    logInfo("Wendaro Game signOK");
    WenDaroPriceList();
    sendRoleData(reply);
    markLoggedIn();
    game().ReloadXml();
    requestPlayerData(*this);

    game().userName = me = reply.text("userName");
    if (me.empty())
        return kFailed;
    reportLogin(reply);
    UserInfo& player = userManager::getSingle()->init(me);
    loadPlayer(player, reply);
    loadAccountState(reply);
    restoreMissions(player, reply);
    restoreAreas(player, reply);

    // Some of the requests above open it.
    UIWaitingWindow::CloseWaitingWindow();
    openLoadingScreen();
    return kApplied;
}

}  // namespace kvor
