/*
 * Shows announcements in a scrolling panel above a dimmed screen. The work has two stages: init
 * builds the panel and its buttons under content_, and InitData then adds the texts and starts the
 * entrance animation. InitData therefore has to follow init, and it should run once, as each call
 * adds another scroll view. Both buttons close the popup.
 */
#include "home/social/CAnnouncement.h"

#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/widgets/Buttons.h"
#include "engine/widgets/ScrollView.h"
#include "home/other/UIother.h"

namespace kvor {
namespace {

constexpr int kCarryOnText = 30249;
constexpr int kCloseText = 30250;

constexpr int kDimming = 200;
constexpr Size kPanelSize{825, 520};
constexpr Rect kPanelCentre{160, 70, 10, 5};
constexpr Point kPanelPosition{0, -35};
constexpr float kHeaderOverhang = 23;
constexpr ButtonArt kOkButton{"1c009_1.png", "1c009_2.png"};
constexpr Point kOkPosition{-2, -282};
constexpr Size kClosePadding{50, 50};

constexpr Size kViewSize{700, 393};
constexpr Point kViewPosition{-355, -219};
constexpr float kFontSize = 24;
constexpr float kTitleX = 375;
constexpr float kTitleBarWidth = 650;
constexpr float kGapAboveText = 10;
constexpr float kTitleStep = 60;
constexpr float kUnusedAtTop = 35;

enum class Z { Menu = 3, List = 10, Header = 11 };

/// Stacks an announcement on the height `y` and gives the height for the one above it.
float stack(Node& list, const TAnnouncement& announcement, float y) {
    // The width is fixed and the height left at 0, so the text wraps and the label's own height
    // tells where the title goes.
    const Label* body = list.add(Label::create(announcement.text, kFontSize, {{kViewSize.width, 0}, Align::Left}),
                                 {.at = {0, y}, .anchor = Anchor::BottomLeft});
    y += body->height() + kGapAboveText;

    const Placement titlePlace{.at = {kTitleX, y}, .anchor = Anchor::Bottom};
    const auto title = Label::create(announcement.title, kFontSize);
    // The limit is set before the height is read, because a title that wraps needs a taller bar
    // behind it.
    title->setMaxWidth(kTitleBarWidth);
    list.add(NineSlice::create("gt.png", {}, {kTitleBarWidth, title->height()}), titlePlace);
    list.add(title, titlePlace);
    // For a text 100 high placed at 0, the title stands at 110 and the next announcement starts at
    // 170.
    return y + kTitleStep;
}

}  // namespace

Ref<CAnnouncement> CAnnouncement::create() {
    return makeInitialised<CAnnouncement>();
}

CAnnouncement::CAnnouncement() : ModalLayer(TouchPriority::Popup) {}

bool CAnnouncement::init() {
    GlobalData::LoadResources(eResources::Announcements);
    add(LayerColor::create(Colors::Black, kDimming, winSize() * 2), {.at = -winSize().at(1, 1)});
    content_ = add(Node::create(), {.z = 1});
    buildPanel();
    buildButtons();
    return true;
}

void CAnnouncement::buildPanel() {
    Node* panel = content_->add(NineSlice::create("gg_bg0.png", kPanelCentre, kPanelSize), {.at = kPanelPosition});
    const Sprite* header = panel->add(
        Sprite::create("gg_tbg.png"),
        {.at = kPanelSize.at(0.5f, 1) + Point{0, kHeaderOverhang}, .anchor = Anchor::Top, .z = Z::Header});
    panel->add(Sprite::create("yxgg.png"), {.at = header->boundingBox().centre() + Point{0, 10}, .z = Z::Header});
    panel->add(Sprite::create("gg_bg2.png"), {.at = {kPanelSize.width / 2, 8}, .anchor = Anchor::Bottom});
}

void CAnnouncement::buildButtons() {
    // The main button's words depend on whether the popup lies over the UIother page; what it does
    // is the same either way.
    const bool overOtherPage = runningScene().childByTag(UIother::kSceneTag) != nullptr;
    const MenuCallback onButton{this, &CAnnouncement::close};
    Menu* menu = addMenu(*content_, {.z = Z::Menu});
    menu->add(makeButton(kOkButton, {text(overOtherPage ? kCloseText : kCarryOnText), 28}, onButton),
              {.at = kOkPosition});
    // Half the panel's size, taken from its centre, gives the top right corner, and the button
    // sits 10 points inside it: {402.5, 215}.
    menu->add(makePaddedButton(kCloseButton, kClosePadding, onButton),
              {.at = kPanelPosition + kPanelSize.centre() - Point{10, 10}});
}

void CAnnouncement::InitData(const std::vector<TAnnouncement>& announcements) {
    ScrollView* view =
        content_->add(ScrollView::create(kViewSize, Direction::Vertical), {.at = kViewPosition, .z = Z::List});
    float y = 0;
    // Heights grow upwards from the bottom, so the list is walked backwards to leave the first
    // announcement on top.
    for (auto announcement = announcements.rbegin(); announcement != announcements.rend(); ++announcement)
        y = stack(*view->container(), *announcement, y);
    // The last step leaves room above the topmost title for an announcement that never comes, so
    // part of it is cut: a single text 100 high gives 170 - 35 = 135.
    view->setContentSize({kViewSize.width, y - kUnusedAtTop});
    view->scrollToStart();
    forwardTouchesTo(view);
    // Only content_ bounces, so the shade behind it stays still.
    bounceIn(*content_);
}

void CAnnouncement::onExit() {
    GlobalData::RemoveResources(eResources::Announcements);
    ModalLayer::onExit();
}

}  // namespace kvor
