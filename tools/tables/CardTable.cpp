/*
 * Checks the cards of the catalogue and writes them out twice: as records of the card table and as
 * lines of picture source that describe their artwork. compileCards adds the country frames first,
 * then checks, records and pictures one card after another. The test that every skill can be
 * obtained looks at all cards together, and the table is emitted last. The helpers rely on the
 * catalogue being complete, since a card learns its upgradeId only when the next row is parsed.
 */
#include <set>

#include "tools/tables/Compilation.h"

namespace packer {
namespace {

constexpr int kHiddenSet = 0;
constexpr int kStandardIssueSet = 5;
constexpr int kCopiesPerUpgrade = 2;
constexpr size_t kMostSkills = 3;
constexpr size_t kCountries = 5;

// Looks up the definition of a skill by its key. A miss is reported at the card's row, where the
// key was written.
const Row& skillRow(const CardSkill& skill, const Card& card, const TableSource& source) {
    const auto& rows = source.grouped("skills");
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row["key"] == skill.key; });
    card.row.require(found != rows.end(), "unknown skill \"" + skill.key + "\"");
    return *found;
}

void checkSkill(const CardSkill& skill, const Card& card, const Compilation& compilation) {
    const auto& row = card.row;
    const auto& definition = skillRow(skill, card, compilation.source);
    const bool isActive = definition["type"] == "active";
    // A skill takes a number if its description has the placeholder [n]. "summon" is the
    // exception: its number is the id of a card, so it needs one whatever the description says.
    const bool hasValue = skill.key == "summon" || definition["description"].find("[n]") != std::string::npos;
    // A value of 0 counts as not given, so both a missing and a superfluous number fail here.
    row.require(hasValue == (skill.value > 0), skill.key + (hasValue ? " needs a value" : " takes no value"));
    row.require(skill.trigger.empty() || isActive ||
                    isOneOf(skill.key, {"crazy", "radiation", "poison", "blockade", "refresh", "unite"}),
                skill.key + " cannot have a trigger");
    row.require(!skill.all || isActive, skill.key + " cannot aim at all");
    // 0 means that no country was named.
    row.require(skill.country == 0 || skill.all, "a skill's title reads well with a country only after \"all\"");
    row.require(skill.key != "resurrection" || card.kind() != CardKind::Leader, "a leader cannot revive");
    row.require(skill.key != "wall" || card.kind() == CardKind::Structure, "only a structure can be a wall");
    row.require(!isOneOf(skill.key, {"treat", "unite"}) || card.kind() == CardKind::Unit,
                "only a unit has neighbours");
    if (skill.key == "summon") {
        // withId also rejects an id that no card has. Since a summoned card cannot summon, one
        // summoning never sets off another.
        const auto& summoned = compilation.cards.withId(skill.value, row);
        row.require(summoned.kind() != CardKind::Leader, "a leader cannot be summoned");
        row.require(!summoned.skill("summon"), "a summoned card must not summon");
    }
}

void checkCard(const Card& card, const Compilation& compilation) {
    const bool waits = card.kind() == CardKind::Unit || card.kind() == CardKind::Structure;
    card.row.require(waits || card.row.number("wait") == 0, "leaders and strikes do not wait");
    card.row.require(card.skills.size() <= kMostSkills, "a card has at most three skills");
    for (const auto& skill : card.skills)
        checkSkill(skill, card, compilation);
}

void checkEverySkillIsObtainable(const Compilation& compilation) {
    // Cards of the hidden set do not count, so a skill found only on them is reported at its row
    // in the skills table.
    for (const auto& row : compilation.source["skills"]) {
        const auto offersIt = [&](const Card& card) { return card.set != kHiddenSet && card.skill(row["key"]); };
        row.require(std::ranges::any_of(compilation.cards.all(), offersIt), "no obtainable card has this skill");
    }
}

// Writes one skill as a list of quoted attributes. A skill "k" with value 3, country 2, "all" and
// the trigger "played" becomes id='k' n='3' o='2' all='1' played='1'. An index past the card's
// last skill gives an empty text, which fills the unused skill columns.
std::string skillText(const Card& card, size_t index) {
    if (index >= card.skills.size())
        return "";
    const auto& skill = card.skills[index];
    std::string text = "id='" + skill.key + "'";
    // Zero values are left out, so a reader of the table must take a missing attribute as 0.
    const auto append = [&](const std::string& item, int value) {
        if (value != 0)
            text += " " + item + "='" + std::to_string(value) + "'";
    };
    append("n", skill.value);
    append("o", skill.country);
    append("all", skill.all);
    // The trigger itself is the attribute's name. Without one the value is false, thus 0, and
    // nothing is added under the empty name.
    append(skill.trigger, !skill.trigger.empty());
    return text;
}

// Only units have this type. For other kinds the cell is neither checked nor written.
std::string attackType(const Card& card) {
    if (card.kind() != CardKind::Unit)
        return "";
    card.row.choice("unit", {"soldier", "tank", "ship", "airplane"});
    return card.row["unit"];
}

void addRecord(XmlWriter& xml, const Card& card, const TableSource& source) {
    const auto& row = card.row;
    const int stars = row.number("stars", 1, kMostStars);
    const auto& prices = source["prices"];
    // The price lambda below takes the row at stars - 1, so this check and the range of stars keep
    // that index valid.
    row.require(prices.size() == kMostStars, "[prices] needs a row for each number of stars");
    // The shift doubles a price with each stage: a base of 100 becomes 200 at stage 1 and 400 at
    // stage 2.
    const auto price = [&](const std::string& column) { return prices[stars - 1].number(column, 1) << card.stage; };
    const bool isLeader = card.kind() == CardKind::Leader;
    const bool isStandardIssue = card.set == kStandardIssueSet;
    // A card that can still be upgraded has a copy price even if it is a leader or unique. The
    // last card of a line has one only if it is neither.
    const bool canBeCopied = card.upgradeId != 0 || !(isLeader || card.isUnique());
    // Unique holds the line's first id instead of the card's own, so unique cards of one line
    // share the same value. The prices are looked up only where they apply, so the cells of the
    // other columns may stay unread.
    xml.add("Card", {{"ID", card.id},
                     {"Name", row["name"]},
                     {"Type", card.country},
                     {"Image", card.id},
                     {"Attack", row.number("attack")},
                     {"HP", row.number("hp", 1)},
                     {"Cooldown", row.number("wait")},
                     {"Rarity", stars},
                     {"Unique", card.isUnique() ? card.lineId : 0},
                     {"Skill1", skillText(card, 0)},
                     {"Skill2", skillText(card, 1)},
                     {"Skill3", skillText(card, 2)},
                     {"UpdateCard", card.upgradeId},
                     {"UpdateUses", card.upgradeId ? kCopiesPerUpgrade : 0},
                     {"UpdateMoney", card.upgradeId ? price("upgrade money") : 0},
                     {"BaseNum", isStandardIssue},
                     {"Set", card.set},
                     {"Des", row["description"]},
                     {"CopyCost", canBeCopied ? price("copy fragments") : 0},
                     {"Recover", price("sale fragments")},
                     {"Atype", attackType(card)}});
}

/// A figure is a game icon, or several shapes.
std::string figureArguments(const std::string& figure) {
    const auto shapes = pieces(figure, "+");
    if (shapes.size() == 1)
        return " icon=" + figure;
    std::string arguments;
    for (size_t i = 0; i < shapes.size(); ++i)
        arguments += " shape" + std::to_string(i + 1) + "=" + shapes[i];
    return arguments;
}

SourceLine pictureOf(const Card& card, const TableSource& source) {
    const auto words = card.row.list("picture", " ");
    card.row.require(words.size() == 3, "a picture is a figure, a ground and a light");
    // Country numbers start at 1 and rows at 0.
    const auto& country = source["countries"][card.country - 1];
    const auto id = std::to_string(card.id);
    // The line keeps the location of the card's row, so that a fault in the picture can be traced
    // to the table.
    return {card.row.where(), "artresource/2/" + id + ".png 320x440 card_picture " + id + " " +
                                  std::to_string(card.stage) + " " + words[1] + " " + words[2] + " " +
                                  country["colour"] + " " + country["emblem"] + figureArguments(words[0])};
}

void addFrames(Compilation& compilation) {
    auto& pictures = compilation.output.pictures;
    const auto& countries = compilation.source["countries"];
    countries.back().require(countries.size() == kCountries, "the game knows five countries");
    // The directive applies to the lines below it, so it must be added before the frames.
    pictures.push_back({countries.front().where(), "@sheet UI112"});
    int number = 0;
    for (const auto& row : countries)
        pictures.push_back(
            {row.where(), "2a00" + std::to_string(++number) + ".png 320x440 card_frame " + row["colour"]});
}

}  // namespace

void compileCards(Compilation& compilation) {
    addFrames(compilation);
    XmlWriter xml;
    std::set<std::string> pictures;
    for (const auto& card : compilation.cards.all()) {
        checkCard(card, compilation);
        // The same picture is allowed for two countries, because the country's colour and emblem
        // are drawn too. The stage is not compared, so an upgrade that inherits both cells from
        // the card before it is rejected.
        card.row.require(pictures.insert(card.row["picture"] + card.row["country"]).second,
                         "another card has the same picture");
        addRecord(xml, card, compilation.source);
        compilation.output.pictures.push_back(pictureOf(card, compilation.source));
    }
    // This can pass only if the checks above have accepted the skills of each card.
    checkEverySkillIsObtainable(compilation);
    compilation.emit("xml/Card.xml", xml);
}

}  // namespace packer
