#include "entry/start/UIServerList.h"

#include "core/widgets/Buttons.h"
#include "entry/start/ServerListMode.h"
#include "entry/start/StartLayer.h"

namespace kvor {
namespace {

constexpr int kLastServerText = 20142;
constexpr int kNumberSuffixText = 20143;
constexpr int kChangeText = 20144;
constexpr int kMarkerText = 20145;
constexpr int kAllServersText = 20146;

constexpr auto kPanelPicture = "select01.png";
constexpr auto kSeparatorPicture = "select02.png";

constexpr Size kButtonSize{450, 60};
constexpr Size kLastServerSize{450, 100};
constexpr Size kListSize{450, 360};
constexpr Size kTableSize{430, 280};
constexpr Size kHighlightSize{430, 50};
constexpr float kButtonY = 150;
constexpr float kLastServerDrop = 130;
constexpr float kListDrop = 50;
constexpr float kRowHeight = 60;
constexpr float kFontSize = 24;

constexpr Point kPanelCaptionAt{80, 15};
constexpr Point kRowCaptionAt{70, 20};
constexpr float kNameOffset = 60;
constexpr float kMarkerOffset = 200;
constexpr Color kLastServerColor{217, 182, 20};

Color colorOf(const ServerListMode& server) {
    if (server.isLabelled)
        return Colors::Green;
    return server.isGreyed ? Colors::Grey : Colors::Red;
}

/// A server's number, name and, when asked for, its marker, on one line from the node's origin.
Ref<Node> makeCaption(const ServerListMode& server, Color color, bool withMarker) {
    auto caption = Node::create();
    const auto addText = [&](const std::string& content, float x) {
        return caption->add(Label::create(content, kFontSize),
                            {.at = {x, 0}, .anchor = Anchor::BottomLeft, .color = color});
    };
    addText(std::to_string(server.showId) + text(kNumberSuffixText), 0)->setMaxWidth(kNameOffset - 4);
    addText(server.name, kNameOffset)->setMaxWidth(kMarkerOffset - kNameOffset - 4);
    if (withMarker)
        addText(text(kMarkerText), kMarkerOffset);
    return caption;
}

Ref<Node> makeHighlight() {
    return LayerColor::create(Colors::White, 50, kHighlightSize);
}

void addTitle(Node& panel, int title) {
    panel.add(Label::create(text(title), 26), {.at = {panel.width() / 2, panel.height() - 30}});
}

/// The one chosen last, or else the page's first; null when the list is empty.
const ServerListMode* initialServer() {
    settings().loadData();
    const auto& servers = game().serverList;
    if (const auto* last = servers.find(std::max(settings().lastServerID, 1)))
        return *last;
    if (servers.empty())
        return nullptr;
    settings().lastServerID = servers.front().first;
    return servers.front().second;
}

}  // namespace

Ref<UIServerList> UIServerList::create() {
    return makeInitialised<UIServerList>();
}

bool UIServerList::init() {
    for (const auto& [id, server] : game().serverList)
        servers_.push_back(server);
    std::stable_partition(servers_.begin(), servers_.end(), [](const auto& server) { return !server->isLabelled; });

    // The chooser hands touches to its menu and its table itself.
    menu_ = add(Menu::create());
    menu_->setTouchEnabled(false);
    buildCurrentButton();
    buildList();
    if (const ServerListMode* server = initialServer()) {
        buildLastServerPanel(*server);
        setTouchMenuContent(*server);
    }
    listenToTouches(TouchPriority::Menu, Swallow::Yes);
    return true;
}

void UIServerList::buildCurrentButton() {
    currentButton_ = menu_->add(makeStretchedButton({kPanelPicture, kPanelPicture}, kButtonSize,
                                                    {this, &UIServerList::TouchToSelectCallback}),
                                {.at = {winSize().width / 2, kButtonY}});
    currentButton_->pressedImage()->add(makeHighlight(), {.at = {10, 5}});
    currentButton_->add(Label::create(text(kChangeText), kFontSize),
                        {.at = {kButtonSize.width - 8, kButtonSize.height / 2}, .anchor = Anchor::Right, .z = 1});
}

void UIServerList::buildLastServerPanel(const ServerListMode& server) {
    lastServerPanel_ = menu_->add(makeStretchedButton({kPanelPicture, kPanelPicture}, kLastServerSize, {}),
                                  {.at = {winSize().width / 2, winSize().height - kLastServerDrop}});
    addTitle(*lastServerPanel_, kLastServerText);
    lastServerPanel_->add(makeCaption(server, kLastServerColor, server.isLabelled), {.at = kPanelCaptionAt});
    lastServerPanel_->setVisible(false);
}

void UIServerList::buildList() {
    listPanel_ =
        add(NineSlice::create(kPanelPicture, {}, kListSize), {.at = winSize().centre() - Point{0, kListDrop}});
    addTitle(*listPanel_, kAllServersText);
    table_ = listPanel_->add(TableView::create(this, kTableSize, Direction::Vertical), {.at = {10, 20}});
    table_->setTouchEnabled(false);
    listPanel_->setVisible(false);
}

/// An empty list shows one empty row.
int UIServerList::numberOfCellsInTableView(TableView& /*table*/) {
    return std::max(static_cast<int>(servers_.size()), 1);
}

Size UIServerList::cellSizeForTable(TableView& /*table*/) {
    return {kListSize.width, kRowHeight};
}

Ref<TableCell> UIServerList::tableCellAtIndex(TableView& table, int index) {
    auto row = table.emptyCell();
    if (servers_.empty())
        return row;
    const ServerListMode& server = *servers_.at(index);
    row->add(makeCaption(server, colorOf(server), server.isLabelled), {.at = kRowCaptionAt});
    if (index > 0) {
        Sprite* separator = row->add(Sprite::create(kSeparatorPicture), {.at = {kListSize.width / 2, 5}});
        separator->setScaleX(1.1f);
        separator->setScaleY(1.3f);
    }
    return row;
}

void UIServerList::tableCellTouchBegan(TableCell& cell, Point /*inCell*/) {
    rowHighlight_ = cell.add(makeHighlight(), {.at = {10, 10}});
}

void UIServerList::tableCellTouched(TableCell& cell, Point /*inCell*/) {
    setOpen(false);
    if (!servers_.empty())
        setTouchMenuContent(*servers_.at(cell.index()));
}

void UIServerList::TouchToSelectCallback() {
    setOpen(true);
}

void UIServerList::setOpen(bool open) {
    currentButton_->setVisible(!open);
    listPanel_->setVisible(open);
    if (lastServerPanel_)
        lastServerPanel_->setVisible(open);
    if (auto* start = findScreen<StartLayer>())
        start->setStartButtonVisible(!open);
}

void UIServerList::setTouchMenuContent(const ServerListMode& server) {
    if (currentCaption_)
        currentCaption_->removeFromParent();
    currentCaption_ =
        currentButton_->add(makeCaption(server, colorOf(server), false), {.at = kPanelCaptionAt, .z = 1});
    game().gameServerHost = server.ip;
    game().gameServerPort = server.port;
    game().gameServerId = server.id;
}

void UIServerList::removeRowHighlight() {
    if (rowHighlight_)
        rowHighlight_->removeFromParent();
}

bool UIServerList::ccTouchBegan(const Touch& touch) {
    menuTouched_ = menu_->ccTouchBegan(touch);
    listTouched_ = !menuTouched_ && listPanel_->isVisible() && table_->ccTouchBegan(touch);
    return menuTouched_ || listPanel_->isVisible();
}

void UIServerList::ccTouchMoved(const Touch& touch) {
    removeRowHighlight();
    if (listTouched_)
        table_->ccTouchMoved(touch);
}

void UIServerList::ccTouchEnded(const Touch& touch) {
    removeRowHighlight();
    if (menuTouched_)
        menu_->ccTouchEnded(touch);
    if (listTouched_)
        table_->ccTouchEnded(touch);
    else if (listPanel_->isVisible() && !listPanel_->containsWorldPoint(touch.location))
        setOpen(false);
}

void UIServerList::ccTouchCancelled(const Touch& touch) {
    removeRowHighlight();
    menu_->ccTouchCancelled(touch);
    table_->ccTouchCancelled(touch);
}

}  // namespace kvor
