/*
 * Moves owned cards between the strip and eight sale slots, and sells what lies in the slots. The
 * player's `cardToSell` holds the real choice with all its copies; `area_` is derived from it and
 * keeps one shown card per id. Drops and quick add therefore change the player's lists first and
 * then call `refreshCardArray`, which rebuilds the slots, strip, proceeds and button effect.
 * Selling sends a request, and `sellSuccess` redraws the page once the cards are gone.
 */
#include "collection/produce/UICardManageSell.h"

#include <unordered_set>

#include "cards/CardStars.h"
#include "cards/card.h"
#include "collection/produce/WorkshopWidgets.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/TopBarInfo.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class SaleText {
    AreaFull = 20121,
    NoSpareCards = 20137,
    RareWarning = 20196,
    Proceeds = 20410,
    NothingToAdd = 30255,
    ListEmpty = 30256,
    Done = 31033,
};

constexpr auto kSlot = "1d005_2.png";
constexpr auto kSellButton = "1d011_a.png";
constexpr auto kQuickAddButton = "1d011_c.png";

constexpr std::size_t kSlots = 8;
constexpr std::size_t kSlotsPerRow = 5;
constexpr Point kFirstSlot{222, 562};
constexpr Size kSlotSpacing{137, 149};
constexpr float kCardScale = 0.3f;
constexpr int kWarnedQuality = 3;

constexpr Point kPanelAt{630, 410};
constexpr float kPanelSqueeze = 0.75f;
constexpr float kCaptionSize = 20;
constexpr Point kCaptionFromCentre{0, 27};
constexpr Point kPriceFromCentre{-15, -20};
constexpr float kIconDrop = 6;
constexpr float kIconScale = 0.8f;
constexpr Point kSellFromPanel{140, -30};
constexpr Point kQuickAddFromPanel{140, 30};

// Slots fill from the left, five to a row, and rows go downwards. Slot 6 is column 1 of row 1: x
// 222 + 137 = 359 plus the edge offset, y 562 - 149 = 413.
Point slotPosition(std::size_t slot) {
    const Point steps{slot % kSlotsPerRow, slot / kSlotsPerRow};
    return kFirstSlot + Point{game().edgeOffset + kSlotSpacing.width * steps.x, -kSlotSpacing.height * steps.y};
}

/// The owned cards that are neither in a team nor chosen for sale.
CardList freeCards(const UserInfo& player) {
    // Members of all teams count as taken, not just those of the current one. The cards left keep
    // their order in `ownedCards`.
    std::unordered_set<const card*> taken(player.cardToSell.cards.begin(), player.cardToSell.cards.end());
    for (const CardBattle& team : player.teamZones) {
        for (const card* member : team.getAllCard())
            taken.insert(member);
    }
    CardList cards(player.ownedCards.cards.begin(), player.ownedCards.cards.end());
    std::erase_if(cards, [&](const card* owned) { return taken.contains(owned); });
    return cards;
}

// The card stays in `ownedCards` while it is chosen; `freeCards` is what keeps it out of the
// strip.
void doCardMoveUserActive2cardToSell(UserInfo& player, card& chosen) {
    eraseCard(player.benchZone.cards, &chosen);
    player.cardToSell.add(&chosen);
}

bool doCardMoveCardToSell2UserActive(UserInfo& player, card& kept) {
    // A card that was not chosen for sale changes nothing, and the caller learns of it from the
    // result.
    if (!eraseCard(player.cardToSell.cards, &kept))
        return false;
    player.benchZone.add(&kept);
    moveCardsToEnd(player.ownedCards.cards, kept.getCardID());
    player.filteredOut.CardIsNeedScreening(&kept);
    return true;
}

void sellChosenCards() {
    // Checked here because both the sell button and the warning box end up in this function, and
    // the button can be pressed with an empty area.
    if (const UserInfo* player = ownPlayer(); !player || player->cardToSell.cards.empty())
        return;
    service().sellCard();
    UIWaitingWindow::CreateWaitingWindow();
}

void SellWarningCallback(MenuItem* pressed) {
    // The second button is Ok, from the order in which `menuSureToSellCallBack` lists them.
    if (isButton(pressed, BoxButton::Second))
        sellChosenCards();
}

}  // namespace

Ref<UICardManageSell> UICardManageSell::create() {
    return makeInitialised<UICardManageSell>();
}

bool UICardManageSell::init() {
    if (!ownPlayer())
        return false;
    game().ResetAllSort();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        add(Sprite::create(kSlot), {.at = slotPosition(slot)});
    buildPricePanel();
    buildStrip({.emptyText = text(SaleText::NoSpareCards)});
    ownPlayer()->currentTeam().Hide();
    // Has to follow the building steps: it uses the strip, the price label and the sell button.
    refreshCardArray();
    return true;
}

void UICardManageSell::buildPricePanel() {
    Sprite* panel = add(Sprite::create(kPricePanel), {.at = kPanelAt + Point{game().edgeOffset, 0}});
    const Point centre = panel->contentSize().centre();
    panel->add(Label::create(text(SaleText::Proceeds), kCaptionSize), {.at = centre + kCaptionFromCentre});
    priceLabel_ =
        panel->add(Label::create("0", kPriceSize), {.at = centre + kPriceFromCentre, .anchor = Anchor::BottomLeft});
    const auto icon = Sprite::create(ResourceIcon::Fragment);
    panel->add(icon, {.at = {icon->width(), centre.y - kIconDrop}, .scale = kIconScale});
    // Squeezing the panel would squeeze its contents too, so each child is widened by the same
    // factor: the icon's 0.8 becomes about 1.07, and 1.07 * 0.75 is 0.8 again. This needs the
    // children to be in place already. Their offsets within the panel still shrink.
    panel->setScaleX(kPanelSqueeze);
    for (const auto& content : panel->children())
        content->setScaleX(content->scaleX() / kPanelSqueeze);

    Menu* menu = add(Menu::create());
    sellButton_ = menu->add(makeSwellingButton(kSellButton, {this, &UICardManageSell::menuSureToSellCallBack}),
                            {.at = panel->position() + kSellFromPanel});
    menu->add(makeSwellingButton(kQuickAddButton, {this, &UICardManageSell::menuQuickAddCallBack}),
              {.at = panel->position() + kQuickAddFromPanel});
}

void UICardManageSell::refreshCardArray() {
    // Comes first because the button effect at the end depends on the new `area_`.
    showSaleArea();
    auto stacks = stackCopies(filteredAndSorted(freeCards(*ownPlayer())), KeptCopy::First);
    // Cards with a base number are kept out of the strip, and so out of quick add, which takes its
    // candidates from there.
    std::erase_if(stacks, [](const CardStack& stack) { return stack.top->getBaseNum() != 0; });
    strip().setStacks(std::move(stacks));
    setMoneyLabel();
    setParticleState(*sellButton_, !area_.empty());
}

void UICardManageSell::showSaleArea() {
    // Emptying `area_` before the loop below matters, as its size picks the next slot. Chosen ids
    // 7, 7 and 9 fill slot 0 with a count of 2 and slot 1 with a count of 1.
    for (card* shown : std::exchange(area_, {}))
        putAway(*shown);
    const CardArray& chosen = ownPlayer()->cardToSell.cards;
    for (const CardStack& stack : stackCopies({chosen.begin(), chosen.end()}, KeptCopy::First)) {
        showInArea(*stack.top, slotPosition(area_.size()), kCardScale);
        stack.top->setCardNumber(stack.count);
        area_.push_back(stack.top);
    }
}

void UICardManageSell::setMoneyLabel() {
    int fragments = 0;
    // Adds up all chosen copies, not the shown cards: three copies that recover 10 each make 30,
    // though they share a slot.
    for (const card* chosen : ownPlayer()->cardToSell.cards)
        fragments += chosen->getRecover();
    priceLabel_->setText(std::to_string(fragments));
}

CardList UICardManageSell::areaCards() const {
    return {area_.begin(), area_.end()};
}

void UICardManageSell::onDroppedOnArea(card& dropped, Point /*at*/) {
    const int id = dropped.getCardID();
    // Slots are counted per id, so a full area still accepts another copy of a card it already
    // shows.
    if (area_.size() >= kSlots && std::ranges::find(area_, id, &card::cardId) == area_.end())
        return showNotice(text(SaleText::AreaFull));
    doCardMoveUserActive2cardToSell(*ownPlayer(), dropped);
    moveCardsToEnd(ownPlayer()->ownedCards.cards, id);
    // Choosing a card by hand lifts the ban that taking it back had put on it for quick add.
    takenBack_.erase(id);
    refreshCardArray();
}

void UICardManageSell::onDroppedOnStrip(card& dropped) {
    if (!doCardMoveCardToSell2UserActive(*ownPlayer(), dropped))
        return;
    takenBack_.insert(dropped.getCardID());
    refreshCardArray();
}

// Works from the strip's stacks, so it offers one card per stack and leaves out what the filter
// hides. Lowest quality comes first, then lowest id: (2, 40), (1, 90), (1, 15) become (1, 15), (1,
// 90), (2, 40).
CardList UICardManageSell::quickAddCandidates() const {
    CardList candidates;
    for (const CardStack& stack : strip().stacks()) {
        if (!isUpgradeResult(stack.top->set) && !takenBack_.contains(stack.top->getCardID()))
            candidates.push_back(stack.top);
    }
    std::ranges::sort(candidates, {}, [](const card* each) { return std::pair{each->quality, each->cardId}; });
    return candidates;
}

void UICardManageSell::menuQuickAddCallBack() {
    if (area_.size() >= kSlots)
        return;
    if (strip().stacks().empty())
        return showNotice(text(SaleText::ListEmpty));
    CardList candidates = quickAddCandidates();
    if (candidates.empty())
        return showNotice(text(SaleText::NothingToAdd));

    // With 6 slots filled and 5 candidates, the first 2 remain. The minimum also stops `resize`
    // from padding a short list with null pointers.
    candidates.resize(std::min(candidates.size(), kSlots - area_.size()));
    // Taken before any card moves, so the loops walk a list that the moves don't alter. All free
    // copies of a candidate go along, as they share one slot.
    const CardList available = freeCards(*ownPlayer());
    for (const card* candidate : candidates) {
        for (card* copy : available) {
            if (copy->getCardID() == candidate->getCardID())
                doCardMoveUserActive2cardToSell(*ownPlayer(), *copy);
        }
    }
    refreshCardArray();
}

void UICardManageSell::menuSureToSellCallBack() {
    // An empty area also takes this branch, and `sellChosenCards` then returns without a request.
    if (std::ranges::none_of(area_, [](const card* chosen) { return chosen->quality >= kWarnedQuality; }))
        return sellChosenCards();
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = multilineText(SaleText::RareWarning),
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = &SellWarningCallback},
                   ZOrder::UpperDialog);
}

void UICardManageSell::sellSuccess() {
    showNotice(text(SaleText::Done));
    refreshCardArray();
}

// The bar starts one bar height above its place, drops in, counts, waits, rises and removes
// itself, 2.8 seconds in all. The final amount is read when the count starts, half a second in, so
// changes to the player up to then are included.
void UICardManageSell::ShowFragmentEarned(int fragmentsBefore) {
    TopBarInfo* bar = addTopBar(*this);
    const Point rise{0, bar->height()};
    bar->setPosition(bar->position() + rise);
    bar->runAction(act::sequence({
        act::moveBy(0.5f, -rise),
        act::call({bar, [=] { bar->ChangeFragment(fragmentsBefore, ownPlayer()->getFragment(), 1); }}),
        act::delay(1.5f),
        act::moveBy(0.8f, rise),
        act::removeSelf(),
    }));
}

}  // namespace kvor
