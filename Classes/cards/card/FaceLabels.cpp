/*
 * Keeps the numbers and captions on a card's face. The labels are more than display: the shown
 * methods and getRetainSkillValueFromLabel parse their text back, so the text is state and its
 * format matters. buildLabels must run before the other stat methods. The colour of a stat tells
 * how it compares with its table value, and the hide methods take away label and icon together.
 * State captions are extra labels, found by a tag computed from the skill key.
 */
#include <cctype>

#include "cards/Sides.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr auto kCopyCountFont = "fonts/Num1.fnt";
constexpr auto kStatFont = "Roboto Condensed Bold";
constexpr float kStatSize = 80;
constexpr Point kAttackAt{48, 30};
constexpr Point kHpAt{card::faceWidth - 52, 30};
constexpr Point kCountdownAt{284, 404};
constexpr Point kCopyCountAt{300, 310};
constexpr float kStatSqueeze = 0.9f;
constexpr float kCountdownSize = 60;
constexpr float kStateSize = 50;
constexpr float kOutline = 5;
constexpr float kStateSpacing = 50;
constexpr Point kFirstStateOffset{50, card::faceHeight - 200};
constexpr float kStateShare = 0.3f;  ///< Of the face's width and of its height on the field.

// Stats lie above the icons, which have a z of 1, and the copy count lies above stats and states.
enum class FaceZ { Stat = 2, Countdown = 3, State = 10, CopyCount = 100 };

int numberOn(const Label& label) {
    return GlobalData::string2int(label.text());
}

// With a table value of 5, a label of 7 turns green, 3 turns red and 5 turns white.
void colourAgainst(Label& label, int tableValue) {
    const int shown = numberOn(label);
    label.setColor(shown > tableValue ? Colors::Green : shown < tableValue ? Colors::Red : Colors::White);
}

int stateLabelTag(SkillKey key) {
    return FaceTag::StateLabel + skillNumber(key);
}

// Tests a range of tags, so setLabelPositon would pass over the label of a key numbered outside
// Protect to lastSkill().
bool isStateLabel(const Node& part) {
    return part.tag() >= stateLabelTag(SkillKey::Protect) && part.tag() <= stateLabelTag(lastSkill());
}

}  // namespace

void card::buildLabels() {
    faceSprite->setPicture(format("2a00%d.png", country));
    hpLabel =
        faceSprite->add(Label::create("", kStatSize), {.at = kHpAt, .anchor = Anchor::Right, .z = FaceZ::Stat});
    attackLabel =
        faceSprite->add(Label::create("", kStatSize), {.at = kAttackAt, .anchor = Anchor::Left, .z = FaceZ::Stat});
    hpLabel->setScaleX(kStatSqueeze);
    attackLabel->setScaleX(kStatSqueeze);
    countdownLabel =
        faceSprite->add(Label::create("", kCountdownSize), {.at = kCountdownAt, .z = FaceZ::Countdown});
    for (Label* stat : {hpLabel, attackLabel, countdownLabel}) {
        stat->setFont(kStatFont);
        stat->setOutline(Colors::Black, kOutline);
    }
    // Filled at once, because a battle reads them back even from a card that has not been shown yet.
    showTableStats();
}

void card::showTableStats() {
    hpLabel->setText(std::to_string(tableHP));
    attackLabel->setText(std::to_string(tableAttack));
    countdownLabel->setText(std::to_string(tableCountdown));
}

int card::shownHP() const {
    return numberOn(*hpLabel);
}

int card::shownAttack() const {
    return numberOn(*attackLabel);
}

int card::shownCountdown() const {
    return numberOn(*countdownLabel);
}

void card::setAttackLabel() {
    // Crazy counts only above 0: a current attack of 5 with Crazy 2 shows 7.
    attackLabel->setText(std::to_string(getCurAttack() + std::max(0, getRetainSkillValue(SkillKey::Crazy))));
    colourAgainst(*attackLabel, tableAttack);
}

void card::setLabelColor() {
    colourAgainst(*attackLabel, tableAttack);
    colourAgainst(*hpLabel, tableHP);
}

// Adds to the number on the label, so repeated calls add up. A change of 0 just renews the colour
// and hides a countdown below 1. Colours run the other way from the other stats: above the table
// value is red.
void card::setCountdownLabel(int change) {
    const int shown = shownCountdown() + change;
    countdownLabel->setText(std::to_string(shown));
    countdownLabel->setColor(shown > tableCountdown ? Colors::Red : Colors::White);
    hideCountdown();
}

// pkCountdown remembers the extra turn already on the label, so repeated calls change nothing. In
// round 1 against a player the label gets 1 - 0 = 1 more; in round 2 it gets 0 - 1 = -1, which
// takes the turn back.
void card::updatePKCooldown() {
    const int turns = isAgainstPlayer() && game().getRound() == 1 ? 1 : 0;
    if (turns != pkCountdown)
        setCountdownLabel(turns - std::exchange(pkCountdown, turns));
}

// The icons are missing while the face is torn down, and then there is nothing to hide.
void card::hideIcon(int tag) {
    const Node* icons = faceSprite->childByTag(FaceTag::Icons);
    if (Node* icon = icons ? icons->childByTag(tag) : nullptr)
        icon->setVisible(false);
}

// Does not show anything again: a countdown that rises later stays hidden until something like
// setOpacity255 shows it.
void card::hideCountdown() {
    if (shownCountdown() < 1) {
        countdownLabel->setVisible(false);
        hideIcon(FaceTag::CountdownIcon);
    }
}

void card::setVisibleOfCountdownLabel() {
    if (isLeader() || cardType == CardType::Tactic)
        hideCountdown();
}

void card::setVisibleOfAttackLabel() {
    if (!isUnit()) {
        attackLabel->setVisible(false);
        hideIcon(FaceTag::AttackIcon);
    }
}

void card::setVisibleOfBloodLabel() {
    if (cardType == CardType::Tactic) {
        hpLabel->setVisible(false);
        hideIcon(FaceTag::HpIcon);
    }
}

void card::hideUnusedStats() {
    setVisibleOfCountdownLabel();
    setVisibleOfAttackLabel();
    setVisibleOfBloodLabel();
}

void card::setCardNumber(int copies) {
    if (copies == 0) {
        // Clears the pointer too, because setScale uses numberLabel whenever it is not null.
        if (numberLabel)
            std::exchange(numberLabel, nullptr)->removeFromParent();
        return;
    }
    if (!numberLabel) {
        numberLabel = faceSprite->add(BitmapLabel::create("", kCopyCountFont),
                                      {.at = kCopyCountAt, .anchor = Anchor::Right, .z = FaceZ::CopyCount});
        // A new label still lacks the inverse scale that keeps it at its own size.
        setScale(faceSprite->scale());
    }
    numberLabel->setText(format("x%d", copies));
}

void card::createLabelForState(SkillKey key, int value) {
    const xmlSkill* record = game().skillTable.find(skillKeyText(key));
    const std::string caption = (record ? record->Name : "") + std::to_string(value);
    if (auto* label = faceSprite->childByTag<Label>(stateLabelTag(key))) {
        label->setText(caption);
        return;
    }
    const Size window = winSize();
    // Far outside the window, for example at x 409600 for a width of 640, until setLabelPositon
    // gives the label its place.
    const Point outOfSight{window.width * window.width, window.height * window.height};
    Label* label =
        faceSprite->add(Label::create(caption, kStateSize),
                        {.at = outOfSight, .color = Colors::Green, .z = FaceZ::State, .tag = stateLabelTag(key)});
    label->setFont(kStatFont);
    label->setOutline(Colors::Black, kOutline);
}

int card::getRetainSkillValueFromLabel(SkillKey key) const {
    const auto* label = faceSprite->childByTag<Label>(stateLabelTag(key));
    if (!label)
        return 0;
    std::string digits = label->text();
    // Strips the name and leaves the value, so "Abc12" gives 12. This relies on names without
    // digits and on values that are not negative. The unsigned char keeps bytes of non-ASCII
    // letters in the range std::isdigit accepts.
    std::erase_if(digits, [](unsigned char letter) { return !std::isdigit(letter); });
    return GlobalData::string2int(digits);
}

void card::removeLabelForState(SkillKey key) {
    faceSprite->removeChildByTag(stateLabelTag(key));
}

void card::setLabelPositon() {
    // A face 300 wide at y 200 moves the first label by 90 and 60. The face needs its position
    // before this, and a removed label leaves a gap until the next call.
    Point place = kFirstStateOffset + Point{faceSprite->width(), faceSprite->position().y} * kStateShare;
    for (const auto& part : faceSprite->children()) {
        if (isStateLabel(*part)) {
            part->setPosition(place);
            place.y -= kStateSpacing;
        }
    }
}

}  // namespace kvor
