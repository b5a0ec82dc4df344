#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/ServiceMessage.h"

namespace kvor {

class Connection;

/// The only road to the game server: one operation per request and one handler per reply. It owns the
/// connection and its thread; every public operation is for the main thread.
class Service {
public:
    /// A handler's answers.
    static constexpr int kApplied = 0;
    static constexpr int kFailed = -1;
    using Handler = int (Service::*)(const ServiceMessage&);

    /// Guards `pendingRequests`, `reSignText` and `isLoggedIn` of `GlobalData`, which the network thread
    /// shares. Never hold it while queueing a request.
    static inline std::mutex sessionMutex;

    static Service& getInstance();
    /// Waits for the network thread; what is still queued in either direction is dropped.
    static void deleteInstance();
    static const std::map<std::string, Handler>& replyHandlers();
    /// The least time between two requests on the connections made from now on.
    static void setRequestSpacing(std::chrono::milliseconds spacing);

    Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    /// Hands every reply that has arrived to its handler. Called once a frame.
    void Run();
    /// Parses one message text and runs its handler.
    void callBack(const std::string& text);
    /// Records a request text as pending and queues it.
    void addMessage(const std::string& text);
    /// Queues every unanswered request again, after a re-login.
    void resendPendingRequests();

    /// Whether a request is on its way out, a reply waits for `Run`, or the server still owes one.
    bool isBusy() const;
    /// Stops counting the replies owed so far towards `isBusy`.
    void stopAwaitingReplies();
    /// Blocks until every queued request has left and all that has reached the socket waits for `Run`.
    void synchronise();

    // Requests. Each returns at once; the answer comes to the handler of the same name.

    // Session and account: requests/SessionRequests.cpp
    void connectServer();
    void breakConnect();
    void reconnectCommand();
    void sign(const std::string& account, const std::string& password, int platform);
    void regist(const std::string& account, const std::string& password, const std::string& hardware,
                const std::string& userName, int leaderID);
    void WenDaroSessionID(const std::string& uin, const std::string& sessionID, const std::string& tokenKey,
                          int platform);
    void checkSessionID(const std::string& uin, const std::string& sessionID, const std::string& tokenKey);
    void bind(const std::string& account, const std::string& password);
    void ChangePassword(const std::string& oldPassword, const std::string& newPassword);
    void getUDID();
    void ASCheckKey(const std::string& token);
    void PPCheckKey(const std::string& token);
    void KYCheckKey(const std::string& token);

    // Home, rewards and social: requests/HomeRequests.cpp
    void menu();
    /// Saves the tutorial's progress, or asks for the saved one.
    void guide(bool save);
    void announcement();
    void ServerList();
    void getServiceInfo();
    void score();
    void DailyLoginRemind();
    void LoginGain();
    void SaveLoginGain(int aimDays);
    void AttendanceData();
    void AttendanceReward();
    void grain();
    void saveGain(const std::string& gainID);
    void saveDailyGain(const std::string& gainID);
    void saveAchievementGain(const std::string& gainID);
    void chat(std::string text);
    void mailList();
    void getMail(std::int64_t id);
    void delMails(const std::string& ids);
    void rank();
    void giftCode(std::string code);

    // Cards and teams: requests/CardRequests.cpp
    void cardsList();
    void teamsList();
    void cardHandBook();
    void TeamData();
    /// Uploads all teams, and makes the current one the defence team too.
    void CardGroupAdd();
    void BuyTeam(int payment, int id);
    void upCard(int cardID);
    /// Sells the cards of the own player's sale zone.
    void sellCard();
    void CopyCard(int cardID);
    void CopyCardTime();
    void ResetCopyTime();
    void getFragment();
    void composeCard(int cardID);

    // Market and payment: requests/MarketRequests.cpp
    void marketData();
    void drawCard(int isCombo, int level, int payment, int free, int guideCard);
    void BuyCardData();
    void BuyCard(int cardID);
    void shop(int goodsID, int payment);
    void charge(int chargeID);
    void charge30Days();
    void priceList();
    void paymentOrder(int productID, const std::string& uin, float amount, const std::string& extra);
    void WenDaroPriceList();
    void WenDaroOrder(int item);
    void AppStore(const std::string& postData, const std::string& orderID, int productID);

    // Campaign and action battles: requests/CampaignRequests.cpp
    void beginMission(int missionID);
    void grainMission(int missionID, int round);
    void grainMissionGrow(int growID);
    void grainMissionDozen(int missionID, int sweeps);
    void ResetMission(int missionID);
    void action();
    void beginActionBattle();
    void grainActionBattle();
    void ResetActionNum(int groupID);

    // Arena: requests/ArenaRequests.cpp
    void tournamentInfo();
    /// Searches an opponent, or with an id takes revenge on that player.
    void newTournament(std::int64_t otherID);
    void tournamentResult(std::int64_t attackID, std::int64_t defenseID, int fightResult);
    void tournamentFight(std::int64_t userID);
    void honorGrain();
    void rankGrain();
    void BuyAvoidWar(int type);
    void getAvoidWarTime();

    // Real-time PvP and its league: requests/PvpRequests.cpp
    void pvpGetUsers(int beginIndex, int endIndex, int LorR);
    void PVPWant();
    void PVPSelected(std::int64_t enermyID);
    void PVPQuit();
    void PvpWait();
    /// Sends one round with the random numbers it drew; nothing while waiting for the opponent's.
    void pvpFight(int newCardID, const std::string& attackName, const std::string& defenseName, int roundNum,
                  const std::vector<int>& randArray, bool isHelp);
    void outCard();
    void PVPIsOnline();
    void PVPResult(int isWin);
    void PvpState();
    void PVPFind();
    void pvpPrepare(std::int64_t userID);
    void pvpCard(const std::string& cardArray);
    void pvpMainInfo();
    void pvpBuyTicket(int buyMethod);
    void pvpToMakePair();
    void pvpSaveCards();
    void pvpBaseCard(const std::string& quarter);
    void pvpGetShopInfo();
    void pvpResetShopInfo();
    void pvpBuyGoods(int goodsIndex);

    // Reply handlers, in replies/.

    // Login and account
    int signOK(const ServiceMessage& reply);
    int registOK(const ServiceMessage& reply);
    int bindOK(const ServiceMessage& reply);
    int getUDIDOK(const ServiceMessage& reply);
    int checkSessionIDOK(const ServiceMessage& reply);
    int ChangePasswordOK(const ServiceMessage& reply);
    int guideOK(const ServiceMessage& reply);
    int kickOK(const ServiceMessage& reply);
    int kickOffOK(const ServiceMessage& reply);
    int WenDaroSessionIDOK(const ServiceMessage& reply);
    int PPCheckKeyOK(const ServiceMessage& reply);
    int ASCheckKeyOK(const ServiceMessage& reply);
    int KYCheckKeyOK(const ServiceMessage& reply);

    // Home page
    int menuOK(const ServiceMessage& reply);
    int announcementOK(const ServiceMessage& reply);
    int getServiceInfoOK(const ServiceMessage& reply);
    int ServerListOK(const ServiceMessage& reply);
    int NewReportOK(const ServiceMessage& reply);
    int noticeOK(const ServiceMessage& reply);

    // Rewards
    int grainOK(const ServiceMessage& reply);
    int saveGainOK(const ServiceMessage& reply);
    int saveDailyGainOK(const ServiceMessage& reply);
    int saveAchievementGainOK(const ServiceMessage& reply);
    int PushGainOK(const ServiceMessage& reply);
    int LoginGainOK(const ServiceMessage& reply);
    int SaveLoginGainOK(const ServiceMessage& reply);
    int DailyLoginRemindOK(const ServiceMessage& reply);
    int AttendanceDataOK(const ServiceMessage& reply);
    int AttendanceRewardOK(const ServiceMessage& reply);

    // Chat, mail and broadcasts
    int chatOK(const ServiceMessage& reply);
    int mailListOK(const ServiceMessage& reply);
    int getMailOK(const ServiceMessage& reply);
    int delMailsOK(const ServiceMessage& reply);
    int broadcastOK(const ServiceMessage& reply);

    // Card and team lists
    int cardsListOK(const ServiceMessage& reply);
    int cardHandBookOK(const ServiceMessage& reply);
    int TeamDataOK(const ServiceMessage& reply);
    int teamsListOK(const ServiceMessage& reply);

    // Card management
    int CardGroupAddOK(const ServiceMessage& reply);
    int BuyTeamOK(const ServiceMessage& reply);
    int upCardOK(const ServiceMessage& reply);
    int sellCardOK(const ServiceMessage& reply);
    int composeCardOK(const ServiceMessage& reply);
    int getFragmentOK(const ServiceMessage& reply);
    int CopyCardOK(const ServiceMessage& reply);
    int CopyCardTimeOK(const ServiceMessage& reply);
    int ResetCopyTimeOK(const ServiceMessage& reply);

    // Campaign and action battles
    int beginMissionOK(const ServiceMessage& reply);
    int grainMissionOK(const ServiceMessage& reply);
    int grainMissionGrowOK(const ServiceMessage& reply);
    int grainMissionDozenOK(const ServiceMessage& reply);
    int ResetMissionOK(const ServiceMessage& reply);
    int actionOK(const ServiceMessage& reply);
    int beginActionBattleOK(const ServiceMessage& reply);
    int grainActionBattleOK(const ServiceMessage& reply);
    int ResetActionNumOK(const ServiceMessage& reply);

    // Arena
    int tournamentInfoOK(const ServiceMessage& reply);
    int tournamentFightOK(const ServiceMessage& reply);
    int tournamentResultOK(const ServiceMessage& reply);
    int rankOK(const ServiceMessage& reply);
    int newTournamentOK(const ServiceMessage& reply);
    int getAvoidWarTimeOK(const ServiceMessage& reply);
    int BuyAvoidWarOK(const ServiceMessage& reply);

    // Real-time PvP and its league
    int pvpFightOK(const ServiceMessage& reply);
    int pvpPrepareOK(const ServiceMessage& reply);
    int pvpCardOK(const ServiceMessage& reply);
    int PVPFindOK(const ServiceMessage& reply);
    int PVPResultOK(const ServiceMessage& reply);
    int PvpStateOK(const ServiceMessage& reply);
    int PVPIsOnlineOK(const ServiceMessage& reply);
    int pvpGetUsersOK(const ServiceMessage& reply);
    int PVPWantOK(const ServiceMessage& reply);
    int PVPSelectedOK(const ServiceMessage& reply);
    int PVPQuitOK(const ServiceMessage& reply);
    int PvpWaitOK(const ServiceMessage& reply);
    int outCardOK(const ServiceMessage& reply);
    int pvpMainInfoOK(const ServiceMessage& reply);
    int pvpBuyTicketOK(const ServiceMessage& reply);
    int pvpBaseCardOK(const ServiceMessage& reply);
    int pvpSaveCardsOK(const ServiceMessage& reply);
    int pvpToMakePairOK(const ServiceMessage& reply);
    int pvpGetShopInfoOK(const ServiceMessage& reply);
    int pvpResetShopInfoOK(const ServiceMessage& reply);
    int pvpBuyGoodsOK(const ServiceMessage& reply);

    // Market
    int marketDataOK(const ServiceMessage& reply);
    int drawCardOK(const ServiceMessage& reply);
    int shopOK(const ServiceMessage& reply);
    int giftCodeOK(const ServiceMessage& reply);
    int scoreOK(const ServiceMessage& reply);
    int BuyCardDataOK(const ServiceMessage& reply);
    int BuyCardOK(const ServiceMessage& reply);

    // Payment
    int chargeOK(const ServiceMessage& reply);
    int charge30DaysOK(const ServiceMessage& reply);
    int AppStoreOK(const ServiceMessage& reply);
    int Nd91PurchaseOK(const ServiceMessage& reply);
    int WenDaroPriceListOK(const ServiceMessage& reply);
    int WenDaroOrderOK(const ServiceMessage& reply);
    int WendaroPayOK(const ServiceMessage& reply);
    int PPPayOK(const ServiceMessage& reply);
    int ASPayOK(const ServiceMessage& reply);
    int paymentOrderOK(const ServiceMessage& reply);
    int priceListOK(const ServiceMessage& reply);

private:
    /// The next value of the process's request counter, "ran".
    static std::int64_t GetServerRanom();

    /// Queues a request with its name and the next "ran".
    void request(const std::string& name, ServiceMessage message = {});
    void requestUncounted(const std::string& name, ServiceMessage message = {});
    /// Opens the spinner first.
    void requestAndWait(const std::string& name, ServiceMessage message = {});

    void awaitReplyTo(const std::string& request);
    void settleRequest(const ServiceMessage& reply);
    int ignoreReply(const ServiceMessage& reply);

    static std::unique_ptr<Service> m_pInstance;

    std::multiset<std::string> awaitedReplies_;
    std::unique_ptr<Connection> connection_;
};

/// The process's client, made on first use.
inline Service& service() {
    return Service::getInstance();
}

}  // namespace kvor
