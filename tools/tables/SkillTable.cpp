/*
 * Checks the skill and attack tables against rules fixed in this code and writes both into one XML
 * file. Each skill row passes three groups of checks, for rules, texts and animations, before it
 * becomes a record, because building the record relies on them. Along the way the rows also yield
 * the animations, sounds and pictures they use, and lines for the picture source. At the end the
 * row counts are compared with the fixed lists, so a skill or attack can be neither added nor left
 * out in the tables alone.
 */
#include "tools/tables/Compilation.h"

namespace packer {
namespace {

using enum AssetUse::Kind;

// The pieces of this literal are joined without anything between them, so each needs its trailing
// space; otherwise "blast" and "missile" would become one key. A key added here makes the compiler
// demand a row for it.
constexpr std::string_view kSkillKeys =
    "protect armored pierce enfeeble fly antiair crumble valor combo strafe chaos clean heal treat jam mimic blast "
    "missile summon threaten rouse lead unite crazy assassinate thorns intercept shield payback favor usurp "
    "refresh "
    "resurrection wall raid stun radiation crush imprison poison vampire rescue blockade";

/// The rules of the battle count on these durations.
const std::map<std::string, std::string> kLingering = {
    {"protect", "good round"}, {"unite", "good round"},       {"rouse", "good turn"},
    {"lead", "good turn"},     {"crazy", "good battle"},      {"jam", "bad round"},
    {"chaos", "bad round"},    {"imprison", "bad round"},     {"threaten", "bad round fixed"},
    {"blockade", "bad round"}, {"enfeeble", "bad enemyTurn"}, {"stun", "bad rounds"},
    {"poison", "bad battle"},  {"radiation", "bad battle"}};
// Turns the second word of a lasting into its number in the XML. "battle" shares 0 with skills
// that do not linger; BuffType, which is 0 only for the latter, tells them apart.
const std::map<std::string, int> kDurationKinds = {
    {"battle", 0}, {"round", 1}, {"rounds", 2}, {"turn", 3}, {"enemyTurn", 4}};

/// The result screen places a skill's picture at the start of each line of advice, and a wrapped line moves the
/// text of the next one away from its picture.
constexpr size_t kLongestAdvice = 56;

/// The battle recognises these animations by name.
const std::map<std::string, std::string> kFixedTargetAnimations = {
    {"summon", "summon2"}, {"resurrection", "resurrection"}, {"missile", "missile"}, {"crush", "crush"}};
const std::map<std::string, std::string> kShotAnimations = {
    {"soldier", "gun"}, {"tank", "tankgun"}, {"ship", "navalgun"}, {"airplane", "plangun"}};

// Compares the row with what the code expects for its key, in both directions: "heal" not marked
// active is refused, and so is "fly" marked active. Skills that are not active may be of the other
// three types, which only addSkill checks for spelling.
void checkRules(const Row& row) {
    const auto& key = row["key"];
    const bool hostile = isOneOf(key, {"missile", "blast", "threaten", "enfeeble", "chaos", "jam", "mimic"});
    const bool active = hostile || isOneOf(key, {"summon", "protect", "rouse", "lead", "heal", "treat", "clean"});
    row.require((row["type"] == "active") == active, "the battle casts another set of skills");
    row.require((row["aim"] == "enemy") == (hostile || isOneOf(key, {"poison", "radiation", "blockade"})),
                "the battle aims this skill at the other side");
    row.require(!row["name"].empty(), "a skill needs a name");
    // A key that is not in kLingering must have an empty lasts cell, and then an empty effect as
    // well.
    const auto lasts = kLingering.contains(key) ? kLingering.at(key) : "";
    row.require(row["lasts"] == lasts, "lasts must be \"" + lasts + "\"");
    row.require(lasts.empty() == row["effect"].empty(), "exactly the lingering skills describe their effect");
    row.require(row["name"].find_first_of("0123456789") == std::string::npos,
                "a digit in the name would be read back as part of the effect's value");
}

/// The card popup puts the value in place of "[n]" in a description and "{n}" in an effect, and links the card
/// that a description holds between two "#$".
void checkTexts(const Row& row) {
    const auto has = [&](const std::string& column, std::string_view part) {
        return row[column].find(part) != std::string::npos;
    };
    row.require(!has("description", "{n}"), "a description shows the value as [n]");
    row.require(!has("effect", "[n]"), "an effect shows its value as {n}");
    // A description such as "Calls #$Tank#$ to help" splits into three parts, with the card in the
    // middle. Empty parts are dropped first, so a link at the very start or end leaves two parts
    // and is refused: there must be text on both sides.
    auto linkParts = split(row["description"], "#$");
    std::erase(linkParts, "");
    const bool links = linkParts.size() == 3;
    row.require(links == (row["key"] == "summon") && (links || !has("description", "#$")),
                "exactly the description of summon links a card, between two \"#$\"");
    row.require(row["advice"].find_first_of("[]<>") == std::string::npos,
                "advice is plain text: the result screen reads brackets as pictures");
    row.require(row["advice"].size() <= kLongestAdvice,
                "advice must fit one line of the result screen (" + std::to_string(kLongestAdvice) + " letters)");
}

void checkAnimations(const Row& row) {
    const auto& key = row["key"];
    // Exactly one of own and target must be filled, and own only for "shield". So "heal" with an
    // own animation fails, as does any skill with both or neither.
    row.require(row["own"].empty() != row["target"].empty() && (row["own"].empty() || key == "shield"),
                "a skill plays one animation, on its target");
    row.require(
        row["loop"].empty() || (kLingering.contains(key) && !isOneOf(key, {"lead", "threaten", "unite", "crazy"})),
        "a looping animation would repeat this skill's changes");
    row.require(key != "radiation" || !row["loop"].empty(), "radiation needs a looping animation");
    // Skills outside this map may name any target animation.
    if (const auto fixed = kFixedTargetAnimations.find(key); fixed != kFixedTargetAnimations.end())
        row.require(row["target"] == fixed->second, "the target animation must be " + fixed->second);
}

// Shared by skills and attacks. Columns that may be blank are passed on as they are, since use
// ignores an empty name.
void useEffects(Compilation& compilation, const Row& row) {
    row.require(std::ranges::none_of(row["sound"], [](char letter) { return letter >= 'A' && letter <= 'Z'; }),
                "sound names are in lower case");
    compilation.use(Animation, row["own"], row);
    compilation.use(Animation, row["target"], row);
    compilation.use(Sound, row["sound"], row);
}

// Relies on checkRules having matched lasts with kLingering: that is why lasts[1] exists and at
// finds it. "bad round fixed" becomes BuffType 2, BuffTurn 1 and IsClear true; "good turn" becomes
// 1, 3 and false; an empty cell gives 0, 0 and false.
void addSkill(XmlWriter& xml, const Row& row) {
    const auto lasts = row.list("lasts", " ");
    // The game puts the value right after the name, and the description right after "When played,".
    xml.add("Skill", {{"ID", row["key"]},
                      {"Name", row["name"] + " "},
                      {"Des", " " + row["description"]},
                      {"AllDes", row["type"] == "active" ? " Applies to every such target." : ""},
                      {"Icon", row["key"]},
                      {"Anim", row["own"]},
                      {"TargetAnim", row["target"]},
                      {"LoopAnim", row["loop"]},
                      {"Sound", row["sound"]},
                      {"Type", row.choice("type", {"active", "attack", "defence", "support"}) + 1},
                      {"BuffType", lasts.empty()        ? 0
                                   : lasts[0] == "good" ? 1
                                                        : 2},
                      {"BuffTurn", lasts.empty() ? 0 : kDurationKinds.at(lasts[1])},
                      {"IsClear", row["lasts"].ends_with("fixed")},
                      {"ObjType", row.choice("aim", {"ally", "enemy"})},
                      {"BuffDes", row["effect"]}});
}

// Adds two lines in the form of a picture source, both made from the same icon: a small one
// without text and a larger one with the skill's name as caption. They carry the table row's
// location, so they can be traced back to it.
void addPictures(std::vector<SourceLine>& pictures, const Row& row) {
    const auto& caption = row["name"];
    pictures.push_back({row.where(), "artresource/Icon/a/" + row["key"] + ".png 35x35 skill_icon " + row["icon"]});
    pictures.push_back(
        {row.where(), "skill_" + row["key"] + ".png 112x100 skill_sign " + row["icon"] + " \"" + caption + "\""});
}

// The row's key picks the shot animation it must have as its own: "ship" needs "navalgun". Unlike
// a skill, an attack needs both an own and a target animation, and its name gets no trailing
// space.
void addAttack(XmlWriter& xml, const Row& row) {
    const auto shot = kShotAnimations.find(row["key"]);
    row.require(shot != kShotAnimations.end() && row["own"] == shot->second && !row["target"].empty(),
                "an attack needs the shot animation of its kind and one for the target");
    xml.add("Skill", {{"ID", row["key"]},
                      {"Name", row["name"]},
                      {"Icon", row["key"]},
                      {"Anim", row["own"]},
                      {"TargetAnim", row["target"]},
                      {"Sound", row["sound"]}});
}

}  // namespace

void compileSkills(Compilation& compilation) {
    XmlWriter xml;
    const auto keys = pieces(kSkillKeys, " ");
    const auto& skills = compilation.source["skills"];
    // Goes in ahead of the loop so that it stands before the lines that addPictures adds.
    compilation.output.pictures.push_back({skills.front().where(), "@sheet artresource/anim/skills"});
    for (const auto& row : skills) {
        row.require(std::ranges::count(keys, row["key"]) == 1, "the battle has no skill \"" + row["key"] + "\"");
        // The checks must stay ahead of addSkill, which reads the words of lasts without testing
        // them again.
        checkRules(row);
        checkTexts(row);
        checkAnimations(row);
        addSkill(xml, row);
        useEffects(compilation, row);
        // Kept out of useEffects because attacks go through that too, and asking a row for a
        // column its table lacks throws.
        compilation.use(Animation, row["loop"], row);
        addPictures(compilation.output.pictures, row);
    }
    // Each key is known and, as long as it is the first column, unique. So equal counts prove that
    // every skill has its row; the same reasoning holds for the attacks below.
    skills.back().require(skills.size() == keys.size(), "a skill is missing");

    const auto& attacks = compilation.source["attacks"];
    for (const auto& row : attacks) {
        addAttack(xml, row);
        useEffects(compilation, row);
        compilation.use(Picture, row["key"] + ".png", row);
    }
    attacks.back().require(attacks.size() == kShotAnimations.size(), "an attack is missing");
    compilation.emit("xml/SkillType.xml", xml);
}

}  // namespace packer
