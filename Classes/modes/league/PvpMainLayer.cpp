/*
 * Shows the wins, losses and deck type of the league and offers a button that asks for a match.
 * Everything is read from PvpManager once, in the constructor, so later changes there appear only
 * on a newly made layer.
 */
#include "modes/league/PvpMainLayer.h"

#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/Layout.h"
#include "modes/league/PvpManager.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kWinsText = 20420;
constexpr int kLossesText = 20421;
constexpr int kLeagueDeckText = 20422;
constexpr int kOwnDeckText = 20423;
constexpr int kSwitchDeckText = 20424;
constexpr int kDeckText = 20425;
constexpr int kFindMatchText = 20428;
// These numbers are compared with PvpManager's deckType and also serve as the deck button's tag.
constexpr int kLeagueDeckType = 1;
constexpr int kOwnDeckType = 2;

constexpr auto kBoard = "league_board.png";
constexpr ButtonArt kButton{"1c009_1.png", "1c009_2.png"};
constexpr Point kBoardAt{424, 368};
constexpr Point kWinsAt{200, 500};
constexpr Point kLossesAt{200, 450};
constexpr Point kDeckAt{200, 300};
constexpr Point kDeckButtonAt{200, 230};
constexpr Point kMatchButtonAt{680, 320};
constexpr float kCountSize = 32;
constexpr float kFontSize = 26;

}  // namespace

Ref<PvpMainLayer> PvpMainLayer::create() {
    return make<PvpMainLayer>();
}

PvpMainLayer::PvpMainLayer() {
    const PvpManager& league = *PvpManager::getInstance();
    add(Sprite::create(kBoard), {.at = inDesignArea(kBoardAt)});
    addCount(kWinsText, league.winCount, kWinsAt);
    addCount(kLossesText, league.loseCount, kLossesAt);

    // Any value but 2, including the initial 0, is shown as the league deck.
    const bool ownDeck = league.deckType == kOwnDeckType;
    add(Label::create(text(kDeckText) + text(ownDeck ? kOwnDeckText : kLeagueDeckText), kFontSize),
        {.at = inDesignArea(kDeckAt)});
    Menu* menu = add(Menu::create());
    // The protocol has no request that changes the deck type, so this button only names the other one, in its
    // caption and its tag.
    const std::string offer = text(kSwitchDeckText) + text(ownDeck ? kLeagueDeckText : kOwnDeckText);
    menu->add(makeButton(kButton, {offer, kFontSize}, {}),
              {.at = inDesignArea(kDeckButtonAt), .tag = ownDeck ? kLeagueDeckType : kOwnDeckType});
    // Only sends the request; nothing on this layer changes with the press.
    menu->add(makeButton(kButton, {text(kFindMatchText), kFontSize}, [] { service().pvpToMakePair(); }),
              {.at = inDesignArea(kMatchButtonAt)});
}

void PvpMainLayer::addCount(int textNumber, int count, Point at) {
    // The text carries a "#" where the number belongs: "Won # games" and 12 give "Won 12 games".
    // The parts before and after it are joined around the count.
    const Fields pieces(text(textNumber), "#");
    add(Label::create(pieces.text(0) + std::to_string(count) + pieces.text(1), kCountSize),
        {.at = inDesignArea(at)});
}

}  // namespace kvor
