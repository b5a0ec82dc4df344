/*
 * Builds the league's front page once, from the state that `PvpManager` has at that moment; later
 * changes do not reach the lines already drawn. One button lays the catalogue over this page, the
 * other opens a box that offers the ticket in two currencies. The choice goes to the server as a
 * button tag.
 */
#include "modes/league/PvpStartLayer.h"

#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/Layout.h"
#include "modes/league/PvpManager.h"
#include "modes/league/UIPvpContentLayer.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class StartText {
    Title = 20412,
    Catalogue = 20413,
    Ticket = 20414,
    TicketTitle = 20415,
    TicketOffer = 20416,
    Open = 20417,
    Closed = 20418,
    Playing = 20419,
};

// These amounts only caption the two buttons. The request carries no price, so a change here alone
// does not alter what the server charges.
constexpr int kTicketGold = 150;
constexpr int kTicketMoney = 180000;

constexpr auto kPoster = "league_poster.png";
constexpr ButtonArt kButton{"1c009_1.png", "1c009_2.png"};
constexpr Point kPosterAt{480, 368};
constexpr Point kCatalogueAt{300, 200};
constexpr Point kTicketAt{660, 200};
constexpr float kHeadingSize = 40;
constexpr float kCaptionSize = 20;

}  // namespace

Ref<PvpStartLayer> PvpStartLayer::create() {
    return make<PvpStartLayer>();
}

PvpStartLayer::PvpStartLayer() {
    const PvpManager& league = *PvpManager::getInstance();
    add(Sprite::create(kPoster), {.at = inDesignArea(kPosterAt)});
    addLine(text(StartText::Title), kHeadingSize, 100);
    addLine(text(league.leagueOpen ? StartText::Open : StartText::Closed), kHeadingSize, 150);
    addLine(std::to_string(league.gamesInProgress) + text(StartText::Playing), 22, 180);

    Menu* menu = add(Menu::create());
    menu->add(makeButton(kButton, {text(StartText::Catalogue), kCaptionSize}, &PvpStartLayer::openCatalogue),
              {.at = inDesignArea(kCatalogueAt)});
    menu->add(makeButton(kButton, {text(StartText::Ticket), kCaptionSize}, &PvpStartLayer::offerTicket),
              {.at = inDesignArea(kTicketAt)});
}

// `fromTop` counts down from the window's upper edge, so a larger value puts the line lower. The
// line is centred across the window.
void PvpStartLayer::addLine(const std::string& line, float fontSize, float fromTop) {
    add(Label::create(line, fontSize), {.at = {winSize().width / 2, winSize().height - fromTop}})
        ->setOutline(Colors::Black, 2);
}

void PvpStartLayer::openCatalogue() {
    // The page goes on top of the stack, and this one stays beneath it. Without a registered
    // container the tap does nothing.
    if (auto* container = UIPvpContentLayer::getInstance())
        container->pushLayer(ePvpArmyGuide);
}

void PvpStartLayer::offerTicket() {
    const auto price = [](int amount, Text currency) { return std::to_string(amount) + " " + text(currency); };
    showMessageBox({.title = text(StartText::TicketTitle),
                    .text = multilineText(StartText::TicketOffer),
                    .buttons = {price(kTicketGold, Text::Gold), price(kTicketMoney, Text::Money)},
                    .onButton =
                        [](MenuItem* button) {
                            // The handler may be called for other buttons, such as the closing
                            // one; only the two priced buttons may buy.
                            if (isButton(button, BoxButton::First) || isButton(button, BoxButton::Second))
                                service().pvpBuyTicket(button->tag());
                        },
                    .closeButton = true},
                   ZOrder::ServerError);
}

}  // namespace kvor
