/*
 * Builds a skill from its spec string and the skill table and works out the moments at which it
 * fires. init reads the spec first, since the key found there selects the record, and sets the
 * triggers last, since they depend on the key and the counts. The copying methods carry the
 * finished triggers over instead of working them out again.
 */
#include "cards/Skill.h"

#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr unsigned bitOf(cardActedType moment) {
    // Never is -1, which is no valid shift, so it gets no bit. Attacked is 5 and gives 1 << 5 =
    // 32.
    return moment == cardActedType::Never ? 0 : 1u << static_cast<unsigned>(moment);
}

/// Runs to the end of the item when the closing quote is missing.
std::string quotedPart(const std::string& item) {
    const auto opening = item.find('\'');
    if (opening == std::string::npos)
        return {};
    const auto rest = item.substr(opening + 1);
    return rest.substr(0, rest.find('\''));
}

}  // namespace

Ref<Skill> Skill::create(const std::string& spec) {
    return makeInitialised<Skill>(spec);
}

bool Skill::init(const std::string& spec) {
    // Items are cut at spaces, so a quoted value cannot contain one.
    for (const auto& item : GlobalData::splite(spec, " "))
        readItem(item);
    key = skillKeyFromText(keyText);
    if (const xmlSkill* record = game().skillTable.find(keyText)) {
        copyRecord(*record);
        allDes = record->AllDes;
        // Must follow copyRecord, which has just set the record's Icon; a skill filled by
        // initAttack keeps that one.
        icon = record->ID;
        initTrigger();
    }
    return true;
}

// Leaves the key and the triggers as they were, so a fresh carrier fires at no moment.
void Skill::initAttack(const std::string& attackType) {
    if (const xmlSkill* record = game().skillTable.find(attackType))
        copyRecord(*record);
}

void Skill::readItem(const std::string& item) {
    const std::string field = item.substr(0, item.find('='));
    const std::string content = quotedPart(item);
    const int number = GlobalData::string2int(content);
    if (field == "id")
        keyText = content;
    else if (field == "n")
        value = number;
    else if (field == "o")
        countryRule = number;
    else if (field == "all")
        all = number != 0;
    else if (field == "attacked")
        attackedCount = number;
    else if (field == "injured")
        injuredCount = number;
    else if (field == "played")
        playedCount = number;
    else if (field == "died")
        diedCount = number;
}

void Skill::copyRecord(const xmlSkill& record) {
    keyText = record.ID;
    name = record.Name;
    des = record.Des;
    icon = record.Icon;
    animations = {record.Anim, record.TargetAnim, record.LoopAnim};
    sound = record.Sound;
    type = record.Type;
    buffType = record.BuffType;
    buffTurn = record.BuffTurn;
    isClear = record.IsClear != 0;
    objType = record.ObjType;
    buffDes = record.BuffDes;
}

void Skill::initTrigger() {
    // A moment named in the spec replaces the default instead of joining it: "heal" with
    // attacked='1' answers to Attacked and no longer to OwnAction.
    triggers_ = hasExplicitTrigger() ? 0 : bitOf(defaultMoment(key));
    if (attackedCount)
        triggers_ |= bitOf(cardActedType::Attacked);
    if (injuredCount)
        triggers_ |= bitOf(cardActedType::Injured);
    if (playedCount)
        triggers_ |= bitOf(cardActedType::Played);
    if (diedCount)
        triggers_ |= bitOf(cardActedType::Died);
}

bool Skill::isHaveOpportunity(cardActedType moment) const {
    // Asking for Never tests against an empty mask and so answers false.
    return (triggers_ & bitOf(moment)) != 0;
}

Ref<Skill> Skill::Copy() const {
    auto copy = make<Skill>();
    // Assigning the two base parts separately leaves the new object's own reference count alone;
    // the triggers belong to neither part and are copied by hand.
    static_cast<SkillRecord&>(*copy) = *this;
    static_cast<SkillTerms&>(*copy) = *this;
    copy->triggers_ = triggers_;
    return copy;
}

Ref<Skill> Skill::returnedTo(card& caster) const {
    auto copy = Copy();
    copy->designatedTarget = &caster;
    copy->all = false;
    // The caster may belong to a country that the original skill would not target.
    copy->countryRule = 0;
    copy->ownSkill = false;
    return copy;
}

}  // namespace kvor
