/*
 * Shows the arena's rules from a layout file and fills in the pay lists by code. Construction has
 * two stages: the constructor only sets the touch priority, and init loads the layout, finds its
 * widgets and adds the content. The two lists come from the rank table and from the own player's
 * reward bands. After that the popup only waits for a touch outside the drag panel, which closes
 * it.
 */
#include "modes/arena/UIInstruction.h"

#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "home/bars/ResourceIcons.h"
#include "modes/arena/ArenaCommon.h"

namespace kvor {
namespace {

constexpr int kClosingHintText = 32016;

constexpr auto kLayoutFile = "UiStudio/pkInstruction.json";
constexpr int kGroupTag = 10004;
/// The layout is drawn for a window that is this much wider on each side than the design area.
constexpr float kLayoutMargin = 88;
constexpr int kVeilOpacity = 180;

constexpr float kFontSize = 24;
constexpr Point kFirstRankAt{70, 1080};
constexpr Point kFirstBandAt{480, 1080};
constexpr Point kLineStep{0, -50};
constexpr Point kIconFromName{120, 0};
constexpr Point kAmountFromIcon{50, 0};

constexpr float kHintSize = 36;
constexpr float kHintY = 80;
constexpr float kHintFadeSeconds = 0.8f;

// Lays out one row from its left point: the name there, the icon 120 to the right and the amount
// 50 beyond the icon.
void addPayLine(Node& lists, Point at, const std::string& name, const char* icon, int amount) {
    lists.add(Label::create(name, kFontSize), {.at = at});
    lists.add(Sprite::create(icon), {.at = at + kIconFromName});
    lists.add(Label::create(std::to_string(amount), kFontSize),
              {.at = at + kIconFromName + kAmountFromIcon, .anchor = Anchor::Left});
}

// The rows go down from the top by 50, at y 1080, 1030, 980 and so on. The counter starts again
// for the second list, so both begin at the same height.
void fillLists(Node& lists) {
    int line = 0;
    for (const XmlRank& rank : game().rankTable)
        addPayLine(lists, kFirstRankAt + kLineStep * line++, rank.RankName, ResourceIcon::Money, rank.GainMoney);
    line = 0;
    for (const TRankRewardTable& band : ownPlayer()->rankRewards)
        addPayLine(lists, kFirstBandAt + kLineStep * line++, band.des, ResourceIcon::Gold, band.gainGold);
}

}  // namespace

Ref<UIInstruction> UIInstruction::create() {
    return makeInitialised<UIInstruction>();
}

UIInstruction::UIInstruction() : ModalLayer(TouchPriority::Popup) {}

bool UIInstruction::init() {
    const auto layout = Layout::load(kLayoutFile);
    TouchGroup* group = layout ? layout->touchGroup(kGroupTag, "GUIComponent") : nullptr;
    if (!group)
        return false;
    dragPanel_ = group->widget("DragPanel");
    auto* ownReward = group->widget<Label>("goldNum");
    const Node* ranksHeading = group->widget("military");
    // These checks come before anything is added to the popup. Once they pass, the code below and
    // ccTouchBegan use the widgets without testing them again.
    if (!dragPanel_ || !ownReward || !ranksHeading)
        return false;

    dim(kVeilOpacity);
    add(layout, {.at = inDesignArea({-kLayoutMargin, 0})});
    // The group lies inside this modal layer, so its touches have to be handed on for the lists to
    // be dragged.
    forwardTouchesTo(group);
    // Without a band the label keeps the text that the layout gave it.
    if (const TRankRewardTable* band = ownRewardBand())
        ownReward->setText(std::to_string(band->gainGold));
    // The rows become siblings of the heading, so their coordinates are those of its parent and
    // they scroll along with it.
    fillLists(*ranksHeading->parent());
    addClosingHint();
    return true;
}

void UIInstruction::addClosingHint() {
    Label* hint = add(Label::create(text(kClosingHintText), kHintSize), {.at = {winSize().width / 2, kHintY}});
    hint->setOutline(Colors::Black, 2);
    // Starts invisible, since the endless sequence opens with a fade in.
    hint->setOpacity(0);
    // At a time scale of 2 each fade is given 1.6 seconds. The scale is read once, so a later
    // change does not reach the running action.
    const float seconds = kHintFadeSeconds * director().timeScale();
    hint->runAction(act::forever(act::sequence({act::fadeIn(seconds), act::fadeOut(seconds)})));
}

// A touch outside the panel is claimed too, so it does no more than close the popup.
bool UIInstruction::ccTouchBegan(const Touch& touch) {
    if (dragPanel_->containsWorldPoint(touch.location))
        return ModalLayer::ccTouchBegan(touch);
    close();
    return true;
}

}  // namespace kvor
