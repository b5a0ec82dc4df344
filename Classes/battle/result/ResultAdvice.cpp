/*
 * Adds advice below the result of a battle that was not won. The arena gets a numbered list of
 * random tips; campaign and action battles get the guide text of their table row, in which "<br>"
 * ends a line and "[name]" stands for a picture. _analysisGuide splits such text into plain lines
 * and icon positions, and _createGuide then places both from the same corner, so the two must
 * agree on line pitch and line break.
 */
#include "battle/result/UIFightEnd.h"
#include "core/GlobalData.h"
#include "core/text/GuideWords.h"

namespace kvor {
namespace {

constexpr int kArenaAdviceHeading = 31077;
constexpr int kArenaTips = 3;

constexpr std::string_view kLineBreak = "<br>";
constexpr auto kPlainLineBreak = "\n\n";
constexpr auto kPictureGap = "    ";

constexpr int kAdviceTag = 25;
constexpr int kFirstIconTag = 100;
constexpr float kFontSize = 20;
constexpr TextBox kAdviceBox{{500, 0}, Align::Left};
constexpr float kLinePitch = 57;
constexpr float kByteWidth = 10;
constexpr Point kFirstIconAt{7, -12};
constexpr float kIconScale = 0.75f;

/// Chinese characters are twice as wide as Latin ones, which is also their length in GBK.
float widthOf(std::string_view piece) {
    return kByteWidth * static_cast<float>(GlobalData::UTF8ToGBK(piece).size());
}

/// Turns one line of markup into plain text. A bracket that is not closed stays as it is.
std::string takePictures(std::string_view line, float y, std::vector<UIFightEnd::TIconInfo>& icons) {
    std::string plain;
    float x = kFirstIconAt.x;
    for (;;) {
        // One test covers both cases: without '[' the search for ']' starts at npos and fails too.
        // Searching from the '[' also leaves an earlier stray ']' in the text.
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']', open);
        if (close == std::string_view::npos)
            return plain.append(line);
        const std::string_view before = line.substr(0, open);
        const std::string name(line.substr(open + 1, close - open - 1));
        // For "Use [12] now", the four bytes before the bracket put picture 12 at x = 7 + 40 = 47.
        // The next piece is measured from 67, and the text becomes "Use ", the gap and " now".
        x += widthOf(before);
        icons.push_back({{x, y}, "artresource/Icon/a/" + name + ".png"});
        x += widthOf("[]");
        plain.append(before).append(kPictureGap);
        line.remove_prefix(close + 1);
    }
}

std::string adviceForLostBattle() {
    const GlobalData& state = game();
    if (state.battleKind == BattleKind::Campaign) {
        if (const XmlMission* mission = state.GetXmlMissionByIds(state.currentArea, state.currentMission))
            return mission->Guides;
    } else if (state.battleKind == BattleKind::Action) {
        if (const XmlBattle* battle = state.battleTable.find(state.actionBattleId))
            return battle->Guides;
    }
    // An empty text, also when the table has no such row, makes _createGuide add nothing.
    return {};
}

std::string arenaAdvice() {
    std::string advice = text(kArenaAdviceHeading);
    int number = 0;
    for (const std::string& tip : GuideWords::GetInstence()->RandomMore(TipType::ArenaResult, kArenaTips))
        advice += kPlainLineBreak + std::to_string(++number) + " " + tip;
    return advice;
}

}  // namespace

void UIFightEnd::_Strategy() {
    advance(25, 0.5f);
    if (game().battleWon)
        return;
    if (game().battleKind == BattleKind::Arena)
        addFading(Label::create(arenaAdvice(), kFontSize, kAdviceBox), kAdviceTag, Anchor::Top);
    else
        _createGuide(adviceForLostBattle());
}

// Replaces the markup in advice with plain text and returns the pictures. Their y starts at -12
// and falls by 57 with each "<br>", giving -12, -69, -126.
std::vector<UIFightEnd::TIconInfo> UIFightEnd::_analysisGuide(std::string& advice) {
    std::vector<TIconInfo> icons;
    std::string plain;
    std::string_view rest = advice;
    for (float y = kFirstIconAt.y;; y -= kLinePitch) {
        const std::size_t end = rest.find(kLineBreak);
        plain += takePictures(rest.substr(0, end), y, icons);
        if (end == std::string_view::npos)
            break;
        plain += kPlainLineBreak;
        rest.remove_prefix(end + kLineBreak.size());
    }
    // Only after the loop, because rest is a view into advice.
    advice = std::move(plain);
    return icons;
}

void UIFightEnd::_createGuide(std::string advice) {
    if (advice.empty())
        return;
    const std::vector<TIconInfo> icons = _analysisGuide(advice);

    // A label for each line keeps text and pictures level, whatever the font's line height.
    const auto lines = Node::create();
    const float left = -kAdviceBox.size.width / 2;
    std::string_view rest = advice;
    // The same pitch as in _analysisGuide keeps each picture on its line. An empty line adds a
    // label without text and still takes up its height.
    for (float y = 0; !rest.empty(); y -= kLinePitch) {
        const std::string line(rest.substr(0, rest.find(kPlainLineBreak)));
        lines->add(Label::create(line, kFontSize, kAdviceBox), {.at = {left, y}, .anchor = Anchor::TopLeft});
        // The last line has no break after it, and removing more than is left would be undefined;
        // min prevents that.
        rest.remove_prefix(std::min(rest.size(), line.size() + std::strlen(kPlainLineBreak)));
    }
    // Icon positions count from the top left corner of the text, 250 left of the node's centre.
    const Point corner = addFading(lines, kAdviceTag)->position() + Point{left, 0};

    int tag = kFirstIconTag;
    for (const TIconInfo& icon : icons) {
        runAction_FadeIn(
            *add(Sprite::create(icon.path), {.at = corner + icon.pos, .scale = kIconScale, .z = 1, .tag = tag++}),
            layoutDelay);
    }
}

}  // namespace kvor
