#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/steps/FightAdvance.h"
#include "cards/Skill.h"
#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "engine/animation/Armature.h"

namespace kvor {

enum class clearModel;
enum class ExpiryPass;

/// The keys of the side that acts in the turn last resolved, and of the other side.
extern std::string meTeam;
extern std::string heTeam;
/// A resolved turn is still to be shown and ended.
extern bool animationFlag;

/// The logic of a battle. It resolves a whole turn in one frame, then plays the recorded steps in time.
/// The cards belong to the zones of the two sides.
class UIFight : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Battle;

    /// The tag of the layer's action that reminds an idle player to play a card.
    static constexpr int kIdleHintAction = 100;

    /// A round of a real-time match, as the server relays it.
    using RoundMessage = std::map<std::string, std::string>;

    static Ref<UIFight> create();
    bool init();
    void onExit() override;

    /// Moves the red frame onto the card.
    void addRedEdge(card* framed);
    /// Scrolls the battlefield until the node is in view, or to a position. Steps wait for it.
    void setLayerFocus(const Node* face);
    void setLayerFocus(Point position);

    // From one turn to the next (flow/TurnFlow.cpp).

    /// Plays or skips the queued steps; after them it ends the battle or the round, and starts the next turn.
    void ActionLogic();
    /// Asks for the local side's card. A side without one takes its turn at once.
    void openChoice();
    /// Whether the turn just shown has decided the battle; if so, it sets `battleWon`.
    bool GameOver();
    /// Whether this is a leader that shows no HP; if so, it has lost the battle.
    bool leaderIsDead(const card& fallen);

    // Bringing cards in (flow/Deployment.cpp, flow/Touches.cpp).

    /// Puts a card of the hand on the field and starts its turn.
    void MoveEndCallBack(card* played);
    /// Takes the choice panel, the hand and the idle reminder off the screen.
    void closeChoice();
    /// Drops the reminder to play a card, and the tutorial's overlay with it.
    void stopIdleHint();
    /// The time to choose is over.
    void OnAutoCard();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

    // Real-time matches (flow/PvpRounds.cpp).

    /// Applies a round, queues one that comes early, and drops one that is known or nobody's.
    void ReadPVPInfo(const RoundMessage& message);
    /// Takes the turn of the awaited opponent, who is off line, with this card of its deck.
    void playHelpRound(int cardId);
    /// Replays the rounds of `videoRounds` that this client has not resolved, and then plays on.
    void catchUp();

    // The end (flow/BattleEnd.cpp).

    /// Stops the battle where it stands.
    void stopPlay();
    /// Stops the battle and reports its result.
    void afterGameOver();
    /// The way out of a result that the server refused: a mission is reported once more, as lost, and
    /// otherwise the battle is left.
    void ExitFightCalback();

    // Playing the steps (steps/StepPlayer.cpp, steps/StepRendering.cpp).

    /// Plays the steps that are due; true when none is left.
    bool runLogic();
    /// Applies every step at once, unseen.
    void JumpLogic();
    /// Adds to the numbers that a card shows.
    static void refreshLabel(card& shown, int hp, int attack, int countdown);
    /// Gives a card the looping animation of a lingering effect, once.
    static void AddLoopAnimation(SkillKey key, card& holder);
    /// A movement callback that takes a finished armature off its parent.
    static void RemoveArmature5(Armature* armature, MovementEventType event, const std::string& movement);

    // Turns (rules/TurnResolution.cpp).

    void update(float seconds) override;
    /// One frame: resolves a pending turn, then plays what has been recorded.
    void warLogic(float seconds);
    /// Resolves the turn of the side that is due and, in a live match, reports it.
    void runPendingTurn();
    /// The whole turn of a side, from the skills of the card it played to its last attack.
    void resolveTurn(const std::string& side);
    /// The card that the side played in this round; -1 for none.
    static int getNewCardID(const std::string& side);
    /// Forgets the steps and skills that an earlier battle left waiting.
    static void resetRules();

    // The end of a round (rules/RoundEnd.cpp).

    /// Counts the round, expires effects, lets poison bite and counts the next side's cards down. The
    /// caller queues the recorded steps.
    void finishRound();
    static void removeRetainSkill(const std::string& side, clearModel model, eEffectType type, ExpiryPass pass);
    static void removeLabelState();
    void updateCooldown(const std::string& side);

    // Attacks (rules/AttackDispatch.cpp).

    /// The index of the enemy that a card of the acting side faces; `defenseCardType` tells its row.
    static int IAttackWho(int index, CardType type);
    static bool isReadyToFight(card& actor);
    void AttackGeneral(card& attacker, int targetIndex);
    void AttackGeneralBase(card& attacker, card& target);

    // Skills (rules/SkillResolution.cpp).

    /// Forced skills are cast whatever their moment, and even by a dead card.
    enum class Forced : bool { No, Yes };
    /// Whether reactions answer the acting card or carry on its own action.
    enum class eExchange { Answer, OwnAction };

    /// What one hit has queued in answer.
    struct Reactions {
        static Reactions take();

        std::vector<QueuedSkill> counters;
        SkillList favors;
    };

    /// The skill phase of a card.
    void AttackSkill(card& actor);
    void AttackSkillBase(card& owner, std::span<const Ref<Skill>> skills, Forced forced);
    /// Lets a card answer the acting card with one skill.
    void answerWith(card& owner, const Ref<Skill>& skill);
    void parentAttackSkill(card& hit, const Reactions& reactions, eExchange exchange);

    // Timing the steps (steps/StepQueue.cpp).

    static void addAnimation(const Ref<FightAdvance>& step, float time);
    /// Gives the recorded steps their start times, from `time` on, and moves them to the play queue.
    void AttackEndAfter(float& time);
    /// When the play queue ends.
    float getAnimationPlayTime() const;
    /// Moves the deferred steps of the current skill, in their order, to the recorded steps.
    static void sortAnimationArray();

    bool ended = false;
    bool gaveUp = false;
    bool secondMoverAttacks = false;  ///< The pending turn is that of an even round.
    bool turnPending = true;
    bool updateStopped = true;
    bool cardArriving = false;  ///< A card that the game chose is being brought in.
    float battleTime = 0;       ///< Seconds since the current turn was resolved.
    bool localChoiceDue = false;
    CardArray deadCards;  ///< Shown dead, and still on their field.
    Ref<NineSlice> redFrame;
    Point dragStartPoint;
    Point lastTouchPoint;
    bool leaderDied = false;
    bool dragMoved = false;
    bool focusMoveDone = true;  ///< False while the battlefield scrolls.
    Weak<card> focusCard;       ///< The red frame follows it.
    Weak<card> playedCard;      ///< Played for the coming turn.
    Weak<card> stampFocusCard;  ///< The focus of the last step queued.
    bool turnCardPlayed = false;

private:
    enum class TouchMode { None, HandCard, Panel, FieldCard };

    static bool isSkipping();
    static void releaseCards();

    bool finishPlayback();
    bool isAtRest() const;
    void endRound();
    void startNextTurn();
    void startOpponentsTurn();
    void startOwnTurn();
    void makeTurnPending();

    void playOpponentsCard();
    void playOwnCardAutomatically();
    void MoveEndCallback_RandomCard(card& arrived);
    void MoveEndCallBack2(card& played);
    void markOwnCard(card& played);
    static Ref<Action> cardMoveAction(Point place);

    TouchMode grabAt(Point point);
    void inspect(card& pressed, const Touch& touch);
    void returnToHand(card& dragged);
    void playDragged(card& dragged);

    static void OnIsOnline();
    static void leaveFinishedReplay();
    void awaitOpponent();
    bool isNews(const RoundMessage& message) const;
    bool takeQueuedRound(const std::string& side);
    void applyRound(const RoundMessage& message);
    void startReceivedTurn(const std::string& side, card* played);
    void withdrawUnresolvedTurn();

    void reportResult();

    void applyStep(const FightAdvance& step);
    void showDeathOrRevival(const FightAdvance& step, card& target);
    void showStep(const FightAdvance& step);
    bool removeDeadCards();

    void showDamageNumber(const FightAdvance& step);
    void PlayAnimation(card& target, const FightAdvance& step);
    float Speak(const FightAdvance& step);
    void trackEffect(Node* effect);
    void ActionEndCallback(Node* effect);
    void RemoveArmature(Armature* armature, MovementEventType event, const std::string& movement);
    void dropRunningEffects();

    void firePlayedSkills();
    void hintAtFirstFort(const card& played);
    void letCardAct(CardType type, int index);
    static void reportRound();

    TouchMode touchMode_ = TouchMode::None;
    std::vector<Ref<Node>> runningEffects_;  ///< What the turn waits for; counted in `runningAnimations`.
    int resolvedRound_ = 0;                  ///< The last round resolved here.
    bool stepsPlayed_ = false;               ///< Since the queue last ran dry.
    bool resultResent_ = false;
    int castDepth_ = 0;
    int castsThisTurn_ = 0;
};

}  // namespace kvor
