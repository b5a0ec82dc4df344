/*
 * Shows a dialog with the player's name, portrait and standing, plus buttons for the user centre,
 * the gift page and closing. init takes the values once from the player, so the dialog does not
 * follow later changes. factsOf turns them into an ordered list, and buildFacts lays that list out
 * as rows without knowing what they mean.
 */
#include "home/bars/UIUserInformation.h"

#include "collection/market/UIGift.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/SDKDelegate.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/Layout.h"
#include "home/LobbyTexts.h"
#include "home/bars/LeaderPortrait.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/menuControll.h"

namespace kvor {
namespace {

constexpr int kLevelText = 30214;
constexpr int kExperienceText = 30215;
constexpr int kRankText = 30207;
constexpr int kPlaceText = 30216;
constexpr int kEnergyNoteText = 30217;
constexpr int kGiftText = 20240;

constexpr Size kPanelSize{418, 326};
constexpr Rect kPanelCentre{60, 60, 172, 1};
constexpr Point kPortraitPosition{-110, -15};
constexpr float kPortraitScale = 0.515f;
constexpr Point kFirstRow{-20, 50};
constexpr float kRowSpacing = 22;
constexpr float kRowWidth = 215;
constexpr float kFontSize = 20;
constexpr Point kButtonMargin{30, 20};

// One row of the dialog. A null icon means that the row is text only.
struct Fact {
    std::string line;
    const char* icon = nullptr;
    float iconScale = 0.5f;
};

// Ordinal lets the plain numbers above and the values of Text and LobbyText pass through one
// parameter.
std::string labelled(Ordinal caption, const std::string& value) {
    return text(caption) + ": " + value;
}

// The order here is the order on the screen. A place of zero or less is shown as the "unranked"
// text instead of a number.
std::vector<Fact> factsOf(const UserInfo& player) {
    return {
        {labelled(kLevelText, std::to_string(player.getLevel()))},
        {labelled(kExperienceText, format("%d/%d", player.exp, player.upExp))},
        {labelled(kRankText, player.rankName)},
        {labelled(kPlaceText, player.rankNum > 0 ? std::to_string(player.rankNum) : text(LobbyText::Unranked))},
        {labelled(Text::Gold, GlobalData::ToScienceNumber(player.getGold())), ResourceIcon::Gold, 0.6f},
        {labelled(Text::Money, GlobalData::ToScienceNumber(player.getMoney())), ResourceIcon::Money},
        {labelled(LobbyText::Energy, format("%d/%d", player.getEnergy(), player.maxEnergy)), ResourceIcon::Energy},
        {text(kEnergyNoteText)},
    };
}

}  // namespace

Ref<UIUserInformation> UIUserInformation::create() {
    return makeInitialised<UIUserInformation>();
}

UIUserInformation::UIUserInformation() : ModalLayer(TouchPriority::Menu) {}

bool UIUserInformation::init() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return false;
    Node* panel = add(NineSlice::create("1c008.png", kPanelCentre, kPanelSize), {.at = winSize().at(0.5f, 0.6f)});
    buildFacts(*player);
    buildButtons(*panel);
    panel->add(Label::create(me, 25), {.at = kPanelSize.at(0.5f, 1) - Point{0, 20}});
    return true;
}

void UIUserInformation::buildFacts(const UserInfo& player) {
    Node* group = add(Node::create(), {.at = winSize().centre() + Point{0, 100}});
    group->add(makeLeaderPortrait(player), {.at = kPortraitPosition, .scale = kPortraitScale});

    Point position = kFirstRow;
    // The rows run downwards from y = 50 in steps of 22, so the eighth and last stands at 50 - 7 *
    // 22 = -104. A further fact needs room below that.
    for (const Fact& fact : factsOf(player)) {
        Label* row = group->add(Label::create(fact.line, kFontSize), {.at = position, .anchor = Anchor::Left});
        // The width is limited before the icon is added, because addAfter places the icon by the
        // row's extent.
        row->setMaxWidth(kRowWidth);
        if (fact.icon)
            addAfter(*row, Sprite::create(fact.icon), 4, {.scale = fact.iconScale});
        position.y -= kRowSpacing;
    }
}

void UIUserInformation::buildButtons(Node& panel) {
    Menu* menu = addMenu(panel);
    menu->add(
        makeButton(kPrimaryButton, {text(LobbyText::UserCentre), kFontSize}, {this, &UIUserInformation::OnCenter}),
        {.at = kButtonMargin, .anchor = Anchor::BottomLeft});
    // The gift button is always made and merely hidden while gifts are closed; the other buttons
    // have fixed corners and do not move.
    menu->add(makeButton(kSecondaryButton, {text(kGiftText), kFontSize}, {this, &UIUserInformation::OnGift}),
              {.at = {kPanelSize.width - kButtonMargin.x, kButtonMargin.y}, .anchor = Anchor::BottomRight})
        ->setVisible(game().giftOpen);
    menu->add(makeButton(kCloseButton, {this, &UIUserInformation::close}),
              {.at = kPanelSize.at(1, 1), .anchor = Anchor::TopRight});
}

void UIUserInformation::OnCenter() {
    // An external SDK shows its own centre. Otherwise the menu bar's handler is used, and if no
    // such bar is found the press does nothing.
    if (SDKDelegate* sdk = SDKDelegate::getInstance(); sdk->external)
        sdk->ShowCenter();
    else if (auto* bar = findScreen<menuControll>())
        bar->menuOtherCallBack();
}

void UIUserInformation::OnGift() {
    showScreen(UIGift::create(), {.z = ZOrder::UpperDialog});
}

void UIUserInformation::onControlReleased() {
    close();
}

}  // namespace kvor
