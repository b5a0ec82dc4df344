/*
 * Holds the report labels as raw bytes, grouped by what they describe: reasons for a reward,
 * things bought and causes of failure. Hex escapes keep the bytes the same whatever encoding the
 * source file is saved in. The comment beside each string is its readable form, so the two must
 * change together. Code that shows or compares these labels as UTF-8 has to convert them first.
 */
#pragma once

// What the reports of `TalkingDataManager` call things, in the GBK code page.

namespace kvor {

namespace RewardReason {
// Each Chinese character takes two bytes, so these six characters have a `strlen` of 12.
inline constexpr const char* kLoginGold = "\xc0\xdb\xbc\xc6\xb5\xc7\xc2\xbc\xd7\xea\xca\xaf";  // 累计登录钻石
// In this group the currency comes last: names ending in Gold share their final four bytes, and so
// do names ending in Money.
inline constexpr const char* kLoginMoney = "\xc0\xdb\xbc\xc6\xb5\xc7\xc2\xbc\xbd\xf0\xb1\xd2";  // 累计登录金币
inline constexpr const char* kDailyTaskGold = "\xc8\xd5\xb3\xa3\xbd\xb1\xc0\xf8\xd7\xea\xca\xaf";  // 日常奖励钻石
inline constexpr const char* kDailyTaskMoney = "\xc8\xd5\xb3\xa3\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";  // 日常奖励金币
inline constexpr const char* kAchievementGold = "\xb3\xc9\xbe\xcd\xbd\xb1\xc0\xf8\xd7\xea\xca\xaf";  // 成就奖励钻石
inline constexpr const char* kWelfareGold = "\xbd\xb1\xc0\xf8\xbb\xee\xb6\xaf\xd7\xea\xca\xaf";  // 奖励活动钻石
inline constexpr const char* kWelfareMoney = "\xbd\xb1\xc0\xf8\xbb\xee\xb6\xaf\xbd\xf0\xb1\xd2";  // 奖励活动金币
inline constexpr const char* kMailGold = "\xd3\xca\xbc\xfe\xd4\xf9\xcb\xcd\xd7\xea\xca\xaf";  // 邮件赠送钻石
inline constexpr const char* kMissionMoney =
    "\xc8\xce\xce\xf1\xcd\xea\xb3\xc9\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";  // 任务完成奖励金币
inline constexpr const char* kMissionGroupGold =
    "\xb8\xb1\xb1\xbe\xd7\xe9\xbd\xb1\xc0\xf8\xd7\xea\xca\xaf";  // 副本组奖励钻石
inline constexpr const char* kActionBattleMoney =
    "\xbb\xee\xb6\xaf\xd5\xbd\xd2\xdb\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";  // 活动战役奖励金币
inline constexpr const char* kTournamentMoney =
    "\xb1\xc8\xce\xe4\xbd\xe1\xca\xf8\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";                 // 比武结束奖励金币
inline constexpr const char* kRechargeGold = "\xb3\xe4\xd6\xb5\xd7\xea\xca\xaf";        // 充值钻石
// The same bytes as `kRechargeGold` after a two-character prefix. The plain characters must stay
// in front: a hex escape takes in every hex digit that follows it, so a digit placed after one
// would become part of it.
inline constexpr const char* kPPRechargeGold = "PP\xb3\xe4\xd6\xb5\xd7\xea\xca\xaf";    // PP充值钻石
inline constexpr const char* kNd91RechargeGold = "91\xb3\xe4\xd6\xb5\xd7\xea\xca\xaf";  // 91充值钻石
inline constexpr const char* kGiftCodeGold =
    "\xc0\xf1\xc6\xb7\xc2\xeb\xbd\xb1\xc0\xf8\xd7\xea\xca\xaf";  // 礼品码奖励钻石
inline constexpr const char* kGiftCodeMoney =
    "\xc0\xf1\xc6\xb7\xc2\xeb\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";  // 礼品码奖励金币
inline constexpr const char* kRatingGold =
    "\xce\xe5\xd0\xc7\xc6\xc0\xbc\xdb\xbd\xb1\xc0\xf8\xd7\xea\xca\xaf";  // 五星评价奖励钻石
inline constexpr const char* kRatingMoney =
    "\xce\xe5\xd0\xc7\xc6\xc0\xbc\xdb\xbd\xb1\xc0\xf8\xbd\xf0\xb1\xd2";  // 五星评价奖励金币
}  // namespace RewardReason

namespace PurchaseItem {
inline constexpr const char* kActionBattleReset =
    "\xd6\xd8\xd6\xc3\xbb\xee\xb6\xaf\xb8\xb1\xb1\xbe\xb4\xce\xca\xfd";  // 重置活动副本次数
inline constexpr const char* kCopyTimeReset =
    "\xd6\xd8\xd6\xc3\xbf\xa8\xc5\xc6\xb8\xb4\xd6\xc6\xca\xb1\xbc\xe4";  // 重置卡牌复制时间
inline constexpr const char* kCardCapacity = "\xb9\xba\xc2\xf2\xb1\xf8\xd4\xb1\xc9\xcf\xcf\xde";  // 购买兵员上限
// Ends with all the bytes of `kCardCapacity`, so a search for that label inside a text also finds
// this one.
inline constexpr const char* kCardCapacityForMoney =
    "\xca\xb9\xd3\xc3\xbd\xf0\xb1\xd2\xb9\xba\xc2\xf2\xb1\xf8\xd4\xb1\xc9\xcf\xcf\xde";  // 使用金币购买兵员上限
inline constexpr const char* kTournamentTries = "\xb9\xba\xc2\xf2\xb1\xc8\xce\xe4\xb4\xce\xca\xfd";  // 购买比武次数
inline constexpr const char* kEnergy = "\xb9\xba\xc2\xf2\xb5\xaf\xd2\xa9";                           // 购买弹药
inline constexpr const char* kMoney = "\xb9\xba\xc2\xf2\xbd\xf0\xb1\xd2";                            // 购买金币
// Here the currency comes first, unlike in the reward reasons.
inline constexpr const char* kDrawForGold = "\xd7\xea\xca\xaf\xb3\xe9\xbf\xa8";                      // 钻石抽卡
inline constexpr const char* kDrawForMoney = "\xbd\xf0\xb1\xd2\xb3\xe9\xbf\xa8";                     // 金币抽卡
}  // namespace PurchaseItem

namespace FailureCause {
inline constexpr const char* kBattleLost = "\xb4\xf2\xbf\xaa\xca\xa7\xb0\xdc";  // 打开失败
}  // namespace FailureCause

}  // namespace kvor
