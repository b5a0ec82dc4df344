#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "cards/Skill.h"
#include "core/Engine.h"
#include "engine/text/BitmapLabel.h"

namespace kvor {

class baseSkill;
class CardBattle;
struct StepDetails;
enum class clearModel;
enum class ExpiryPass;

/// One skill being cast by one card.
struct Cast {
    card& caster;
    Skill& skill;
    int bonus = 0;  ///< What rouse adds to the skill's value.

    int amount() const { return skill.value + bonus; }
    /// Jam stops most of a card's own skills, but not the copies that it sends back.
    bool isJammed() const;
};

/// Tags of the children of a card's face.
namespace FaceTag {
enum : int {
    StateLabel = 200,  ///< Plus the skill's number.
    SkillRow = 300,
    SkillFrame = 301,
    Picture = 800,
    KindIcon = 801,
    Star = 802,
    AttackIcon = 805,
    HpIcon = 806,
    CountdownIcon = 807,
    Icons = 812,  ///< Holds the icons and the stars.
};
}  // namespace FaceTag

/// One card, in the collection and in battle: its table data, its live stats, its face and its rules.
///
/// Zones share it. The node itself stays at the origin with scale 1: place `faceSprite`. The rules change
/// the stats at once and record steps; the labels show what has been played of those steps so far.
class card : public Node {
public:
    static constexpr int faceWidth = 320;
    static constexpr int faceHeight = 440;

    /// Null when the card table lacks the id. The face stays bare until `setCardVisible(true)`.
    static Ref<card> create(int id, const std::string& ownerKey);
    /// A resource reward that looks like a card. Only node operations and `setScale` apply to it.
    static Ref<card> createResCard(int resource);
    card();
    ~card() override;
    bool init(int id, const std::string& ownerKey);

    // Table data (card/Model.cpp).

    static constexpr int typeOfCard(int id) { return id / 10000; }
    static constexpr int typeIDOfCard(int id) { return id % 10000; }

    int getCardID() const { return cardId; }
    /// The kind: see `CardKind`.
    int getCardType() const { return kindOfCardType(cardType); }
    bool isLeader() const { return cardType == CardType::Leader; }
    bool isUnit() const { return cardType == CardType::Unit; }
    const std::string& getCardName() const { return cardName; }
    const std::string& getCardDescribe() const { return description; }
    const std::string& getCardOwner() const { return owner; }
    const std::string& getAttackType() const { return attackType; }
    int getCardCountry() const { return country; }
    int getType() const { return country; }
    int getCardQuality() const { return quality; }
    int getUnique() const { return unique; }
    int getBaseNum() const { return baseNum; }
    int getCopyCost() const { return copyCost; }
    int getRecover() const { return recover; }
    int getUpdateCardID() const { return updateCardId; }
    int getUpdateNeedCardNumber() const { return updateNeedCardNumber; }
    int getUpdateNeedMoney() const { return updateNeedMoney; }
    int getOriginalAttack() const { return tableAttack; }
    int getOriginalHP() const { return tableHP; }
    int getOriginalCountdown() const { return tableCountdown; }

    // Live stats.

    int getCurAppHP() const { return tableHP + hpDelta; }
    int getCurAttack() const { return tableAttack + attackDelta; }
    int getCooldown() const { return tableCountdown + countdownDelta + pkCountdown; }
    int getPKCooldown() const { return pkCountdown; }
    bool isAlive() const { return !deadFlag; }
    bool isWounded() const { return hpDelta < 0; }
    /// Acts in its side's next turn.
    bool isNearlyReady() const { return getCooldown() <= 1; }

    void setPKCooldown(int turns) { pkCountdown = turns; }
    void setAttack(int change) { attackDelta += change; }
    void setCooldown(int turnsPassed) { countdownDelta -= turnsPassed; }
    /// Adds to the HP, without bounds. A loss queues the skills that answer an injury.
    void setAppHP(int change);
    /// Sets `deadFlag` from the HP, in both directions.
    void isDead();
    void setValueToOriginal();
    /// Forgets a battle.
    void clearState();

    // Skills and lingering effects.

    Skill* getSkillByName(SkillKey key) const;
    bool has(SkillKey key) const { return getSkillByName(key) != nullptr; }
    /// 0 without the skill.
    int skillValue(SkillKey key) const;
    static std::string getSkillDecsription(const Skill& skill);

    baseSkill* getRetainSkill(SkillKey key) const;
    int getRetainSkillValue(SkillKey key) const;
    bool holds(SkillKey key) const { return getRetainSkillValue(key) > 0; }
    /// Sets the value of an effect, which is created when the card has none.
    void upRetainSkill(int value, SkillKey key);
    /// Offers effects their expiry: in the ordinary pass those of the given type, in the others all.
    void expireEffects(clearModel model, eEffectType type, ExpiryPass pass);
    bool holdsCleanableEffect() const;
    /// Stunned, imprisoned or jammed: the card makes no attack.
    bool isLocked() const;
    bool canBeJammed() const { return isNearlyReady() && !holds(SkillKey::Jam); }
    bool canBeConfused() const { return canBeJammed() && !holds(SkillKey::Chaos); }
    bool canBeThreatened() const { return isNearlyReady() && !isLocked() && getCurAttack() > 0; }
    /// Will act in this very turn, which is all that rouse and lead are good for.
    bool canBeSpurred() const { return getCooldown() == 0 && !isLocked(); }
    bool canBeHealed() const { return isWounded() && !holds(SkillKey::Radiation); }
    /// What rouse adds to the card's skills.
    int getSkillSubAttack() const;
    /// What crazy adds to the card's attack.
    int getSubAttack() const;
    int fullAttack() const { return getCurAttack() + getSubAttack(); }

    // The card's place in a battle.

    CardBattle& ownField() const;
    CardBattle& enemyField() const;
    /// Among the cards of its kind on its field; -1 when it is not there.
    int fieldIndex() const;
    /// The same for a unit; -1 for any other card.
    int unitIndex() const { return isUnit() ? fieldIndex() : -1; }
    bool isEnemyOf(const card& other) const { return owner != other.owner; }

    // The face (card/Face.cpp, card/FaceLabels.cpp).

    /// Builds and shows, or hides and tears down, the picture and the icons.
    void setCardVisible(bool visible);
    /// Scales the face, and keeps stars, skill icons and the copy count readable.
    void setScale(float scale) override;
    void setSkillScale(float scale);
    void setSkillImageForSmall();
    void setSkillImageForLarge();
    /// Also shows every part again: follow it with `hideUnusedStats`.
    void setOpacity255(int opacity);
    void setCardGray(bool grey);
    /// Centred, opaque, with the numbers of its kind and no copy count.
    void showPlainly();

    int shownHP() const;
    int shownAttack() const;
    int shownCountdown() const;
    /// Shows the live attack, crazy included.
    void setAttackLabel();
    /// Adds to the number shown.
    void setCountdownLabel(int change);
    void setLabelColor();
    /// Gives and shows the extra turn in the first round of a match between players, and takes it back later.
    void updatePKCooldown();
    /// Hides a countdown that has run out.
    void hideCountdown();
    void setVisibleOfCountdownLabel();
    void setVisibleOfAttackLabel();
    void setVisibleOfBloodLabel();
    /// The three above: hides the numbers that this kind of card does not have.
    void hideUnusedStats();
    /// Shows "x3"; 0 hides it.
    void setCardNumber(int copies);

    void createLabelForState(SkillKey key, int value);
    int getRetainSkillValueFromLabel(SkillKey key) const;
    void removeLabelForState(SkillKey key);
    /// Lays the state labels out in a column.
    void setLabelPositon();

    // Chance, moments and death (card/Moments.cpp).

    static bool fiftyPercent();
    /// One draw among the living cards of the list, whose position goes to `index`; no draw without one.
    static card* getRandCard(const CardList& cards, int& index);
    /// Fires the skills of a moment: those of a side's whole field, or of the one card at `index`.
    static void disposeSkillByOpportunity(const std::string& side, cardActedType moment, int index = -1,
                                          CardType type = CardType::None);
    /// When the card is dead: fires its skills of that moment and records its death.
    void dead(int deferral = 0);

    // Recording what the player will see (card/Steps.cpp).

    /// One step for each animation of the skill.
    static void createAnimationNode(const Skill& skill, card* source, card* target);
    static void createAnimationNode(const Skill& skill, card* source, card* target, const StepDetails& details);
    /// The floating number of a change of HP.
    void lostBloodAnimation(int change, int deferral = 0);

    // Ordinary attacks (card/OrdinaryAttack.cpp, card/AfterHit.cpp).

    /// One hit of the attacker on this card.
    void generalAttack(card& attacker);
    /// One hit of this card on the enemy leader or its wall; `skill` is assassinate, crush or null.
    void attackLeader(const Skill* skill, int damage);
    /// Whether the side's unit at the index is ready, which lets the raider that faces it act at once.
    static bool raid(const std::string& side, int index);

    // Hostile skills, invoked on the target (card/DamageSkills.cpp, card/DebuffSkills.cpp). They answer
    // the card that was aimed at in the end: the target, or a neighbour that shielded it.

    card& blast(const Cast& cast);
    card& missile(const Cast& cast);
    card& chaos(const Cast& cast);
    card& jam(const Cast& cast);
    card& threaten(const Cast& cast);
    card& enfeeble(const Cast& cast);
    void blockade(const Cast& cast);
    void radiation(const Cast& cast);
    void poison(const Cast& cast, bool shown);

    // Friendly skills, invoked on the target (card/BuffSkills.cpp). A result tells whether it was allowed.

    enum class Neighbour { Left, Self, Right };

    void rouse(const Cast& cast);
    void lead(const Cast& cast);
    bool protect(const Cast& cast);
    void heal(const Cast& cast);
    void treat(const Cast& cast, Neighbour position);
    bool clean(const Cast& cast);
    void refresh(const Skill& skill);
    void unite(const Skill& skill);
    void crazy(const Skill& skill);

    // Skills that create (card/MimicAndSummon.cpp).

    /// Queues copies of this card's active skills for the caster.
    void mimic(const Cast& cast);
    void summon(Skill& skill);

    int cardId = 0;
    CardType cardType = CardType::None;
    int typeId = 0;
    std::string cardName;
    std::string description;
    int country = 1;
    std::string image;
    int tableAttack = 0;
    int tableHP = 0;
    int tableCountdown = 0;
    int set = 0;
    int quality = 1;
    int unique = 0;  ///< A team may not hold two cards with the same value, unless it is 0.
    int updateCardId = 0;
    int updateNeedCardNumber = 0;
    int updateNeedMoney = 0;
    int baseNum = 0;
    int sellMoney = 0;
    int copyCost = 0;
    int recover = 0;
    std::string attackType;
    std::string owner;  ///< The key of its side.
    SkillList skills;

    int countdownDelta = 0;
    int hpDelta = 0;
    int attackDelta = 0;
    int pkCountdown = 0;  ///< The extra turn that the very first card of a match between players waits.
    int playedRound = 0;
    bool entryPending = false;  ///< Just added to a zone, and not yet brought in on screen.
    bool deadFlag = false;
    bool deathRecorded = false;
    bool shownDead = false;
    std::map<SkillKey, std::unique_ptr<baseSkill>> effects;

    Sprite* faceSprite = nullptr;
    Label* hpLabel = nullptr;
    Label* attackLabel = nullptr;
    Label* countdownLabel = nullptr;
    BitmapLabel* numberLabel = nullptr;  ///< Null while no copy count is shown.
    bool faceShown = false;

private:
    struct Blow;

    void buildLabels();
    void showTableStats();
    void buildFace();
    void buildStatIcons(Node& icons);
    void buildStars(Node& icons);
    void tearDownFace();
    void removeSkillImages();
    void hideIcon(int tag);
    std::vector<const Skill*> shownSkills() const;

    int cappedHealing(int amount) const;
    void addToEffect(SkillKey key, int amount);
    void changeAttackBy(SkillKey effect, int change);
    Skill* untriggeredSkill(SkillKey key) const;

    void fireSkills(cardActedType moment, int index);
    void answerMoment(cardActedType moment);
    void sufferPoison();
    void recordDeath(int deferral);
    bool drawsResurrection() const;
    void revive(int deferral = 0);

    Blow weighBlow(card& attacker);
    bool dodges(const card& attacker) const;
    void recordPierce(card& attacker);
    void recordBlow(card& attacker, const Blow& blow);
    void recordShot(card& target, card* source);
    void recordImpact(card& target, int damage);
    void sufferAfterEffects(card& attacker, bool revives);
    void answerBlow(card& attacker);
    void answerLeaderHit(card& attacker);
    int valor() const;
    void imprison(const Cast& cast);
    void thorns(const Skill& skill);
    void stun(card& defender);
    void vampire(const Skill& skill);
    void rescue(const Skill& skill);

    int damageThroughEffects(int damage) const;
    void takeSkillDamage(const Cast& cast, int damage);
    void becomeDefender() const;
    card& shield(const Cast& cast);
    bool canShield(const Skill& hostile) const;
    bool intercepts(const Cast& cast) const;
    void recordIntercept(const Cast& cast);
    bool cancelsByIntercept(const Cast& cast);
    void payback(const Cast& cast);
    void favor(const Cast& cast);
    void offerUsurp(const Cast& cast);
    void usurp(const Cast& cast, card& buffed);
    void followUpBuff(const Cast& cast);
    bool canUsurp(SkillKey buff) const;
    void takeBuff(const Cast& cast);
    StepDetails stackBuff(SkillKey key, int amount);
};

}  // namespace kvor
