/*
 * Builds the popup that advises a beaten player: init picks four tips, draws each as a row of
 * text, and gives some of them a jump button or a link to a card. The numeric value of a Tip ties
 * the steps together, as it orders the rows, finds the row's look in kTips and goes with the
 * button to OnJump. From there the menu bar is asked to open the matching screen, and the popup
 * closes. createFrame must run before createContent, which hangs its rows on popupFrame and
 * popupMenu.
 */
#include "battle/result/UIFightFailed.h"

#include "collection/detail/CardDetail.h"
#include "collection/manage/UICardManageDisplay.h"
#include "collection/market/UIMarketCard.h"
#include "collection/market/UIMarketPay.h"
#include "core/Random.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "home/bars/menuControll.h"

namespace kvor {
namespace {

using Tip = UIFightFailed::Tip;

struct TipLook {
    int text;
    int buttonText = 0;            ///< 0 for no button.
    const char* reward = nullptr;  ///< The reward whose card the tip links.
    float linkInset = 0;           ///< From the right end of the text's box to the middle of the link.
};

constexpr int kHeading = 20301;
constexpr auto kBigRechargeGold = "2888";
// Looked up as tip - 1, so the rows must keep the order of Tip, which starts at 1: Upgrade is 3
// and finds the third row, text 20304. The last row, Tactics, has no button, which is why follow
// has nothing to do for it.
constexpr TipLook kTips[]{
    {20302, 30300},
    {20303, 20400},
    {20304, 30081},
    {20305, 31041},
    {20306, 20401, "recharge1", 120},
    {20307, 20401, "recharge2888", 63},
    {20308, 20402},
    {20309},
};

constexpr std::size_t kTipsShown = 4;
constexpr int kKnowsUpgradesLevel = 15;

constexpr ButtonArt kJumpButton{"1c009_1.png", "1c009_2.png"};
constexpr int kVeilOpacity = 200;
constexpr Size kFrameSize{740, 500};
constexpr Rect kFrameCentre{83, 70, 120, 5};
constexpr int kMenuZ = 5;
constexpr int kCardDetailZ = 102;
constexpr float kCloseMargin = 25;
constexpr float kTextX = 47;
constexpr float kFontSize = 20;
constexpr float kTextWidth = 435;
constexpr float kFirstDividerY = 405;
constexpr float kRowHeight = 78;
constexpr float kButtonX = 610;
constexpr Color kHeadingColor{217, 182, 20};
constexpr Color kTextColor{204, 200, 173};

void openUpgrade(menuControll& bar) {
    bar.menuCardManageCallback();
    // Looked up only after the bar's callback, which is expected to bring this screen up. Without
    // it the two steps towards the upgrade are left out.
    if (auto* hub = findScreen<UICardManageDisplay>()) {
        hub->menuProduceCallBack();
        hub->onBtnUpgrate();
    }
}

void openMarket(menuControll& bar, MarketPage page) {
    // Set before the callback, so that the page is already chosen when the market opens.
    game().marketPage = page;
    bar.menuMarketCallBack();
}

void follow(Tip tip, menuControll& bar) {
    switch (tip) {
        case Tip::Draw: openMarket(bar, MarketPage::Draws); break;
        case Tip::CardShop: openMarket(bar, MarketPage::CardShop); break;
        case Tip::Upgrade: openUpgrade(bar); break;
        case Tip::Team: bar.menuCardManageCallback(); break;
        case Tip::FirstRecharge:
        case Tip::BigRecharge: UIMarketPay::open(); break;
        case Tip::ActionBattles: bar.menuActionCallBack(); break;
        case Tip::Tactics: break;
    }
}

}  // namespace

Ref<UIFightFailed> UIFightFailed::create() {
    return makeInitialised<UIFightFailed>();
}

UIFightFailed::UIFightFailed() : ModalLayer(TouchPriority::Popup) {}

bool UIFightFailed::init() {
    GlobalData::LoadResources(eResources::Defeat);
    createFrame();
    createContent(createHelpInfo(findPlayer(me)->getLevel(), UIMarketCard::IsHaveCardSale()));
    return true;
}

void UIFightFailed::createFrame() {
    dim(kVeilOpacity);
    Layer* popupBody = add(Layer::create());
    bounceIn(*popupBody);
    popupFrame = popupBody->add(NineSlice::create("gg_bg0.png", kFrameCentre, kFrameSize),
                                {.at = winSize().at(0.5f, 0.55f)});
    popupMenu = addMenu(*popupFrame, {.z = kMenuZ}, Forward::OnRelease);

    for (const char* picture : {"gg_tbg.png", "gg_t_zdl.png"})
        popupBody->add(Sprite::create(picture),
                       {.at = {winSize().width / 2, popupFrame->boundingBox().maxY() - 15}});

    const auto closeButton =
        makePaddedButton(kCloseButton, {2 * kCloseMargin, 2 * kCloseMargin}, {this, &ModalLayer::close});
    // Half the button's size back from the frame's corner would align the two corners. The extra
    // 17 and 23 then push the padded touch area out past the right and top edges.
    popupMenu->add(closeButton, {.at = kFrameSize.at(1, 1) - closeButton->contentSize().centre() +
                                       Point{kCloseMargin - 8, kCloseMargin - 2}});
}

std::vector<Tip> UIFightFailed::createHelpInfo(int level, bool cardsOnSale) {
    std::vector<Tip> shown{Tip::Team};
    // Only one of the two recharge tips enters the draw, so they never appear side by side.
    std::vector<Tip> optional{Tip::Draw, randomIndex(2) == 0 ? Tip::FirstRecharge : Tip::BigRecharge, Tip::Tactics};
    (level < kKnowsUpgradesLevel ? shown : optional).push_back(Tip::Upgrade);
    if (cardsOnSale)
        optional.push_back(Tip::CardShop);
    if (level >= menuControll::kActionLevel)
        optional.push_back(Tip::ActionBattles);

    // The pool cannot run dry. Below level 15 two tips are fixed and at least three are optional
    // for two places; from level 15 on, one is fixed and at least four are optional for three
    // places. Erasing each drawn tip keeps it from being shown twice.
    while (shown.size() < kTipsShown) {
        shown.push_back(*randomElement(optional));
        std::erase(optional, shown.back());
    }
    std::ranges::sort(shown);
    return shown;
}

void UIFightFailed::createContent(const std::vector<Tip>& shownHelp) {
    popupFrame->add(Label::create(text(kHeading), kFontSize),
                    {.at = {kTextX, kFrameSize.height - 80}, .anchor = Anchor::BottomLeft, .color = kHeadingColor});
    // The dividers lie at 405, 327, 249 and 171, and each tip is centred half a row below its
    // divider, the first at 366. A fifth tip would need a taller frame or lower rows.
    float y = kFirstDividerY;
    for (const Tip tip : shownHelp) {
        NineSlice* divider = popupFrame->add(NineSlice::create("gg_fgx.png"), {.at = {kFrameSize.width / 2, y}});
        divider->setContentSize({kFrameSize.width - 50, divider->height()});
        addTip(tip, y - kRowHeight / 2);
        y -= kRowHeight;
    }
}

void UIFightFailed::addTip(Tip tip, float y) {
    const TipLook& look = kTips[static_cast<int>(tip) - 1];
    // Applied to every tip alike, so a "#" in any of these texts becomes 2888.
    const std::string words = GlobalData::ReplaceString(text(look.text), "#", kBigRechargeGold);
    const Label* label = popupFrame->add(Label::create(words, kFontSize, {{kTextWidth, 0}, Align::Left}),
                                         {.at = {kTextX, y}, .anchor = Anchor::Left, .color = kTextColor});
    // The text's box runs from 47 to 482, so the link is centred at 362 for the first recharge and
    // at 419 for the big one. The insets therefore depend on the wording and on kTextWidth. A
    // reward that the table lacks leaves the tip without a link.
    if (const Gain* reward = look.reward ? game().gainTable.find(look.reward) : nullptr) {
        const Rect box = label->boundingBox();
        popupFrame->add(createCardMenu(reward->CardID), {.at = {box.maxX() - look.linkInset, box.maxY() - 10}});
    }
    if (look.buttonText != 0) {
        popupMenu->add(makeButton(kJumpButton, {text(look.buttonText), 30}, {this, [this, tip] { OnJump(tip); }}),
                       {.at = {kButtonX, y}, .tag = tip});
    }
}

Ref<Menu> UIFightFailed::createCardMenu(int cardId) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    if (!record)
        return nullptr;
    const auto link =
        MenuItem::create(Label::create("[" + record->Name + "]", kFontSize), nullptr, &UIFightFailed::OnCardDetail);
    // The tag carries the card's id to OnCardDetail, which is static and gets nothing but the
    // tapped item.
    link->setTag(cardId);
    link->setColor(kTextColor);
    link->add(LayerColor::create(kTextColor, 255, {link->width(), 1}));
    auto menu = Menu::create({link});
    menu->setTouchPriority(TouchPriority::PopupRowMenu);
    return menu;
}

void UIFightFailed::OnCardDetail(MenuItem* link) {
    if (auto* detail =
            runningScene().add(CardDetail::create(link->tag()), {.z = kCardDetailZ, .tag = Tag::CardDetail}))
        detail->AppearFromPoint(link->worldBoundingBox().centre());
}

void UIFightFailed::OnJump(Tip tip) {
    // The jump comes before the popup closes. If no menu bar is found, the button merely closes
    // the popup.
    if (auto* bar = findScreen<menuControll>())
        follow(tip, *bar);
    close();
}

void UIFightFailed::onBackgroundTapped(const Touch& touch) {
    if (!popupFrame->containsWorldPoint(touch.location))
        close();
}

}  // namespace kvor
