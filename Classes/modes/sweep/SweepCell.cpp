/*
 * Lays out the result of one sweep run in a row and reveals it piece by piece. The constructor
 * places the title, amounts, cards and fragment from left to right and remembers them in lists;
 * `OnShow` walks these lists to give each part its delay, and posts `SweepNext` after the last.
 * The same lists let `OnTouched` find the prize under a finger.
 */
#include "modes/sweep/SweepCell.h"

#include "collection/detail/CardDetail.h"
#include "collection/produce/CardFragment.h"
#include "core/GlobalData.h"
#include "core/widgets/CCard.h"

namespace kvor {
namespace {

constexpr int kRunSuffixText = 20408;
constexpr int kTimesText = 20253;

constexpr float kFontSize = 24;
constexpr float kTitleWidth = 825;
constexpr float kTitleY = 127;
constexpr float kAmountY = 28;
constexpr float kPrizeY = 53.5f;
constexpr float kCardScale = 0.2f;
constexpr float kFragmentScale = 0.3f;
constexpr int kDetailZ = 60;

constexpr float kTitleDelay = 0.3f;
constexpr float kAmountDelay = 0.6f;
constexpr float kPrizeDelay = 0.8f;
constexpr float kCardInterval = 0.1f;
constexpr float kPauseAfterCards = 0.2f;
constexpr float kPauseAfterFragments = 0.3f;

float startX(const TSweepInfo& info) {
    // Counts how many of the four kinds of winnings are present. Experience and money alone make 2
    // and start at 275; one kind or all four start at 150.
    switch ((info.exp != 0) + (info.money != 0) + !info.cardIds.empty() + !info.fragments.empty()) {
        case 2: return 275;
        case 3: return 212.5f;
        default: return 150;
    }
}

void popIn(Node& part, float delay, float startScale) {
    // The resting scale is read before the animation changes it, since the part has to return to
    // it. After the delay the part jumps to `startScale` while hidden, appears, and settles within
    // 0.1 seconds.
    const float restScale = part.scale();
    part.setVisible(false);
    part.runAction(act::sequence(
        {act::delay(delay), act::scaleTo(0, startScale), act::show(), act::scaleTo(0.1f, restScale)}));
}

}  // namespace

Ref<SweepCell> SweepCell::create(const TSweepInfo& info, Size size) {
    return make<SweepCell>(info, size);
}

SweepCell::SweepCell(const TSweepInfo& info, Size size) {
    setAnchor(Anchor::Centre);
    setContentSize(size);
    addTitle(info.run);
    addWinnings(info);
}

void SweepCell::addTitle(int run) {
    title_ = add(NineSlice::create("gt.png"), {.at = {width() / 2, kTitleY}});
    // Stretches the bar across the row but keeps the picture's own height.
    title_->setContentSize({kTitleWidth, title_->height()});
    title_->add(Label::create(text(Text::OrdinalPrefix) + numberInWords(run) + text(kRunSuffixText), kFontSize),
                {.at = title_->contentSize().centre()});
}

void SweepCell::addWinnings(const TSweepInfo& info) {
    // `x` moves right as parts are added. Experience, money and two cards are three kinds: 212.5
    // for experience, 362.5 for money, then 492.5 and 592.5 for the cards.
    float x = startX(info);
    if (info.exp != 0) {
        addAmount(Icon::Experience, info.exp, x);
        x += 150;
    }
    if (info.money != 0) {
        addAmount(Icon::Money, info.money, x);
        x += 30;
    }
    for (const std::string& id : info.cardIds) {
        const auto face = CCard::createShown(GlobalData::string2int(id), kCardScale);
        // A card that cannot be built is skipped before `x` moves, so it leaves no gap.
        if (!face)
            continue;
        x += 100;
        face->SetWidgetVisable(CCard::kSkillStripTag, false);
        cards_.push_back({add(face, {.at = {x, kPrizeY}}), face->info().cardId});
    }
    // Depends on the ids won, not on the faces built, and decides both the gap here and the pause
    // in `OnShow`.
    wonCards_ = !info.cardIds.empty();
    if (wonCards_)
        x += 50;

    if (info.fragments.empty())
        return;
    // One fragment picture is made, for the first entry, with its count on it.
    const auto& [id, count] = *info.fragments.begin();
    const int cardId = GlobalData::string2int(id);
    if (const auto fragment = CardFragment::create(cardId)) {
        fragment->setShowNum(count);
        add(fragment, {.at = {x + 70, kPrizeY}, .anchor = Anchor::Centre, .scale = kFragmentScale});
        fragments_.push_back({fragment, cardId});
    }
}

void SweepCell::addAmount(const char* icon, int amount, float x) {
    amounts_.push_back(add(GetRichText(icon + text(kTimesText) + std::to_string(amount), kFontSize, Colors::White),
                           {.at = {x, kAmountY}, .anchor = Anchor::Centre}));
}

void SweepCell::OnShow() {
    popIn(*title_, kTitleDelay, 1.3f);
    for (Node* amount : amounts_)
        popIn(*amount, kAmountDelay, 1.2f);

    // With two cards and a fragment, the cards appear at 0.9 and 1.0 seconds, the fragment at 1.2,
    // and the next sweep is called for at 1.5.
    float delay = kPrizeDelay;
    for (const Prize& won : cards_) {
        delay += kCardInterval;
        popIn(*won.picture, delay, 0.3f);
    }
    if (wonCards_)
        delay += kPauseAfterCards;
    for (const Prize& won : fragments_) {
        popIn(*won.picture, delay, 0.4f);
        delay += kPauseAfterFragments;
    }
    runAction(act::callAfter(delay, NextSweep));
}

void SweepCell::NextSweep() {
    onMessage(Notification::SweepNext);
}

// `point` has to be in the cell's own coordinates, because the pictures' boxes are. It is
// converted to world space only for the detail view, which opens from there.
void SweepCell::OnTouched(Point point) const {
    for (const auto* prizes : {&cards_, &fragments_}) {
        for (const Prize& won : *prizes) {
            if (!won.picture->boundingBox().contains(point))
                continue;
            if (CardDetail* detail = runningScene().add(CardDetail::create(won.cardId), {.z = kDetailZ}))
                detail->AppearFromPoint(toWorldSpace(point));
        }
    }
}

}  // namespace kvor
