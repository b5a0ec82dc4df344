/*
 * Fills the result screen from top to bottom. The sections share a cursor: layoutY is where the
 * next piece goes and layoutDelay is when it appears, and advance moves both. Each section
 * therefore depends on those that ran before it, in the order that InitData calls them. Pieces are
 * placed at their final position first and then given an entrance, since the entrance code reads
 * that position as its goal.
 */
#include "battle/result/UIFightEnd.h"
#include "cards/CardStars.h"
#include "cards/card.h"
#include "collection/produce/CardFragment.h"
#include "core/player/UserInfo.h"

namespace kvor {
namespace {

enum class ResultText {
    FirstClear = 12002,
    HonourNeeded = 30077,
    ToReachRank = 30078,
    NoHonourLost = 30079,
    Promoted = 30080,
    StarHint = 31111,
    StreakBefore = 31133,
    StreakAfter = 31134,
};

namespace PieceTag {
enum : int {
    Banner = 0,
    Backdrop = 1,
    Panel = 2,
    StarHint = 7,
    FirstClear = 8,
    Experience = 10,  ///< Of a reward's label; its icon has the next.
    Money = 12,
    Honour = 14,
    Fragments = 16,
    Title = 24,
    // A star's tag is the base plus its index, so three stars take 201 to 203 here and 204 to 206
    // below.
    EmptyStar = 201,
    FullStar = 204,
    Streak = 207,
    ArenaLine = 208,
    HonourIcon = 209,
};
}  // namespace PieceTag

constexpr auto kHonourIcon = "artresource/UI/1a012.png";
constexpr int kBannerZ = 10;

constexpr Color kBackdropColor{21, 23, 9};
constexpr Size kBackdropSize{610, 640};
constexpr float kBackdropMargin = 175;

constexpr float kStarSpacing = 70;
constexpr float kStarRise = 130;
constexpr float kStarInterval = 0.2f;

constexpr float kPanelWidth = 576;
constexpr float kLineHeight = 40;
constexpr float kNoteHeight = 20;
constexpr float kLineInterval = 0.3f;
constexpr float kIconGap = 50;
constexpr float kRewardFontSize = 36;
constexpr float kHintFontSize = 24;
constexpr float kNoteFontSize = 20;
constexpr int kShortestStreakShown = 4;
constexpr int kLastSafeRank = 3;

constexpr float kPrizeScale = 0.37f;
constexpr float kPrizeSpacing = 140;
constexpr std::size_t kCardIdDigits = 5;

float centreX() {
    return winSize().width / 2;
}

bool awardsStars() {
    return game().battleKind == BattleKind::Campaign || game().battleKind == BattleKind::Action;
}

// Builds a symmetric picture from one half and its mirror image. An anchor of 1 makes the halves
// meet at the node's origin; 0.9 lets each reach a tenth of its width across it, so that they
// overlap.
Ref<Node> mirroredPair(const char* picture, float anchorX) {
    auto pair = Node::create();
    pair->add(Sprite::create(picture), {.anchor = {anchorX, 0.5f}});
    pair->add(Sprite::create(picture), {.anchor = {1 - anchorX, 0.5f}})->setFlipX(true);
    return pair;
}

Ref<Action> popAfter(float delay) {
    return act::sequence({act::delay(delay), act::scaleTo(0.1f, 1.5f), act::scaleTo(0.05f, 1)});
}

void growPanel(Node& panel) {
    panel.setContentSize({kPanelWidth, panel.height() + kNoteHeight});
}

// Centres a row of count prizes: two stand at -70 and 70 from the middle, three at -140, 0 and
// 140. count must be at least 1, because count - 1 is unsigned and would wrap.
float prizeX(std::size_t index, std::size_t count) {
    return centreX() + kPrizeSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

/// The most rounds that still earn three stars; "" when the table does not say.
std::string roundsForAllStars() {
    std::string limits;
    if (game().battleKind == BattleKind::Action) {
        if (const XmlBattle* battle = game().battleTable.find(game().actionBattleId))
            limits = battle->EvaluateNum;
    } else if (const XmlMission* mission = game().GetXmlMissionByIds(game().currentArea, game().currentMission)) {
        limits = mission->EvaluateNum;
    }
    const auto parts = GlobalData::splite(limits, ",");
    // The second number of the list counts: "8,5,3" gives "5", and a list with one number gives
    // "".
    return parts.size() > 1 ? parts[1] : "";
}

}  // namespace

// Y grows upwards, so a positive distance moves the cursor down.
void UIFightEnd::advance(float distance, float seconds) {
    layoutY -= distance;
    layoutDelay += seconds;
}

// Places the node at the cursor without moving it; callers advance beforehand.
Node* UIFightEnd::addFading(const Ref<Node>& node, int tag, Point anchor) {
    add(node, {.at = {centreX(), layoutY}, .anchor = anchor, .tag = tag});
    runAction_FadeIn(*node, layoutDelay);
    return node;
}

void UIFightEnd::_WinLose() {
    advance(100, 0);
    const bool won = game().battleWon;
    Layer* banner = add(Layer::create(), {.z = kBannerZ, .tag = PieceTag::Banner});
    addEntrance(*banner, act::sequence({act::delay(0.45f), act::moveTo(0.2f, {})}));
    // After addEntrance, which has recorded the layer's place at zero as the end. The layer then
    // rises from a fifth of the window's height below. The pieces are shrunk after their entrance
    // is registered for the same reason.
    banner->setPositionY(-0.2f * winSize().height);

    const auto addPiece = [&](const Ref<Node>& piece, float rise, const Ref<Action>& entrance) {
        addEntrance(*banner->add(piece, {.at = {centreX(), layoutY + rise}}), entrance);
        return piece.get();
    };
    addPiece(mirroredPair(won ? "4a009_1.png" : "4a009_2.png", 1), -10,
             act::sequence({act::delay(0.15f), act::scaleTo(0.1f, 1)}))
        ->setScaleX(0.1f);
    addPiece(mirroredPair("4a011.png", 0.9f), 0, popAfter(0.2f))->setScale(0.1f);
    addPiece(Sprite::create(won ? "4a008_1.png" : "4a008_2.png"), -20, popAfter(0))->setScale(0.1f);
    addPiece(Sprite::create(won ? "4a010_1.png" : "4a010_2.png"), 40, popAfter(0.25f));
    // With the 100 from the start, the banner takes 180 of the height, and the next section begins
    // 0.8 seconds later.
    advance(80, 0.8f);
}

void UIFightEnd::_Common() {
    const Size window = winSize();
    const float left = game().edgeOffset + kBackdropMargin;
    Layer* backdrop = add(Layer::create(), {.tag = PieceTag::Backdrop});
    backdrop->add(LayerColor::create(kBackdropColor, 255, kBackdropSize), {.at = {left, 0}});
    backdrop->add(Sprite::create(game().battleWon ? "result_won.png" : "result_lost.png"), {.at = window.centre()});
    // Each side border is one picture used twice, standing on the middle of the window and
    // mirrored below it.
    for (const float x : {left, window.width - left}) {
        const Point middle{x, window.height / 2};
        backdrop->add(Sprite::create("4a006.png"), {.at = middle, .anchor = Anchor::Bottom});
        backdrop->add(Sprite::create("4a006.png"), {.at = middle, .anchor = Anchor::Top})->setFlipY(true);
    }
    // Rises from one window height below. The delay is fixed, so the backdrop does not wait for
    // the cursor's time.
    runAction_MoveTo(*backdrop, 0.5f, {0, -window.height}, Approach::Direct);
}

// Stars stand at -70, 0 and 70 around the window's centre, whatever the cursor says. The empty
// ones fade in together; the earned ones follow on top of them, 0.2 seconds apart. Other kinds of
// battle return before the cursor moves, so their panel starts 50 higher.
void UIFightEnd::_Star(int stars) {
    if (!awardsStars())
        return;
    const auto addStar = [this](const char* picture, int index, int firstTag) {
        const Point place = winSize().centre() + Point{kStarSpacing * static_cast<float>(index - 1), kStarRise};
        return add(Sprite::create(picture), {.at = place, .tag = firstTag + index});
    };
    for (int index = 0; index < missionInfo::kMaxStars; ++index) {
        Sprite* star = addStar("star2.png", index, PieceTag::EmptyStar);
        addEntrance(*star, act::sequence({act::delay(layoutDelay), act::fadeIn(0.1f)}));
        star->setOpacity(0);
    }
    advance(50, kStarInterval);
    for (int index = 0; index < stars; ++index) {
        Sprite* star = addStar("star1.png", index, PieceTag::FullStar);
        addEntrance(*star, act::sequence({act::delay(layoutDelay), act::fadeIn(0.1f), act::scaleTo(0.1f, 1.2f),
                                          act::scaleTo(0.1f, 1)}));
        // Set only now, because addEntrance took the current opacity and scale as the final state.
        star->setOpacity(0);
        star->setScale(0.01f);
        advance(0, kStarInterval);
    }
}

void UIFightEnd::_Reward(const BattleRewards& rewards, int stars) {
    struct Line {
        const char* icon;
        int amount;
        int tag;
    };
    // Elsewhere the amount is forced to 0, and the erase below drops the line.
    const bool paysFragments = game().battleKind == BattleKind::Action;
    std::vector<Line> lines{
        {"artresource/UI/1a010.png", rewards.exp, PieceTag::Experience},
        {"artresource/UI/1a009.png", rewards.money, PieceTag::Money},
        {kHonourIcon, rewards.honour, PieceTag::Honour},
        {"artresource/UI/1a015.png", paysFragments ? rewards.fragments : 0, PieceTag::Fragments},
    };
    std::erase_if(lines, [](const Line& line) { return line.amount <= 0; });

    const bool hasNote = isFirstClear || stars == 1 || stars == 2;
    // One line height more than the rewards need, plus room for a note: two rewards with two stars
    // give 40 * 3 + 20 = 140. Subtracting half of it from layoutY puts the panel's centre that far
    // below the cursor. The arena's lines enlarge the panel later through growPanel.
    const float height = kLineHeight * static_cast<float>(lines.size() + 1) + (hasNote ? kNoteHeight : 0);
    Node& panel = *add(NineSlice::create("4a004.png", {}, {kPanelWidth, height}),
                       {.at = {centreX(), layoutY - height / 2}, .tag = PieceTag::Panel});
    // Kept because the lines below move layoutDelay on, while the panel has to appear before them.
    const float panelDelay = layoutDelay;

    const bool inArena = game().battleKind == BattleKind::Arena;
    if (inArena)
        addStreakLine(panel);
    for (const Line& line : lines)
        addRewardLine(line.icon, line.amount, line.tag);
    if (inArena)
        addArenaLine(panel);
    else if (hasNote && awardsStars())
        addStarHint();
    // Last, because the arena's lines move the panel.
    runAction_FadeIn(panel, panelDelay);
    advance(kLineHeight, 0);
}

// Advances before placing, so the first reward stands 40 below the cursor. Icon and amount start
// 50 apart, the same gap as at their goal, and so slide in as one.
void UIFightEnd::addRewardLine(const char* icon, int amount, int tag) {
    advance(kLineHeight, kLineInterval);
    Node* picture = add(Sprite::create(icon), {.at = {centreX() - kIconGap, layoutY}, .tag = tag + 1});
    Node* label = add(Label::create(format("+%d", amount), kRewardFontSize),
                      {.at = {centreX(), layoutY}, .anchor = Anchor::Left, .tag = tag});
    runAction_MoveTo(*picture, layoutDelay, {-250, layoutY}, Approach::FromTheLeft);
    runAction_MoveTo(*label, layoutDelay, {-200, layoutY}, Approach::FromTheLeft);
}

void UIFightEnd::addStreakLine(Node& panel) {
    const int streak = findPlayer(me)->winStreak;
    if (!game().battleWon || streak < kShortestStreakShown)
        return;
    // Only time passes here. The line is squeezed in 10 below the cursor, above the first reward,
    // which comes at 40.
    advance(0, kLineInterval);
    growPanel(panel);
    const std::string line =
        text(ResultText::StreakBefore) + std::to_string(streak) + text(ResultText::StreakAfter);
    runAction_FadeIn(
        *add(Label::create(line, kNoteFontSize), {.at = {centreX(), layoutY - 10}, .tag = PieceTag::Streak}),
        layoutDelay);
}

// Three outcomes get a line: a defeat at rank 3 or lower, which costs no honour; a win with a
// promotion; and any other win, which tells how much honour the next rank needs. With 420 of 500
// the line says 80. At the last rank of the table there is no next row and no line.
void UIFightEnd::addArenaLine(Node& panel) {
    const UserInfo& player = *findPlayer(me);
    if (!game().battleWon) {
        const XmlRank* lastSafe = game().rankTable.find(kLastSafeRank);
        if (lastSafe && player.rankLevel <= kLastSafeRank) {
            const Node* line = addArenaLabel(panel, 20, lastSafe->RankName + text(ResultText::NoHonourLost));
            addHonourIcon(line->boundingBox().maxX());
        }
    } else if (isRankLvUp) {
        addArenaLabel(panel, 5, text(ResultText::Promoted) + player.rankName);
    } else if (const XmlRank* next = game().rankTable.find(player.rankLevel + 1)) {
        const std::string needed = text(ResultText::HonourNeeded) + std::to_string(next->NeedHonor - player.glory);
        const Node* line =
            addArenaLabel(panel, 5, needed + "    " + text(ResultText::ToReachRank) + next->RankName);
        // The icon goes into the four spaces after the number. A label that is never added to the
        // screen measures how wide the text before them is.
        addHonourIcon(line->boundingBox().minX() + Label::create(needed, kNoteFontSize)->width());
    }
}

// Must run before the panel's own entrance is registered, because it changes the panel's height
// and position.
Node* UIFightEnd::addArenaLabel(Node& panel, float panelDrop, const std::string& line) {
    advance(kLineHeight, kLineInterval);
    growPanel(panel);
    panel.setPositionY(panel.position().y - panelDrop);
    return addFading(Label::create(line, kNoteFontSize), PieceTag::ArenaLine);
}

void UIFightEnd::addHonourIcon(float x) {
    runAction_FadeIn(*add(Sprite::create(kHonourIcon),
                          {.at = {x, layoutY}, .anchor = Anchor::Left, .scale = 0.6f, .tag = PieceTag::HonourIcon}),
                     layoutDelay);
}

// The first clear takes precedence over the rounds needed for all stars. The cursor moves even
// when the table gives no rounds and nothing is shown.
void UIFightEnd::addStarHint() {
    advance(kLineHeight, kLineInterval);
    if (isFirstClear) {
        addFading(GetRichText(text(ResultText::FirstClear), kHintFontSize, Colors::White), PieceTag::FirstClear,
                  Anchor::Bottom);
    } else if (const std::string rounds = roundsForAllStars(); !rounds.empty()) {
        addFading(Label::create(rounds + text(ResultText::StarHint), kHintFontSize), PieceTag::StarHint);
    }
}

void UIFightEnd::_Cards(const std::vector<std::string>& cardIds) {
    // All cards are created before the first is placed, so that ids which yield no card leave no
    // gap and the row is centred on the real count.
    for (const std::string& id : cardIds) {
        if (auto gained = card::create(GlobalData::string2int(id), me))
            rewardCards.push_back(std::move(gained));
    }
    if (rewardCards.empty())
        return;
    game().newCardsUnseen = true;
    advance(20, 0.5f);
    addFading(Sprite::create(isFirstClear ? "4a002.png" : "4a002_1.png"), PieceTag::Title);
    advance(110, 0.5f);

    UserInfo& player = *findPlayer(me);
    for (std::size_t index = 0; index < rewardCards.size(); ++index) {
        card* gained = add(rewardCards[index]);
        gained->setCardVisible(true);
        gained->setScale(kPrizeScale);
        // The face is positioned, not the card node; the flash and the touch test in
        // UIFightEnd.cpp read the place from the face as well.
        gained->faceSprite->setPosition({prizeX(index, rewardCards.size()), layoutY});
        gained->showPlainly();
        runAction_CardsAppear(*gained, layoutDelay);
        // These are the player's real cards, not pictures of them. They join the collection here,
        // and onExit only takes them off this screen.
        player.ownedCards.add(gained);
        player.benchZone.add(gained);
        if (gained->getCardQuality() >= kRareQuality)
            ++game().newCardCount;
        advance(0, 1);
    }
}

void UIFightEnd::_Fragment(const std::vector<std::string>& entries) {
    if (entries.empty())
        return;
    advance(30, 0.5f);
    addFading(Sprite::create("4a002_2.png"), PieceTag::Title);
    advance(90, 0.5f);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A card id, one separator and a count.
        const std::string_view entry = entries[index];
        // "10234,3" is card 10234 with a count of 3. An entry of five characters or fewer has no
        // count, and substr(6) on it would throw. A skipped entry keeps its place in the row.
        if (entry.size() <= kCardIdDigits)
            continue;
        const auto fragment = CardFragment::create(GlobalData::string2int(entry.substr(0, kCardIdDigits)));
        if (!fragment)
            continue;
        fragment->setShowNum(GlobalData::string2int(entry.substr(kCardIdDigits + 1)));
        add(fragment, {.at = {prizeX(index, entries.size()), layoutY}, .scale = kPrizeScale});
        runAction_FadeIn(*fragment, layoutDelay);
        advance(0, 0.5f);
    }
}

}  // namespace kvor
