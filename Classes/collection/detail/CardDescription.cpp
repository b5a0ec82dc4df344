/*
 * Composes the texts of a card and lays them out as two columns of nodes, one for the card itself
 * and one for its lingering effects. Columns grow upwards from their foot, so the code adds parts
 * in the reverse of reading order. Skill texts come from templates: placeholders are filled first,
 * then a clause for the moment is put in front. A skill that names another card gets a button in
 * place of the name, and the caller's callback receives its press.
 */
#include "collection/detail/CardDescription.h"

#include <cctype>

#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

// These values are ids for text(), so they must match the text table; their order here has no
// meaning.
enum class InfoText {
    When = 20195,
    Attacker = 20197,
    Target = 20198,
    Country = 30056,
    Kind = 30070,
    Played = 30244,
    Attacked = 30245,
    Died = 30246,
    AfterMoments = 30247,
    Limit = 31103,
    OnePerTeam = 31104,
    Source = 31123,
    Battles = 31124,
    Draws = 31125,
    CommonDraws = 31126,
    RareDraws = 31127,
    EliteDraws = 31128,
    LegendaryDraws = 31129,
    LaterUpgrade = 31130,
    Rewards = 31131,
    Issued = 31132,
    FirstUpgrade = 31135,
};
// Each is followed by its names, from 1 up.
constexpr int kAimedCountryNames = 20008;
constexpr int kSkillTypeNames = 20043;
// Country 3 reads text 30053. InfoText::Country already holds 30056, which leaves room for
// countries 1 to 5.
constexpr int kCountryNames = 30050;
constexpr int kKindNames = 30065;

constexpr int kSkillTypes = 4;
constexpr int kBestQuality = 5;

/// Where the cards of each set come from.
struct Source {
    int set;
    InfoText name;
    bool drawn = false;
};
// A set that is not listed here falls back to InfoText::Issued.
constexpr Source kSources[] = {
    {1, InfoText::CommonDraws, true},     {2, InfoText::RareDraws, true}, {3, InfoText::EliteDraws, true},
    {10, InfoText::LegendaryDraws, true}, {20, InfoText::FirstUpgrade},   {40, InfoText::LaterUpgrade},
    {60, InfoText::LaterUpgrade},         {99, InfoText::Rewards},
};

constexpr auto kSeparator = "2c001_6.png";
constexpr auto kCardNameMarker = "#$";
constexpr auto kAttackedMarker = "#&";
/// Between the moments at which one skill fires: it fires at each.
constexpr auto kMomentsJoint = " or ";

constexpr float kMargin = 25;
constexpr float kTextWidth = 300;
constexpr float kTitleX = 75;
constexpr float kGap = 10;
constexpr float kSourceGap = 6;
constexpr float kFactPitch = 30;
constexpr float kSkillTitlePitch = 60;
constexpr float kLargeText = 24;
constexpr float kSkillText = 22;
constexpr float kStoryText = 18;
constexpr Size kLinkedTextSize{kTextWidth, 48};
constexpr float kLinkY = 12;
constexpr float kEffectWidth = 150;
constexpr float kEffectText = 20;

constexpr Color kStoryColor{184, 169, 133};
constexpr Color kSkillTypeColor{82, 198, 156};
constexpr Color kLinkColor{82, 197, 156};
constexpr Color kFactColor{210, 167, 28};

// Leaves the subject unchanged when `from` does not occur, and later occurrences stay as they are.
void replaceFirst(std::string& subject, std::string_view from, std::string_view to) {
    if (const auto at = subject.find(from); at != std::string::npos)
        subject.replace(at, from.size(), to);
}

/// Descriptions begin with a blank for the moment that may come before them.
std::string withoutIndent(std::string sentence) {
    // For an empty or all-blank sentence the search gives npos, and the erase then clears the
    // whole string.
    return sentence.erase(0, sentence.find_first_not_of(' '));
}

// Gives an empty string when no count is 1, and callers use that as the sign that there is no
// clause. With playedCount and diedCount at 1, the list is the Played text, " or ", and the Died
// text, set between the When and AfterMoments texts and closed by a comma.
std::string createOpportunity(const Skill& skill) {
    const std::pair<int, InfoText> moments[] = {{skill.playedCount, InfoText::Played},
                                                {skill.attackedCount, InfoText::Attacked},
                                                {skill.injuredCount, InfoText::Attacked},
                                                {skill.diedCount, InfoText::Died}};
    std::string list;
    for (const auto& [count, name] : moments) {
        // A count of 0 or 2 does not name its moment; it must be exactly 1.
        if (count == 1)
            list += (list.empty() ? "" : kMomentsJoint) + text(name);
    }
    return list.empty() ? "" : text(InfoText::When) + list + text(InfoText::AfterMoments) + ",";
}

/// A description is written to stand alone; after the moment's clause it goes on the sentence.
std::string continuing(std::string sentence) {
    const auto first = sentence.find_first_not_of(' ');
    // The cast is needed because std::isupper is undefined for negative char values, which bytes
    // outside ASCII can have.
    if (first == std::string::npos || !std::isupper(static_cast<unsigned char>(sentence[first])))
        return sentence;
    // Keeps "HP" and the like as they are.
    const bool word = first + 1 == sentence.size() || sentence[first + 1] == ' ' ||
                      std::islower(static_cast<unsigned char>(sentence[first + 1]));
    if (word)
        sentence[first] = static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[first])));
    return sentence;
}

// A description may hold two parts around the marker. When the skill answers an attack, the part
// after the marker is kept: "A#&B" becomes "B". Otherwise the marker alone is taken out and both
// parts stay.
std::string AttackedVisible(const Skill& skill, std::string sentence) {
    const bool answersAttack = skill.attackedCount == 1;
    if (!answersAttack)
        GlobalData::FindReplace(sentence, kAttackedMarker, "");
    else if (const auto marker = sentence.find_last_of(kAttackedMarker); marker != std::string::npos)
        sentence.erase(0, marker + 1);
    replaceFirst(sentence, "[attacked]", text(answersAttack ? InfoText::Attacker : InfoText::Target));
    return sentence;
}

Ref<Label> makeParagraph(const std::string& words, float fontSize, float width = kTextWidth) {
    return Label::create(words, fontSize, {.size = {width, 0}, .align = Align::Left});
}

// A card id without a record gives "[]" on a disabled button, so the callback is not reached with
// an unknown id.
Ref<Menu> createCardNameButton(int cardId, const MenuCallback& onLink) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    const auto name = Label::create("[" + (record ? record->Name : "") + "]", kLargeText);
    name->setColor(kLinkColor);
    const auto link = MenuItem::create(name, nullptr, onLink);
    link->setTag(cardId);
    link->setEnabled(record != nullptr);

    // The underline is a row of underscores, two fewer than would fit: a link 120 wide with
    // underscores 12 wide gets 8. The lower bound of 0 matters because converting a negative float
    // to an unsigned type is undefined.
    const auto strokes =
        static_cast<std::size_t>(std::max(link->width() / Label::create("_", kLargeText)->width() - 2, 0.f));
    link->add(Label::create(std::string(strokes, '_'), kLargeText),
              {.at = link->contentSize().centre(), .color = kLinkColor});

    auto menu = Menu::create({link});
    // skillDescribe reads this width to place the text that follows the link.
    menu->setContentSize(link->contentSize());
    menu->setTouchPriority(TouchPriority::PopupRowMenu);
    return menu;
}

// A description with exactly two markers splits into three pieces: the text before the name, the
// name and the text after it. The middle piece is not shown; the button takes the name from the
// card whose id is `skill.value`. Any other number of pieces goes through skillSentence as plain
// text.
Ref<Node> skillDescribe(const Skill& skill, const MenuCallback& onLink) {
    const auto pieces = GlobalData::splite(skill.des, kCardNameMarker);
    if (pieces.size() != 3)
        return makeParagraph(skillSentence(skill), kSkillText);
    auto lead =
        Label::create(withoutIndent(pieces[0]), kLargeText, {.size = kLinkedTextSize, .align = Align::Left});
    const auto link = createCardNameButton(skill.value, onLink);
    lead->add(link, {.at = {link->width() / 2, kLinkY}});
    // The text after the link gets what is left of the width, and at least 1 when the link fills
    // the line.
    lead->add(Label::create(pieces[2], kLargeText), {.at = {link->width(), kLinkY}, .anchor = Anchor::Left})
        ->setMaxWidth(std::max(kTextWidth - link->width(), 1.f));
    return lead;
}

/// Stacks nodes upwards on a container.
struct Column {
    Ref<Node> container = Node::create();
    float left = 0;
    float y = 0;

    /// Stands the node at `y`, and leaves `y` alone.
    template <class T>
    T* put(const Ref<T>& node, float x, Color color = Colors::White) {
        return container->add(node, {.at = {x, y}, .anchor = Anchor::BottomLeft, .color = color});
    }
    void stack(const Ref<Node>& node, float gapAbove, Color color = Colors::White) {
        // The node stands at the old `y`, and `y` moves afterwards: from 20, a node 48 high with a
        // gap of 10 leads to 78.
        y += put(node, left, color)->height() + gapAbove;
    }
    Ref<Node> finish() {
        // The width stays 0, so whoever scrolls the column must set a width of its own.
        container->setContentSize({0, y});
        return container;
    }
};

// Advances by a fixed 20 and not by the height of the sprite.
void addSeparator(Column& column) {
    column.put(Sprite::create(kSeparator), column.left);
    column.y += 2 * kGap;
}

// Read from the top, a skill shows its icon and title, then its type, then its description. A type
// outside 1 to 4 gets no line, since there is no name for it.
void addSkill(Column& column, const Skill& skill, const MenuCallback& onLink) {
    column.stack(skillDescribe(skill, onLink), kGap);
    if (skill.type >= 1 && skill.type <= kSkillTypes)
        column.stack(Label::create(text(kSkillTypeNames + skill.type), kSkillText), kGap, kSkillTypeColor);
    column.put(Sprite::create("artresource/Icon/a/" + skill.icon + ".png"), column.left);
    // The title may be 25 + 300 - 75 = 250 wide, which ends it at 325, level with the right edge
    // of the paragraphs.
    column.put(Label::create(card::getSkillDecsription(skill), kLargeText), kTitleX)
        ->setMaxWidth(kMargin + kTextWidth - kTitleX);
    column.y += kSkillTitlePitch;
}

void addFact(Column& column, InfoText name, const std::string& value) {
    column.put(Label::create(text(name) + ": " + value, kLargeText), column.left, kFactColor);
    column.y += kFactPitch;
}

}  // namespace

std::string kindName(int kind) {
    return text(kKindNames + kind);
}

std::string countryName(int country) {
    return text(kCountryNames + country);
}

// The "all" text is appended before the placeholders are filled, so they may stand in it too.
std::string skillSentence(const Skill& skill) {
    std::string sentence = skill.des + (skill.all ? skill.allDes : "");
    replaceFirst(sentence, "[n]", std::to_string(skill.value));
    // Rule 0 removes the placeholder; rule 2 puts in text 20010.
    replaceFirst(sentence, "[o]", skill.countryRule != 0 ? text(kAimedCountryNames + skill.countryRule) : "");
    const std::string moment = createOpportunity(skill);
    sentence = AttackedVisible(skill, sentence);
    // After a clause, the sentence keeps its blank and loses its capital; without one, the blank
    // is trimmed and the capital stays.
    return withoutIndent(moment.empty() ? sentence : moment + continuing(sentence));
}

std::string createDescribeHowToGet(const card& described) {
    const auto* source = std::ranges::find(kSources, described.set, &Source::set);
    std::string line = text(InfoText::Source);
    if (source == std::end(kSources))
        return line + text(InfoText::Issued);
    // Cards below quality 5 from a drawn set name battles as well as draws; those of quality 5
    // name draws alone.
    if (source->drawn)
        line += (described.quality < kBestQuality ? text(InfoText::Battles) : "") + text(InfoText::Draws);
    return line + text(source->name);
}

Ref<Node> createInfoDescribe(const card& described, const MenuCallback& onLink) {
    Column column{.left = kMargin};
    column.stack(makeParagraph(described.getCardDescribe(), kStoryText), kGap, kStoryColor);
    addSeparator(column);

    const float belowSkills = column.y;
    // Runs backwards because the column grows upwards, so the first skill ends on top.
    for (auto skill = described.skills.rbegin(); skill != described.skills.rend(); ++skill) {
        if (!(*skill)->environmentSkill)
            addSkill(column, **skill, onLink);
    }
    // An unchanged `y` means that no skill was added, and then a second separator would repeat the
    // first.
    if (column.y > belowSkills) {
        // The last skill left a title pitch of 60, and the line is drawn 20 down into it. From 400
        // the separator stands at 380, and `y` returns to 400.
        column.y -= 2 * kGap;
        addSeparator(column);
    }

    column.stack(makeParagraph(createDescribeHowToGet(described), kLargeText), kSourceGap, kFactColor);
    if (described.getCardQuality() == kBestQuality)
        addFact(column, InfoText::Limit, text(InfoText::OnePerTeam));
    addFact(column, InfoText::Country, countryName(described.getCardCountry()));
    addFact(column, InfoText::Kind, kindName(described.getCardType()));
    return column.finish();
}

Ref<Node> createBuffDescribe(const card& live) {
    Column column{.left = kGap, .y = 2 * kGap};
    for (const auto& [key, effect] : live.effects) {
        const std::string keyText(skillKeyText(key));
        const xmlSkill* record = game().skillTable.find(keyText);
        // An effect is left out when the skill table lacks it or the face carries no state label
        // for it.
        if (!record || !live.faceSprite->childByTag(FaceTag::StateLabel + skillNumber(key)))
            continue;
        const int amount = live.getRetainSkillValue(key);
        const std::string value = std::to_string(amount);
        column.stack(
            makeParagraph(GlobalData::ReplaceString(record->BuffDes, "{n}", value), kEffectText, kEffectWidth),
            kGap);
        const auto icon = Sprite::create("artresource/Icon/a/" + keyText + ".png");
        // With an icon 40 wide the title starts at 60 and may be 100 wide, which ends it at 160,
        // where the paragraph ends. It is put before the icon is stacked, because stacking moves
        // `y`.
        const float titleX = column.left + icon->width() + kGap;
        // As on the face, a mark without an amount shows no number.
        column.put(Label::create(record->Name + (amount != 0 ? value : ""), kLargeText), titleX)
            ->setMaxWidth(column.left + kEffectWidth - titleX);
        column.stack(icon, kGap);
    }
    return column.finish();
}

}  // namespace kvor
