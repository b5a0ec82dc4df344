/*
 * Shows the cards of a draw one after another and then offers to draw again. The constructor
 * enters the cards in the game data before anything is revealed, so closing early does not change
 * what was recorded. BeginCardBirth starts a chain in which each reveal sets a timer for
 * ContinueCardBirth, until EndCardBirth shows the buttons and lets taps open a card's details.
 * revealIndex_ drives it all, choosing both the card and its place in the grid.
 */
#include "collection/market/UIMarketPick.h"

#include "cards/CardStars.h"
#include "collection/detail/CardDetail.h"
#include "collection/market/DrawCardEffect.h"
#include "collection/market/Prices.h"
#include "collection/market/Shortages.h"
#include "collection/market/UICardBirth.h"
#include "core/Random.h"
#include "core/platform/GameStepManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"
#include "core/widgets/TCardInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kBackText = 30218;
constexpr int kAgainText = 30219;
constexpr int kComboAgainText = 30220;
constexpr int kDrawnFunnelStep = 30;

/// The screen stands this far to the right, and what belongs in the middle of the window is moved back.
constexpr float kShift = 50;
constexpr int kDimming = 150;
constexpr int kRevealZ = 10;
constexpr std::size_t kCardsPerRow = 5;
constexpr float kGridScale = 0.4f;
constexpr float kPriceSize = 20;

constexpr int kBestPool = 3;
/// Card ids begin above this, so an "UpdateCard" up to it names no upgrade.
constexpr int kNoUpgradeAtMost = 10000;

/// Whether the card is no more than the pool's everyday yield.
bool isCommon(const xmlCard& drawn) {
    // In this pool a rare card that has an upgrade still counts as common, while one without gets
    // the long reveal. In the other pools being rare is enough for the long reveal.
    if (game().drawPool == kBestPool)
        return drawn.Rarity <= kRareQuality && drawn.UpdateCard > kNoUpgradeAtMost;
    return drawn.Rarity < kRareQuality;
}

// Works from the back: each step swaps the last unsettled card with a random one of those still
// unsettled, itself included. With fewer than two cards nothing happens.
std::vector<TPickCard> shuffled(std::vector<TPickCard> cards) {
    for (std::size_t left = cards.size(); left > 1; --left)
        std::swap(cards[left - 1], cards[randomIndex(left)]);
    return cards;
}

Ref<Node> createAgainPrice(int price) {
    return makeRow(
        {Label::create(std::to_string(price), kPriceSize), Sprite::create(currencyIcon(game().drawPayment))});
}

}  // namespace

Ref<UIMarketPick> UIMarketPick::create(std::vector<TPickCard> cards) {
    return make<UIMarketPick>(std::move(cards));
}

// An earlier result goes first, so that the tag stands for one screen only. The effect is created
// second because it is handed the result.
void UIMarketPick::open(std::vector<TPickCard> cards) {
    closeIfOpen();
    auto* result = runningScene().add(create(std::move(cards)),
                                      {.at = {kShift, 0}, .z = ZOrder::CardReveal, .tag = Tag::DrawResult});
    runningScene().add(DrawCardEffect::create(result), {.at = {game().edgeOffset, 0}, .z = ZOrder::Dialog});
    playSound("music/card1.mp3");
}

void UIMarketPick::closeIfOpen() {
    runningScene().removeChildByTag(Tag::DrawResult);
}

UIMarketPick::UIMarketPick(std::vector<TPickCard> cards)
    : ModalLayer(TouchPriority::Popup), cards_(shuffled(std::move(cards))) {
    GlobalData::LoadResources(eResources::BattleResult);
    GlobalData::LoadResources(eResources::LevelUp);
    // The guide moves on as soon as the cards are there. EndCardBirth and OnBtnBack rely on the
    // step set here to show and to finish the closing hint.
    if (game().guideIndex == GuideStep::DrawCard) {
        GameStepManager::getInstance()->Send(kDrawnFunnelStep);
        game().guideIndex = GuideStep::DrawCloseResult;
        service().guide(true);
    }
    takeCards();
    buildBackdrop();
    buildButtons();
}

void UIMarketPick::onExit() {
    // The single reveal hangs on the scene and not on this screen, so it would stay behind if it
    // were not removed here.
    if (singleReveal_)
        singleReveal_->removeFromParent();
    GlobalData::RemoveResources(eResources::BattleResult);
    ModalLayer::onExit();
}

void UIMarketPick::takeCards() {
    GlobalData& data = game();
    // Cards without a record are dropped first. The loop below and CardBirth dereference the
    // record without a check, so they depend on this.
    std::erase_if(cards_, [&data](const TPickCard& drawn) { return !data.GetCardInfoByID(drawn.cardId); });
    data.newCardsUnseen = true;
    for (const TPickCard& drawn : cards_) {
        ownPlayer()->initWithID(drawn.cardId);
        const xmlCard& record = *data.GetCardInfoByID(drawn.cardId);
        // This counts every card of at least rare quality, even one the player already had; the
        // list of collected cards takes only new ones.
        if (record.Rarity >= kRareQuality)
            ++data.newCardCount;
        if (!drawn.isNew)
            continue;
        data.collectedCardIds.push_back(drawn.cardId);
        // The hint is merely noted here, as it would get in the way of the reveals; OnBtnBack
        // shows it.
        if (TCardInfo::from(record, true).kind == CardKind::Leader &&
            !BeginnersGuide::wasShown(GuideStep::NewCardFilterHint))
            data.hint8Pending = true;
    }
}

// Both axes are scaled on their own, so the stage fills the window whatever its proportions. The
// shift to the left cancels the offset of the whole screen.
void UIMarketPick::buildBackdrop() {
    Sprite* stage = add(Sprite::create("chouka_stage.png"), {.at = {-kShift, 0}, .anchor = Anchor::BottomLeft});
    stage->setScaleX(winSize().width / stage->width());
    stage->setScaleY(winSize().height / stage->height());
    dim(kDimming)->setPositionX(-kShift);
}

void UIMarketPick::buildButtons() {
    menu_ = addMenu(*this, {.at = {game().edgeOffset, -80}});
    // The buttons stay hidden until EndCardBirth, so that no new draw can start from here during
    // the reveals.
    menu_->setVisible(false);
    const float y = winSize().height / 4;
    addAgainButton(false, kAgainText, {170, y});
    addAgainButton(true, kComboAgainText, {430, y});
    menu_->add(makeButton(kPrimaryButton, {text(kBackText)}, {this, &UIMarketPick::OnBtnBack}), {.at = {710, y}});
}

void UIMarketPick::addAgainButton(bool combo, int captionText, Point at) {
    const TDrawCard* pool = findPool(game().drawPool);
    // A negative price means that there is nothing to offer, either because the pool is unknown or
    // because drawPrice says so, and then the button is left out. A price of 0 still gets one.
    const int price = pool ? drawPrice(*pool, game().drawPayment, combo) : -1;
    if (price < 0)
        return;
    // The callback keeps the price shown on the button, so the check for funds uses the same
    // figure.
    const MenuCallback again{this, [this, combo, price] { OnBtnAgain(combo, price); }};
    MenuItem* button = menu_->add(makeButton(kSecondaryButton, {text(captionText)}, again), {.at = at});
    button->add(createAgainPrice(price),
                {.at = {button->width() / 2, button->height() + 5}, .anchor = Anchor::Bottom});
}

// If the funds fall short the result stays open. Otherwise the draw is repeated with the same pool
// and payment, and this screen makes way for the next one.
void UIMarketPick::OnBtnAgain(bool combo, int price) {
    if (!checkFunds(game().drawPayment, price))
        return;
    UIWaitingWindow::CreateWaitingWindow();
    service().drawCard(combo, game().drawPool, static_cast<int>(game().drawPayment), false, false);
    close();
}

void UIMarketPick::OnBtnBack() {
    // The flag is cleared as it is read, so one draw brings up the hint once at most.
    if (std::exchange(game().hint8Pending, false))
        BeginnersGuide::ShowGuide(GuideStep::NewCardFilterHint);
    close();
    BeginnersGuide::advance(GuideStep::DrawCloseResult, GuideStep::DrawOpenCards);
}

// The animations are loaded before the first card, since a reveal may need them at once.
void UIMarketPick::BeginCardBirth() {
    UnLockLeader::loadRevealAnimations();
    revealIndex_ = 0;
    CardBirth();
}

void UIMarketPick::ContinueCardBirth() {
    ++revealIndex_;
    CardBirth();
}

void UIMarketPick::CardBirth() {
    // This also covers an empty list: index 0 is already past the end, and the buttons appear
    // straight away.
    if (revealIndex_ >= cards_.size()) {
        EndCardBirth();
        return;
    }
    const int cardId = cards_[revealIndex_].cardId;
    if (cards_.size() == 1)
        revealAlone(cardId);
    else if (isCommon(*game().GetCardInfoByID(cardId)))
        revealBriefly(cardId);
    else
        revealAtLength(cardId);
}

void UIMarketPick::revealAlone(int cardId) {
    const auto layer = UnLockLeader::create();
    layer->InitCardID(cardId);
    runningScene().add(layer, {.at = {0, 40}, .z = ZOrder::CardReveal, .tag = Tag::CardReveal});
    // This screen has a veil of its own, and takes the touches.
    layer->removeChildByTag(UnLockLeader::kVeilTag);
    // Touches are not swallowed here, so they can still reach other listeners.
    layer->listenToTouches(TouchPriority::Page, Swallow::No);
    singleReveal_ = layer;
    reveals_.emplace_back(layer->birth());
    continueAfter(2);
}

// Common cards follow each other every 0.8 seconds, so ten of them take 8 seconds.
void UIMarketPick::revealBriefly(int cardId) {
    reveals_.emplace_back(
        add(UICardBirth::CreateSimpleBirth(cardId), {.at = gridPoint() + Point{0, 47}, .z = kRevealZ}));
    continueAfter(0.8f);
}

void UIMarketPick::revealAtLength(int cardId) {
    constexpr float kAdmiring = 3;
    // The veil is added before the card at the same depth, so it lies beneath it. It removes
    // itself after 3 seconds, just as the card sets off for the grid.
    add(LayerColor::create(Colors::Black, kDimming), {.at = {-kShift, 0}, .z = kRevealZ})
        ->runAction(act::sequence({act::delay(kAdmiring), act::removeSelf()}));

    UICardBirth* birth = add(UICardBirth::CreateUICardBirth(cardId),
                             {.at = winSize().centre() + Point{-kShift, 100}, .z = kRevealZ});
    // The target is worked out now, while revealIndex_ still names this card. The flight takes 0.3
    // seconds, and the next card comes 0.3 seconds after it lands, 3.6 in all.
    birth->runAction(act::sequence({
        act::delay(kAdmiring),
        act::together({act::moveTo(0.3f, gridPoint()), act::scaleTo(0.3f, kGridScale)}),
    }));
    reveals_.emplace_back(birth);
    continueAfter(kAdmiring + 0.6f);
}

// Index 7 gives column 2 and row 1: 430 right of the edge offset, and 210 below the first row.
Point UIMarketPick::gridPoint() const {
    const auto column = static_cast<float>(revealIndex_ % kCardsPerRow);
    // NOLINTNEXTLINE(bugprone-integer-division): the grid's rows are whole.
    const auto row = static_cast<float>(revealIndex_ / kCardsPerRow);
    return {game().edgeOffset + 130 + 150 * column, 0.8f * winSize().height - 210 * row};
}

// Each reveal must call this exactly once. Without it the chain stops and the buttons never
// appear; a second call would skip a card.
void UIMarketPick::continueAfter(float seconds) {
    runAction(act::callAfter(seconds, {this, &UIMarketPick::ContinueCardBirth}));
}

void UIMarketPick::EndCardBirth() {
    // From here on ccTouchBegan reacts to taps on cards.
    revealEnded_ = true;
    menu_->setVisible(true);
    if (game().guideIndex == GuideStep::DrawCloseResult)
        BeginnersGuide::ShowGuide(GuideStep::DrawCloseResult);
}

// The touch is claimed in every case, even during the reveals. An entry in reveals_ can be null,
// hence the test before isOnCard; where cards overlap, the one revealed first wins.
bool UIMarketPick::ccTouchBegan(const Touch& touch) {
    ModalLayer::ccTouchBegan(touch);
    if (!revealEnded_ || isTouchOnControl())
        return true;
    const auto touched = std::ranges::find_if(
        reveals_, [&touch](const UICardBirth* birth) { return birth && birth->isOnCard(touch.location); });
    if (touched != reveals_.end())
        CardDetail::open((*touched)->cardId(), touch.location);
    return true;
}

}  // namespace kvor
