/*
 * Takes a dropped card, shows its successor and price, and asks the server for the upgrade, or for
 * a copy first when copies are lacking. `menusureCallBack` checks the choice and `requestUpgrade`
 * picks the request and locks the page. A success is held in `keptUpgrade_` while the animation
 * plays, so the player's data changes when `onTransformed` runs or the page leaves. Refusals,
 * whether found here or reported from outside, meet in `updateCardError`, which unlocks and
 * redraws the page before it explains them.
 */
#include "collection/produce/UICardManageUpgrade.h"

#include "cards/card.h"
#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/UIQuickBuy.h"
#include "collection/produce/WorkshopWidgets.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/TopBarInfo.h"
#include "home/bars/menuControll.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class UpgradeText {
    RefusalTitle = 20088,
    Done = 20095,
    NotUpgradable = 20096,
    TooFewCopies = 20097,
    NothingToUpgrade = 20115,
    NotOwned = 20286,
    NothingChosen = 20288,
    Price = 20298,
};

namespace Refusal {
// A plain enum, so that its values compare with the `int` code in `updateCardError` without casts.
// `menusureCallBack` raises two of them itself and so shares the messages and clean-up of a
// refused request.
enum : int { TooFewCopies = 30022, Silent = 30023, NotEnoughMoney = 30024, NotUpgradable = 30025 };
}

constexpr float kCaptionSize = 20;
constexpr Point kCaptionFromCentre{0, 27};
constexpr Point kPriceFromCentre{-20, -15};
constexpr float kCopyCostDrop = 10;
constexpr Point kIconFromPrice{-40, 0};
constexpr float kIconScale = 0.8f;

void addPrice(Node& parent, const Ref<Label>& label, const char* icon, Point at) {
    parent.add(label, {.at = at, .anchor = Anchor::BottomLeft});
    parent.add(Sprite::create(icon),
               {.at = at + kIconFromPrice, .anchor = Anchor::BottomLeft, .scale = kIconScale});
}

// The second button buys money with gold. The first leads through the menu bar, and does nothing
// when that isn't on screen.
void notEnoughMoney(MenuItem* pressed) {
    if (isButton(pressed, BoxButton::Second))
        UIQuickBuy::QuickBuy(Goods::Money, Payment::Gold);
    else if (auto* bar = findScreen<menuControll>(); bar && isButton(pressed, BoxButton::First))
        bar->menuDNFCallBack();
}

void notEnoughFragment(MenuItem* pressed) {
    if (auto* hub = findScreen<UICardManageDisplay>(); hub && isButton(pressed, BoxButton::Second))
        hub->onBtnSell();
}

void explainRefusal(int code, UpgradeText reason) {
    // Without a text for the reason in the table, the general message for the code stands in.
    if (!game().literalTable.contains(static_cast<int>(reason)))
        return showServerError(code, ZOrder::MessageBox);
    showMessageBox({.title = text(UpgradeText::RefusalTitle), .text = text(reason)}, ZOrder::MessageBox);
}

// The tutorial swallows every touch while it waits for the upgrade, so a refusal moves it on as a login would.
void endGuidedUpgrade() {
    BeginnersGuide::advance(GuideStep::UpgradeRunning, GuideStep::UpgradeOpenTeam);
}

}  // namespace

Ref<UICardManageUpgrade> UICardManageUpgrade::create() {
    return makeInitialised<UICardManageUpgrade>();
}

bool UICardManageUpgrade::init() {
    if (!ownPlayer())
        return false;
    game().ResetAllSort();
    // Comes before `buildPrices`, which hangs its labels on the price panel. The labels in turn
    // must exist before the observer below can call `showPrices`.
    buildTable({.slot = "1d005_1.png", .title = "1d013.png", .button = "1d012_a.png"},
               {this, &UICardManageUpgrade::menusureCallBack});
    buildPrices();
    buildStrip({.emptyText = text(UpgradeText::NothingToUpgrade), .dragsFromArea = false});
    notifications().addObserver(Notification::ResourceLabelColor, {this, &UICardManageUpgrade::showPrices});
    ownPlayer()->currentTeam().Hide();
    refreshCardArray();
    BeginnersGuide::advance(GuideStep::UpgradeOpenTab, GuideStep::UpgradeChooseCard);
    return true;
}

void UICardManageUpgrade::buildPrices() {
    const Point centre = pricePanel_->contentSize().centre();
    pricePanel_->add(Label::create(text(UpgradeText::Price), kCaptionSize), {.at = centre + kCaptionFromCentre});

    const auto price = Label::create("0", kPriceSize);
    addPrice(*pricePanel_, price, ResourceIcon::Money, centre + kPriceFromCentre);
    priceLabel_ = price;

    const auto copyCost = Label::create("0", kPriceSize);
    // Label and icon share a node of their own, so `showPrices` can hide both at once. The row
    // lines up with the money price on the left.
    copyCostRow_ = pricePanel_->add(Node::create());
    addPrice(*copyCostRow_, copyCost, ResourceIcon::Fragment,
             {price->position().x, copyCost->height() / 2 - kCopyCostDrop});
    copyCostLabel_ = copyCost;
    showPrices();
}

void UICardManageUpgrade::refreshCardArray() {
    auto stacks = stackCopies(filteredAndSorted(ownPlayer()->ownedCards.cards), KeptCopy::First);
    // Fewest copies first; the stable sort keeps the filtered order among equals. Counts of 3, 1,
    // 3, 2 become 1, 2, 3, 3.
    std::ranges::stable_sort(stacks, {}, &CardStack::count);
    // An id of 0 means that the card has no successor, so there is nothing to offer.
    std::erase_if(stacks, [](const CardStack& stack) { return stack.top->getUpdateCardID() == 0; });
    strip().setStacks(std::move(stacks));
}

void UICardManageUpgrade::onDroppedOnArea(card& dropped, Point /*at*/) {
    fillSlots(dropped.getCardID(), dropped.getUpdateCardID());
    // Points at the slot's own card, not at the dropped one, so it doesn't depend on the player's
    // copy staying in the collection.
    chosen_ = source_;
    showPrices();
    refreshCardArray();
    BeginnersGuide::advance(GuideStep::UpgradeChooseCard, GuideStep::UpgradeExplanation);
}

bool UICardManageUpgrade::allowsCardDetail() const {
    return game().guideIndex != GuideStep::UpgradeChooseCard;
}

void UICardManageUpgrade::showPrices() {
    const UserInfo& player = *ownPlayer();
    const int price = chosen_ ? chosen_->getUpdateNeedMoney() : 0;
    priceLabel_->setText(std::to_string(price));
    priceLabel_->setColor(affordabilityColor(player.getMoney(), price));
    // Hidden before the early return, or the copy cost of the previous card would stay on show
    // with nothing chosen.
    copyCostRow_->setVisible(false);
    if (!chosen_)
        return;

    const int copies = ownedCopies(chosen_->getCardID());
    chosen_->setCardNumber(copies);
    // The row appears when copies are lacking: with 3 needed, owning 2 shows the cost and owning 3
    // hides it.
    copyCostRow_->setVisible(copies < chosen_->getUpdateNeedCardNumber());
    copyCostLabel_->setText(std::to_string(chosen_->getCopyCost()));
    copyCostLabel_->setColor(affordabilityColor(player.getFragment(), chosen_->getCopyCost()));
}

void UICardManageUpgrade::menusureCallBack() {
    // From here on, each way out without a request has to end the guided step. `updateCardError`
    // does so itself; the other exits call `endGuidedUpgrade`.
    BeginnersGuide::advance(GuideStep::UpgradeConfirm, GuideStep::UpgradeRunning);
    if (!chosen_) {
        showNotice(text(UpgradeText::NothingChosen), ZOrder::UpperDialog);
        return endGuidedUpgrade();
    }
    // The right slot is empty when the chosen card has no successor.
    if (!preview_)
        return updateCardError(Refusal::NotUpgradable);
    if (ownPlayer()->getMoney() < chosen_->getUpdateNeedMoney())
        return updateCardError(Refusal::NotEnoughMoney);
    const int copies = ownedCopies(chosen_->getCardID());
    // Possible even with a card in the slot, because that card is separate from the player's
    // copies.
    if (copies == 0) {
        showNotice(text(UpgradeText::NotOwned));
        return endGuidedUpgrade();
    }
    requestUpgrade(*chosen_, copies);
}

// With 3 copies needed, owning 3 sends the upgrade at once; owning 2 buys a copy if the fragments
// cover its cost. The page is locked just where a request went out, so after a shortage it stays
// usable.
void UICardManageUpgrade::requestUpgrade(const card& chosen, int copies) {
    if (copies >= chosen.getUpdateNeedCardNumber()) {
        service().upCard(chosen.getCardID());
    } else if (ownPlayer()->getFragment() >= chosen.getCopyCost()) {
        // The copy's reply sends the upgrade.
        service().CopyCard(chosen.getCardID());
        game().cardActionContext = CardActionContext::Upgrade;
    } else {
        showFragmentShortage(&notEnoughFragment, ZOrder::MessageBox);
        return endGuidedUpgrade();
    }
    UIWaitingWindow::CreateWaitingWindow();
    setBusy(true);
}

void UICardManageUpgrade::ShowMoneyEarned(int newMoney, std::optional<int> fragmentsBefore) {
    // Call this while the player still has the old money, since the counter starts from there. The
    // fragments work the other way round: the player must already have the new amount.
    topBar_->ChangeMoney(ownPlayer()->getMoney(), newMoney, 1);
    if (fragmentsBefore)
        topBar_->ChangeFragment(*fragmentsBefore, ownPlayer()->getFragment(), 1);
}

void UICardManageUpgrade::updateCardSuccess(const CardUpgrade& upgrade) {
    // An upgrade still waiting for its animation is applied first; the assignment below would
    // otherwise overwrite and lose it.
    applyKeptUpgrade();
    keptUpgrade_ = upgrade;
    playTransformation();
}

void UICardManageUpgrade::applyKeptUpgrade() {
    // The exchange empties `keptUpgrade_` before it is applied, so calls from both `onTransformed`
    // and `onExit` apply it once. With no player left it is dropped.
    if (const auto upgrade = std::exchange(keptUpgrade_, std::nullopt); upgrade && ownPlayer())
        applyUpgrade(*ownPlayer(), *upgrade);
}

void UICardManageUpgrade::onTransformed() {
    // Goes first so that the price and the strip below are drawn from the upgraded collection.
    applyKeptUpgrade();
    // Sets the price back to 0 and makes another press report that nothing is chosen, until a new
    // card is dropped.
    chosen_ = nullptr;
    setParticleState(*button_, false);
    showPrices();
    refreshCardArray();
    addChild(CNoticeBox::create(text(UpgradeText::Done)), ZOrder::Notice, Tag::Notice);
    BeginnersGuide::advance(GuideStep::UpgradeRunning, GuideStep::UpgradeOpenTeam);
}

void UICardManageUpgrade::updateCardError(int code) {
    setBusy(false);
    endGuidedUpgrade();
    // A copy may have been made before the upgrade was refused.
    showPrices();
    refreshCardArray();
    switch (code) {
        case Refusal::TooFewCopies: return explainRefusal(code, UpgradeText::TooFewCopies);
        case Refusal::NotUpgradable: return explainRefusal(code, UpgradeText::NotUpgradable);
        case Refusal::NotEnoughMoney:
            return showShortage(EMessageShortage::Money, &notEnoughMoney, ZOrder::MessageBox);
        // No message, but the page has been unlocked and redrawn by now.
        case Refusal::Silent: return;
        default: return showServerError(code, ZOrder::MessageBox);
    }
}

void UICardManageUpgrade::onExit() {
    TwoSlotPage::onExit();
    game().ResetAllSort();
    // Leaving in mid-animation means that `onTransformed` may not run, so the held upgrade is
    // applied here.
    applyKeptUpgrade();
}

}  // namespace kvor
