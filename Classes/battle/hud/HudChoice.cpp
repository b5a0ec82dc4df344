/*
 * Builds the panel on which the player chooses a card, keeps it inside the window and runs its
 * countdown. Its place is kept in the settings and limited again when the panel is built, as the
 * window may differ. The hand cards are moved separately from the panel, by the same step.
 * Reaching zero only stops the clock; it plays no card.
 */
#include <algorithm>

#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/LocalRecord.h"
#include "core/Random.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"
#include "engine/animation/Armature.h"
#include "home/tutorial/GuideStep.h"

namespace kvor {
namespace {

constexpr int kChooseCardText = 30201;

constexpr Size kPanelSize{418, 235};
// The part of the picture that stretches; the borders around it keep their size.
constexpr Rect kPanelCentre{60, 60, 172, 1};
constexpr int kPanelZ = 10;
constexpr float kRightMargin = 30;
constexpr float kHandleBottom = 190;
constexpr Point kGripAt{kPanelSize.width - 15, kPanelSize.height - 10};
constexpr Point kTitleAt{15, kPanelSize.height - 22};
constexpr float kTitleFontSize = 30;
constexpr Color kCountDownColor{255, 214, 100};
constexpr int kChoiceSeconds = 30;

/// Where the centre of the panel may be.
Rect panelRange() {
    // In a window of 960 by 640 the centre may lie between 209 and 721 across and 117.5 and 522.5
    // up, which leaves the margin of 30 at the right.
    const Size window = winSize();
    return {kPanelSize.centre(),
            {window.width - kPanelSize.width - kRightMargin, window.height - kPanelSize.height}};
}

/// No step that leads further out of the range from its edge.
float limitStep(float from, float step, float lowest, float highest) {
    // The step is dropped, not shortened: from 715 with 721 as the highest, a step of 10 becomes 0
    // and the panel stays at 715. A step back is let through, even from outside the range.
    if (from + step >= highest)
        step = std::min(step, 0.f);
    if (from + step <= lowest)
        step = std::max(step, 0.f);
    return step;
}

void rememberPlace(Point place) {
    settings().platePointX = place.x;
    settings().platePointY = place.y;
}

Point startingPlace() {
    const Rect range = panelRange();
    // The tutorial's holes are cut for the bottom right corner.
    if (game().shownGuideStep >= GuideStep::Welcome)
        return {range.maxX(), range.minY()};
    // A place saved in a larger window may lie outside this one, so it is brought to the nearest
    // edge.
    return {std::clamp(settings().platePointX, range.minX(), range.maxX()),
            std::clamp(settings().platePointY, range.minY(), range.maxY())};
}

}  // namespace

void UIFightDisplay::buildChoicePanel() {
    chooseBackground = panelLayer->add(NineSlice::create("1c008.png", kPanelCentre, kPanelSize),
                                       {.at = startingPlace(), .z = kPanelZ});
    chooseBackground->setVisible(false);
    // Stores the limited place, or the corner used by the tutorial, over the saved one.
    rememberPlace(chooseBackground->position());

    chooseBackground->add(Sprite::create("1a023.png"), {.at = kGripAt, .anchor = Anchor::TopRight});
    const Label* title = chooseBackground->add(Label::create(text(kChooseCardText), kTitleFontSize),
                                               {.at = kTitleAt, .anchor = Anchor::Left});
    chooseTimeLabel = addAfter(*title, Label::create("", kTitleFontSize), 0, {.color = kCountDownColor});
    // Stays hidden through the first second, until tickChoiceCountDown shows it with 29.
    chooseTimeLabel->setVisible(false);
}

void UIFightDisplay::ShowChooseCard() {
    if (auto* battle = findScreen<UIFight>())
        battle->openChoice();
}

// The strip by which the panel is dragged: the upper 235 - 190 = 45 units, above the cards.
Rect UIFightDisplay::YellowBox() const {
    const Rect panel = chooseBackground->boundingBox();
    return {panel.minX(), panel.minY() + kHandleBottom, panel.size.width, panel.size.height - kHandleBottom};
}

void UIFightDisplay::moveChooseBackground(Point delta) {
    const Rect range = panelRange();
    const Point from = chooseBackground->position();
    const Point step{limitStep(from.x, delta.x, range.minX(), range.maxX()),
                     limitStep(from.y, delta.y, range.minY(), range.maxY())};
    chooseBackground->setPosition(from + step);
    // The cards follow the limited step, not the finger's, or they would slide off a panel held at
    // the edge.
    for (const auto& held : findPlayer(me)->handZone.handCards)
        held->faceSprite->setPosition(held->faceSprite->position() + step);
    rememberPlace(from + step);
}

void UIFightDisplay::playDrawAnimation() {
    panelLayer->add(Armature::create("Drawcard"), {.at = ownDeck_->position()})->playOnceAndRemove();
    playSound("music/drawcard.mp3");
}

void UIFightDisplay::startChoiceCountDown() {
    chooseTimeLeft = kChoiceSeconds;
    chooseTimeAcc = 0;
    chooseTimeLabel->setText(std::to_string(chooseTimeLeft));
    schedule(&UIFightDisplay::tickChoiceCountDown);
}

void UIFightDisplay::tickChoiceCountDown(float seconds) {
    // In real seconds, like the server's limit, however fast the battle runs.
    chooseTimeAcc += seconds / director().timeScale();
    if (chooseTimeAcc < 1)
        return;
    // Keeps the remainder, so 1.03 goes on from 0.03 and the clock does not fall behind. A call
    // counts down by one at most; after a long frame the next calls make up the rest.
    chooseTimeAcc -= 1;
    chooseTimeLabel->setText(std::to_string(--chooseTimeLeft));
    chooseTimeLabel->setVisible(true);
    if (chooseTimeLeft == 0)
        unschedule(&UIFightDisplay::tickChoiceCountDown);
}

void UIFightDisplay::playRandomHandCard() {
    // Does nothing unless a choice is open, as the hidden panel shows that the turn's card is
    // already decided.
    auto* battle = findScreen<UIFight>();
    if (!battle || !chooseBackground->isVisible())
        return;
    // The choice ends here, so that a further press plays no second card.
    battle->closeChoice();
    if (const Ref<card>* chosen = randomElement(findPlayer(me)->handZone.handCards))
        battle->MoveEndCallBack(*chosen);
}

}  // namespace kvor
