/*
 * Supplies the shared pieces of pages that list battles: scenery, shades, descriptions, drops, row
 * motion and buttons. The free functions keep no state of their own and work on the nodes passed
 * to them. MoreBars does keep its two bars, so addTo must run before follow, which is then to be
 * called as the list scrolls. Scenery is loaded and unloaded through the same file name, built
 * from the armature's name.
 */
#include "modes/common/BattleList.h"

#include "collection/produce/CardFragment.h"
#include "core/GlobalData.h"
#include "home/bars/CornerInfo.h"

namespace kvor {
namespace {

constexpr int kDropText = 20259;

constexpr auto kMoreBarPicture = "artresource/UI/layer01.png";
constexpr Size kMoreBarSize{970, 35};
constexpr float kUpperBarY = 510;
constexpr float kLowerBarY = 110;
constexpr int kMoreBarZ = 3;
constexpr int kCornerZ = 10;

constexpr Point kDescriptionAt{30, 130};
constexpr float kDescriptionSize = 22;
constexpr Size kDescriptionMargin{20, 24};
constexpr float kDropScale = 0.4f;

constexpr float kSlideStagger = 0.08f;
constexpr float kSlideSeconds = 0.15f;
constexpr float kPressedScale = 0.96f;
constexpr float kPressedShift = 15;
constexpr float kLowestLiveRow = 80;
constexpr float kLiveRowTopMargin = 140;

std::string sceneryFile(const std::string& name) {
    return "artresource/map/" + name + ".ExportJson";
}

}  // namespace

void MoreBars::addTo(Node& page, Ordinal upperTag, Ordinal lowerTag) {
    const auto addBar = [&page](float y, Ordinal tag) {
        return page.add(NineSlice::create(kMoreBarPicture, {}, kMoreBarSize),
                        {.at = {winSize().width / 2, y}, .z = kMoreBarZ, .tag = tag});
    };
    upper_ = addBar(kUpperBarY, upperTag);
    // A list starts at its top, where nothing lies above; follow corrects this once it is called.
    upper_->setVisible(false);
    lower_ = addBar(kLowerBarY, lowerTag);
    lower_->setRotation(180);
}

void MoreBars::follow(const ScrollView& list) const {
    // The offset grows from its minimum at the top to its maximum at the bottom. With a range of
    // -300 to 0, -300 shows the lower bar only, -100 both, and 0 the upper only.
    const float offset = list.contentOffset().y;
    const bool atBottom = offset >= list.maxOffset().y;
    upper_->setVisible(atBottom || offset > list.minOffset().y);
    lower_->setVisible(!atBottom);
}

Ref<Armature> makeScenery(const XmlMap& map) {
    // Only the first of the comma-separated names is used. Without a name the result is null, so
    // callers must check it.
    const auto names = GlobalData::splite(map.Map, ",");
    if (names.empty())
        return nullptr;
    // The armature's data must be loaded before an armature of that name can be created.
    loadArmature(sceneryFile(names.front()));
    auto scenery = Armature::create(names.front());
    scenery->setPosition(winSize().centre());
    scenery->play();
    return scenery;
}

void unloadScenery(const Armature& scenery) {
    unloadArmature(sceneryFile(scenery.name()));
}

void addResourceCorner(Node& page, Ordinal tag) {
    const auto corner = CornerInfo::create();
    // The corner is placed by its centre, so half its size is taken off: one of 200 by 40 sits 100
    // points left of and 20 below the corner.
    const Point topRight{winSize().width - game().edgeOffset, winSize().height};
    page.add(corner, {.at = topRight - corner->contentSize().centre(), .z = kCornerZ, .tag = tag});
}

Ref<Label> makeDescription(const std::string& markup, float width) {
    // Height 0 lets the label grow with its lines. The text gets the width less 20, which the
    // plate adds again: for 600, a 580 label on a 600 plate.
    auto label = Label::create(GlobalData::ReplaceString(markup, "<br>", "\n"), kDescriptionSize,
                               {.size = {width - kDescriptionMargin.width, 0}, .align = Align::Left});
    const Size plate{label->width() + kDescriptionMargin.width, label->height() + kDescriptionMargin.height};
    // As a child with a negative z, the plate is drawn behind the label's own text.
    label->add(NineSlice::create(kPlatePicture, {}, plate), {.at = label->contentSize().centre(), .z = -1});
    label->setAnchor(Anchor::TopLeft);
    label->setPosition(kDescriptionAt);
    return label;
}

void addDropCaption(Node& parent) {
    parent.add(Label::create(text(kDropText), kRowNoteSize),
               {.at = kDropCaptionAt, .anchor = Anchor::Right, .color = Colors::Green});
}

void addDropPicture(Node& content, int cardId, Point at, Ordinal tag) {
    if (const auto drop = CardFragment::create(cardId)) {
        drop->hideFragmentIcon();
        content.add(drop, {.at = at, .anchor = Anchor::BottomLeft, .scale = kDropScale, .tag = tag});
    }
}

void slideIn(Node& content, int turn) {
    content.setPosition({winSize().width, 0});
    // Turn 3 waits 0.24 seconds and then slides for 0.15. Negative turns are treated as 0, so the
    // delay is never below zero.
    content.runAction(act::sequence({
        act::delay(kSlideStagger * static_cast<float>(std::max(turn, 0))),
        act::moveTo(kSlideSeconds, {0, 0}),
    }));
}

void showRowPressed(Node& row, bool pressed) {
    // Release puts x back to 0 rather than to a remembered place, so the row must rest at 0 in its
    // parent.
    row.setScale(pressed ? kPressedScale : 1);
    row.setPositionX(pressed ? kPressedShift : 0);
}

void enableMenusInView(const TableView& list, Ordinal contentTag, Ordinal menuTag) {
    for (const TableCell* row : list.visibleCells()) {
        // Judged by the cell's origin in the window: at a height of 640, rows from 80 to 500 stay
        // live. Each visible cell must have a child with contentTag, while the menu inside it may
        // be missing.
        const float y = row->toWorldSpace({}).y;
        if (auto* menu = row->childByTag(contentTag)->childByTag<Menu>(menuTag))
            menu->setEnabled(y >= kLowestLiveRow && y <= winSize().height - kLiveRowTopMargin);
    }
}

Ref<MenuItem> makeSinkingButton(const std::string& picture, float drop, MenuCallback callback) {
    auto button = MenuItem::create(picture, picture, std::move(callback));
    // Both states use the same picture, so the shift alone shows the press.
    button->pressedImage()->setPositionY(-drop);
    return button;
}

void greyOut(MenuItem& button) {
    for (Node* image : {button.normalImage(), button.pressedImage(), button.disabledImage()}) {
        // The cast gives null for an image that is absent or no sprite, and such an image is
        // passed over.
        if (auto* sprite = dynamic_cast<Sprite*>(image))
            sprite->setGrey(true);
    }
}

}  // namespace kvor
