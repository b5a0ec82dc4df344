/*
 * Turns the server's mailbox replies into game state and then into screens. The list reply refills
 * game().mailList, and a body reply later fills in one mail of that list, found by its id. State
 * is written before a screen opens, because UIEmailRead is handed the id alone.
 */
#include <array>

#include "core/GlobalData.h"
#include "core/LocalDate.h"
#include "home/LobbyTexts.h"
#include "home/other/UIother.h"
#include "home/social/Mail.h"
#include "home/social/UIEmail.h"
#include "home/social/UIEmailRead.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kDaysLeftText = 30210;
constexpr int kDaysKept = 7;
constexpr std::time_t kSecondsPerDay = 86400;
// An entry has exactly six fields or at least eight; one with seven is malformed.
constexpr std::size_t kShortEntry = 6;
constexpr std::size_t kFullEntry = 8;
constexpr int kReadingZ = 10;

std::string dateText(std::time_t moment) {
    const std::tm date = localDate(moment);
    std::array<char, 32> buffer{};
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d", &date)};
}

/// Nothing for a malformed entry or a mail that has expired.
std::optional<TMailList> readMail(const Fields& entry) {
    const bool full = entry.size() >= kFullEntry;
    // The sending time comes in the server's clock, so the offset is taken off before it is
    // compared with now().
    const std::time_t sentAt = std::max<std::time_t>(entry.number64(1), 0) - kServerClockOffset;
    // Whole days count: a mail sent three and a half days ago gives 7 - 3 = 4. A time in the
    // future counts as no days passed.
    const std::time_t daysLeft = kDaysKept - std::max<std::time_t>(now() - sentAt, 0) / kSecondsPerDay;
    // Zero days left still passes, so a mail drops out after eight full days.
    if ((!full && entry.size() != kShortEntry) || daysLeft < 0)
        return std::nullopt;
    // A short entry has no fragments and no cards, which moves the new flag from field 7 to field
    // 5.
    return TMailList{.id = entry.number(0),
                     .date = dateText(sentAt),
                     .daysLeft = text(kDaysLeftText) + std::to_string(daysLeft) + text(LobbyText::Days),
                     .title = entry.text(2),
                     .money = entry.number(3),
                     .gold = entry.number(4),
                     .fragments = full ? entry.number(5) : 0,
                     .cards = full ? entry.text(6) : "0",
                     .isNew = entry.text(full ? 7 : 5) == "1"};
}

}  // namespace

int Service::mailListOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    std::vector<TMailList>& mails = game().mailList;
    mails.clear();
    for (const Fields& entry : reply.records("list", ";", "|")) {
        if (std::optional<TMailList> mail = readMail(entry))
            mails.push_back(std::move(*mail));
    }
    // The list ends up in the opposite order to the reply.
    std::ranges::reverse(mails);

    if (auto* page = findScreen<UIother>()) {
        page->SetLayerVisible(false);
        page->add(UIEmail::create(), {.tag = UIEmail::kTag});
    }
    return kApplied;
}

int Service::getMailOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    const std::int64_t id = reply.number64("id");
    // A mail that is not in the list gets no body, but the reading page below still opens for its
    // id.
    if (TMailList* mail = findMail(id)) {
        mail->body = reply.text("message");
        GlobalData::removeSymbol(mail->body);
    }

    const auto* page = findScreen<UIother>();
    if (auto* list = page ? page->childByTag<UIEmail>(UIEmail::kTag) : nullptr) {
        list->SetLayerVisible(false);
        list->add(UIEmailRead::create(), {.z = kReadingZ})->ShowMail(id);
    }
    return kApplied;
}

int Service::delMailsOK(const ServiceMessage& reply) {
    return checkResult(reply) ? kApplied : kFailed;
}

}  // namespace kvor
