/*
 * Fills a card from its table record and keeps its state in battle. Damage and other changes live
 * in deltas beside the table values, and lasting effects in a map by skill key, so a reset clears
 * those and shows the table values again. setAppHP takes damage and healing: it changes the delta,
 * queues skills that answer an injury and renews deadFlag, but recording the death is left to its
 * callers.
 */
#include <algorithm>

#include "cards/Sides.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kTextWhenAttacked = 20001;
constexpr int kTextWhenInjured = 20002;
constexpr int kTextWhenPlayed = 20003;
constexpr int kTextWhenDied = 20004;
constexpr int kTextAllTargets = 20008;
constexpr int kTextFirstCountry = 20009;
constexpr int kCountries = 5;

// A skill with several moments gets them all inside one pair of brackets.
std::string momentsText(const Skill& skill) {
    std::string moments;
    for (const auto& [count, number] :
         {std::pair{skill.attackedCount, kTextWhenAttacked}, std::pair{skill.injuredCount, kTextWhenInjured},
          std::pair{skill.playedCount, kTextWhenPlayed}, std::pair{skill.diedCount, kTextWhenDied}}) {
        if (count == 1)
            moments += text(number);
    }
    return moments.empty() ? moments : "[" + moments + "]";
}

std::string aimText(const Skill& skill) {
    std::string aim = skill.all ? text(kTextAllTargets) : "";
    // Rule 3 takes text 20009 + 3 - 1 = 20011. A rule of 0 or above 5 names no country.
    if (skill.countryRule >= 1 && skill.countryRule <= kCountries)
        aim += text(kTextFirstCountry + skill.countryRule - 1);
    // A country's name begins with the blank that parts it from the word before.
    aim.erase(0, aim.find_first_not_of(' '));
    // A text of blanks alone has been erased whole, because npos as a length reaches to the end,
    // so no empty brackets appear.
    return aim.empty() ? aim : "(" + aim + ")";
}

/// The value of a summon is a card id, which would tell a player nothing.
std::string valueText(const Skill& skill) {
    if (skill.key != SkillKey::Summon)
        return skill.value != 0 ? std::to_string(skill.value) : "";
    const xmlCard* summoned = game().cardTable.find(skill.value);
    return summoned ? summoned->Name : "";
}

}  // namespace

Ref<card> card::create(int id, const std::string& ownerKey) {
    return makeInitialised<card>(id, ownerKey);
}

card::card() : faceSprite(add(Sprite::create())) {
    faceSprite->setContentSize({faceWidth, faceHeight});
}

card::~card() = default;

// Returns false before any field is set when the id is unknown.
bool card::init(int id, const std::string& ownerKey) {
    const xmlCard* record = game().cardTable.find(id);
    if (!record)
        return false;
    cardId = record->ID;
    cardType = cardTypeOfKind(typeOfCard(cardId));
    typeId = typeIDOfCard(cardId);
    cardName = record->Name;
    description = record->Des;
    country = record->Type;
    image = "artresource/2/" + record->Image + ".png";
    tableAttack = record->Attack;
    tableHP = record->HP;
    tableCountdown = record->Cooldown;
    set = record->Set;
    quality = record->Rarity;
    unique = record->Unique;
    updateCardId = record->UpdateCard;
    updateNeedCardNumber = record->UpdateUses;
    updateNeedMoney = record->UpdateMoney;
    baseNum = record->BaseNum;
    sellMoney = record->GetMoney;
    copyCost = record->CopyCost;
    recover = record->Recover;
    attackType = record->Atype;
    owner = ownerKey;
    for (const std::string* spec : {&record->Skill1, &record->Skill2, &record->Skill3}) {
        // An empty spec leaves no gap, so skills holds up to three entries in table order.
        if (!spec->empty())
            skills.push_back(Skill::create(*spec));
    }
    // Last, because it reads country and the table values.
    buildLabels();
    return true;
}

void card::setAppHP(int change) {
    hpDelta += change;
    // Healing and a blow of 0 queue nothing. A killing hit still queues its answers, as deadFlag
    // is renewed only below.
    if (change < 0) {
        for (const auto& skill : skills) {
            if (skill->isHaveOpportunity(cardActedType::Injured))
                game().injuredSkillQueue.push_back({this, skill});
        }
    }
    isDead();
}

// Sets the flag and returns nothing, whatever the name suggests.
void card::isDead() {
    deadFlag = getCurAppHP() <= 0;
}

// With hpDelta at -4, an amount of 6 gives 4 and an amount of 3 stays 3, so healing by the result
// ends no higher than the table value.
int card::cappedHealing(int amount) const {
    return std::min(amount, -hpDelta);
}

void card::setValueToOriginal() {
    attackDelta = 0;
    countdownDelta = 0;
    hpDelta = 0;
    // Must go to 0 along with the label text, or updatePKCooldown would later take back a turn
    // that is no longer shown.
    pkCountdown = 0;
    deadFlag = false;
    entryPending = true;
    // Death fades every part, and a countdown that ran out has hidden its number.
    setOpacity255(255);
    // Before the two calls below, which read the countdown back from its label.
    showTableStats();
    hideUnusedStats();
    setCountdownLabel(0);
    setAttackLabel();
    setLabelColor();
}

void card::clearState() {
    // Before the reset, because setAttackLabel adds Crazy from the effects.
    effects.clear();
    setValueToOriginal();
    // A copy of the list, since removal changes the children while the loop runs. buildFace puts
    // back a picture or icons that are missing.
    const auto parts = faceSprite->children();
    for (const auto& part : parts) {
        if (part->tag() > 0 && part->tag() != FaceTag::SkillRow && part->tag() != FaceTag::SkillFrame)
            part->removeFromParent();
    }
}

// Gives the first match; a second skill with the same key is not found this way.
Skill* card::getSkillByName(SkillKey key) const {
    for (const auto& skill : skills) {
        if (skill->key == key)
            return skill;
    }
    return nullptr;
}

Skill* card::untriggeredSkill(SkillKey key) const {
    Skill* skill = getSkillByName(key);
    return skill && !skill->hasExplicitTrigger() ? skill : nullptr;
}

// A missing skill and one of value 0 look the same here.
int card::skillValue(SkillKey key) const {
    const Skill* skill = getSkillByName(key);
    return skill ? skill->value : 0;
}

std::string card::getSkillDecsription(const Skill& skill) {
    return momentsText(skill) + skill.name + valueText(skill) + aimText(skill);
}

baseSkill* card::getRetainSkill(SkillKey key) const {
    const auto found = effects.find(key);
    return found == effects.end() ? nullptr : found->second.get();
}

int card::getRetainSkillValue(SkillKey key) const {
    const baseSkill* effect = getRetainSkill(key);
    return effect ? effect->getValue() : 0;
}

void card::upRetainSkill(int value, SkillKey key) {
    if (key == SkillKey::None)
        return;
    // Makes an empty slot for a new key, which is filled below. None is refused before this, or it
    // would get a slot too.
    auto& effect = effects[key];
    if (!effect)
        effect = baseSkill::createRetain(key);
    effect->value = value;
}

// Adds where upRetainSkill replaces. An effect not yet held counts as 0, so 2 on top of 3 gives 5
// and 2 on nothing gives 2.
void card::addToEffect(SkillKey key, int amount) {
    upRetainSkill(getRetainSkillValue(key) + amount, key);
}

void card::changeAttackBy(SkillKey effect, int change) {
    setAttack(change);
    // at throws if the effect is not held, so upRetainSkill has to come first.
    effects.at(effect)->attackChange += change;
}

void card::expireEffects(clearModel model, eEffectType type, ExpiryPass pass) {
    for (auto entry = effects.begin(); entry != effects.end();) {
        baseSkill& effect = *entry->second;
        // An ordinary pass concerns one effect type; other passes offer every effect the chance to
        // end.
        const bool offered = pass != ExpiryPass::Ordinary || effect.effectType == type;
        if (offered && !effect.clear(model, *this, pass)) {
            // The key is read from the effect, so this comes before erase destroys the entry.
            // erase gives the next entry, which is why only the other branch advances.
            faceSprite->removeChildByTag(skillNumber(effect.key));
            entry = effects.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool card::holdsCleanableEffect() const {
    return std::ranges::any_of(effects, [](const auto& entry) { return entry.second->cleanable; });
}

bool card::isLocked() const {
    return holds(SkillKey::Stun) || holds(SkillKey::Imprison) || holds(SkillKey::Jam);
}

int card::getSkillSubAttack() const {
    return std::max(0, getRetainSkillValue(SkillKey::Rouse));
}

// Blockade holds back the extra attack of Crazy without ending that effect.
int card::getSubAttack() const {
    return holds(SkillKey::Blockade) ? 0 : std::max(0, getRetainSkillValue(SkillKey::Crazy));
}

CardBattle& card::ownField() const {
    return fieldOf(owner);
}

CardBattle& card::enemyField() const {
    return fieldOf(otherSide(owner));
}

int card::fieldIndex() const {
    return ownField().indexOf(*this);
}

}  // namespace kvor
