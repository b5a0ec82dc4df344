/*
 * Runs the arena's main page: it lists the top players, counts PK points and protection time, and
 * leads to the search or to purchases. A timer ticks once a second, writes the regained points and
 * the protection flag into the own player's record, and redraws the labels; the button handlers
 * then decide by that record. The ranking panel is separate and stays empty until SetRankInfo is
 * called. Purchases go through a message box whose callback sends the request, so a confirmed
 * choice must be kept in a member until then.
 */
#include "modes/arena/UIPK.h"

#include "battle/result/UIFightFailed.h"
#include "collection/market/Prices.h"
#include "collection/market/UIQuickBuy.h"
#include "core/player/UserInfo.h"
#include "core/text/Duration.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/Layout.h"
#include "core/widgets/UITips.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/LeaderPortrait.h"
#include "home/bars/ResourceIcons.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/arena/ArenaCommon.h"
#include "modes/arena/UIDonotPK.h"
#include "modes/arena/UIPKDisplay.h"
#include "modes/arena/UISearchLayer.h"
#include "modes/common/BattleList.h"
#include "modes/common/FightChecks.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class PageText {
    HoursOfProtection = 20218,
    ProtectionQuestion = 20219,
    ProtectionLeft = 20221,
    AlreadyProtected = 20233,
    ProtectionBought = 20234,
    Points = 30258,
    UntilNextPoint = 30259,
    OutOfPoints = 31097,
    PointsQuestion = 31098,
    PointsFull = 32017,
};

constexpr auto kPanelPicture = "1h006.png";
constexpr auto kNamePlate = "arena_name.png";
constexpr auto kPointsPlate = "arena_points.png";
constexpr ButtonArt kAddButton{"1a017_2.png", "1a017_2.png"};
constexpr auto kProtectButton = "1h009.png";
constexpr auto kSearchButton = "1h010.png";

constexpr float kFontSize = 18;
constexpr Color kPointsColor{217, 182, 20};
constexpr Point kPanelAt{616, 508};
constexpr Point kPointsAt{422, 363};
constexpr float kAddButtonGap = 50;
constexpr Size kAddButtonMargin{62, 62};
constexpr Point kCountdownFromPoints{300, 0};
constexpr Point kProtectAt{502, 230};
constexpr Point kSearchAt{732, 230};
constexpr int kPanelTag = 100;
constexpr int kDialogZ = 100;

constexpr int kTopPlaces = 3;
// Used for players whose portrait id is below 1.
constexpr int kStandInPortrait = 10002;
constexpr float kPortraitScale = 0.4f;
constexpr Point kFirstPortraitAt{75, 117};
constexpr float kPortraitPitch = 133;
constexpr float kNameY = 38;
constexpr float kWidestName = 72;

constexpr Size kTipSize{210, 120};
constexpr Point kTipFromCentre{-215, 130};

Ref<Node> makeRankTip(const TRankingList& row) {
    auto tip = Node::create();
    tip->setContentSize(kTipSize);
    tip->setAnchor(Anchor::Centre);
    tip->add(makeRankBadge(row.rankId), {.at = {15, 50}, .anchor = Anchor::Left});
    tip->add(Label::create(row.name, 22), {.at = {105, 114}, .anchor = Anchor::Top});
    tip->add(Label::create(row.rankName, 16), {.at = {106, 52}, .anchor = Anchor::BottomLeft});
    const Label* glory =
        tip->add(Label::create(std::to_string(row.points), 16), {.at = {106, 27}, .anchor = Anchor::BottomLeft});
    // The icon is put behind the number once that is placed, so it follows the number's width.
    addAfter(*glory, Sprite::create(ResourceIcon::Glory), 3, {.scale = 0.5f});
    return tip;
}

void openSearch() {
    showScreen(UISearchLayer::create(), {.z = ZOrder::ChoicePopup});
}

}  // namespace

Ref<UIPK> UIPK::create() {
    return makeInitialised<UIPK>();
}

UIPK* UIPK::find() {
    // findScreen covers a closed arena. The cast covers an open one that shows the reports page,
    // as both pages share UIPKDisplay's child layer.
    const auto* arena = findScreen<UIPKDisplay>();
    return arena ? dynamic_cast<UIPK*>(arena->getChildLayer()) : nullptr;
}

bool UIPK::init() {
    if (!BeginnersGuide::wasShown(GuideStep::ArenaHint))
        BeginnersGuide::ShowGuide(GuideStep::ArenaHint);
    game().rankListRequested = false;
    UIWaitingWindow::CreateWaitingWindow();
    // Only asks for the ranking; the top places are drawn by SetRankInfo.
    service().rank();

    // Must exist before buildPoints, which lines its plate up with this panel.
    topThreePanel = add(Sprite::create(kPanelPicture), {.at = inDesignArea(kPanelAt), .tag = kPanelTag});
    buildPoints();
    buildButtons();
    // Reads and clears the flag in one step, so a lost battle is announced once and not on each
    // return to the page.
    if (std::exchange(game().battleLostHint, false))
        runningScene().addChild(UIFightFailed::create(), ZOrder::UpperDialog);
    schedule(&UIPK::timeUpdate, {.interval = 1});
    // Called once by hand, because the first scheduled tick comes a second later and the labels
    // start out empty. It writes to labels made by buildPoints and buildButtons, so it has to come
    // after both.
    timeUpdate();
    return true;
}

void UIPK::buildPoints() {
    const Point at = inDesignArea(kPointsAt);
    add(Sprite::create(kPointsPlate), {.at = {topThreePanel->position().x, at.y}});
    pointsLabel = add(Label::create("", kFontSize), {.at = at, .anchor = Anchor::Left, .color = kPointsColor});
    // The text has to be in place before the add button below is positioned from the label's
    // width.
    SetPKPointsDisplay();
    countdownLabel = add(Label::create("", kFontSize), {.at = at + kCountdownFromPoints});

    const auto button = makePaddedButton(kAddButton, kAddButtonMargin, &UIPK::OnAddPKPonits);
    // Both pictures of this button are the same, so only the shift shows that it is pressed.
    button->pressedImage()->setPosition(button->pressedImage()->position() + kSinking);
    add(Menu::create())->add(button, {.at = at + Point{pointsLabel->width() + kAddButtonGap, 0}});
}

void UIPK::buildButtons() {
    Menu* menu = add(Menu::create());
    const MenuItem* protect =
        menu->add(makeSinkingButton(kProtectButton, kArenaButtonDrop, {this, &UIPK::OnDoNotPK}),
                  {.at = inDesignArea(kProtectAt)});
    menu->add(makeSinkingButton(kSearchButton, kArenaButtonDrop, {this, &UIPK::OnPK}),
              {.at = inDesignArea(kSearchAt)});
    // Centred on the upper edge of the protection button.
    avoidWarLabel =
        add(Label::create("", kFontSize), {.at = protect->position() + Point{0, protect->height() / 2}});
}

// May be called again after a new ranking: it clears the panel first, so old portraits and their
// tags do not pile up.
void UIPK::SetRankInfo() {
    topThreePanel->removeAllChildren();
    // Stops early when the list holds fewer than three players.
    for (int index = 0; index < kTopPlaces && index < std::ssize(game().rankingList); ++index)
        addTopPlayer(index);
}

void UIPK::addTopPlayer(int index) {
    const TRankingList& row = game().rankingList[index];
    const Point at = kFirstPortraitAt + Point{kPortraitPitch * index, 0};
    // Tags run from 1 to 3, and ccTouchBegan looks the portraits up by them.
    topThreePanel->add(makePortrait(row.portraitCardId < 1 ? kStandInPortrait : row.portraitCardId),
                       {.at = at, .scale = kPortraitScale, .tag = index + 1});
    topThreePanel->add(Sprite::create(kNamePlate), {.at = {at.x, kNameY}});
    Label* name = topThreePanel->add(Label::create(row.name, kFontSize), {.at = {at.x, kNameY}});
    name->setMaxWidth(kWidestName);
    // The medal sits at the left edge of the name, so it needs the width that setMaxWidth has
    // settled.
    topThreePanel->add(Sprite::create(format("artresource/UI/top_%d.png", index + 1)),
                       {.at = {name->boundingBox().minX(), kNameY}, .anchor = Anchor::Right});
}

bool UIPK::ccTouchBegan(const Touch& touch) {
    for (int index = 0; index < kTopPlaces; ++index) {
        // Null while the ranking has not been drawn, or when it has fewer rows.
        const Node* portrait = topThreePanel->childByTag(index + 1);
        if (portrait && portrait->containsWorldPoint(touch.location))
            CreateRankTips(index);
    }
    // Claims the touch even beside the portraits.
    return true;
}

// The tip shows only while the finger is down. Hiding it needs no check of what was touched.
void UIPK::ccTouchEnded(const Touch& /*touch*/) {
    UITips::HideTips();
}

void UIPK::CreateRankTips(int index) {
    // The portraits date from the last SetRankInfo, while the list may have become shorter since,
    // so the index is checked again.
    if (index < std::ssize(game().rankingList))
        UITips::CreateTips(winSize().centre() + kTipFromCentre, makeRankTip(game().rankingList[index]), kTipSize);
}

void UIPK::SetPKPointsDisplay() {
    const UserInfo& player = *ownPlayer();
    pointsLabel->setText(format("%s %d/%d", text(PageText::Points).c_str(), player.pkPoints, player.pkPointsMax));
}

// The order does not matter; the two parts share no values.
void UIPK::timeUpdate() {
    updatePoints();
    updateProtection();
}

void UIPK::updatePoints() {
    UserInfo& player = *ownPlayer();
    // Full points need no countdown. Leaving here also keeps the counter from growing past its
    // maximum.
    if (player.pkPoints >= player.pkPointsMax)
        return countdownLabel->setText(text(PageText::PointsFull));

    // A time already past counts as 0, so the clock text does not go negative.
    const std::time_t wait = std::max<std::time_t>(player.nextPkPointTime - now(), 0);
    if (wait == 0) {
        // Grants one point per tick, even when several are overdue.
        const bool full = ++player.pkPoints >= player.pkPointsMax;
        // The next time is counted from the due time and not from now, so a late tick loses
        // nothing. With an interval of 600, a point due at 1000 and a clock at 1700, this tick
        // moves the time to 1600; the next tick grants a second point and moves it to 2200. When
        // the counter becomes full the time is set to now.
        player.nextPkPointTime = full ? now() : player.nextPkPointTime + player.pkPointInterval;
        SetPKPointsDisplay();
    }
    countdownLabel->setText("(" + clockText(wait) + text(PageText::UntilNextPoint) + ")");
}

void UIPK::updateProtection() {
    UserInfo& player = *ownPlayer();
    // Also for a time of 0, which means none: a flag left standing would refuse every purchase of protection.
    const std::time_t left = player.avoidWarTime - kServerClockOffset - now();
    // OnPK and OnDoNotPK read this flag and not the time, so it can lag behind the clock by up to
    // a tick.
    player.avoidWarActive = left > 0;
    avoidWarLabel->setVisible(player.avoidWarActive);
    if (player.avoidWarActive)
        avoidWarLabel->setText(clockText(left % kDay) + text(PageText::ProtectionLeft));
}

// The obstacles are tested in a fixed order: protection, then points, then the team. Only the
// first one found is dealt with, and the search opens when none is left.
void UIPK::OnPK() {
    BeginnersGuide::RemoveGuide();
    if (ownPlayer()->avoidWarActive)
        askToBreakProtection(text(Text::NoticeTitle), {this, &UIPK::breakAvoidWar}, ZOrder::MessageBox);
    else if (ownPlayer()->pkPoints < 1)
        offerPoints();
    else if (checkTeam(eUIController::Arena))
        openSearch();
}

void UIPK::breakAvoidWar(MenuItem* button) {
    // The first button is the cancel button in askToBreakProtection.
    if (!isButton(button, BoxButton::First))
        openSearch();
}

void UIPK::OnAddPKPonits() {
    UIQuickBuy::QuickBuy(Goods::PkPoints, Payment::Gold);
}

void UIPK::offerPoints() {
    const TShopping* goods = findGoods(Goods::PkPoints);
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = "",
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {this, &UIPK::noPKPoints}},
                   ZOrder::MessageBox)
        ->AddInfo(makeOfferInfo(text(PageText::OutOfPoints), goods ? goods->goldPrice : 0, Payment::Gold,
                                text(PageText::PointsQuestion)));
}

void UIPK::noPKPoints(MenuItem* button) {
    // The second button is the one that accepts.
    if (!isButton(button, BoxButton::Second))
        return;
    // Set before the request, so the purchase is already marked as the arena's when the answer
    // comes.
    game().cardActionContext = CardActionContext::ArenaPurchase;
    service().shop(static_cast<int>(Goods::PkPoints), static_cast<int>(Payment::Gold));
}

void UIPK::OnDoNotPK() {
    if (ownPlayer()->avoidWarActive)
        showNotice(text(PageText::AlreadyProtected));
    else
        addChild(UIDonotPK::create(), kDialogZ);
}

// Called by UIDonotPK through find(). The hours and the price are for display only; the purchase
// itself sends just the option's number.
void UIPK::offerProtection(int option, int hours, int price) {
    // The message box passes only its button to the callback, so the option is kept here for
    // OnDoNotPKBuy.
    avoidWarOption = option;
    showMessageBox({.title = text(kConfirmTitle),
                    .text = "",
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {this, &UIPK::OnDoNotPKBuy}},
                   ZOrder::UpperDialog)
        ->AddInfo(makeOfferInfo(std::to_string(hours) + text(PageText::HoursOfProtection), price, Payment::Gold,
                                text(PageText::ProtectionQuestion)));
}

void UIPK::OnDoNotPKBuy(MenuItem* button) const {
    if (!isButton(button, BoxButton::Second))
        return;
    UIWaitingWindow::CreateWaitingWindow();
    service().BuyAvoidWar(avoidWarOption);
}

void UIPK::BuyTimeSuccess() {
    showNotice(text(PageText::ProtectionBought));
}

}  // namespace kvor
