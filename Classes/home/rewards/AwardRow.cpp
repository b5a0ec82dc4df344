/*
 * Builds one row of the awards list: a plate with an icon, a title, further texts and a mark at
 * the right that tells its state. Both factories start from the same constructor; gains and tasks
 * may then name a card as a link or offer a go button, while achievements show a level stamp and a
 * progress bar. The claimable flag is set at construction and decides the plate, the fill of the
 * bar and the mark. Positions given through fromTop depend on the row's height, so the constructor
 * sets the size before any text is added.
 */
#include "home/rewards/AwardRow.h"

#include "collection/detail/CardDetail.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/RemindSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "home/other/PageFrame.h"

namespace kvor {
namespace {

constexpr float kTitleSize = 28;
constexpr float kTextSize = 22;
constexpr float kUnderlineSize = 20;
constexpr float kInlinePictureScale = 0.72f;
constexpr Color kGoldText{217, 182, 20};
constexpr Color kGreenText{82, 198, 156};
constexpr Color kRewardText{0, 250, 154};

constexpr Point kIconPosition{33, 3};
constexpr Point kStampStart{33, 30};
constexpr float kTextX = 190;
constexpr float kStatusX = 690;
constexpr float kStatusBottom = 30;
constexpr Point kBarPosition{633, 10};
constexpr float kBarWidth = 257;
constexpr Size kGlowPath{118, 60};

constexpr const char* kPendingPicture = "1f006_1.png";
constexpr const char* kClaimPicture = "1f006_2.png";
constexpr const char* kCompletedPicture = "1f006_3.png";

// The link's tag is the card id that _createCardNameButton stored there. The details are opened
// with the link's centre in world coordinates.
void onBtnLookCard(MenuItem* link) {
    CardDetail::open(link->tag(), link->worldBoundingBox().centre());
}

/// The card's underlined name, which opens its details.
Ref<MenuItem> _createCardNameButton(const xmlCard& record, int cardId) {
    const auto name = Label::create(record.Name, kTextSize);
    auto link = MenuItem::create(name, nullptr, onBtnLookCard);
    link->setColor(kGoldText);
    link->setTag(cardId);

    // Measures a single underscore and repeats it as often as it fits whole into the name: a name
    // 95 wide and an underscore 10 wide give nine of them.
    const auto underline = Label::create("_", kUnderlineSize);
    underline->setText(std::string(static_cast<std::size_t>(name->width() / underline->width()), '_'));
    link->add(underline, {.at = link->contentSize().centre(), .color = kGoldText});
    return link;
}

}  // namespace

Ref<AwardRow> AwardRow::create(const Gain& gain, bool claimable, MenuCallback onGo) {
    auto row = make<AwardRow>(gain.Image, claimable);
    row->addRichText(gain.titleText, kTitleSize, kPageTitleColor, row->fromTop(kTextX, 30));
    if (gain.Type == GainTab::Gains)
        row->addGainTexts(gain);
    else
        row->addTaskTexts(gain);

    // The order matters: a claimable row shows the claim mark even if it has a page to go to. A
    // pending gain without a page gets the pending picture, while such a task gets no mark.
    if (claimable)
        row->addClaimMark();
    else if (!gain.Page.empty())
        row->addGoButton(gain.Id, std::move(onGo));
    else if (gain.Type == GainTab::Gains)
        row->addStatus(kPendingPicture);
    return row;
}

Ref<AwardRow> AwardRow::create(const AchievementGain& achievement, bool claimable) {
    auto row = make<AwardRow>(achievement.icon, claimable);
    row->addProgressBar(achievement.progressRatio);
    row->addLabel(achievement.name, kTitleSize, Colors::Cyan, row->fromTop(kTextX, 40));
    row->addLabel(achievement.levelText, kTextSize, kGoldText, row->fromTop(kTextX, 70));
    row->addRichText(achievement.rewardText, kTextSize, kRewardText, row->fromTop(kTextX, 85));
    if (achievement.level > 0)
        row->addLevelStamp(achievement.level);

    // Claimable wins over the top level, so a row at level 3 with a reward still to take shows the
    // claim mark and not the completed one.
    if (claimable)
        row->addClaimMark();
    else if (achievement.level == kTopLevel)
        row->addStatus(kCompletedPicture);
    else
        row->addLabel(achievement.progressText, kTextSize, Colors::White, row->fromTop(640, 60));
    return row;
}

AwardRow::AwardRow(const std::string& icon, bool claimable) : claimable_(claimable) {
    // The row takes its size from the plate, and fromTop measures down from that height.
    setContentSize(addRowPlate(*this, claimable));
    add(Sprite::create(icon + ".png"), {.at = kIconPosition, .anchor = Anchor::BottomLeft});
}

void AwardRow::addGainTexts(const Gain& gain) {
    addContent(gain, kGoldText);
    addLabel(gain.progressText, kTextSize, kGreenText, fromTop(kTextX, 95));
}

void AwardRow::addTaskTexts(const Gain& task) {
    addProgressBar(task.progressRatio);
    addContent(task, kGreenText);
    addRichText(task.rewardText, kTextSize, kGoldText, fromTop(kTextX, 85));
    // A claimable task shows a full bar and the claim mark in place of its progress text.
    if (!claimable_)
        addLabel(task.progressText, kTextSize, Colors::White, fromTop(600, 110));
}

void AwardRow::addContent(const Gain& gain, Color color) {
    // "before|card id|after" names a card; nothing need follow it.
    std::vector<std::string> pieces = GlobalData::splite(gain.contentText, "|");
    // Text such as "Win|12|" may split into just "Win" and "12". The empty third piece lets it
    // pass the check for three pieces below.
    if (pieces.size() == 2 && gain.contentText.ends_with('|'))
        pieces.emplace_back();
    Point next = fromTop(kTextX, 60);
    // Text without exactly three pieces is drawn unsplit in the caller's colour. So is that of a
    // pending gain whose CardID is 0, even if it has three.
    if (pieces.size() != 3 || (!claimable_ && gain.CardID == 0)) {
        addRichText(gain.contentText, kTextSize, color, next);
        return;
    }

    // Each piece starts where the one before it ended, so next.x grows by every width drawn. An
    // unknown card id adds nothing, and the last piece then follows the first directly.
    next.x += addRichText(pieces[0], kTextSize, kGoldText, next)->width();
    const int cardId = GlobalData::string2int(pieces[1]);
    if (const xmlCard* record = game().GetCardInfoByID(cardId)) {
        const auto link = _createCardNameButton(*record, cardId);
        // The link is placed by its centre, hence half its width. With next.x at 250 and a link 60
        // wide, it sits at 280 and the last piece starts at 310.
        add(Menu::create())->add(link, {.at = next + Point{link->width() / 2, 0}});
        next.x += link->width();
    }
    addRichText(pieces[2], kTextSize, kGoldText, next);
}

void AwardRow::addProgressBar(float ratio) {
    NineSlice* track = add(NineSlice::create("1f005_1.png"), {.at = kBarPosition});
    track->setContentSize({kBarWidth, track->height()});
    // The ratio is a fraction, so 0.4 fills 40 percent. A claimable row is drawn full whatever its
    // ratio says.
    add(ProgressTimer::createBar("1f005_2.png", Anchor::BottomLeft, {1, 0}), {.at = kBarPosition})
        ->setPercentage(claimable_ ? 100 : ratio * 100);
}

void AwardRow::addClaimMark() {
    // The glow runs round a 118 by 60 rectangle in 1.8 seconds. The long sides take twice as long
    // as the short ones, which keeps its speed nearly even, and each round ends at the corner
    // where the next one starts.
    addStatus(kClaimPicture)
        ->add(RemindSprite::createMyParticle())
        ->runAction(act::forever(act::sequence({
            act::moveTo(0.3f, kGlowPath.at(0, 1)),
            act::moveTo(0.6f, kGlowPath.at(1, 1)),
            act::moveTo(0.3f, kGlowPath.at(1, 0)),
            act::moveTo(0.6f, kGlowPath.at(0, 0)),
        })));
}

void AwardRow::addGoButton(int gainId, MenuCallback onGo) {
    const Caption caption{.text = text(Text::Go), .fontSize = 26, .offset = {0, 5}};
    // The tag is how onGo can tell which gain was tapped, as the callback is shared between rows.
    add(Menu::create())
        ->add(makeButton(kSecondaryButton, caption, std::move(onGo)), {.at = fromTop(kStatusX, 45), .tag = gainId});
}

Sprite* AwardRow::addStatus(const char* picture) {
    return add(Sprite::create(picture), {.at = {kStatusX, kStatusBottom}, .anchor = Anchor::Bottom});
}

Sprite* AwardRow::addLevelStamp(int level) {
    // Levels above kTopLevel use the top picture: level 5 shows 1f202_3.png.
    return add(Sprite::create(format("1f202_%d.png", std::min(level, kTopLevel))),
               {.at = kIconPosition, .anchor = Anchor::BottomLeft});
}

// Lays a new stamp over the icon, starting 27 higher, twice as large and transparent. It fades in
// for 0.1 seconds and drops for 0.2, which ends within kStampSeconds.
void AwardRow::stamp(int level) {
    Sprite* mark = addLevelStamp(level);
    mark->setPosition(kStampStart);
    mark->setScale(2);
    mark->setOpacity(0);
    mark->runAction(act::sequence({
        act::fadeIn(0.1f),
        act::together({act::moveTo(0.2f, kIconPosition), act::scaleTo(0.2f, 1)}),
    }));
}

// Returns the line so that addContent can read its width and place the next piece.
Node* AwardRow::addRichText(const std::string& markup, float fontSize, Color color, Point at) {
    Node* line = add(GetRichText(markup, fontSize, color), {.at = at});
    // At full size the pictures would reach into the lines above and below.
    for (Node* part : line->children()) {
        if (dynamic_cast<Sprite*>(part)) {
            // The position moves to the centre before the anchor does, so the picture shrinks in
            // place. One that spans 100 to 150 is centred on 125 and then spans 107 to 143.
            part->setPosition(part->boundingBox().centre());
            part->setAnchor(Anchor::Centre);
            part->setScale(kInlinePictureScale);
        }
    }
    return line;
}

void AwardRow::addLabel(const std::string& content, float fontSize, Color color, Point at) {
    add(Label::create(content, fontSize), {.at = at, .anchor = Anchor::BottomLeft, .color = color});
}

}  // namespace kvor
