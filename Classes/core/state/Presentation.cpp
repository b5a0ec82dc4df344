/*
 * Handles what surrounds a screen's own content: which picture sheets a group needs, the decorated
 * edges of wide screens, the topmost layer, and the animations to load in advance. Loading and
 * unloading both go through sheetsOf, so a group releases the same sheets that it requested.
 */
#include "core/GlobalData.h"
#include "core/widgets/Layout.h"
#include "engine/render/Pictures.h"
#include "entry/UILoading.h"

namespace kvor {

namespace {

constexpr int kMovedChildZ = 10;
constexpr int kEdgeZ = 5;

std::vector<std::string> uiSheets(std::initializer_list<const char*> names) {
    std::vector<std::string> paths;
    // The names carry neither folder nor extension: UI101 becomes artresource/UI/UI101.plist.
    for (const char* name : names)
        paths.push_back(format("artresource/UI/%s.plist", name));
    return paths;
}

// Groups may share sheets: UI107 serves Missions, ActionBattles and Awards. Removing one group
// therefore also asks to unload sheets that another group lists. A value without a case yields an
// empty list, which makes loading and removing do nothing.
std::vector<std::string> sheetsOf(eResources group) {
    using enum eResources;
    switch (group) {
        case Common: return uiSheets({"UI101"});
        case Home: return uiSheets({"UI102", "ui_fuli", "ui_qiandao"});
        case Battle: return uiSheets({"UI103", "UI128", "UI_fight", "UI_yindao"});
        case Cards:
        case Copy: return uiSheets({"UI104", "UI105"});
        case CardFilters: return uiSheets({"UI106"});
        case Missions:
        case ActionBattles: return uiSheets({"UI107"});
        case Awards: return uiSheets({"UI107", "UI109", "UI110", "UI111"});
        case CommonWidgets: return uiSheets({"UI112"});
        case CardDetail: return uiSheets({"UI113"});
        case Arena: return uiSheets({"UI130", "UI131", "UI132"});
        case CommonCards: return uiSheets({"UI115"});
        case Market: return uiSheets({"UI116", "UI117", "UI118"});
        case LeaderChoice: return uiSheets({"UI119"});
        case Other: return uiSheets({"UI109", "UI120", "UI129"});
        case BattleResult: return uiSheets({"UI121"});
        case Mail: return uiSheets({"UI122"});
        // Written as a full path because this sheet lies outside the folder that uiSheets puts in
        // front.
        case Start: return {"artresource/anim/denglu6.plist"};
        case Guide: return uiSheets({"UI_yindao"});
        case Popup:
        case Announcements:
        case DailyLogin:
        case PvpList:
        case Defeat:
        case Sweep: return uiSheets({"UI126_1"});
        case Purchase: return uiSheets({"UI127"});
        case Loading: return uiSheets({"UI_loading"});
        case Unlock: return uiSheets({"UI_kaiqi"});
        case BattleOptions: return uiSheets({"UI133"});
        case Attendance: return uiSheets({"UI126_1", "UI_QD"});
        case LevelUp: return uiSheets({"ui_levelup"});
        case Recharge: return uiSheets({"UI126_1", "UI118"});
    }
    return {};
}

}  // namespace

void addSideEdge(Node& screen, float x, Point anchor, const char* trim) {
    // The same two pictures serve both sides and are flipped on the right; the trim has a picture
    // for each side and is not flipped.
    const bool mirrored = anchor == Anchor::BottomRight;
    float y = 0;
    for (const char* picture : {"UI_ip02.png", "UI_ip01.png"}) {
        Sprite* piece = screen.add(Sprite::create(picture), {.at = {x, y}, .anchor = anchor, .z = kEdgeZ});
        piece->setFlipX(mirrored);
        // Stacks the pieces from the bottom up: the second starts at the height of the first.
        y += piece->height();
    }
    screen.add(Sprite::create(trim), {.at = {x - 1, 0}, .anchor = anchor, .z = kEdgeZ});
}

Node* GlobalData::getTopLayer() const {
    // The entry at the back of the registry counts as the top one, and an empty registry gives
    // null.
    return layerRegistry.empty() ? nullptr : layerRegistry.back().second.get();
}

void GlobalData::addChildToLayer(Node* node, Node* layer) {
    if (!node || !layer)
        return;
    // Detaches the node from its present parent first, so that it can be moved from one layer to
    // another.
    node->removeFromParent();
    layer->addChild(node, kMovedChildZ);
}

void GlobalData::LoadResources(eResources group) {
    for (const std::string& sheet : sheetsOf(group))
        loadSheet(sheet);
}

void GlobalData::RemoveResources(eResources group) {
    for (const std::string& sheet : sheetsOf(group))
        unloadSheet(sheet);
}

void GlobalData::CreateEdgeForAndroid(Node* screen) const {
    if (!wideScreen)
        return;
    addSideEdge(*screen, edgeInset, Anchor::BottomLeft, "Left.png");
    // The right edge mirrors the left one's distance: with a width of 1000 and an inset of 60, the
    // edges stand at 60 and 940.
    addSideEdge(*screen, winSize().width - edgeInset, Anchor::BottomRight, "right.png");
}

float GlobalData::framedWidth() const {
    // The width between the two edges, 880 for a width of 1000 and an inset of 60. A negative
    // inset counts as 0, so the result never exceeds the window's width.
    return winSize().width - 2 * std::max(edgeInset, 0.f);
}

void GlobalData::initAnimation() const {
    // The loading screen does the loading, so it must be open when this is called; otherwise
    // nothing is queued.
    auto* loading = findScreen<UILoading>();
    if (!loading)
        return;
    std::vector<std::string> animations;
    for (const xmlSkill& skill : skillTable)
        animations.insert(animations.end(), {skill.Anim, skill.TargetAnim, skill.LoopAnim});
    std::erase(animations, "");
    // These two are requested whatever the skill table holds.
    animations.insert(animations.end(), {"time", "summon"});
    loading->AddResources(animations);
}

}  // namespace kvor
