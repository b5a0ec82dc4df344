// What the steps do beyond their opening scene: the hints that need data, and the first battle's chains.

#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/Sound.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "core/text/Text.h"
#include "core/widgets/ModalLayer.h"
#include "engine/animation/Armature.h"
#include "engine/render/Pictures.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

// Ids of the texts that the hints and the countdown look up. Sale and Copy are cast to int because
// they wait in textId until the finger has lifted.
enum class Line {
    Countdown = 32013,
    Sale = 32901,
    CountrySkill = 32904,
    CardDetail = 32905,
    Upgradable = 32907,
    Copy = 32908,
};

constexpr const char* kCountdownCallout = "YD004.png";
constexpr const char* kGoalPicture = "YD005.png";
constexpr const char* kEnemyLeaderCallout = "YD006.png";
constexpr const char* kOwnLeaderCallout = "YD007.png";
constexpr const char* kAttackCallout = "YD008.png";
constexpr const char* kHpCallout = "YD009.png";
constexpr const char* kAlarmGlow = "artresource/UI/warning.png";
constexpr const char* kAlarmSign = "artresource/UI/warning2.png";

// Where the lifted hand hovers relative to the spot it presses: a finger for {200, 330} rests at
// {250, 280}.
constexpr Point kHandOffset{50, -50};
constexpr Size kFieldCard{122, 165};
// _createArrow negates the angle to find its heading, so 180 with a thrust of 30 gives a push of
// about {-30, 0}.
constexpr float kPointingLeft = 180;
constexpr float kArrowThrust = 30;
constexpr float kValueCircleScale = 1.9f;
constexpr int kSceneDimming = 150;

// Window position for a hint's message, 90 left of the middle; _createMessage still takes its own
// margin off this point.
Point hintPlace(float height) {
    return winSize().at(0.5f, height) - Point{90, 0};
}

// Three flashes of 0.4 last 1.2 before the node removes itself, which fits into the 1.5 that
// soundAlarm waits before the drop. The action is built anew for each sprite.
Ref<Action> alarmFlashes() {
    const auto flash = act::sequence({act::fadeIn(unhurried(0.2f)), act::fadeOut(unhurried(0.2f))});
    return act::sequence({act::repeat(flash, 3), act::removeSelf()});
}

// Passes the animation's own frame count through unhurried(), as the waits of these chains do, so
// that pictures and delays keep the same pace.
void playUnhurried(Armature& armature) {
    armature.play({.loop = Loop::Once, .frames = unhurried(static_cast<float>(armature.frameCount()))});
}

/// Lets the card that the tutorial held up finish its way onto the field.
void completeCardMove() {
    if (auto* battle = findScreen<UIFight>())
        battle->MoveEndCallBack(game().selectedCard);
    // Cleared even when there is no battle screen, so that no later step acts on a card that is no
    // longer held.
    game().selectedCard = nullptr;
}

// Needs both the battle and its display and changes nothing if one is missing. The red edge goes
// on before selectedCard is cleared, since that pointer names the card to mark.
void resumeBattle() {
    auto* battle = findScreen<UIFight>();
    auto* hud = findScreen<UIFightDisplay>();
    if (!battle || !hud)
        return;
    battle->addRedEdge(game().selectedCard);
    hud->setx1x2x4MenuEnable(true);
    game().selectedCard = nullptr;
    battle->resume();
}

}  // namespace

// Adds to the scene from guideScene() whatever needs data or timing. Each data hint reads its own
// type from guideData: SkillHintData, Point or int, so whoever shows the step has to supply that
// type. Steps without a case keep their opening scene alone.
void BeginnersGuide::addChoreography() {
    using namespace GuideStep;
    switch (guideStep) {
        case SaleHint: demonstrateThenExplain({200, 330}, static_cast<int>(Line::Sale)); break;
        case CopyHint: demonstrateThenExplain({250, 430}, static_cast<int>(Line::Copy)); break;
        case CountrySkillHint: pointAtSkill(std::get<SkillHintData>(guideData)); break;
        case CardDetailHint: pointAtCard(std::get<Point>(guideData)); break;
        case UpgradableHint: pointAtStars(std::get<int>(guideData)); break;

        case BattleGoal: showBattleGoal(); break;
        case Commanders: pointAtEnemyCommander(); break;
        case InspectCard: invitePick(); break;
        case CardValues: explainAttackValue(); break;
        case PlayFirstCard: runningScene().removeChildByTag(Tag::CardDetail); break;
        case CardOnField: _createArrow(kPointingLeft, {420, 230}, kArrowThrust); break;
        case AwaitEnemyCard: completeCardMove(); break;
        // The scene opens with touches swallowed; the circle's end calls explainCountdown, which
        // lets a tap advance.
        case EnemyCountdown: _createHandWriting({330, 467}, 1, {this, &BeginnersGuide::explainCountdown}); break;
        case ResumeBattle: resumeBattle(); break;
        case IdleReminder: remindToPlay(); break;
        case Paratroopers: soundAlarm(); break;
        case BombFalls: dropBomb(); break;
        default: break;
    }
}

// Plays the drag first and keeps the text id in textId, because the finger's callback has no room
// for it. Touches stay swallowed until the first lift switches to the message.
void BeginnersGuide::demonstrateThenExplain(Point target, int explanation) {
    textId = explanation;
    _createFinger({kHandOffset, {135, 150}, target}, {this, &BeginnersGuide::OnActFingerToMessage});
}

// The finger repeats for ever, so it has to go at its first lift; otherwise each further round
// would add another message.
void BeginnersGuide::OnActFingerToMessage() {
    removeChildByTag(Piece::Finger);
    touchMode = GuideTouch::TapCloses;
    _createMessage({text(textId), true});
}

// The text is a template cut at "|" into five parts, of which the second and fourth give way to
// the skill's name and country. Resizing to five keeps the indexes valid when the text has fewer
// separators; the missing parts are then empty.
void BeginnersGuide::pointAtSkill(const SkillHintData& skill) {
    const Point centre = winSize().centre() + skill.offsetFromCentre;
    auto parts = GlobalData::splite(text(Line::CountrySkill), "|");
    parts.resize(5);
    // centre is already a window position. _createBlack adds edgeShift(), so it is taken off here,
    // while _createParticle adds nothing and gets centre as it is. The hole leaves a margin of 5
    // on every side.
    _createBlack({{skill.size.width + 10, skill.size.height + 10}, centre - edgeShift()});
    _createMessage({parts[0] + skill.skillName + parts[2] + skill.country + parts[4], true, hintPlace(0.66f)});
    _createParticle({skill.size, centre});
}

// The message goes into the half of the window that the card is not in: a card below the middle
// gets 0.64 of the height, otherwise 0.36. The arrow stands 110 right of the card's centre, 49
// beyond its edge, and pushes left towards it.
void BeginnersGuide::pointAtCard(Point centre) {
    const Point at = centre - edgeShift();
    _createBlack({kFieldCard, at});
    _createMessage({text(Line::CardDetail), true, hintPlace(centre.y < winSize().height / 2 ? 0.64f : 0.36f)});
    _createArrow(kPointingLeft, at + Point{110, 0}, kArrowThrust);
}

// The quality replaces the placeholder in the text. The particle runs on a rectangle 10 smaller
// than the hole both ways, so its path lies 5 inside the lit area.
void BeginnersGuide::pointAtStars(int quality) {
    const Point centre = winSize().centre() + Point{-291, 70};
    _createBlack({{55, 180}, centre - edgeShift()});
    _createMessage({fillPlaceholder(text(Line::Upgradable), std::to_string(quality)), true, hintPlace(0.23f)});
    _createParticle({{45, 170}, centre});
}

// Touch mode and prompt change together, so a step that swallowed touches during its animation
// accepts a tap just when the player is told so.
void BeginnersGuide::waitForTap(Point lineAt) {
    touchMode = GuideTouch::TapAdvances;
    _createClickAnywhereToContinue(lineAt);
}

void BeginnersGuide::showBattleGoal() {
    waitForTap(winSize().at(0.5f, 0.1f));
    Sprite* goal = _createPicture(kGoalPicture, winSize().at(0.5f, 0.65f));
    bounceIn(*goal, 0.001f, director().timeScale());
}

void BeginnersGuide::pointAtEnemyCommander() {
    slidePicture(kEnemyLeaderCallout, {525, 510}, {325, 510}, unhurried(0.1f));
    after(unhurried(0.4f), {this, &BeginnersGuide::pointAtOwnCommander});
}

// The old mask has to go first: two masks on top of each other would darken each other's holes.
void BeginnersGuide::pointAtOwnCommander() {
    removeChildByTag(Piece::Mask);
    _createBlack({kFieldCard, {120, 130}});
    slidePicture(kOwnLeaderCallout, {525, 125}, {325, 125}, unhurried(0.1f));
    after(unhurried(0.4f), {this, [this] { waitForTap(winSize().centre()); }});
}

// The panel is opened only if the fight display exists. The finger follows a second later and gets
// no target, so it shows a tap; its x of 630 is 40 right of the centre of the card that the step's
// hole leaves open.
void BeginnersGuide::invitePick() {
    if (findScreen<UIFightDisplay>())
        UIFightDisplay::ShowChooseCard();
    after(1, {this, [this] { _createFinger({kHandOffset, {630 + 2 * game().edgeOffset, 60}}); }});
}

// Starts a chain that runs by callbacks: circle, sliding label, pause, then the same for the HP
// value, and at the end the prompt. The label positions add edgeOffset themselves because
// slidePicture does not shift, whereas _createHandWriting does.
void BeginnersGuide::explainAttackValue() {
    const auto label = [this] {
        slidePicture(kAttackCallout, {game().edgeOffset + 155, 286}, {game().edgeOffset + 155, 226}, 0.1f);
        after(unhurried(0.2f), {this, &BeginnersGuide::explainHpValue});
    };
    _createHandWriting({winSize().width / 2 - 280, 145}, kValueCircleScale, {this, label});
}

// Second half of the chain. The CardValues scene swallows touches, so the step can't be left by a
// tap before waitForTap runs here.
void BeginnersGuide::explainHpValue() {
    const auto label = [this] {
        slidePicture(kHpCallout, {game().edgeOffset + 467, 286}, {game().edgeOffset + 467, 226}, 0.1f);
        after(unhurried(0.5f), {this, [this] { waitForTap(winSize().at(0.5f, 0.1f)); }});
    };
    _createHandWriting({winSize().width / 2 - 63, 145}, kValueCircleScale, {this, label});
}

// Runs once the circle is drawn and is the point from which a tap advances the step.
void BeginnersGuide::explainCountdown() {
    touchMode = GuideTouch::TapAdvances;
    _createMessage({text(Line::Countdown), true, winSize().at(0.5f, 0.35f) - Point{100, 0}});
    slidePicture(kCountdownCallout, {game().edgeOffset + 620, 470}, {510, 470}, unhurried(0.1f));
}

// Draws a single drag from the choice panel towards the middle of the window. When it ends,
// _createFinger closes this guide and shows IdleReminder again, so the panel's position is read
// afresh for the next round.
void BeginnersGuide::remindToPlay() {
    const auto* hud = findScreen<UIFightDisplay>();
    if (!hud)
        return;
    const Point from = hud->chooseBackground->position() + Point{-55, -60};
    const Point middle = winSize().centre();
    // The signs turn the drag inward: a panel right of and below the middle gives {-260, 90}, so
    // the hand moves left and up.
    const Point inward{from.x > middle.x ? -260 : 260, from.y > middle.y ? -90 : 90};
    // The panel's position is already one of the window.
    _createFinger({kHandOffset, from - edgeShift(), from + inward - edgeShift()}, {}, true);
}

// The glow belongs to the running scene at dialog depth and not to the guide, so it is removed by
// its own action. Its scales stretch it to the window: a picture half as wide as the window gets 2
// for x.
void BeginnersGuide::soundAlarm() {
    auto* glow = runningScene().add(Sprite::create(kAlarmGlow), {.at = winSize().centre(), .z = ZOrder::Dialog});
    glow->setScaleX(winSize().width / glow->width());
    glow->setScaleY(winSize().height / glow->height());
    auto* sign = add(Sprite::create(kAlarmSign), {.at = winSize().centre(), .scale = 2.5f, .z = 1});
    for (Sprite* flashing : {glow, sign}) {
        // The flashes begin with a fade-in, so both sprites have to start invisible.
        flashing->setOpacity(0);
        flashing->runAction(alarmFlashes());
    }
    playSound("music/Paratroopers.mp3");
    after(unhurried(1.5f), {this, &BeginnersGuide::dropParatroopers});
}

void BeginnersGuide::dropParatroopers() {
    playScene(Armature::create("Paratroopers"), {.at = winSize().at(1, 0.5f) + Point{0, 70}, .scale = 1.5f},
              {this, &BeginnersGuide::landParatroopers});
}

// The sheet is unloaded before the checks, so it goes even when the battle has ended or another
// step has taken over; in those cases nothing lands.
void BeginnersGuide::landParatroopers() {
    unloadSheet("artresource/anim/Paratroopers.plist");
    auto* battle = findScreen<UIFight>();
    UserInfo* enemy = findPlayer(he);
    if (!battle || !enemy || game().guideIndex != GuideStep::Paratroopers)
        return;

    battle->resume();
    for (const auto& landed : enemy->randEnemyFiveCard()) {
        Sprite& face = *landed->faceSprite;
        // The effect is a child of the card's face and inherits its scale; the inverse cancels
        // that, so a face at 0.5 gives the effect 2 and it appears at its own size.
        auto* arrival =
            face.add(Armature::create("summon2"), {.at = face.contentSize().centre(), .scale = 1 / face.scale()});
        // Offsets the director's time scale: at a time scale of 2 the effect gets 0.5.
        arrival->setSpeedScale(1 / director().timeScale());
        arrival->playOnceAndRemove();
    }
}

// The strike runs when the animation ends. If BombFalls is still current, it sets guideIndex to
// Start, the value from which BeginnersGuideInDNF begins the main line, and then lets the held
// card land.
void BeginnersGuide::dropBomb() {
    const auto strike = [] {
        unloadSheet("artresource/anim/N-bomb.plist");
        if (game().guideIndex != GuideStep::BombFalls)
            return;
        game().guideIndex = GuideStep::Start;
        completeCardMove();
    };
    playScene(Armature::create("N-bomb"), {.at = winSize().centre() + Point{0, 120}}, strike);
    playSound("music/N-bomb.mp3");
}

/// Plays an animation over the dimmed battle; its end closes the step.
void BeginnersGuide::playScene(const Ref<Armature>& armature, const Placement& placement, const Callback<>& onEnd) {
    addChild(LayerColor::create(Colors::Black, kSceneDimming));
    add(armature, placement)->setZOrder(2);
    // Start events are skipped; whatever other movement event arrives counts as the end. onEnd is
    // captured by value because the caller's temporary is gone by then, and it runs before close()
    // takes the guide down.
    armature->setMovementCallback({this, [this, onEnd](Armature*, MovementEventType event, const std::string&) {
                                       if (event == MovementEventType::Start)
                                           return;
                                       onEnd();
                                       close();
                                   }});
    playUnhurried(*armature);
}

}  // namespace kvor
