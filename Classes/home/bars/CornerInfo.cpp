/*
 * Shows the three counters and animates their changes; also supplies the touch handling and the
 * pop animation to the bars derived from it. A touch is tested against the child tagged kPanelTag,
 * so a derived class chooses its tap area by tagging a child. Derived classes that build their own
 * content leave some labels null, which the Change methods allow for.
 */
#include "home/bars/CornerInfo.h"

#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/player/UserInfo.h"
#include "core/widgets/ResLabel.h"
#include "core/widgets/UITips.h"
#include "home/bars/ResourceIcons.h"
#include "home/bars/UIUserInformation.h"

namespace kvor {
namespace {

constexpr Color kCountColor{210, 168, 30};
constexpr float kFontSize = 20;
constexpr float kIconX = 55;
constexpr float kIconScale = 0.75f;
constexpr float kCountX = 75;
constexpr float kGoldY = 104;
constexpr float kMoneyY = 70;
constexpr Point kEnergyJoint{105, 38};

// Negative amounts are shown as 0.
std::string countText(int amount) {
    return GlobalData::NumberToString(std::max(amount, 0));
}

std::string energyText(int energy) {
    return std::to_string(std::max(energy, 0));
}

void dismissHints() {
    if (Scene* scene = director().runningScene())
        scene->removeChildByTag(Tag::Notice);
    UITips::HideTips();
}

}  // namespace

Ref<CornerInfo> CornerInfo::create() {
    return makeInitialised<CornerInfo>();
}

bool CornerInfo::init() {
    const UserInfo* player = ownPlayer();
    if (!player)
        return false;
    Sprite* panel = add(Sprite::create("1e009.png"), {.tag = kPanelTag});
    setContentSize(panel->contentSize());

    for (const auto& [icon, y] : {std::pair{ResourceIcon::Gold, kGoldY},
                                  {ResourceIcon::Money, kMoneyY},
                                  {ResourceIcon::Energy, kEnergyJoint.y}})
        panel->add(Sprite::create(icon), {.at = {kIconX, y}, .scale = kIconScale});

    goldLabel_ = panel->add(ResLabel_Gold::create(countText(player->getGold()), kFontSize),
                            {.at = {kCountX, kGoldY}, .anchor = Anchor::Left, .color = kCountColor});
    moneyLabel_ = panel->add(ResLabel_Money::create(countText(player->getMoney()), kFontSize),
                             {.at = {kCountX, kMoneyY}, .anchor = Anchor::Left, .color = kCountColor});
    // Both energy labels meet at one point, the number ending there and the "/maximum" starting
    // there, so the slash stays put however many digits the number has.
    energyLabel_ = panel->add(Label::create("", kFontSize), {.at = kEnergyJoint, .anchor = Anchor::Right});
    maximumLabel_ = panel->add(Label::create("", kFontSize),
                               {.at = kEnergyJoint, .anchor = Anchor::Left, .color = kCountColor});
    showEnergy(player->getEnergy(), player->getEnergy(), player->maxEnergy);

    listenToTouches(TouchPriority::Page, Swallow::No);
    return true;
}

void CornerInfo::showEnergy(int shown, int colouredAs, int maximum) {
    energyLabel_->setText(energyText(shown));
    // Exactly the maximum keeps the normal colour: 50 of 50 is plain, 51 of 50 is cyan.
    energyLabel_->setColor(std::max(colouredAs, 0) > maximum ? Colors::Cyan : kCountColor);
    maximumLabel_->setText(format("/%d", maximum));
}

void CornerInfo::ChangeGold(int from, int to, int order) {
    if (!goldLabel_)
        return;
    goldLabel_->setText(countText(from));
    popTo(*goldLabel_, countText(to), order);
}

void CornerInfo::ChangeMoney(int from, int to, int order) {
    if (!moneyLabel_)
        return;
    moneyLabel_->setText(countText(from));
    popTo(*moneyLabel_, countText(to), order);
}

void CornerInfo::ChangeEnergy(int from, int /*fromMax*/, int to, int toMax, int order) {
    if (!energyLabel_)
        return;
    // The old number is shown at once, but already in the colour and with the maximum that belong
    // to the new one, since popTo changes only the text.
    showEnergy(from, to, toMax);
    popTo(*energyLabel_, energyText(to), order);
}

void CornerInfo::popTo(Label& count, std::string target, int order) {
    // With `order` 1 the label waits 0.3 seconds, peaks at 0.5, takes the new text and is back to
    // size at 0.8. With `order` 2 it starts at 1.3, after the first has finished.
    count.runAction(act::sequence({
        act::delay(static_cast<float>(order - 1) + 0.3f),
        act::scaleTo(0.2f, 1.5f),
        act::call({&count, [&count, target = std::move(target)] { count.setText(target); }}),
        act::scaleTo(0.3f, 1),
    }));
}

void CornerInfo::ShowHeroInfo() {
    runningScene().addChild(UIUserInformation::create(), ZOrder::UpperDialog);
}

bool CornerInfo::ccTouchBegan(const Touch& touch) {
    if (const Node* panel = childByTag(kPanelTag); panel && panel->containsWorldPoint(touch.location))
        ShowHeroInfo();
    // Claims touches outside the panel too, so that any release or cancel reaches dismissHints.
    return true;
}

void CornerInfo::ccTouchEnded(const Touch& /*touch*/) {
    dismissHints();
}

void CornerInfo::ccTouchCancelled(const Touch& /*touch*/) {
    dismissHints();
}

void CornerInfo::onExit() {
    // A derived bar that does not listen to touches leaves the hints of others alone when it goes.
    if (isTouchEnabled())
        dismissHints();
    Layer::onExit();
}

}  // namespace kvor
