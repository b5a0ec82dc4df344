/*
 * Keeps a label in step with one currency of the own player. Entering the scene registers it for
 * resource changes and leaving removes it again. A notification makes it read the amount anew, and
 * only a different text is written and pulsed.
 */
#include "core/widgets/ResLabel.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"

namespace kvor {
namespace {

int amountOf(const UserInfo& player, Currency currency) {
    switch (currency) {
        case Currency::Money: return player.getMoney();
        case Currency::Gold: return player.getGold();
        case Currency::Fragment: return player.getFragment();
    }
    return 0;
}

}  // namespace

ResLabel::ResLabel(Currency currency, std::string text, float fontSize)
    : Label(std::move(text), fontSize), currency_(currency) {}

void ResLabel::onEnter() {
    Label::onEnter();
    notifications().addObserver(Notification::ResourceChange, {this, &ResLabel::OnActionChange});
}

void ResLabel::onExit() {
    Label::onExit();
    notifications().removeAllObservers(this);
}

void ResLabel::OnActionChange() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return;
    const std::string amount = GlobalData::ToScienceNumber(amountOf(*player, currency_));
    // Compares the formatted texts, so a change of amount that leaves the text the same causes no
    // pulse.
    if (amount == text())
        return;
    setText(amount);
    runAction(act::sequence({act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)}));
}

}  // namespace kvor
