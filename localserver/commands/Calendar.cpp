/*
 * Hands out two kinds of gifts for coming back. Login gifts depend on the player's count of login
 * days, and each is claimed once, with the claim recorded in the player's data. Attendance is
 * signed by hand and starts afresh each month, its reward growing with the number of signatures.
 * The listing requests and the claiming ones read the same tables and formulas, so what is shown
 * is what is paid.
 */
#include "localserver/commands/Calendar.h"

#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"
#include "localserver/commands/Rewards.h"

namespace localserver {
namespace {

struct LoginGift {
    int days;
    Goods goods;

    // Names the claim in the player's data, for example "login 3". Changing this text or a gift's
    // days would make gifts that were already claimed available again.
    std::string key() const { return fields(' ', "login", days); }
    bool isClaimed(const Player& player) const { return player.claimed.of(key()) > 0; }
    bool isReady(const Player& player) const {
        // Reaching the day is enough, so a gift that was not collected on its day can still be
        // claimed later.
        return player.deeds.of(Deed::LoginDay) >= days && !isClaimed(player);
    }
};

constexpr std::array<LoginGift, 7> kLoginGifts = {{
    {1, {.money = 5000}},
    {2, {.gold = 80}},
    {3, {.card = 10003}},
    {4, {.fragments = 120}},
    {5, {.money = 30000}},
    {6, {.gold = 280}},
    {7, {.card = 10004}},
}};

void listLoginGifts(Request& request) {
    const Player& me = request.me();
    const auto entry = [&](const LoginGift& gift) {
        const Goods& goods = gift.goods;
        // The first field is -1 for a claimed gift and 0 otherwise, also for one whose day has not
        // come. The client gets the login days and the gift's day to tell those apart.
        return fields('$', gift.isClaimed(me) ? -1 : 0, me.deeds.of(Deed::LoginDay), gift.days, goods.money,
                      goods.gold, goods.fragments, goods.card);
    };
    request.reply().set("value", join(';', kLoginGifts, entry));
}

void claimLoginGift(Request& request) {
    const auto gift = std::ranges::find(kLoginGifts, request.number("aimDays"), &LoginGift::days);
    require(gift != kLoginGifts.end(), Code::BadRequest);
    require(gift->isReady(request.me()), Code::AlreadyClaimed);
    ++request.me().claimed[gift->key()];
    replyWithClaim(request, gift->goods).set("aimDays", gift->days);
}

void remindOfLoginGift(Request& request) {
    const auto isReady = [&](const LoginGift& gift) { return gift.isReady(request.me()); };
    request.reply().set("remind", std::ranges::any_of(kLoginGifts, isReady));
}

// The order of the checks decides days that fit several rules. Day 20 gives the card although it
// divides by 5, and day 15 gives 80 gold although it divides by 3. Day 9 gives 38 fragments and
// day 7 gives 5500 money.
Goods attendanceReward(int day) {
    constexpr int kLeaderDay = 20;
    if (day == kLeaderDay)
        return {.card = 10013};
    if (day % 5 == 0)
        return {.gold = 50 + 2 * day};
    if (day % 3 == 0)
        return {.fragments = 20 + 2 * day};
    return {.money = 2000 + 500 * day};
}

std::string calendarEntry(const Goods& goods) {
    // The order of these names sets the numbers sent to the client, from 0 for Money to 3 for
    // Gold.
    enum Kind { Money, Fragments, Leader, Gold };
    if (goods.card != 0)
        return fields('|', Leader, goods.card);
    if (goods.gold != 0)
        return fields('|', Gold, goods.gold);
    return goods.fragments != 0 ? fields('|', Fragments, goods.fragments) : fields('|', Money, goods.money);
}

// The first request in a new month replaces the whole record, which also sets the signature count
// back. Both attendance commands go through here, so neither works with last month's count.
Attendance& thisMonth(Request& request) {
    Attendance& attendance = request.me().attendance;
    if (const int month = LocalTime(request.now).month; attendance.month != month)
        attendance = {.month = month};
    return attendance;
}

void describeAttendance(Request& request) {
    const Attendance& attendance = thisMonth(request);
    std::vector<std::string> days;
    for (int day = 1; day <= LocalTime(request.now).daysInMonth; ++day)
        days.push_back(calendarEntry(attendanceReward(day)));
    request.reply()
        .set("month", attendance.month % 12 + 1)
        .set("num", attendance.days)
        .set("time", wireTime(attendance.lastSigned))
        .set("xmlData", join(';', days));
}

void signAttendance(Request& request) {
    Player& me = request.me();
    Attendance& attendance = thisMonth(request);
    require(LocalTime(attendance.lastSigned).day != me.today.day, Code::AlreadyClaimed);
    attendance.lastSigned = request.now;

    // The reward follows the number of signatures, not the date: a first signature on the 14th is
    // paid as day 1, with 2500 money.
    const Goods goods = attendanceReward(++attendance.days);
    me.receive(goods);
    Message& reply = request.reply().set("num", attendance.days).set("time", wireTime(request.now));
    reply.set("gold", me.gold).set("money", me.money).set("fragment", me.fragments);
    if (goods.card != 0)
        reply.set("card", goods.card);
}

}  // namespace

// True until all seven gifts are claimed, even if the remaining ones are not due yet.
bool hasLoginGiftsLeft(const Player& player) {
    return !std::ranges::all_of(kLoginGifts, [&](const LoginGift& gift) { return gift.isClaimed(player); });
}

void addCalendarCommands(Commands& commands) {
    commands.signedIn.insert({
        {"LoginGain", listLoginGifts},
        {"SaveLoginGain", claimLoginGift},
        {"DailyLoginRemind", remindOfLoginGift},
        {"AttendanceData", describeAttendance},
        {"AttendanceReward", signAttendance},
    });
}

}  // namespace localserver
