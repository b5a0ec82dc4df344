/*
 * Offers the recharge items and turns a tap on one into an order. The item's number, counted from
 * 1, is the button's tag, the key for findItem and the argument of the order. OnBtnPay stores it
 * in the game data, because a quick account is first asked to bind and the answer comes in a later
 * callback; GoPay then reads it back and picks the way to pay.
 */
#include "collection/market/UIMarketPay.h"

#include "collection/market/Prices.h"
#include "collection/market/UIMarketPick.h"
#include "core/GlobalData.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "entry/account/BindOffer.h"
#include "entry/account/WendaroServer.h"
#include "entry/start/ServerListMode.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kBindFirstText = 20206;
constexpr int kPriceText = 30041;
constexpr int kMonthlySuffixText = 30044;
constexpr int kCurrencyText = 30045;
constexpr int kMonthlyText = 30046;
constexpr int kDaysLeftText = 30047;
constexpr int kDaysText = 30048;
constexpr int kPayUnboundText = 31160;

constexpr int kDimming = 200;
constexpr Size kBackgroundSize{940, 528};
constexpr int kItemsPerRow = 3;

/// "300+30", the gold picture and, for the monthly card, a word more.
Ref<Node> makeAmountLine(const TCharge& item) {
    auto line = Node::create();
    float x = 0;
    // Parts line up from left to right: each starts where the widths so far end, and y only nudges
    // it off the common base line.
    const auto append = [&](const Ref<Node>& part, float y) {
        x += line->add(part, {.at = {x, y}, .anchor = Anchor::BottomLeft})->width();
    };

    // goldAmount already includes the bonus: 330 with a bonus of 30 reads "300+30". While
    // firstDouble is set, the base takes the place of the bonus and the line reads "300+300". An
    // extra of 0 leaves out the plus.
    const int base = item.goldAmount - item.bonusGold;
    append(Label::create(std::to_string(base), 24), 0);
    if (const int extra = item.firstDouble ? base : item.bonusGold; extra > 0)
        append(Label::create(format("+%d", extra), 20), 3);
    append(Sprite::create(kGoldIcon), -2);
    if (item.chargeKind == TCharge::kMonthlyCard)
        append(Label::create(text(kMonthlySuffixText), 20), 0);
    // The width is known only after the last part. The caller anchors the line at its bottom
    // middle, which needs this size to centre it.
    line->setContentSize({x, 0});
    return line;
}

/// A quick buy may come from these. They would hide the dialog while its buttons took the touches.
void closeCoveringPopups() {
    UIMarketPick::closeIfOpen();
    closeScreen(ScreenKey::ActionChoice);
    // The loop runs over a copy of the children, since removing a popup changes the scene's own
    // list.
    for (Node* popup : std::vector(runningScene().children())) {
        if (popup->zOrder() == static_cast<int>(ZOrder::ChoicePopup))
            popup->removeFromParent();
    }
}

// The server is recognised by its host; 0 means that no entry in the list has the current one.
int currentServerId() {
    for (const auto& [key, server] : game().serverList) {
        if (server->ip == game().gameServerHost)
            return server->id;
    }
    return 0;
}

}  // namespace

Ref<UIMarketPay> UIMarketPay::create() {
    return make<UIMarketPay>();
}

// Covering popups are closed even if the dialog is already open, so a second call can still
// uncover it.
void UIMarketPay::open() {
    closeCoveringPopups();
    if (!findScreen<UIMarketPay>())
        showScreen(create(), {.z = ZOrder::Recharge});
}

// Item 1 is the first entry; 0 and anything past the end give null. The result points into the
// game's own list, so changes through it are seen everywhere.
TCharge* UIMarketPay::findItem(int item) {
    auto& items = game().chargeItems;
    return item >= 1 && item <= std::ssize(items) ? &items[item - 1] : nullptr;
}

void UIMarketPay::showOrderFailure(int code) {
    showNotice(format("Request Order Failed:%d", code));
}

UIMarketPay::UIMarketPay() : ModalLayer(TouchPriority::Popup) {
    GlobalData::LoadResources(eResources::Recharge);
    dim(kDimming);
    // The frame and buttons hang on a layer of their own, so the bounce in onEnter moves them and
    // not the veil. buildFrame has to come before buildButtons, which places the close button from
    // background_.
    content_ = add(Layer::create());
    buildFrame();
    buildButtons();
}

// The purchase notification is added here and taken away in onExit, so it lasts as long as the
// dialog is on screen.
void UIMarketPay::onEnter() {
    ModalLayer::onEnter();
    SDKDelegate::getInstance()->AddBuyNotification();
    bounceIn(*content_);
}

void UIMarketPay::onExit() {
    GlobalData::RemoveResources(eResources::Recharge);
    SDKDelegate::getInstance()->RemoveBuyNotification();
    ModalLayer::onExit();
    unregisterScreen(kScreenKey);
}

void UIMarketPay::buildFrame() {
    background_ = content_->add(NineSlice::create("gg_bg0.png", {160, 70, 5, 10}, kBackgroundSize),
                                {.at = winSize().at(0.5f, 0.55f) - Point{0, 17}});
    const Point titleAt = background_->position() + Point{0, kBackgroundSize.height / 2 - 15};
    content_->add(Sprite::create("gg_tbg.png"), {.at = titleAt});
    content_->add(Sprite::create("cz_ti.png"), {.at = titleAt + Point{0, 10}});
}

void UIMarketPay::buildButtons() {
    Menu* menu = addMenu(*content_);
    // The row of items ends at kItems or at the first number that the server does not offer,
    // whichever comes first.
    for (int item = 1; item <= kItems && findItem(item); ++item) {
        // Item 5 falls in row 1, column 1, which puts it 470 right of the start and 195 below it.
        const int row = (item - 1) / kItemsPerRow;
        const int column = (item - 1) % kItemsPerRow;
        const Point at =
            Point{game().edgeOffset, 0.67f * winSize().height} + Point{190 + 280 * column, 15 - 210 * row};
        // The normal and pressed faces are built separately, as a node can have only one parent.
        // The pressed one then sits 3 lower to look pushed in.
        MenuItem* button =
            menu->add(MenuItem::create(createButtonImage(*findItem(item)), createButtonImage(*findItem(item)),
                                       {this, &UIMarketPay::OnBtnPay}),
                      {.at = at, .tag = item});
        button->pressedImage()->setPosition(button->pressedImage()->position() - Point{0, 3});
    }

    const auto closeButton = makePaddedButton(kCloseButton, {50, 50}, {this, &UIMarketPay::close});
    // Half the background's size, 470 by 264, leads from its middle to the top right corner. The
    // button is pulled back by half its own size and then nudged outwards.
    const Point corner = background_->position() + kBackgroundSize.centre();
    menu->add(closeButton, {.at = corner - closeButton->contentSize().centre() + Point{17, 23}, .z = -1});
}

Ref<Node> UIMarketPay::createButtonImage(const TCharge& item) {
    auto face = Sprite::create("5c002_1.png");
    const Size size = face->contentSize();
    const Point centre = size.centre();
    // The picture numbers start at 0 and the kinds at 1, so kind 1 shows 5c001_0.png.
    face->add(Sprite::create(format("5c001_%d.png", item.chargeKind - 1)), {.at = centre});
    face->add(makeAmountLine(item), {.at = {centre.x + 20, size.height - 45}, .anchor = Anchor::Bottom, .z = 1});

    if (item.chargeKind == TCharge::kMonthlyCard) {
        const std::string days = text(kDaysLeftText) + std::to_string(game().monthlyChargeDays) + text(kDaysText);
        face->add(Label::create(text(kMonthlyText), 16), {.at = centre});
        face->add(Label::create(days, 20), {.at = centre - Point{0, 30}});
    }
    face->add(Label::create(text(kPriceText) + format(": %.2f", item.price) + text(kCurrencyText), 24),
              {.at = {centre.x, 45}});

    if (item.firstDouble) {
        // One pulse takes a second, half of it shrinking to 0.85 and half growing back.
        face->add(Sprite::create("scfb.png"), {.at = {size.width - 63, size.height - 61}, .z = 2})
            ->runAction(act::forever(act::sequence({act::scaleTo(0.5f, 0.85f), act::scaleTo(0.5f, 1)})));
    }
    return face;
}

void UIMarketPay::onBackgroundTapped(const Touch& touch) {
    if (!background_->boundingBox().contains(touch.location))
        close();
}

void UIMarketPay::OnBtnPay(MenuItem* button) {
    // The item must be stored before the offer opens: the button that answers it is a different
    // one and does not carry the item's number.
    game().rechargeItemTag = button->tag();
    if (WendaroServer::GetInstance()->m_isQuickAccount)
        showBindOffer(text(kPayUnboundText), {this, &UIMarketPay::OnTempPlayerPay});
    else
        GoPay();
}

// The first button leads to the bind form and places no order; the second pays with the account
// left unbound.
void UIMarketPay::OnTempPlayerPay(MenuItem* button) {
    if (isButton(button, BoxButton::First))
        showBindForm();
    else if (isButton(button, BoxButton::Second))
        GoPay();
}

// The order of the checks matters. An external SDK with a known item takes its order directly,
// with user, price and server, and so skips both the binding rule and the product lookup.
// Otherwise an unbound account is stopped where binding is required, and an item without a product
// reports kNoProduct without asking the server.
void UIMarketPay::GoPay() {
    const int item = game().rechargeItemTag;
    const TCharge* charge = findItem(item);
    SDKDelegate& sdk = *SDKDelegate::getInstance();
    if (sdk.external && charge)
        service().paymentOrder(item, sdk.getUserID(), charge->price, std::to_string(currentServerId()));
    else if (sdk.platformKind == PlatformKind::kAccountServerWithBinding && !game().accountBound)
        showMessageBox({.title = text(Text::NoticeTitle), .text = text(kBindFirstText)}, ZOrder::UpperDialog);
    else if (SDKDataManager::GetProductID(item).productId.empty())
        showOrderFailure(kNoProduct);
    else
        service().WenDaroOrder(item);
}

}  // namespace kvor
