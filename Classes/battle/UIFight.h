#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/steps/FightAdvance.h"
#include "cards/Skill.h"
#include "core/Engine.h"
#include "core/ScreenKey.h"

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

    static Ref<UIFight> create();
    bool init();

    // The scene.

    void ActionLogic();
    void addRedEdge(card* framed);
    void afterGameOver();
    void ExitFightCalback();
    void ReadPVPInfo(const std::map<std::string, std::string>& message);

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

    bool touchActive = false;
    bool gaveUp = false;
    bool secondMoverAttacks = false;  ///< The pending turn is that of an even round.
    bool turnPending = true;
    bool updateStopped = true;
    bool cardArriving = false;  ///< A card that the game chose is being brought in.
    float battleTime = 0;       ///< Seconds since the current turn was resolved.
    bool localChoiceDue = false;
    CardArray deadCards;  ///< Shown dead, and still on their field.
    NineSlice* redFrame = nullptr;
    Point dragStartPoint;
    Point lastTouchPoint;
    bool leaderDied = false;
    bool dragMoved = false;
    bool focusMoveDone = true;  ///< False while the battlefield scrolls.
    Weak<card> focusCard;       ///< The red frame follows it.
    Weak<card> playedCard;      ///< Played for the coming turn.
    Weak<card> stampFocusCard;  ///< The focus of the last step queued.
    Node* pvpTimer = nullptr;
    bool turnCardPlayed = false;

private:
    void firePlayedSkills();
    void hintAtFirstFort(const card& played);
    void letCardAct(CardType type, int index);
    static void reportRound();

    int castDepth_ = 0;
    int castsThisTurn_ = 0;
};

}  // namespace kvor
