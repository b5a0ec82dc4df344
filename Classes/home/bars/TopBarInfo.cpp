/*
 * Shows money and fragments on one bar, building its own content and borrowing the money label and
 * the pop animation from CornerInfo. While the bar is in the scene, the ResourceChange
 * notification refreshes the fragments; the money changes through the inherited ChangeMoney.
 */
#include "home/bars/TopBarInfo.h"

#include "core/GlobalData.h"
#include "core/Notifications.h"
#include "core/player/UserInfo.h"
#include "home/bars/ResourceIcons.h"

namespace kvor {
namespace {

constexpr Size kBarSize{335, 36};
constexpr float kMoneyX = 50;
constexpr float kFragmentX = 190;

Label* addCount(Node& bar, const char* picture, float x, int amount) {
    const float middle = kBarSize.height / 2;
    const Sprite* icon = bar.add(Sprite::create(picture), {.at = {x, middle + 4}, .scale = 0.7f});
    return bar.add(Label::create(GlobalData::NumberToString(amount), 20),
                   {.at = {x + icon->width(), middle}, .anchor = Anchor::Left});
}

}  // namespace

Ref<TopBarInfo> TopBarInfo::create() {
    return makeInitialised<TopBarInfo>();
}

bool TopBarInfo::init() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return false;
    Node* bar = add(NineSlice::create("1a002.png", {}, kBarSize), {.tag = kPanelTag});
    setContentSize(kBarSize);
    // Setting the inherited label makes ChangeMoney work here; ChangeGold and ChangeEnergy find
    // theirs null and return.
    moneyLabel_ = addCount(*bar, ResourceIcon::Money, kMoneyX, player->getMoney());
    fragmentLabel_ = addCount(*bar, ResourceIcon::Fragment, kFragmentX, player->getFragment());
    return true;
}

void TopBarInfo::ChangeFragment(int from, int to, int order) {
    fragmentLabel_->setText(GlobalData::NumberToString(from));
    popTo(*fragmentLabel_, GlobalData::NumberToString(to), order);
}

void TopBarInfo::followFragments() {
    // The old count stays until the swell peaks, half a second later.
    if (const UserInfo* player = ownPlayer())
        popTo(*fragmentLabel_, GlobalData::NumberToString(player->getFragment()), 1);
}

void TopBarInfo::onEnter() {
    CornerInfo::onEnter();
    // Registered on entering, not in init, to pair with onExit: a bar that re-enters the scene is
    // registered again.
    notifications().addObserver(Notification::ResourceChange, {this, &TopBarInfo::followFragments});
}

void TopBarInfo::onExit() {
    notifications().removeAllObservers(this);
    CornerInfo::onExit();
}

}  // namespace kvor
