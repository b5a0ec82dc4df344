#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/Engine.h"
#include "core/Notifications.h"
#include "core/Resources.h"
#include "core/Screens.h"
#include "core/records/CampaignRecords.h"
#include "core/records/UpdateRecords.h"
#include "core/state/AccountState.h"
#include "core/tables/DataTables.h"
#include "core/text/Text.h"

namespace kvor {

class UserInfo;

/// The side keys of the own player (empty before the first sign-in) and of the current opponent.
extern std::string me;
extern std::string he;
inline constexpr auto kComputerSide = "NPC";

/// The server's clock runs this many seconds ahead of the device's.
inline constexpr std::time_t kServerClockOffset = 28800;

/// Everything that screens, reply handlers and battle rules share, reached through `game()`.
/// The tables are in `DataTables` and what a logout resets is in `AccountState`.
/// Main thread only, except for the static helpers and where a member says otherwise.
class GlobalData : public DataTables, public AccountState {
public:
    using TAction = kvor::TAction;
    using TAnnouncement = kvor::TAnnouncement;
    using TBuyTeam = kvor::TBuyTeam;
    using TCharge = kvor::TCharge;
    using TChatMessage = kvor::TChatMessage;
    using TCompose = kvor::TCompose;
    using TDailyLogin = kvor::TDailyLogin;
    using TDownloadInfo = kvor::TDownloadInfo;
    using TDrawCard = kvor::TDrawCard;
    using TDrawCardBoardcast = kvor::TDrawCardBoardcast;
    using TMailList = kvor::TMailList;
    using TPvpUsers = kvor::TPvpUsers;
    using TRankingList = kvor::TRankingList;
    using TShopping = kvor::TShopping;
    using TVideo = kvor::TVideo;
    using TVideoBegin = kvor::TVideoBegin;

    /// The first call loads the tables.
    static GlobalData* getInstance() { return instance_ ? instance_.get() : createInstance(); }
    static void deleteInstance();

    GlobalData();

    /// Forgets the account that logged out. No other thread may be running.
    void CleanData();
    void ResetAllSort();
    int getRound() const { return battleRound; }
    /// Also shows the round on the battle's HUD.
    void setRound(int round);

    // Tables. The lookups give null for what is absent.

    void LoadXml();
    /// Takes in downloaded tables; when one is unreadable the present ones stay.
    void ReloadXml();
    /// Reads the skill table unless it is loaded.
    void loadSkillTable();
    /// Unscrambles a data file into a temporary one, which the caller deletes, and gives that one's path.
    static std::optional<std::string> DecodeXML(const std::string& path);

    const xmlCard* GetCardInfoByID(int id) const { return cardTable.find(id); }
    /// The card's whole chain of upgrades, earliest first.
    std::vector<int> SearchAllByID(int id) const;
    const XmlMission* GetXmlMissionByIds(int areaId, int missionId) const;
    static missionInfo* GetMissionInfoByIds(int missionId);
    static missionAreaInfo* GetMissionAreaInfoByIds(int areaId);

    // Screens, sheets and music. See also Screens.h.

    void setGlobalLayer(Node* layer) { globalLayer = layer; }
    Node* getGlobalLayer() const { return globalLayer; }
    /// The screen registered last.
    Node* getTopLayer() const;
    /// Moves the node onto the layer, stopping its actions.
    static void addChildToLayer(Node* node, Node* layer);
    static void LoadResources(eResources group);
    static void RemoveResources(eResources group);
    /// Frames the design area of a screen that is wider than it.
    void CreateEdgeForAndroid(Node* screen) const;
    /// The width between the outer sides of the side edges. A window wider than the frame of 1136 leaves a
    /// margin beyond each edge; a layout that follows the window's width keeps to this width there instead.
    float framedWidth() const;
    /// Has the loading screen preload the skills' animations.
    void initAnimation() const;
    void ChangeToBackGroundMusic(eMusic music);
    void LoopBackGroundMusic();

    // Rules on the device's clock, and reactions to the server's news.

    void AddEnergyEvery5Minutes();
    void ResetDataAt24OClock();
    void LoopBroadcast() const;
    /// Raises the reminders that rewards are waiting.
    void PushGain();
    /// Refreshes the counters of the open page.
    void setGoldResourceShow() const;

    // The saved account: its name in a file, its password in the credential store.

    void WriteBinary() const;
    void ReadBinary();
    /// Removes the file and the password, and clears the members that mirror them.
    void deleteSavedAccount();

    // Text, numbers and lists.

    /// Both give "" when the text cannot be converted.
    static std::string GBKToUTF8(std::string_view gbk);
    static std::string UTF8ToGBK(std::string_view utf8);
    static void FindReplace(std::string& subject, std::string_view from, std::string_view to);
    static std::string ReplaceString(std::string subject, std::string_view from, std::string_view to);
    /// Escapes what the game protocol gives a meaning to, and restores it.
    static void addSymbol(std::string& value);
    static void removeSymbol(std::string& value);
    /// The pieces that are not empty. A separator after a backslash does not split.
    static std::vector<std::string> splite(std::string_view list, std::string_view separator);
    /// 1 when `a` is the newer version, -1 when `b` is, 0 when they are equal.
    static int vercmp(std::string_view a, std::string_view b);
    /// From a million on, in units of ten thousand. Main thread only.
    static std::string NumberToString(int amount);
    /// With thousands separators.
    static std::string ToScienceNumber(int amount);
    static std::string int2string(int number) { return std::to_string(number); }
    static std::string int642string(std::int64_t number) { return std::to_string(number); }
    /// The value of the leading digits, or the nearest that fits; 0 when there are none.
    static int string2int(std::string_view decimal);
    static std::int64_t string2int64(std::string_view decimal);

    Table<std::string, xmlSkill> skillTable;

    // The scene.

    Weak<Scene> runningScene;
    Weak<Node> globalLayer;
    OrderedMap<ScreenKey, Ref<Node>> layerRegistry;
    float edgeOffset = 0;  ///< From the window's left edge to the 960-wide design area.
    bool wideScreen = false;
    float edgeInset = 0;  ///< The x of the left side edge.
    Weak<Node> homeRewardParticle;
    eUIController returnPage = eUIController::Home;  ///< From card management or the market.

    // Account and server.

    std::string userName;
    std::string accountName;
    std::string accountPassword;
    std::string udid;
    std::string gameServerHost;
    int gameServerPort = 0;
    int gameServerId = 0;
    bool giftOpen = true;

    // Shared with the network thread, under `Service::sessionMutex`.

    bool isLoggedIn = false;
    std::string reSignText;
    std::map<std::string, std::string> pendingRequests;  ///< By the name of the awaited reply.

    // Shared with the update thread.

    std::mutex downloadMutex;
    std::deque<TDownloadInfo> downloadQueue;  ///< Under `downloadMutex`.
    std::atomic<UpdateConsent> updateConsent = UpdateConsent::None;
    std::atomic<bool> restartAfterUpdate = false;

    // Campaign and action battles.

    std::time_t lastEnergyTick = now();
    int currentMission = 0;
    int missionEnergyCost = 0;
    std::vector<XmlMission> fightAreaMissions;
    int fightMissionTag = 0;
    std::vector<TAction> actionBattles;
    std::map<int, int> actionDropCards;  ///< Card ids by `TAction::kind`.

    // The running battle. Indices count within a kind on the side's field; indices and kinds are -1
    // while a whole side's skills fire.

    BattleKind battleKind = BattleKind::None;
    BattleLayout battleLayout = BattleLayout::Team;
    std::string attackSide;
    int attackIndex = 0;
    std::string defenseSide;
    int targetIndex = 0;
    CardType defenseCardType{};
    int actingIndex = 0;  ///< The card of `battleOwner` whose turn it is.
    CardType actingCardType{};
    bool opponentOffline = false;   ///< This client plays the opponent's round for it.
    bool ownRoundReceived = false;  ///< The own round came back, so its numbers are replayed.
    std::vector<TPvpUsers> pvpUsers;

    // Lists from the server.

    std::vector<TDrawCard> drawCards;      ///< Pool n at n - 1.
    std::vector<TShopping> shoppingGoods;  ///< Goods n at n - 1.
    std::vector<TCharge> chargeItems;      ///< Item n at n - 1.
    int rechargeItemTag = 0;               ///< The item pressed last.
    std::vector<TCompose> composeCards;
    bool loginGainOpen = true;
    std::vector<TDailyLogin> dailyLoginRewards;
    std::vector<TRankingList> rankingList;
    std::vector<TAnnouncement> announcements;
    std::vector<TDrawCardBoardcast> broadcastQueue;
    std::list<TChatMessage> chatLines;  ///< Oldest first.

private:
    static GlobalData* createInstance();

    static std::unique_ptr<GlobalData> instance_;
};

inline GlobalData& game() {
    return *GlobalData::getInstance();
}

/// The record of a side, or null.
UserInfo* findPlayer(const std::string& sideKey);
/// Null when signed out.
UserInfo* ownPlayer();

}  // namespace kvor
