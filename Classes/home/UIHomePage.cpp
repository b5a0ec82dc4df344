/*
 * Builds the player's lobby page and keeps its counts current. init reads the player, loads the
 * resources and the animation, then builds the parts in a fixed order, because the reminders take
 * their places from buttons made before them. After that a timer refreshes the energy, the
 * ResourceChange notification refreshes all three counts, and touches on the energy panel show a
 * tip. Children needed later are kept as pointers or found again by tag. onExit undoes the loading
 * and registering done in init.
 */
#include "home/UIHomePage.h"

#include "collection/market/UIMarketPay.h"
#include "collection/market/UIQuickBuy.h"
#include "core/GlobalData.h"
#include "core/Notifications.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/SDKDelegate.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/Layout.h"
#include "core/widgets/RemindSprite.h"
#include "core/widgets/UITips.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "home/LobbyTexts.h"
#include "home/bars/Ghost.h"
#include "home/bars/ResourceIcons.h"
#include "home/chat/InputBox.h"
#include "home/chat/UIChat.h"
#include "home/rewards/CFirstChargeNotice.h"
#include "home/rewards/DailyAttendance.h"
#include "home/rewards/UIHomePageAward.h"
#include "modes/pvp/PVPPlatform.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kEnergyRegenerationText = 30084;
constexpr int kEnergyPurchaseText = 30085;

constexpr int kReminderLevel = 5;
constexpr int kChatLevel = 10;
constexpr Timing kEnergyRefresh{.interval = 5};

constexpr const char* kScenery = "jiemiandonghua";
constexpr const char* kSceneryFile = "artresource/anim/jiemiandonghua.ExportJson";

// Positions are in the design area.
constexpr std::pair<const char*, float> kFramePieces[]{
    {"1a004_1.png", 5}, {"1a004_2.png", 104}, {"1a004_3.png", 253}};
constexpr Point kRingPosition{69, 559};
constexpr Point kNamePosition{165, 610};
constexpr Point kRankPosition{175, 555};
constexpr Point kRankIconPosition{185, 505};
constexpr float kNameWidth = 150;
constexpr float kRankWidth = 116;
// The two areas meet at x = 210 without overlapping and together form an L: the portrait's 210 by
// 160 block, and a 90 by 100 block to its right.
constexpr Rect kPortraitTapAreas[]{{0, 480, 210, 160}, {210, 540, 90, 100}};

constexpr Point kAwardsPosition{900, 510};
constexpr Point kLoginGiftPosition{800, 510};
constexpr Point kEntranceStep{-100, 0};
constexpr Point kPvpPosition{916, 230};
constexpr Point kChatPosition{916, 150};
constexpr float kChatSlideSeconds = 0.3f;

constexpr Size kPanelSize{208, 45};
constexpr float kPanelY = 610;
constexpr float kGoldPanelX = 410;
constexpr float kMoneyPanelX = 630;
constexpr float kEnergyPanelX = 850;
constexpr float kCountFontSize = 22;
constexpr float kCountWidth = 96;
constexpr const char* kPlusPicture = "1a017_2.png";
constexpr Point kPlusPosition{167.5f, 21.5f};
constexpr Rect kWholePanelArea{0, -27.5f, 208, 100};
// Smaller than kWholePanelArea, so that a press on the rest of the energy panel shows the tip of
// ccTouchBegan without being a purchase.
constexpr Rect kPlusArea{129.5f, -16.5f, 57, 57};
constexpr float kTipReachBelow = 50;
constexpr Point kTipOffset{-200, -100};
constexpr float kTipPadding = 15;

enum class Child { ChatStrip = 1, ChatInput = 2, EnergyPanel = 333 };
// Scenery is negative to lie behind the children that are added without a z of their own, such as
// the frame pieces.
enum class Z { Scenery = -1, Texts = 1, Entrances = 2, ChatInput = 2, Reminders = 3 };

/// The page, or where a window wider than the frame would show the scenery's jets in its margins, a clip to the
/// frame.
Node& sceneryHolder(Node& page) {
    // The space on each side of the frame: a window 1200 wide with a framed width of 1000 gives
    // 100, and the clip is then 1000 wide and starts at x = 100. Zero or less means there is no
    // margin to hide, so the page itself serves as the holder.
    const float margin = (winSize().width - game().framedWidth()) / 2;
    if (margin <= 0)
        return page;
    auto frame = LayerColor::create(Colors::White, 255, {game().framedWidth(), winSize().height});
    frame->setPosition({margin, 0});
    return *page.add(ClippingNode::create(frame), {.z = Z::Scenery});
}

// Moves a design position by the edge offset: with an offset of 40, the chat button's x of 916
// becomes 956. Children placed directly on the page need this; children of a panel do not, as they
// move with it.
Point inWindow(Point designed) {
    return designed + Point{game().edgeOffset, 0};
}

// Red at zero or below, cyan above the maximum, white in between. With a maximum of 50, an energy
// of 50 is still white and 51 is cyan.
Color energyColor(const UserInfo& player) {
    if (player.getEnergy() <= 0)
        return Colors::Red;
    return player.getEnergy() > player.maxEnergy ? Colors::Cyan : Colors::White;
}

/// A button that swells while it is pressed.
Ref<MenuItem> makeEntrance(const char* picture, MenuCallback callback) {
    auto button = makeButton({picture, picture}, std::move(callback));
    // Anchored and placed at the centre so that the scaling spreads evenly: a picture 200 wide
    // grows to 220, by 10 on each side. The same picture serves both states, so the scale is the
    // only difference.
    button->pressedImage()->setAnchor(Anchor::Centre);
    button->pressedImage()->setPosition(button->contentSize().centre());
    button->pressedImage()->setScale(1.1f);
    return button;
}

/// Fills a resource panel with its icon and a purchase mark that reacts within `tapArea`; gives the count.
Label* furnishPanel(Node& panel, const char* iconPicture, Rect tapArea, MenuCallback onBuy) {
    // Builds an item as large as the tap area, with the plus placed relative to that area's
    // origin. The plus therefore stays at the same spot on the panel whatever the area: for
    // kPlusArea it sits at 167.5 - 129.5 = 38 inside the item, for kWholePanelArea at 167.5.
    const auto markAt = [&tapArea](Point position) {
        auto area = Node::create();
        area->setContentSize(tapArea.size);
        area->add(Sprite::create(kPlusPicture), {.at = position - tapArea.origin});
        return area;
    };
    // The second picture has its plus 2 lower, which makes the mark sink while it is pressed.
    panel.add(Menu::create())
        ->add(MenuItem::create(markAt(kPlusPosition), markAt(kPlusPosition - Point{0, 2}), std::move(onBuy)),
              {.at = tapArea.centre()});

    const Sprite* icon = panel.add(Sprite::create(iconPicture), {.at = {30, kPanelSize.height / 2}});
    Label* count = addAfter(*icon, Label::create("", kCountFontSize));
    count->setMaxWidth(kCountWidth);
    return count;
}

void menuLoginGainCallback() {
    UIWaitingWindow::CreateWaitingWindow();
    service().LoginGain();
}

void menuDailyAttendanceCallback() {
    runningScene().addChild(DailyAttendance::create(), ZOrder::Popup);
}

void menuFirstChargeCallback() {
    runningScene().addChild(CFirstChargeNotice::create(), ZOrder::Popup);
}

void menuPVPCallback() {
    showScreen(PVPPlatform::create(), {.z = ZOrder::Popup});
}

void onBtnBuyGold() {
    UIMarketPay::open();
}

void onBtnBuyMoney() {
    UIQuickBuy::QuickBuy(Goods::Money, Payment::Gold);
}

void onBtnBuyEnergy() {
    UIQuickBuy::QuickBuy(Goods::Energy, Payment::Gold);
}

}  // namespace

Ref<UIHomePage> UIHomePage::create() {
    return makeInitialised<UIHomePage>();
}

bool UIHomePage::init() {
    const UserInfo* player = ownPlayer();
    // Fails before anything is loaded, scheduled or registered, so there is nothing to undo.
    if (!player)
        return false;
    // Touches are not swallowed, so the portrait's Ghost areas, which listen at the same priority,
    // can receive them too.
    listenToTouches(TouchPriority::Page, Swallow::No);
    GlobalData::LoadResources(eResources::Home);
    loadArmature(kSceneryFile);
    schedule(&UIHomePage::updatePerSecond, kEnergyRefresh);
    SDKDelegate::getInstance()->SetToolBarVisible(true);

    game().CreateEdgeForAndroid(this);
    sceneryHolder(*this).add(Armature::create(kScenery), {.at = winSize().centre(), .z = Z::Scenery})->play();
    buildPortrait(*player);
    buildEntrances();
    buildResourcePanels(*player);
    buildReminders(*player);
    add(UIChat::create(), {.at = inWindow({0, 0}), .z = Z::Texts, .tag = Child::ChatStrip});

    service().DailyLoginRemind();
    // Registered last, when the labels that the handler writes to exist.
    notifications().addObserver(Notification::ResourceChange, {this, &UIHomePage::Notification_Resource});
    return true;
}

void UIHomePage::buildPortrait(const UserInfo& player) {
    for (const auto& [picture, x] : kFramePieces)
        add(Sprite::create(picture), {.at = inWindow({x, winSize().height}), .anchor = Anchor::TopLeft});

    ProgressTimer* ring = add(ProgressTimer::createRadial("1a003_1.png"), {.at = inWindow(kRingPosition)});
    // Guards the division for a player whose upExp is zero; the ring then keeps its initial state.
    // Otherwise 30 of 120 points fill 25 percent.
    if (player.upExp > 0)
        ring->setPercentage(100 * static_cast<float>(player.exp) / static_cast<float>(player.upExp));
    ring->add(Label::create(format("Lv.%d", player.getLevel()), 20), {.at = ring->contentSize().centre()});

    add(Label::create(me, 20), {.at = inWindow(kNamePosition), .z = Z::Texts})->setMaxWidth(kNameWidth);
    add(Label::create(text(LobbyText::RankCaption) + player.rankName, 18),
        {.at = inWindow(kRankPosition), .z = Z::Texts})
        ->setMaxWidth(kRankWidth);
    // A rank level missing from the table gets no badge, instead of a picture path made from an
    // unknown number.
    if (game().rankTable.contains(player.rankLevel))
        add(Sprite::create(format("artresource/Icon/b/lv%d.png", player.rankLevel)),
            {.at = inWindow(kRankIconPosition), .z = Z::Texts});

    for (const Rect& area : kPortraitTapAreas)
        add(Ghost::create(), {.at = inWindow(area.centre())})->setGhostSize(area.size);
}

void UIHomePage::buildEntrances() {
    Menu* menu = add(Menu::create(), {.z = Z::Entrances});
    const auto addEntrance = [menu](const char* picture, Point position, MenuCallback callback) {
        return menu->add(makeEntrance(picture, std::move(callback)), {.at = inWindow(position)});
    };
    awardButton_ = addEntrance("1b004_1.png", kAwardsPosition, {this, &UIHomePage::menuAwardCallBack});
    addEntrance("ui_fuli.png", kLoginGiftPosition, menuLoginGainCallback)->setVisible(game().loginGainOpen);
    // Closes the gap that a hidden login gift would leave. With the gift open, attendance stands
    // at x = 700 and first charge at 600; with it closed they move up to 800 and 700.
    const Point attendance = game().loginGainOpen ? kLoginGiftPosition + kEntranceStep : kLoginGiftPosition;
    attendanceButton_ = addEntrance("ui_qiandao.png", attendance, menuDailyAttendanceCallback);
    addEntrance("1b004_3.png", attendance + kEntranceStep, menuFirstChargeCallback);
    addEntrance("zy_dz.png", kPvpPosition, menuPVPCallback);

    chatButton_ = menu->add(makeSinkingButton("1b008.png", {this, &UIHomePage::menuChatCallback}),
                            {.at = inWindow(kChatPosition)});
}

void UIHomePage::buildResourcePanels(const UserInfo& player) {
    const auto addPanel = [this](float x) {
        return add(NineSlice::create("1a017_1.png", {}, kPanelSize), {.at = inWindow({x, kPanelY})});
    };
    goldLabel_ = furnishPanel(*addPanel(kGoldPanelX), ResourceIcon::Gold, kWholePanelArea, onBtnBuyGold);
    moneyLabel_ = furnishPanel(*addPanel(kMoneyPanelX), ResourceIcon::Money, kWholePanelArea, onBtnBuyMoney);

    Node* energyPanel = addPanel(kEnergyPanelX);
    // ccTouchBegan finds the panel by this tag to work out where the tip may be called up.
    energyPanel->setTag(Child::EnergyPanel);
    energyLabel_ = furnishPanel(*energyPanel, ResourceIcon::Energy, kPlusArea, onBtnBuyEnergy);
    maximumLabel_ = addAfter(*energyLabel_, Label::create(format("/%d", player.maxEnergy), kCountFontSize));
    // The count labels were created empty; this gives them their first values through the same
    // path as later changes.
    Notification_Resource();
}

void UIHomePage::buildReminders(const UserInfo& player) {
    GlobalData& data = game();
    // The dot needs the level, something to collect, and awards not yet seen. At level 5 with
    // achievements waiting it appears; at level 4, or once awardsSeen is set, it does not.
    if (player.getLevel() >= kReminderLevel && (data.gainsWaiting || data.achievementsWaiting) &&
        !data.awardsSeen) {
        const auto particle = RemindSprite::createParticle();
        data.homeRewardParticle = particle;
        addAwardParticle(particle);
    }
    // Created whether or not it is needed and hidden at once, so that ShowDailyLoginRemind and
    // HideDailyLoginRemind can use the pointer without a check.
    loginGiftDot_ = add(RemindSprite::createParticle(), {.at = inWindow(kLoginGiftPosition), .z = Z::Reminders});
    HideDailyLoginRemind();
    // Unlike the login gift's dot, this one exists only when there is something to sign for, which
    // is why removeAttendanceDot has to test it.
    if (DailyAttendance::IsHaveNewSign())
        attendanceDot_ =
            add(RemindSprite::createParticle(), {.at = attendanceButton_->position(), .z = Z::Reminders});
}

void UIHomePage::setGoldShow() {
    if (const UserInfo* player = ownPlayer())
        goldLabel_->setText(GlobalData::ToScienceNumber(player->getGold()));
}

void UIHomePage::setMoneyShow() {
    if (const UserInfo* player = ownPlayer())
        moneyLabel_->setText(GlobalData::ToScienceNumber(player->getMoney()));
}

void UIHomePage::setEnergyShow() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return;
    energyLabel_->setText(std::to_string(player->getEnergy()));
    energyLabel_->setColor(energyColor(*player));
    // The "/maximum" part must follow the new width of the number: going from 9 to 10 would
    // otherwise run the second digit into the slash.
    placeAfter(*maximumLabel_, *energyLabel_);
}

// Runs at the interval of kEnergyRefresh, which is 5, not 1 as the name suggests. Gold and money
// are left to the notification.
void UIHomePage::updatePerSecond() {
    setEnergyShow();
}

void UIHomePage::Notification_Resource() {
    setMoneyShow();
    setGoldShow();
    setEnergyShow();
}

void UIHomePage::ShowDailyLoginRemind() {
    loginGiftDot_->setVisible(true);
}

void UIHomePage::HideDailyLoginRemind() {
    loginGiftDot_->setVisible(false);
}

// Needs awardButton_, so it may be called only after buildEntrances.
void UIHomePage::addAwardParticle(Node* particle) {
    place(particle, {.at = awardButton_->position(), .z = Z::Reminders});
}

void UIHomePage::removeAttendanceDot() {
    // The reference is weak: it is empty when no dot was made and also after the dot is gone, so
    // calling this twice does no harm.
    if (attendanceDot_)
        attendanceDot_->removeFromParent();
}

void UIHomePage::menuAwardCallBack() {
    // Cleared before the request goes out. A flag left over from an earlier visit would make
    // gainUpdate open the awards page before the new data is there.
    game().gainDataArrived = false;
    service().grain();
    UIWaitingWindow::CreateWaitingWindow();
    schedule(&UIHomePage::gainUpdate);
}

void UIHomePage::gainUpdate() {
    if (!game().gainDataArrived)
        return;
    UIWaitingWindow::CloseWaitingWindow();
    // Polling stops before the page is switched, so one arrival of data opens the awards page
    // once.
    unschedule(&UIHomePage::gainUpdate);
    switchPage<UIHomePageAward>();
    setCurrentPage(eUIController::None);
}

void UIHomePage::ReloadChat() {
    childByTag<UIChat>(Child::ChatStrip)->ReloadChat();
}

void UIHomePage::ReVisibleBtn() {
    chatButton_->setVisible(true);
}

void UIHomePage::menuChatCallback() {
    // A missing player is treated like one below the level: 9 gets the notice, 10 opens the input.
    if (const UserInfo* player = ownPlayer(); !player || player->getLevel() < kChatLevel) {
        showNotice(std::to_string(kChatLevel) + text(LobbyText::LevelNeededSuffix));
        return;
    }
    // The box starts near the right edge and slides to x = 0. The keyboard is opened by the last
    // step of the sequence, once the slide has ended.
    add(InputBox::create(), {.at = {winSize().width - 150, 0}, .z = Z::ChatInput, .tag = Child::ChatInput})
        ->runAction(
            act::sequence({act::moveTo(kChatSlideSeconds, {0, 0}), act::call({this, &UIHomePage::OnCallBack})}));
    // Hidden until ReVisibleBtn, so that a second box with the same tag cannot be opened from here
    // over the first.
    chatButton_->setVisible(false);
}

void UIHomePage::OnCallBack() {
    // The box is looked up again when the slide is over, and nothing happens if it has left the
    // page by then.
    if (auto* input = childByTag<InputBox>(Child::ChatInput))
        input->OpenKeyboard();
}

bool UIHomePage::ccTouchBegan(const Touch& touch) {
    const Node* panel = childByTag(Child::EnergyPanel);
    Rect reach = panel->boundingBox();
    // Lowering the origin and raising the height by the same 50 extends the area downwards and
    // leaves its top edge in place: a panel 45 high reacts over 95.
    reach.origin.y -= kTipReachBelow;
    reach.size.height += kTipReachBelow;
    const UserInfo* player = ownPlayer();
    if (!player || !reach.contains(touch.location))
        return false;

    const auto tip =
        Label::create(text(LobbyText::Energy) + format(":%d/%d\n", player->getEnergy(), player->maxEnergy) +
                          text(kEnergyRegenerationText) + "\n" + text(kEnergyPurchaseText),
                      20);
    // The window is the text's size plus 15 each way, so a text of 200 by 80 gets 215 by 95.
    UITips::CreateTips(panel->position() + kTipOffset, tip,
                       {tip->width() + kTipPadding, tip->height() + kTipPadding});
    return true;
}

void UIHomePage::ccTouchEnded(const Touch& /*touch*/) {
    UITips::HideTips();
}

void UIHomePage::ccTouchCancelled(const Touch& /*touch*/) {
    UITips::HideTips();
}

void UIHomePage::onExit() {
    // The observer refers to this page, so it must be removed before the page can go away.
    notifications().removeAllObservers(this);
    GlobalData::RemoveResources(eResources::Home);
    unloadArmature(kSceneryFile);
    Layer::onExit();
}

}  // namespace kvor
