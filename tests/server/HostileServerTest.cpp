// A hostile server: every reply, well formed and then mangled, through the real dispatcher, with no screen
// open and with the screen that it refreshes. Nothing may crash, hang or leave a request's spinner open.
//
// KVOR_HOSTILE_MUTATIONS sets the number of mangled replies over the whole table (by default a few for
// each reply), and KVOR_HOSTILE_SEED the seed.

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/UIGift.h"
#include "collection/market/UIMarketPay.h"
#include "collection/produce/UICopy.h"
#include "collection/team/UICardManageTeamSelect.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/SelectLeader.h"
#include "entry/UILoading.h"
#include "entry/account/GameAccountDialogs.h"
#include "entry/start/StartLayer.h"
#include "home/UIHomePage.h"
#include "home/bars/menuControll.h"
#include "home/other/UIother.h"
#include "home/rewards/DailyAttendance.h"
#include "home/rewards/DailyLogin.h"
#include "home/social/UIEmail.h"
#include "modes/arena/UISearchLayer.h"
#include "modes/league/PvpManager.h"
#include "modes/league/UIPvpContentLayer.h"
#include "modes/pvp/PVPPlatform.h"
#include "server/Service.h"
#include "server/transport/Frame.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LongRuns.h"

namespace support {
namespace {

using namespace kvor;
using namespace std::string_literals;

/// Where a reply is received; each opens the way the game does.
enum class Screen {
    // Handlers then find nothing to refresh. Every reply is tried in this state first, before the
    // screen of its own row.
    None,
    // The number of each value goes into the seed and into failure messages, so a screen inserted
    // in the middle gives the later ones other mangled replies.
    Start,
    LeaderChoice,
    Login,
    Bind,
    ChangePassword,
    Loading,
    Home,
    Awards,
    DailyLogin,
    Attendance,
    Other,
    Mail,
    Gift,
    Market,
    Recharge,
    Cards,
    Upgrade,
    Compose,
    Sell,
    Copy,
    TeamChoice,
    Campaign,
    Action,
    Arena,
    ArenaSearch,
    League,
    LeagueShop,
    LeagueCatalogue,
    PvpList,
};

// One row of the table: a reply that the handler accepts, and the state in which the game would
// receive it.
struct Reply {
    // The message without its frame header, as callBack takes it.
    std::string text;
    // A row that leaves this out is received with no screen open in both rounds.
    Screen screen = Screen::None;
    /// Its request opens the spinner, which the handler has to close.
    bool waits = false;
};

// A card record of the own collection: 10001, attack 7.
const std::string kCardRecord = ",cardData0:\0\x0e"s + "id\0\0\x4E\x11"s + "at\0\x07"s + "ty\0\x01"s;

// The body that signOK and reSignOK share; each row puts its own name in front.
const std::string kSign =
    "result:0,userName:Tester,userID:7,gold:100,money:2000,exp:5,upExp:100,level:12,glory:10,maxEnergy:100,"
    "energy:80,tournamentNum:5,tournamentNumMax:10,cardMax:60,fragment:3,rankLevel:1,score:0,bind:1,LoginIsOver:1,"
    "gainNum:1|2,latestM:3,mission:m$1|a$2|s$3;m$2|a$0|s$1,missionArea:1|0;2|1";
// A whole reply with its name, because open() also feeds it to the service to bring up the arena.
// The table and the setup of the screen thus use the same text.
const std::string kArena =
    "n:tournamentInfoOK,result:0,X:3,Y:4,rankNum:12,rank:Private,glory:40,tournamentNum:5,deltaSec:600,CD:1800,"
    "needPKEnergy:2,message:1715760000|Tester|Rival|1|5|0|new|42|10001|3;1715700000|Rival|Tester|0|-3|0|old|42|"
    "10002|2";
// Used twice like the arena reply: as a row of the table, and by open() to reach the league and
// the layers above it.
const std::string kLeague =
    "n:pvpMainInfoOK,result:0,ticket:1,winNum:3,loseNum:1,isOpenSelfCard:1,curDeckType:2,badge:4,"
    "cards:10001|10002|21001,selectCards:10001|21001,isOpen:1,quarter:S3,inGameNum:5";

// Built on the first call and shared from then on. The map sorts by name, and
// HasAWellFormedReplyForEveryHandler relies on that order when it compares the names with those of
// the handlers. A new handler needs a row here, whose key repeats the name in the text.
const std::map<std::string, Reply>& replies() {
    static const std::map<std::string, Reply> table{
        {"signOK", {"n:signOK," + kSign, Screen::Start, true}},
        {"reSignOK", {"n:reSignOK," + kSign, Screen::Home, true}},
        {"registOK", {"n:registOK,result:ok,userID:7", Screen::LeaderChoice, true}},
        {"bindOK", {"n:bindOK,result:0,PushGain:1", Screen::Bind}},
        {"GetUDIDOK", {"n:GetUDIDOK,result:0,UDID:d7"}},
        {"checkSessionIDOK", {"n:checkSessionIDOK,result:0,uin:u7", Screen::Start, true}},
        {"ChangePasswordOK", {"n:ChangePasswordOK,result:0", Screen::ChangePassword}},
        {"kickOK", {"n:kickOK,result:0", Screen::Home}},
        {"kickOffOK", {"n:kickOffOK,result:0", Screen::Home}},
        {"WenDaroSessionIDOK", {"n:WenDaroSessionIDOK,result:0,Uin:u7,sessionID:s9", Screen::Login, true}},
        {"PPCheckKeyOK", {"n:PPCheckKeyOK,result:0", Screen::Start, true}},
        {"ASCheckKeyOK", {"n:ASCheckKeyOK,result:0", Screen::Start, true}},
        {"KYCheckKeyOK", {"n:KYCheckKeyOK,result:0", Screen::Start, true}},

        {"menuOK", {"n:menuOK,result:0,newMailNum:2", Screen::Other}},
        {"announcementOK",
         {"n:announcementOK,result:0,data:1|2|News|Text\\, with a comma;2|-1|Start|For the start;3|0", Screen::Home,
          true}},
        {"getServiceOK", {"n:getServiceOK,result:0,title:Support,content:Mail us[n]any time", Screen::Other, true}},
        {"ServerListOK", {"n:ServerListOK,result:0", Screen::Start}},
        {"NewReportOK", {"n:NewReportOK,result:0", Screen::Home}},
        {"noticeOK", {"n:noticeOK,result:0", Screen::Home}},

        {"grainOK", {"n:grainOK,result:1|2|0,rechargeCount:1,achievement1:1|0", Screen::Awards, true}},
        {"saveGainOK",
         {"n:saveGainOK,result:0,gold:5,money:100,energy:10,fragment:2,card:10001,PushGain:1", Screen::Awards,
          true}},
        {"saveDailyGainOK", {"n:saveDailyGainOK,result:0,gold:5,money:100", Screen::Awards, true}},
        {"saveAchievementGainOK", {"n:saveAchievementGainOK,result:0,gold:5", Screen::Awards, true}},
        {"PushGainOK", {"n:PushGainOK,result:0", Screen::Home}},
        {"LoginGainOK",
         {"n:LoginGainOK,result:0,value:1$3$1$100$0$0$0;0$3$2$0$5$0$0;0$3$3$0$0$2$10001", Screen::Home, true}},
        {"SaveLoginGainOK",
         {"n:SaveLoginGainOK,result:0,aimDays:2,gold:5,money:100,card:10001,PushGain:1", Screen::DailyLogin, true}},
        {"DailyLoginRemindOK", {"n:DailyLoginRemindOK,result:0,remind:1", Screen::Home}},
        {"AttendanceDataOK",
         {"n:AttendanceDataOK,result:0,month:5,num:3,time:1715760000,xmlData:2|99;1|500;3|10001;2|20",
          Screen::Attendance}},
        {"AttendanceRewardOK",
         {"n:AttendanceRewardOK,result:0,num:4,time:1715800000,card:10001,gold:7,money:300,fragment:5",
          Screen::Attendance, true}},

        {"chatOK", {"n:chatOK,userName:Rival,content:Hello\\, there", Screen::Home}},
        {"mailListOK",
         {"n:mailListOK,result:0,list:1|1715760000|Welcome|100|5|2|10001|1;2|1715700000|Old|0|0|0", Screen::Other,
          true}},
        {"getMailOK", {"n:getMailOK,result:0,id:1,message:Dear player\\, welcome", Screen::Mail, true}},
        {"delMailsOK", {"n:delMailsOK,result:0", Screen::Mail}},
        {"broadcastOK",
         {"n:broadcastOK,type:2,userName:Rival,drawType:3,cardRarity:5,cardID:10001,content:Maintenance",
          Screen::Home}},

        {"cardsListOK",
         {"n:cardsListOK,result:0,state:3,cards:10001|10002$2|21001" + kCardRecord, Screen::Loading}},
        {"cardHandBookOK", {"n:cardHandBookOK,result:0,state:3,cards:10001|10002|21001", Screen::Other, true}},

        {"TeamDataOK",
         {"n:TeamDataOK,result:0,attackTeam:2,defenseTeam:1,teamMax:3,teamPrice:1|50|900;2|80|0", Screen::Cards}},
        {"teamsListOK", {"n:teamsListOK,result:0,index:0,state:3,cards:21001|10001|10002", Screen::Cards}},
        {"CardGroupAddOK", {"n:CardGroupAddOK,result:0", Screen::Cards}},
        {"BuyTeamOK", {"n:BuyTeamOK,result:0,gold:50,money:100", Screen::TeamChoice, true}},
        {"upCardOK",
         {"n:upCardOK,result:0,addCards:10002,delCards:10001|10001,money:70,PushGain:1", Screen::Upgrade, true}},
        {"sellCardOK", {"n:sellCardOK,result:0,fragment:12", Screen::Sell, true}},
        {"composeCardOK",
         {"n:composeCardOK,result:0,cardID:10001,SpecialFragment:10001$5|10002$0,GeneralFragment:9,PushGain:1",
          Screen::Compose, true}},
        {"getFragmentOK", {"n:getFragmentOK,result:0,info:10001|5;10002|3", Screen::Compose, true}},
        {"CopyCardOK", {"n:CopyCardOK,result:0,c:10001,f:4,PushGain:1", Screen::Copy, true}},
        {"CopyCardTimeOK", {"n:CopyCardTimeOK,result:0,t:0|90|0", Screen::Cards}},
        {"ResetCopyTimeOK", {"n:ResetCopyTimeOK,result:0,g:40", Screen::Copy, true}},

        {"beginMissionOK",
         {"n:beginMissionOK,result:0,missionID:2,energy:5,rechargeCount:1,cardList:10001|10002", Screen::Campaign,
          true}},
        {"grainMissionOK",
         {"n:grainMissionOK,result:0,missionID:2,star:3,isFist:1,gainExp:20,money:150,exp:25,upExp:100,"
          "cards:10001|10002,fragment:10001;10002,beforEnery:70,curEnergy:75,GlobalFragment:9,PushGain:1",
          Screen::Campaign}},
        {"grainMissionGrowOK", {"n:grainMissionGrowOK,result:0,gold:20,growID:1", Screen::Campaign}},
        {"grainMissionDozenOK",
         {"n:grainMissionDozenOK,result:0,missionID:2,upLevel:4,curEnergy:70,MaxEnergy:106,upExp:120,beforEnery:60,"
          "sdInfo:m$100|ex$20|cid$10001;m$90|ex$20|fid$10002|fid$10002",
          Screen::Campaign, true}},
        {"ResetMissionOK", {"n:ResetMissionOK,result:0,gold:80,resetCount:1", Screen::Campaign, true}},
        {"actionOK",
         {"n:actionOK,result:0,actionInfo:1$3$1$0$1716000000$1|2|3;2$4$0$1$1716100000$4|5,dropCards:1$10001;2$"
          "10002",
          Screen::Action, true}},
        {"beginActionBattleOK",
         {"n:beginActionBattleOK,result:0,battleID:2,rechargeCount:1,cardList:10001|10002,energy:4", Screen::Action,
          true}},
        {"grainActionBattleOK",
         {"n:grainActionBattleOK,result:0,exp:30,money:100,fragment:2,star:2,cardID:10001,beforEnery:50,upLevel:13,"
          "upExp:200,curEnergy:90,MaxEnergy:110",
          Screen::Action}},
        {"ResetActionNumOK", {"n:ResetActionNumOK,result:0,groupID:3,gold:20", Screen::Action, true}},
        {"guideOK", {"n:guideOK,result:0,index:12,mark:3", Screen::Home}},

        {"tournamentInfoOK", {kArena, Screen::Home, true}},
        {"tournamentFightOK",
         {"n:tournamentFightOK,result:0,UserName:Rival,level:9,PushGain:1", Screen::Arena, true}},
        {"tournamentResultOK",
         {"n:tournamentResultOK,result:0,attackHonor:5,winS:2,gainExp:10,money:2200,rankLevel:2,exp:40,beforEnery:"
          "60,"
          "curEnergy:70,MaxEnergy:100,level:12,upExp:150,PushGain:1",
          Screen::Arena}},
        {"rankOK",
         {"n:rankOK,result:0,self:2|40|12,list:Ann|3|900|1|0|10001;Bob|2|800|-1|0|10002;Cy|1|700|0|0|21001;Di|1|5",
          Screen::Arena, true}},
        {"newTournamentOK",
         {"n:newTournamentOK,result:0,curEnergy:70,cards:10001|0|10002,otherName:Rival,otherLevel:9,otherID:42",
          Screen::ArenaSearch, true}},
        {"getAvoidWarTimeOK", {"n:getAvoidWarTimeOK,result:0,AvoidWarTime:1715800000", Screen::Arena, true}},
        {"BuyAvoidWarOK", {"n:BuyAvoidWarOK,result:0,AvoidWarTime:1715800000,gold:40", Screen::Arena, true}},

        {"pvpFightOK", {"n:pvpFightOK,result:0,newCardID:10001,attackName:Rival,roundNum:3,randArray:1|5|9"}},
        {"pvpPrepareOK", {"n:pvpPrepareOK,result:0", Screen::PvpList}},
        {"pvpCardOK", {"n:pvpCardOK,result:OK", Screen::PvpList}},
        {"pvpFindOK",
         {"n:pvpFindOK,result:0,isFind:1,pvpInfo:7|Tester|0|1|10;42|Rival|0|0|10,cardArray:42$10001|10002;7$21001",
          Screen::PvpList}},
        {"pvpResultOK", {"n:pvpResultOK,result:0,over:1,isWin:1,attackHonor:6", Screen::Home, true}},
        {"pvpStateOK",
         {"n:pvpStateOK,result:0,pvpBeginInfo:7|Tester|0|1|10;42|Rival|0|0|10,meCards:21001|10001,heCards:10002| ,"
          "pvpInfo:Tester$10001$1$3|5|9$9;Rival$10002$2$1|2$9",
          Screen::Home}},
        {"isOnlineOK", {"n:isOnlineOK,online:0,round:1,newCardID:10001", Screen::PvpList}},
        {"pvpGetUsersOK",
         {"n:pvpGetUsersOK,result:0,users:5$10001$Ann;7$10002$Bob,beginIndex:0,endIndex:2", Screen::PvpList, true}},
        {"pvpWantOK", {"n:pvpWantOK,result:0", Screen::PvpList, true}},
        {"pvpSelectedOK",
         {"n:pvpSelectedOK,result:0,pvpInfo:7|Tester|0|0|10;42|Rival|0|1|10,cardArray:42$10001|10002",
          Screen::PvpList, true}},
        {"pvpQuitOK", {"n:pvpQuitOK,result:0", Screen::PvpList, true}},
        {"pvpWaitOK", {"n:pvpWaitOK,result:0", Screen::PvpList}},
        {"outCardOK", {"n:outCardOK,result:0", Screen::PvpList}},
        {"pvpMainInfoOK", {kLeague, Screen::Home, true}},
        {"pvpBuyTicketOK",
         {"n:pvpBuyTicketOK,result:0,winNum:0,loseNum:0,cards:10001|10002,selectCards:10001,gold:50,money:20",
          Screen::League, true}},
        {"pvpBaseCardOK", {"n:pvpBaseCardOK,result:0,cards:10001|10002|21001,quarter:S3", Screen::LeagueCatalogue}},
        {"pvpSaveCardsOK", {"n:pvpSaveCardsOK,result:0", Screen::League}},
        {"pvpToMakePairOK", {"n:pvpToMakePairOK,result:0", Screen::League}},
        {"pvpGetShopInfoOK",
         {"n:pvpGetShopInfoOK,result:0,shopInfo:1|10001|2|30;2|0|50|10;3|10002|1|90,nextTime:1716000000,resetNum:1,"
          "havebuy:1|3",
          Screen::LeagueShop, true}},
        {"pvpResetShopInfoOK", {"n:pvpResetShopInfoOK,result:0,gold:40", Screen::LeagueShop, true}},
        {"pvpBuyGoodsOK",
         {"n:pvpBuyGoodsOK,result:0,cardID:10001,cardNum:2,fragmentNum:5,havebuy:1|2", Screen::LeagueShop, true}},

        {"marketDataOK",
         {"n:marketDataOK,result:0,firstCharge:0,validTime:3,valueCard:51,valueEnergy:75,"
          "drawCard:300|30|1|10|0|0|0;200|-1|0|60|0|5|2;9|9,"
          "shopping:1|50|900|0|0|10;2|20;3|50|0|2|5|60;4|30|0|0|10|10000,"
          "charge:1|250|0|25|1|0;2|65|5|6|0|1;3|330|30|30|0|1",
          Screen::Market}},
        {"drawCardOK",
         {"n:drawCardOK,result:0,free:1,gold:50,money:1000,cards:10001$1;10002$0,PushGain:1", Screen::Market,
          true}},
        {"shopOK", {"n:shopOK,result:0,goodsID:3,gold:425,money:0,num:120,realValueNext:100", Screen::Market}},
        {"giftCodeOK", {"n:giftCodeOK,result:0,gold:5,money:10,fragment:1,card:10001", Screen::Gift}},
        {"scoreOK", {"n:scoreOK,result:0,gold:120,money:2100", Screen::Home}},
        {"BuyCardDataOK", {"n:BuyCardDataOK,result:0,cards:10001|10002", Screen::Market}},
        {"BuyCardOK", {"n:BuyCardOK,result:0,Gold:40,Money:900,Fragment:3", Screen::Market, true}},

        {"chargeOK", {"n:chargeOK,result:0,gold:700", Screen::Recharge}},
        {"charge30DaysOK", {"n:charge30DaysOK,result:0", Screen::Recharge}},
        {"AppStoreOK", {"n:AppStoreOK,result:0,gold:1,PushGain:1", Screen::Recharge}},
        {"Nd91PurchaseOK", {"n:Nd91PurchaseOK,result:0,gold:60", Screen::Recharge}},
        {"WenDaroPriceListOK", {"n:WenDaroPriceListOK,result:0,price:gold1|25|250;gold2|6.5|60", Screen::Recharge}},
        {"WenDaroOrderOK",
         {"n:WenDaroOrderOK,result:1,apporderId:A7|sku,ItemId:gold2,gameserverID:9", Screen::Recharge, true}},
        {"WendaroPayOK", {"n:WendaroPayOK,result:0,gold:60,chargeID:2,orderID:A7,PushGain:1", Screen::Recharge}},
        {"PPPayOK", {"n:PPPayOK,result:0,gold:20,productID:gold3", Screen::Recharge}},
        {"ASPayOK", {"n:ASPayOK,result:0,gold:20", Screen::Recharge}},
        {"paymentOrderOK", {"n:paymentOrderOK,result:0,orderID:B3", Screen::Recharge, true}},
        {"priceListOK", {"n:priceListOK,result:0,price:1$25|2$6.5|3$30", Screen::Recharge, true}},

        {"rankGrainOK", {"n:rankGrainOK,result:0", Screen::Arena}},
        {"honorGrainOK", {"n:honorGrainOK,result:0", Screen::Arena}},
        {"WenDaroIdentityOK", {"n:WenDaroIdentityOK,result:0"}},
        {"WenDaroRegistLoginOK", {"n:WenDaroRegistLoginOK,result:0"}},
        {"MTRegistOK", {"n:MTRegistOK,result:0"}},
        {"MTLoginOK", {"n:MTLoginOK,result:0"}},
        {"MTOrderOK", {"n:MTOrderOK,result:0"}},
        {"MTPayOK", {"n:MTPayOK,result:0"}},
        {"MTBindOK", {"n:MTBindOK,result:0"}},
        {"MTBindUpdateOK", {"n:MTBindUpdateOK,result:0"}},
    };
    return table;
}

/// A reply's items in their order, as the server wrote them.
struct Item {
    // Items stay in a vector and not in a map, because the mangled replies need repeated keys and
    // any order.
    std::string key;
    std::string value;
};
using Items = std::vector<Item>;

// Takes a reply apart for the Mangler. Only the first colon of a piece divides it, so "time:12:30"
// has the key "time" and the value "12:30". A piece without a colon becomes a key with an empty
// value, which textOf then writes with a colon.
Items itemsOf(const std::string& text) {
    Items items;
    for (const std::string& piece : GlobalData::splite(text, ",")) {
        const std::size_t colon = piece.find(':');
        items.push_back({piece.substr(0, colon), colon == std::string::npos ? "" : piece.substr(colon + 1)});
    }
    return items;
}

// Joins the items again in their present order. Nothing is escaped, so a value that holds a comma
// or a colon goes out as it is and may read as several items.
std::string textOf(const Items& items) {
    std::string text;
    for (const Item& item : items)
        text += (text.empty() ? "" : ",") + item.key + ':' + item.value;
    return text;
}

// The ways to damage a reply. Most of them change one item other than the name; OutOfOrder and
// Refused work on the whole list, and CutShort on the finished text.
enum class Mutation {
    Missing,
    Empty,
    HugeNumber,
    HugeText,
    Negative,
    Truncated,
    NotANumber,
    FewerPieces,
    MorePieces,
    MalformedPiece,
    Duplicated,
    OutOfOrder,
    Refused,
    CutShort,
};
// CutShort has to stay last, since the count of 14 is taken from it. A value added after it would
// be left out both of the random choice and of the cycle in SurvivesBeingMangled.
constexpr int kMutations = static_cast<int>(Mutation::CutShort) + 1;

// The second and third lie on either side of the upper edge of a 32-bit int, the last is the
// largest signed 64-bit number, and the first fits neither.
const char* const kHugeNumbers[]{"99999999999999999999", "2147483647", "2147483648", "9223372036854775807"};
// The lowest 32-bit and 64-bit numbers matter most: their positive counterparts do not fit the
// same type, so a handler that negates or subtracts them overflows.
const char* const kNegatives[]{"-1", "-2147483648", "-99999999999999999999", "-9223372036854775808"};
// Some begin with digits, such as "1.5", "0x1F" and "1e9", so a reader that stops at the first
// strange character gets a number out of them, while others have no number at all.
const char* const kNotNumbers[]{"abc", "1.5", "0x1F", " ", "+-3", "1e9", "--", "\\", "中文"};
// Several hold separators themselves, so that one piece put into a list changes how the whole list
// divides.
const char* const kBadPieces[]{"",      "x",  "-1", "99999999999999999999", "-99999999999999999999", "$|;",
                               "a$b|c", ";;", "$"};
// Also holds a word, so that a result that is no number is tried as well.
const char* const kRefusals[]{"1",     "-100",  "30001", "20001", "20007",   "20021",
                              "30007", "30027", "10006", "ok",    "99999999"};
// The order matters: mangleList takes the first one that the value contains. The semicolon comes
// first because it parts whole records in the table, as in "1|0;2|1".
const char* const kSeparators[]{";", "|", "$"};

/// A frame from the server has a header of six bytes.
constexpr std::size_t kLongestText = kMaxInboundFrame - 6;

/// Mangles the items of one reply, seeded.
class Mangler {
public:
    // Every choice draws from this one generator, so the same seed and the same calls give the
    // same replies. One more draw anywhere changes all that come after it.
    explicit Mangler(std::uint32_t seed) : random_(seed) {}

    // Applies the given mutation, then perhaps some random ones on top, and writes the items out
    // again. The text is cut only at the end, because the cut may fall in the middle of a key or a
    // value.
    std::string mangle(const std::string& text, Mutation first) {
        Items items = itemsOf(text);
        apply(items, first);
        // Goes on with a chance of one in three each time, so two thirds of the replies have just
        // the first mutation and two ninths have exactly one more.
        while (pick(3) == 0)
            apply(items, static_cast<Mutation>(pick(kMutations)));
        std::string mangled = textOf(items);
        // The cut falls behind the first comma of the original text, which spares the name as long
        // as it is still in front. For "n:kickOK,result:0" the new length is 9 plus 0 to 16.
        // Taking the smaller of that and the present size keeps resize from padding the text with
        // zero bytes.
        if (first == Mutation::CutShort)
            mangled.resize(std::min(mangled.size(), text.find(',') + 1 + pick(static_cast<int>(text.size()))));
        // No frame holds more.
        mangled.resize(std::min(mangled.size(), kLongestText));
        return mangled;
    }

private:
    // Gives 0 to count - 1. A count of 0 is treated as 1 and gives 0, because the distribution is
    // undefined for an empty range; callers may therefore pass the size of an empty value.
    int pick(int count) { return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(random_); }
    template <class T, std::size_t N>
    const T& pickOf(const T (&choices)[N]) {
        return choices[pick(N)];
    }

    /// Any item but the name.
    Item* pickItem(Items& items) {
        // Points into the items, so a result is good only until something is inserted or erased.
        // The name is left out because without it the reply would not reach its handler.
        std::vector<Item*> fields;
        for (Item& item : items) {
            if (item.key != "n")
                fields.push_back(&item);
        }
        // Null when nothing but the name is left, which can happen after several items were
        // removed.
        return fields.empty() ? nullptr : fields[pick(static_cast<int>(fields.size()))];
    }

    // Changes the items in place. The two mutations that concern the whole list come before an
    // item is picked, so they work even when only the name is left.
    void apply(Items& items, Mutation mutation) {
        if (mutation == Mutation::OutOfOrder) {
            // The name moves as well and may end up anywhere in the text.
            std::ranges::shuffle(items, random_);
            return;
        }
        if (mutation == Mutation::Refused)
            return refuse(items);
        Item* item = pickItem(items);
        if (!item)
            return;
        std::string& value = item->value;
        switch (mutation) {
            // Compares addresses and not keys, so that of two items with the same key only the
            // picked one goes. Nothing may use item or value after this.
            case Mutation::Missing: std::erase_if(items, [&](const Item& each) { return &each == item; }); break;
            case Mutation::Empty: value.clear(); break;
            case Mutation::HugeNumber: value = pickOf(kHugeNumbers); break;
            // Gives 1000 to 20999 copies of one character. Nines make a number far too long for
            // any integer, and the others make a long text that is no number.
            case Mutation::HugeText: value = std::string(1000 + pick(20000), "xX9-"[pick(4)]); break;
            case Mutation::Negative: value = pickOf(kNegatives); break;
            // The new size is below the old one, so at least one character goes; an empty value
            // stays empty.
            case Mutation::Truncated: value.resize(pick(static_cast<int>(value.size()))); break;
            case Mutation::NotANumber: value = pickOf(kNotNumbers); break;
            case Mutation::FewerPieces:
            case Mutation::MorePieces:
            case Mutation::MalformedPiece: value = mangleList(value, mutation); break;
            case Mutation::Duplicated: {
                // Copied before the insertion, which may move the items and leave item and value
                // dangling. Half of the copies keep the value, and the others contradict it with a
                // malformed one.
                Item copy{item->key, pick(2) ? pickOf(kBadPieces) : value};
                // The extra position is the end. The copy can land before or after the original,
                // so that both a reader that keeps the first and one that keeps the last meet it.
                const auto at = items.begin() + pick(static_cast<int>(items.size()) + 1);
                items.insert(at, std::move(copy));
                break;
            }
            // CutShort lands here and changes nothing, since mangle does the cutting. Drawn as an
            // additional mutation it therefore has no effect.
            default: break;
        }
    }

    // Turns the reply into a failure while the other items stay, so a handler sees an error along
    // with data. Replies without a result, such as chatOK, get one at the end.
    void refuse(Items& items) {
        const auto result = std::ranges::find(items, "result", &Item::key);
        if (result == items.end())
            items.push_back({"result", pickOf(kRefusals)});
        else
            result->value = pickOf(kRefusals);
    }

    /// Splits on the outermost separator that the value has, keeping empty pieces.
    std::string mangleList(const std::string& value, Mutation mutation) {
        // Used when the value has no separator at all. The whole value is then one piece, and
        // added pieces are joined with this.
        const char* separator = "|";
        for (const char* each : kSeparators) {
            if (value.find(each) != std::string::npos) {
                separator = each;
                break;
            }
        }
        std::vector<std::string> pieces;
        // The last round finds no further separator and takes the rest of the value. There is thus
        // at least one piece, even for an empty value, and "1;;3" gives "1", "" and "3".
        for (std::size_t start = 0;;) {
            const std::size_t end = value.find(separator, start);
            pieces.push_back(value.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        const auto at = pick(static_cast<int>(pieces.size()));
        switch (mutation) {
            // A value of a single piece becomes empty.
            case Mutation::FewerPieces: pieces.erase(pieces.begin() + at); break;
            case Mutation::MorePieces:
                // Half of the lists grow by 1 to 20 pieces and the others by 1000 to 2999, which
                // tries both slightly wrong counts and very long lists. About two in three of the
                // new pieces repeat one that is already there, so many of them are well formed.
                for (int extra = pick(2) ? 1 + pick(20) : 1000 + pick(2000); extra > 0; --extra)
                    pieces.push_back(pick(3) ? pieces[pick(static_cast<int>(pieces.size()))] : pickOf(kBadPieces));
                break;
            // Either replaces the piece or keeps its first 0 to 7 characters, which often cuts a
            // record between its fields.
            default: pieces[at] = pick(2) ? pickOf(kBadPieces) : pieces[at].substr(0, pick(8)); break;
        }
        std::string joined;
        for (std::size_t index = 0; index < pieces.size(); ++index)
            joined += (index ? separator : "") + pieces[index];
        return joined;
    }

    std::mt19937 random_;
};

/// Ends the process, naming the reply, when one reply takes longer than any should.
class Watchdog {
public:
    // Measured for one reply together with the frames after it, not for a whole test.
    static constexpr auto kPatience = std::chrono::seconds(60);

    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            // The flag is set under the lock so that the thread cannot miss it between its check
            // and its wait, which would hold up the join for up to a second.
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }

    // Starts the clock for one reply. The text is kept both for the message and as the sign that
    // something is running, so end() only has to clear it.
    void begin(const std::string& what) {
        const std::lock_guard lock(mutex_);
        what_ = what;
        since_ = std::chrono::steady_clock::now();
    }
    void end() {
        const std::lock_guard lock(mutex_);
        what_.clear();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        // Wakes once a second, or at once when the destructor signals. The wait releases the
        // mutex, which lets begin() and end() go on in the meantime. A hang is noticed about a
        // second after the patience runs out at the latest.
        while (!woken_.wait_for(lock, std::chrono::seconds(1), [this] { return ending_; })) {
            if (!what_.empty() && std::chrono::steady_clock::now() - since_ > kPatience) {
                std::cerr << "Hung on the reply " << what_.substr(0, 2000) << std::endl;
                // The thread that hangs cannot be stopped from here, so the whole process ends and
                // the remaining tests do not run. The message is flushed before that.
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::string what_;
    std::chrono::steady_clock::time_point since_;
    bool ending_ = false;
    // Declared last, because the thread starts in the constructor and at once uses the mutex, the
    // condition and the flag above.
    std::thread thread_;
};

// Signs in a player with some of everything and passes replies to the service without a network.
// Tests go through receive(), which sets up the screen with showOnly(), hands over the text, runs
// some frames and then checks the spinner. The player and the game state last for the whole test,
// so each reply meets what the ones before it have left.
class HostileServer : public GameFixture {
protected:
    /// Nothing listens there, so that every request the handlers send is dropped.
    static constexpr int kClosedPort = 1;
    static constexpr float kFrame = 1.f / 30;
    // Some screens open or close only on a later frame, so the spinner is judged after this time
    // and not directly after the handler.
    static constexpr float kAfterReply = 0.3f;

    HostileServer() {
        Service::setRequestSpacing({});
        game().gameServerHost = "127.0.0.1";
        game().gameServerPort = kClosedPort;
        UserInfo& own = signIn();
        own.setLevel(12);
        own.setGold(500);
        own.setMoney(5000);
        own.setEnergy(80);
        own.maxEnergy = 100;
        own.upExp = 100;
        // The ids that the table uses. 10001 is there twice because the upCardOK reply takes two
        // of them away.
        for (const int id : {10001, 10001, 10002, 21001})
            own.initWithID(id);
    }
    // Runs before the members and the base fixture are destroyed, so the service is gone while the
    // game state still exists.
    ~HostileServer() override { Service::deleteInstance(); }

    /// Receives the reply as the pump does, on a scene that shows only the screen, and runs the frames after.
    void receive(const std::string& text, Screen screen, bool waits) {
        showOnly(screen);
        // Weak, because a handler that does its work destroys this node; the pointer then reads as
        // null instead of dangling.
        Weak<Node> spinner;
        // While the spinner is open the screen that asked cannot be left, and a reply without its name,
        // or with more parts to come, is not the answer it waits for.
        if (waits && screen != Screen::None && answers(parseMessageText(text))) {
            // No request was really sent, so the spinner that the request would have opened is put
            // up by hand.
            UIWaitingWindow::CreateWaitingWindow();
            spinner = findScreen(ScreenKey::Spinner);
        }
        // Opening the screen may have sent requests of its own. Without this they would count as a
        // new question of the handler and hide a spinner left open.
        forgetPendingRequests();

        // Covers the handler and the frames after it, but not the opening of the screen above.
        watchdog_.begin(text);
        service().callBack(text);
        advance(kAfterReply);
        watchdog_.end();
        // Stuck means that the very same spinner is still there and no answer is to come. A
        // handler may close it and open another, or leave it open for a request that it has just
        // sent.
        const bool stuck = spinner && findScreen(ScreenKey::Spinner) == spinner.get() && !anyPendingRequest();

        EXPECT_FALSE(stuck) << "The spinner stays open after " << printable(text) << " on screen "
                            << static_cast<int>(screen);
        // Logged errors do not fail the test, since a handler may well complain about a mangled
        // reply. They are gathered here and printed at the end of SurvivesBeingMangled.
        for (std::string& error : sandbox.takeErrors())
            errors_.insert(std::move(error));
    }

    // Clears what the last reply left, then opens the screen anew. The frame in between lets the
    // closing finish before anything new appears, and the one after lets the screen complete its
    // opening.
    void showOnly(Screen screen) {
        closeScreensExcept({});
        // Also removes nodes that were added to the scene directly, as the attendance window and
        // the team choice are.
        runningScene().removeAllChildren();
        setCurrentPage(eUIController::None);
        advance(kFrame);
        open(screen);
        advance(kFrame);
    }

    /// What the game logged as errors, once each.
    std::set<std::string> errors_;

protected:
    // Gives the menu bar, creating it when the scene has none. The main pages are opened through
    // its callbacks, so every path to them starts here.
    static menuControll& bar() {
        if (auto* bar = findScreen<menuControll>())
            return *bar;
        return *showScreen(menuControll::create(), {.z = ZOrder::BottomBar});
    }

    // Brings up a screen along with those beneath it by calling itself: ArenaSearch opens Arena,
    // which needs the bar and the arena reply. Where a page waits for data, the reply is handed to
    // the service here, because no server answers. A step that finds its parent missing is skipped
    // silently; isOpen() is what reports the failure.
    static void open(Screen screen) {
        switch (screen) {
            case Screen::None: break;
            case Screen::Start: showScreen(StartLayer::create()); break;
            case Screen::LeaderChoice:
                showScreen(SelectLeader::create(), {.z = ZOrder::Page, .tag = Tag::LeaderChoice});
                break;
            case Screen::Login: showScreen(make<UILogin>()); break;
            case Screen::Bind: showScreen(make<UIBind>()); break;
            case Screen::ChangePassword: showScreen(make<UIChangePassword>()); break;
            case Screen::Loading:
                showScreen(UILoading::create(), {.z = ZOrder::Loading, .tag = Tag::Loading});
                break;
            case Screen::Home: bar().menuHomePageCallBack(); break;
            case Screen::Awards:
                open(Screen::Home);
                if (auto* home = findScreen<UIHomePage>())
                    home->menuAwardCallBack();
                // The page opens on the frame after the counts have come.
                service().callBack("n:grainOK,result:1|2|0");
                break;
            case Screen::DailyLogin:
                open(Screen::Home);
                showScreen(DailyLogin::create(), {.z = ZOrder::Popup});
                break;
            case Screen::Attendance:
                open(Screen::Home);
                // Added to the scene directly, so isOpen() asks for the instance and not for a
                // screen key.
                runningScene().addChild(DailyAttendance::create(), ZOrder::Popup);
                break;
            case Screen::Other: bar().menuOtherCallBack(); break;
            case Screen::Mail:
                open(Screen::Other);
                // The mail window is a child of the page beneath it, and isOpen() looks for it
                // there by the same tag.
                if (auto* other = findScreen<UIother>())
                    other->add(UIEmail::create(), {.tag = UIEmail::kTag});
                break;
            case Screen::Gift:
                open(Screen::Other);
                showScreen(UIGift::create(), {.z = ZOrder::Dialog});
                break;
            case Screen::Market: bar().menuMarketCallBack(); break;
            case Screen::Recharge:
                open(Screen::Market);
                UIMarketPay::open();
                break;
            case Screen::Cards: bar().menuCardManageCallback(); break;
            case Screen::Upgrade:
            case Screen::Compose:
            case Screen::Sell: openWorkshop(screen); break;
            case Screen::Copy:
                open(Screen::Cards);
                switchPage<UICopy>(Keep::CardFrame);
                break;
            case Screen::TeamChoice: {
                open(Screen::Cards);
                const auto chooser = UICardManageTeamSelect::create();
                // The team list has to be set up before the window joins the scene.
                chooser->initWithTeamSelect();
                runningScene().addChild(chooser, ZOrder::Dialog, Tag::TeamChoice);
                break;
            }
            case Screen::Campaign: bar().menuDNFCallBack(); break;
            case Screen::Action: bar().menuActionCallBack(); break;
            case Screen::Arena:
                // Called only to make sure that the bar exists; the page itself comes from the
                // reply.
                bar();
                service().callBack(kArena);
                break;
            case Screen::ArenaSearch:
                open(Screen::Arena);
                showScreen(UISearchLayer::create(), {.z = ZOrder::ChoicePopup});
                break;
            case Screen::League:
                bar();
                service().callBack(kLeague);
                break;
            case Screen::LeagueShop:
            case Screen::LeagueCatalogue:
                open(Screen::League);
                if (auto* league = UIPvpContentLayer::getInstance())
                    league->pushLayer(screen == Screen::LeagueShop ? ePvpShop : ePvpArmyGuide);
                break;
            case Screen::PvpList:
                open(Screen::Home);
                showScreen(PVPPlatform::create(), {.z = ZOrder::Popup});
                break;
        }
    }

    // The counterpart of open(), to be kept in step with it. Neither switch has a default, so the
    // compiler can warn about a screen that was added to the enumeration but not here.
    static bool isOpen(Screen screen) {
        switch (screen) {
            case Screen::None: return true;
            case Screen::Start: return findScreen(ScreenKey::Start);
            case Screen::LeaderChoice: return findScreen(ScreenKey::LeaderChoice);
            case Screen::Login: return findScreen(ScreenKey::Login);
            case Screen::Bind: return findScreen(ScreenKey::Bind);
            case Screen::ChangePassword: return findScreen(ScreenKey::ChangePassword);
            case Screen::Loading: return findScreen(ScreenKey::Loading);
            case Screen::Home: return findScreen(ScreenKey::Home);
            case Screen::Awards: return findScreen(ScreenKey::Awards);
            case Screen::DailyLogin: return findScreen(ScreenKey::DailyLogin);
            case Screen::Attendance: return DailyAttendance::pThis.get();
            case Screen::Other: return findScreen(ScreenKey::Other);
            case Screen::Mail: {
                const Node* other = findScreen(ScreenKey::Other);
                return other && other->childByTag(UIEmail::kTag);
            }
            case Screen::Gift: return findScreen(ScreenKey::GiftCode);
            case Screen::Market: return findScreen(ScreenKey::Market);
            case Screen::Recharge: return findScreen(ScreenKey::Recharge);
            case Screen::Cards: return findScreen(ScreenKey::CardManagement);
            case Screen::Upgrade: return findScreen(ScreenKey::Upgrade);
            case Screen::Compose: return findScreen(ScreenKey::Composition);
            case Screen::Sell: return findScreen(ScreenKey::Sale);
            case Screen::Copy: return findScreen(ScreenKey::Copy);
            case Screen::TeamChoice: return runningScene().childByTag(Tag::TeamChoice);
            // The campaign consists of two screens, and one without the other does not count as
            // open.
            case Screen::Campaign: return findScreen(ScreenKey::Missions) && findScreen(ScreenKey::Chapters);
            case Screen::Action: return findScreen(ScreenKey::ActionBattles);
            case Screen::Arena: return findScreen(ScreenKey::Arena);
            case Screen::ArenaSearch: return findScreen(ScreenKey::ArenaSearch);
            case Screen::League: return findScreen(ScreenKey::League);
            case Screen::LeagueShop:
            case Screen::LeagueCatalogue: {
                const auto* league = UIPvpContentLayer::getInstance();
                return league && league->layerWithType(screen == Screen::LeagueShop ? ePvpShop : ePvpArmyGuide);
            }
            case Screen::PvpList: return findScreen(ScreenKey::PvpList);
        }
        // Reached only by a number that is no value of the enumeration.
        return false;
    }

    // The three workshops are reached through the buttons of the card page, which therefore has to
    // be open first. If it is not there, nothing opens and isOpen() says so.
    static void openWorkshop(Screen screen) {
        open(Screen::Cards);
        auto* cards = findScreen<UICardManageDisplay>();
        if (!cards)
            return;
        if (screen == Screen::Upgrade)
            cards->onBtnUpgrate();
        else if (screen == Screen::Compose)
            cards->onBtnCompose();
        else
            cards->onBtnSell();
    }

    // Tells whether the text, perhaps mangled, still is an answer that ends the waiting. The two
    // card lists come in parts, and only state 3 completes them: a reply whose state was changed
    // to -1 leaves the spinner rightly open, so receive() does not put one up for it.
    static bool answers(const ServiceMessage& reply) {
        const bool inParts = reply.name() == "cardsListOK" || reply.name() == "cardHandBookOK";
        return replies().contains(reply.name()) && (!inParts || reply.text("state") == "3");
    }

    static void forgetPendingRequests() {
        // The list of requests is touched only under this mutex, here and in anyPendingRequest().
        const std::lock_guard lock(Service::sessionMutex);
        game().pendingRequests.clear();
    }
    /// Whether the handler has asked again, so that a later reply closes the spinner.
    static bool anyPendingRequest() {
        const std::lock_guard lock(Service::sessionMutex);
        return !game().pendingRequests.empty();
    }

    static std::string printable(const std::string& text) {
        // Mangled replies can be very long, and the card record holds zero bytes, which would cut
        // the message short on some outputs; they are shown as dots.
        std::string shown = text.substr(0, 300);
        std::ranges::replace(shown, '\0', '.');
        return shown;
    }

    // Each test has its own, idle between replies.
    Watchdog watchdog_;
};

// The parameter is only the name. The test looks up the row itself, and the name also serves to
// label the test.
class EveryReply : public HostileServer, public testing::WithParamInterface<std::string> {};

// Fails when a handler is added or removed without its row. The handlers are compared in the order
// in which they are listed, so they have to be sorted by name just as the table is.
TEST(HostileServerTable, HasAWellFormedReplyForEveryHandler) {
    std::vector<std::string> handled;
    for (const auto& [name, handler] : Service::replyHandlers())
        handled.push_back(name);
    std::vector<std::string> tabled;
    for (const auto& [name, reply] : replies()) {
        tabled.push_back(name);
        // Catches a row whose key and text name different replies; such a row would test another
        // handler than it claims.
        EXPECT_EQ(parseMessageText(reply.text).name(), name);
    }
    EXPECT_EQ(tabled, handled);
}

// Runs one reply in two rounds, with no screen and with its own, first as it is and then mangled.
// There is no check on the data: a round passes when nothing crashes or hangs and the spinner
// closes.
TEST_P(EveryReply, SurvivesBeingMangled) {
    const std::string& name = GetParam();
    const Reply& reply = replies().at(name);
    const long total =
        support::fromEnvironment("KVOR_HOSTILE_MUTATIONS", 2L * kMutations * static_cast<long>(replies().size()));
    // Shares the total among two rounds for each row. The default of 2 * 14 * rows gives 14, so
    // each mutation comes first exactly once in a round; a smaller total still leaves one reply.
    const long perState = std::max(1L, total / static_cast<long>(2 * replies().size()));
    const auto seed = static_cast<std::uint32_t>(support::fromEnvironment("KVOR_HOSTILE_SEED", 14));

    for (const Screen screen : {Screen::None, reply.screen}) {
        showOnly(screen);
        // Without this a screen that fails to open would go unnoticed, and the second round would
        // only repeat the first.
        ASSERT_TRUE(isOpen(screen)) << "Screen " << static_cast<int>(screen) << " does not open. "
                                    << describeSight();
        receive(reply.text, screen, reply.waits);
        // The seed depends on the name and the screen but not on other tests, so a single reply
        // that fails can be run alone with the same result. The hash and the random distribution
        // differ between standard libraries, and so do the replies.
        Mangler mangler(seed + static_cast<std::uint32_t>(std::hash<std::string>{}(name)) +
                        static_cast<std::uint32_t>(screen));
        for (long index = 0; index < perState; ++index)
            receive(mangler.mangle(reply.text, static_cast<Mutation>(index % kMutations)), screen, reply.waits);
    }
    for (const std::string& error : errors_)
        std::cout << "Logged: " << error.substr(0, 300) << '\n';
}

// Loads an amount, receives one reply and expects the result to stop at the limit of int. For
// AppStoreOK, 2147483647 + 501 stays 2147483647, and for ASPayOK, -1000 - 2147483648 stays
// -2147483648. ResetActionNumOK takes its gold away, so the negative price would raise 0 to
// 2147483648 and stops one below.
TEST_F(HostileServer, AmountsStopAtTheEdgesOfTheirRange) {
    using Limits = std::numeric_limits<int>;
    const auto gold = [](const UserInfo& own) -> std::int64_t { return own.getGold(); };
    const auto glory = [](const UserInfo& own) -> std::int64_t { return own.glory; };
    const struct {
        const char* reply;
        Screen screen;
        // Put into gold, glory, fragments and money alike, so a case need not say which of them it
        // starts from.
        int before;
        // Reads the one amount that the case is about. The result is 64 bits wide because the
        // protection time does not fit an int.
        std::function<std::int64_t(const UserInfo&)> amount;
        // Some replies carry the new amount and not a difference: chargeOK turns 700 into
        // -2147483648 itself, where a sum would give -2147482948.
        std::int64_t after;
    } cases[]{
        {"n:AppStoreOK,result:0,gold:501", Screen::Recharge, Limits::max(), gold, Limits::max()},
        {"n:ASPayOK,result:0,gold:-2147483648", Screen::Recharge, -1000, gold, Limits::min()},
        {"n:WendaroPayOK,result:0,gold:1040,chargeID:2", Screen::Recharge, Limits::max(), gold, Limits::max()},
        {"n:chargeOK,result:0,gold:-2147483648", Screen::Recharge, 700, gold, Limits::min()},
        {"n:giftCodeOK,result:0,gold:5140", Screen::Gift, Limits::max(), gold, Limits::max()},
        {"n:saveAchievementGainOK,result:0,gold:505", Screen::Awards, Limits::max(), gold, Limits::max()},
        {"n:scoreOK,result:0,gold:-2147483648,money:0", Screen::Home, 120, gold, Limits::min()},
        {"n:shopOK,result:0,goodsID:3,gold:-2147483648,money:0,num:120,realValueNext:100", Screen::Market, 0, gold,
         Limits::min()},
        {"n:ResetActionNumOK,result:0,groupID:3,gold:-2147483648", Screen::Action, 0, gold, Limits::max()},
        {"n:grainMissionGrowOK,result:0,gold:520,growID:2147483647", Screen::Campaign, Limits::max(), gold,
         Limits::max()},
        {"n:pvpResultOK,result:0,over:1,isWin:1,attackHonor:6", Screen::Home, Limits::max(), glory, Limits::max()},
        {"n:tournamentResultOK,result:0,attackHonor:-2147483648,money:-2147483648", Screen::Arena, 0, glory,
         Limits::max()},
        {"n:grainActionBattleOK,result:0,exp:1,fragment:28", Screen::Action, Limits::max(),
         [](const UserInfo& own) -> std::int64_t { return own.getFragment(); }, Limits::max()},
        {"n:grainMissionOK,result:0,GlobalFragment:-2147483648", Screen::Campaign, 9,
         [](const UserInfo& own) -> std::int64_t { return own.getFragment(); }, Limits::min()},
        {"n:grainMissionDozenOK,result:0,missionID:2,sdInfo:m$2147483647;m$2147483647", Screen::Campaign, 0,
         [](const UserInfo& own) -> std::int64_t { return own.getMoney(); }, Limits::max()},
        {"n:getAvoidWarTimeOK,result:0,AvoidWarTime:-9223372036854775808", Screen::Arena, 0,
         [](const UserInfo& own) { return own.avoidWarTime; }, 0},
    };
    for (const auto& [reply, screen, before, amount, after] : cases) {
        UserInfo& own = *ownPlayer();
        own.setGold(before);
        own.glory = before;
        own.setFragment(before);
        own.setMoney(before);
        // With a lost battle tournamentResultOK subtracts the honour, so 0 less -2147483648 has to
        // stop at the upper limit. Reset for each case, since an earlier reply may have changed
        // it.
        game().battleWon = false;
        receive(reply, screen, false);
        // Asks for the player again, so that the amount is read from the one who is signed in
        // after the reply.
        EXPECT_EQ(amount(*ownPlayer()), after) << reply;
    }
}

TEST_F(HostileServer, AGarbledShopTimeMeansADueReset) {
    receive("n:pvpGetShopInfoOK,result:0,shopInfo:1|10001|2|30,nextTime:-9223372036854775808", Screen::LeagueShop,
            true);
    // The lowest 64-bit number leaves no room to subtract anything; a wrapped result would lie far
    // in the future, and the reset would not come due. Only the bound is checked, not the exact
    // time.
    EXPECT_LE(PvpManager::getInstance()->shopResetTime, now());
}

// Lists the names for the instantiation below, in the order of the table, so a new row gets its
// test without further work.
std::vector<std::string> replyNames() {
    std::vector<std::string> names;
    for (const auto& [name, reply] : replies())
        names.push_back(name);
    return names;
}

// The name of the reply ends the name of its test, which allows a filter such as
// "Replies/EveryReply.SurvivesBeingMangled/signOK". GoogleTest accepts only letters, digits and
// underscores there, which the keys of the table have to respect.
INSTANTIATE_TEST_SUITE_P(Replies, EveryReply, testing::ValuesIn(replyNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace support
