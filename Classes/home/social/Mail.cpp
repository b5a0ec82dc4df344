/*
 * Finds a mail in the global list, words and credits its attachments, and gives mail screens their
 * common frame. The line shown in a mail and the notice after crediting come from the same list of
 * attachments, so both name the same items in the same order.
 */
#include "home/social/Mail.h"

#include "core/GlobalData.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CNoticeBox.h"
#include "home/other/PageFrame.h"
#include "server/ServiceMessage.h"

namespace kvor {
namespace {

constexpr int kTitleText = 30203;
constexpr int kAttachedText = 30211;
constexpr int kReceivedText = 30222;
constexpr int kFragmentsText = 30260;
constexpr int kCardsText = 30261;

enum class Z { Backdrop = -10, Menu = 1 };

// Ids without a card record are dropped here, which lets creditAttachments read the name of each
// remaining card without a null check.
std::vector<int> cardsOf(const TMailList& mail) {
    std::vector<int> ids = Fields(mail.cards, "$").numbers();
    std::erase_if(ids, [](int id) { return !game().GetCardInfoByID(id); });
    return ids;
}

/// "100 Gold, 5000 Money, Cards"
std::string listAttachments(const TMailList& mail) {
    const std::pair<int, Ordinal> amounts[]{
        {mail.gold, Text::Gold}, {mail.money, Text::Money}, {mail.fragments, kFragmentsText}};
    std::string list;
    const auto append = [&list](const std::string& item) { list += list.empty() ? item : ", " + item; };
    for (const auto& [amount, unit] : amounts) {
        if (amount != 0)
            append(std::to_string(amount) + ' ' + text(unit));
    }
    if (!cardsOf(mail).empty())
        append(text(kCardsText));
    return list;
}

}  // namespace

// The result points into the vector itself, so changes reach the list, but it must not be kept
// once mails are erased or the list is replaced.
TMailList* findMail(std::int64_t id) {
    std::vector<TMailList>& mails = game().mailList;
    const auto found = std::ranges::find(mails, id, &TMailList::id);
    return found == mails.end() ? nullptr : &*found;
}

std::string describeAttachments(const TMailList& mail) {
    const std::string list = listAttachments(mail);
    return list.empty() ? "" : '(' + text(kAttachedText) + ": " + list + ')';
}

// Does not look at `isNew`, so a second call would credit the same mail again. The caller has to
// clear that flag.
void creditAttachments(const TMailList& mail) {
    UserInfo* player = ownPlayer();
    std::string list = listAttachments(mail);
    if (!player || list.empty())
        return;
    player->addGold(mail.gold);
    if (mail.gold != 0)
        TalkingDataManager::shared()->onReward(mail.gold, RewardReason::kMailGold);
    player->addMoney(mail.money);
    player->addFragment(mail.fragments);
    // The word for cards comes last in the list, so the names can follow it directly: the first
    // after a colon, later ones after a comma, as in "100 Gold, Cards: A, B".
    const char* separator = ": ";
    for (const int id : cardsOf(mail)) {
        player->initWithID(id);
        list += std::exchange(separator, ", ") + game().GetCardInfoByID(id)->Name;
    }
    showNotice(text(kReceivedText) + list);
}

Menu* addMailFrame(Node& screen, MenuCallback onBack) {
    addPageFrame(screen, Z::Backdrop);
    addPageHeader(screen, kTitleText);
    Menu* menu = screen.add(Menu::create(), {.z = Z::Menu});
    menu->add(makeButton(kPageBackButton, std::move(onBack)), {.at = sideButtonPosition(0)});
    return menu;
}

}  // namespace kvor
