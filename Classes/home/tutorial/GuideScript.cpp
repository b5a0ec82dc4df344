/*
 * Describes the opening scene of each tutorial step as plain data: how touches are treated, what
 * the mask leaves open, and which frame, gesture and speech go with it. Small builders make the
 * recurring scenes, and wrappers add a frame, a speech or a funnel number to a finished one. Four
 * functions cover hints, first battle, main line and filter steps, and guideScene() asks them in
 * turn. Nothing is drawn here; timed additions belong to addChoreography().
 */
#include "home/tutorial/GuideScript.h"

#include "core/GlobalData.h"
#include "core/player/userManager.h"
#include "core/text/Text.h"
#include "home/tutorial/GuideStep.h"

namespace kvor {
namespace {

using namespace GuideStep;
using enum GuideTouch;

enum class Line {
    Welcome = 32001,
    WelcomeOrders = 32002,
    InspectCard = 32007,
    PlayFirstCard = 32011,
    CardOnField = 32012,
    FirstVictory = 32101,
    RecruitOpenCards = 32102,
    RecruitJoinTeam = 32103,
    RecruitOpenCampaign = 32104,
    DrawIntroduction = 32201,
    DrawOpenMarket = 32202,
    DrawCard = 32203,
    DrawOpenCards = 32204,
    Salute = 32205,
    Farewell = 32206,
    ShopIntroduction = 32301,
    UpgradeIntroduction = 32303,
    UpgradeCost = 32304,
    UpgradeGain = 32305,
    Arena = 32903,
    PlayBomb = 32909,
    DefeatFilter = 32910,
    NewCardFilter = 32911,
    FilterEnd = 32912,
};

// Offsets of the lifted hand from the point it presses; the far one keeps it further to the side.
constexpr Point kNear{50, -50};
constexpr Point kFar{100, -50};
constexpr Size kHandCard{132, 175};
constexpr Size kFieldCard{122, 165};
// Size zero means no hole: _createBlack hides its stencil and darkens the whole window.
constexpr GuideHole kFullMask{};
constexpr Point kFirstStripCard{90, 202};

// Controls that several steps point at.
GuideScene pointAt(GuideHole hole, GuideGesture gesture) {
    return {.touch = HoleOnly, .hole = hole, .gesture = gesture};
}

GuideScene cardsButton() {
    return pointAt({{235, 96}, {190, 43}}, {kFar, {220, 0}});
}

GuideScene campaignButton() {
    return pointAt({{90, 78}, {561, 50}}, {kFar, {595, 5}});
}

GuideScene marketButton() {
    return pointAt({{90, 78}, {826, 50}}, {kFar, {860, 5}});
}

GuideScene fightButton() {
    return pointAt({{176, 70}, {818, 410}}, {kNear, {845, 360}});
}

GuideScene framed(GuideScene scene, GuideHole frame) {
    scene.frame = frame;
    return scene;
}

// Shows a drag from the first card of the strip up to {330, 350}. By default the hole is 17
// narrower and 20 lower than the frame; the filter steps pass kHandCard to make both the same
// size.
GuideScene stripCard(Size hole = {115, 155}) {
    return framed(pointAt({hole, kFirstStripCard}, {kNear, {135, 150}, Point{330, 350}}),
                  {kHandCard, kFirstStripCard});
}

// The reverse of stripCard: the drag leads from the team slot down towards the strip, which takes
// the card out.
GuideScene firstTeamCard() {
    constexpr GuideHole kSlot{{120, 155}, {292, 562}};
    return framed(pointAt(kSlot, {kNear, {330, 500}, Point{270, 150}}), kSlot);
}

/// The choice panel keeps to the window's right edge.
Point onPanel(float x, float y) {
    // With an edgeOffset of 40, an x of 590 becomes 670.
    return {x + 2 * game().edgeOffset, y};
}

GuideGesture playFromHand(float x) {
    return {kNear, onPanel(x, 60), onPanel(400, 150)};
}

// Takes the card's centre; the drag starts 40 right of it and 38 below, so handCard(590) opens a
// hole at {590, 98} and starts the finger at {630, 60}, before the panel's shift.
GuideScene handCard(float x) {
    return pointAt({kHandCard, onPanel(x, 98)}, playFromHand(x + 40));
}

/// Left of the window's middle, at a share of its height.
Point besideCentre(float left, float height) {
    return winSize().at(0.5f, height) - Point{left, 0};
}

std::string twoLines(Line first, Line second) {
    return text(first) + "\n" + text(second);
}

std::string addressed(Line line) {
    return text(Line::Salute) + me + text(line);
}

// Takes the scene by value and returns the changed copy, so wrappers can be nested and the shared
// builders stay as they are.
GuideScene saying(GuideScene scene, GuideSpeech speech) {
    scene.speech = std::move(speech);
    return scene;
}

// A text over the fully dark window, with the next marker shown. A tap advances unless the caller
// chooses otherwise, as Farewell does with TapCloses.
GuideScene briefing(std::string words, GuideTouch touch = TapAdvances) {
    return {.touch = touch, .hole = kFullMask, .speech = GuideSpeech{std::move(words), true}};
}

/// The scene as step `number` of the analytics funnel.
GuideScene funnel(int number, GuideScene scene) {
    scene.funnelStep = number;
    return scene;
}

// An empty result means that the step is not a hint and lets guideScene() try the next group.
std::optional<GuideScene> hint(int step) {
    switch (step) {
        // Touches stay swallowed while the finger demonstrates the drag; the choreography allows
        // the closing tap together with the explanation.
        case SaleHint:
        case CopyHint: return GuideScene{Swallow};
        case CountrySkillHint:
        case CardDetailHint:
        case UpgradableHint: return GuideScene{TapCloses};
        case ArenaHint: {
            constexpr GuideHole kSearchButton{{180, 160}, {732, 227}};
            // The placeholder in the arena text becomes a line break. It is filled before the
            // salute goes in front, since the first capital N found is the one replaced and the
            // prefix may contain one.
            const std::string words = text(Line::Salute) + me + fillPlaceholder(text(Line::Arena), "\n");
            return saying(framed(pointAt(kSearchButton, {kFar, {770, 180}}), kSearchButton),
                          {words, false, besideCentre(90, 0.7f)});
        }
        case DefeatFilterHint: return saying(cardsButton(), {addressed(Line::DefeatFilter), true});
        case NewCardFilterHint: return saying(cardsButton(), {addressed(Line::NewCardFilter), true});
        case SecondCardHint: return handCard(720);
        default: return std::nullopt;
    }
}

// Scenes that swallow touches here either run a timed chain that enables the tap at its end, as
// Commanders, CardValues and EnemyCountdown do, or play an animation that closes the step, as
// BombFalls does.
std::optional<GuideScene> firstBattle(int step) {
    switch (step) {
        case Welcome: return funnel(10, briefing(twoLines(Line::Welcome, Line::WelcomeOrders)));
        case BattleGoal: return GuideScene{TapAdvances, 11, kFullMask};
        // The hole starts on the enemy commander's card; the choreography later swaps the mask for
        // one on the player's own.
        case Commanders: return GuideScene{Swallow, 12, GuideHole{kFieldCard, {120, 512}}};
        case InspectCard:
            return saying({HoleOnly, 13, GuideHole{kHandCard, onPanel(590, 98)}}, {text(Line::InspectCard)});
        // The hole reaches from 358 left of the window's middle to 2 right of it, so both value
        // circles, centred 280 and 63 left of the middle, fall inside.
        case CardValues: return GuideScene{Swallow, 14, GuideHole{{360, 130}, {winSize().width / 2 - 178, 160}}};
        case PlayFirstCard: return funnel(15, saying(handCard(590), {text(Line::PlayFirstCard)}));
        case CardOnField:
            return saying({TapAdvances, 16, GuideHole{kFieldCard, {290, 230}}},
                          {text(Line::CardOnField), true, besideCentre(100, 0.7f)});
        case EnemyCountdown: return GuideScene{Swallow, 17, GuideHole{kFieldCard, {290, 408}}};
        // Neither mask nor speech: what these two steps do happens in the choreography.
        case AwaitEnemyCard:
        case ResumeBattle: return GuideScene{CloseAndPass};
        // The drag is a suggestion here, since touches pass through and the player may do
        // something else.
        case KeepPlaying: return GuideScene{.touch = PassAll, .gesture = playFromHand(660)};
        case IdleReminder:
        case Paratroopers: return GuideScene{PassAll};
        case PlayBomb: return saying(handCard(720), {addressed(Line::PlayBomb)});
        case BombFalls: return GuideScene{Swallow};
        default: return std::nullopt;
    }
}

// Funnel numbers are written out by hand and leave gaps, for instance 24 is followed by 27, so
// they can't be worked out from the step. Steps that merely close or wait carry none.
std::optional<GuideScene> mainLine(int step) {
    switch (step) {
        case RecruitOpenCards:
            return funnel(21, saying(cardsButton(), {twoLines(Line::FirstVictory, Line::RecruitOpenCards)}));
        case RecruitJoinTeam:
            return funnel(22, saying(stripCard(), {text(Line::RecruitJoinTeam), false,
                                                   winSize().at(0.5f, 0.64f) + Point{50, -180}}));
        case RecruitOpenCampaign: return funnel(23, saying(campaignButton(), {text(Line::RecruitOpenCampaign)}));
        case RecruitFight: return funnel(24, fightButton());
        case RecruitFought: return GuideScene{CloseAndPass};

        case DrawIntroduction: return funnel(27, briefing(text(Line::DrawIntroduction)));
        case DrawOpenMarket: return funnel(28, saying(marketButton(), {text(Line::DrawOpenMarket)}));
        case DrawCard:
            return funnel(29,
                          saying(pointAt({{200, 70}, {143, 162}}, {kNear, {180, 115}}), {text(Line::DrawCard)}));
        case DrawCloseResult: return funnel(31, pointAt({{145, 55}, {760, 78}}, {kFar, {800, 35}}));
        case DrawOpenCards: return funnel(32, saying(cardsButton(), {text(Line::DrawOpenCards)}));
        case DrawJoinTeam: return funnel(33, stripCard());
        case DrawOpenCampaign: return funnel(36, campaignButton());
        case DrawFight: return funnel(37, fightButton());
        case DrawFought: return GuideScene{CloseAndPass};

        case ShopIntroduction: return funnel(40, briefing(text(Line::ShopIntroduction)));
        case ShopOpenMarket: return funnel(41, marketButton());
        case ShopOpenTab: return funnel(42, pointAt({{100, 100}, {906, 485}}, {kFar, {940, 440}}));
        case ShopBuyCard: return funnel(43, pointAt({{125, 48}, {90, 325}}, {kFar, {125, 275}}));
        case UpgradeIntroduction: return funnel(44, briefing(text(Line::UpgradeIntroduction)));
        case UpgradeOpenCards: return funnel(45, cardsButton());
        case UpgradeOpenTab: return funnel(46, pointAt({{100, 100}, {905, 485}}, {kNear, {940, 435}}));
        case UpgradeChooseCard: return funnel(47, stripCard());
        case UpgradeExplanation: return funnel(48, briefing(twoLines(Line::UpgradeCost, Line::UpgradeGain)));
        case UpgradeConfirm: return funnel(49, pointAt({{140, 60}, {485, 387}}, {kNear, {520, 340}}));
        // Nothing can be tapped here and no choreography belongs to it, so the step has to be
        // moved on from outside the guide.
        case UpgradeRunning: return GuideScene{Swallow};
        case UpgradeOpenTeam: return funnel(50, pointAt({{100, 100}, {905, 585}}, {kNear, {940, 535}}));
        case UpgradeJoinTeam: return funnel(51, stripCard());
        case UpgradeOpenCampaign: return funnel(54, campaignButton());
        // The last briefing closes on a tap, as there is no step to advance to; a login that finds
        // it saved marks the tutorial Finished.
        case Farewell: return funnel(55, briefing(addressed(Line::Farewell), TapCloses));
        default: return std::nullopt;
    }
}

// Teaches the card filter in two runs, one after a defeat and one for a new card. These scenes
// carry no funnel numbers.
std::optional<GuideScene> filterLine(int step) {
    switch (step) {
        case DefeatFilterRemoveFirst:
        case DefeatFilterRemoveSecond: return firstTeamCard();
        case DefeatFilterChooseKind: return pointAt({{60, 50}, {190, 307}}, {kNear, {230, 255}});
        case DefeatFilterOpenSort: return pointAt({{130, 50}, {723, 310}}, {kNear, {758, 270}});
        case DefeatFilterChooseSort: return pointAt({{92, 92}, {713, 477}}, {kNear, {750, 423}});
        case DefeatFilterAddFirst:
        case DefeatFilterAddSecond:
        case NewCardFilterAdd: return stripCard(kHandCard);
        case DefeatFilterOpenCampaign:
        case NewCardFilterOpenCampaign: return campaignButton();
        case DefeatFilterEnd: return GuideScene{CloseAndPass};
        case NewCardFilterChooseKind:
            // The frame is 20 wider and higher than the hole, so its blinking border stays outside
            // the button.
            return framed(pointAt({{60, 50}, {124, 307}}, {kNear, {164, 255}}), {{80, 70}, {125, 307}});
        case NewCardFilterEnd: return saying({.touch = TapCloses, .hole = kFullMask}, {text(Line::FilterEnd)});
        default: return std::nullopt;
    }
}

}  // namespace

// The first group that knows the step wins, so a step listed in two groups would take its scene
// from the earlier one. A step that no group knows gives an empty result, which callers have to
// expect.
std::optional<GuideScene> guideScene(int step) {
    for (const auto group : {hint, firstBattle, mainLine, filterLine}) {
        if (auto scene = group(step))
            return scene;
    }
    return std::nullopt;
}

// Replaces the first capital N and no other: "Collect N of N" with "3" becomes "Collect 3 of N". A
// word with a capital N before the placeholder would be hit instead, so texts have to avoid that.
// Without an N the text comes back unchanged.
std::string fillPlaceholder(std::string text, const std::string& value) {
    if (const auto at = text.find('N'); at != std::string::npos)
        text.replace(at, 1, value);
    return text;
}

}  // namespace kvor
