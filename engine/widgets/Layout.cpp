/*
 * Builds a tree of nodes from a JSON document. Loading makes one touch group per entry and then
 * descends through the widgets: each is built by its type, given the shared properties, attached
 * to its parent and registered in the group if it has a name, before its own children follow.
 * Errors at any depth travel as exceptions up to the loader, which logs them and returns null, so
 * a caller never receives half a layout.
 */
#include "engine/widgets/Layout.h"

#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;
constexpr int kOpaque = 255;
// Bounds the recursion. The check runs before the list is looked at, even for a widget without
// children, so widgets at nesting 0 to 31 can load.
constexpr int kMaxNesting = 32;

/// A widget, and the node that takes its children.
struct Built {
    Ref<Node> widget;
    // The widget holds its own children unless the builder names another node. The pointer does
    // not own, so the holder has to live inside the widget's tree.
    Node* holder = widget;
};

Align alignNamed(const std::string& name) {
    static const std::map<std::string, Align> kAligns{
        {"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}};
    // An unknown name throws, which fails the whole load.
    return kAligns.at(name);
}

Ref<Node> buildPanel(const Json& json) {
    auto panel = Node::create();
    panel->setContentSize(json.value("size", Size{}));
    return panel;
}

// Null when the key is absent, which is how a button goes without its optional images.
Ref<Node> buildPicture(const Json& json, const char* key) {
    if (!json.contains(key))
        return nullptr;
    const std::string picture = json.at(key);
    if (json.contains("size"))
        return NineSlice::create(picture, json.value("centre", Rect{}), json.at("size").get<Size>());
    return Sprite::create(picture);
}

Ref<Node> buildLabel(const Json& json) {
    const TextBox box{json.value("size", Size{}), alignNamed(json.value("align", "centre")), VerticalAlign::Centre};
    return Label::create(json.value("text", ""), json.value("fontSize", kDefaultFontSize), box);
}

Ref<Node> buildButton(const Json& json) {
    auto button = make<LayoutButton>();
    button->setNormalImage(buildPicture(json, "picture"));
    button->setPressedImage(buildPicture(json, "pressed"));
    button->setDisabledImage(buildPicture(json, "disabled"));
    // The caption comes after the normal image, because that image sets the content size whose
    // centre is used here.
    if (json.contains("text"))
        button->add(buildLabel(json), {.at = button->contentSize().centre()});
    return button;
}

Built buildDragPanel(const Json& json) {
    const Ref<Node> panel = buildPanel(json);
    auto* view = panel->add(ScrollView::create(panel->contentSize(), Direction::Vertical));
    view->setTouchEnabled(false);
    view->setContentSize(json.at("innerSize").get<Size>());
    // Needs the content size set first: a panel 300 high with 800 of content starts at offset
    // -500, which shows the top.
    view->scrollToStart();
    return {panel, view->container()};
}

Built buildByType(const Json& json) {
    const std::string type = json.at("type");
    if (type == "panel")
        return {buildPanel(json)};
    // An image without a picture falls through to the error below; its null node would otherwise
    // be dereferenced by the caller.
    if (type == "image" && json.contains("picture"))
        return {buildPicture(json, "picture")};
    if (type == "label")
        return {buildLabel(json)};
    if (type == "button")
        return {buildButton(json)};
    if (type == "dragPanel")
        return buildDragPanel(json);
    throw std::runtime_error("cannot build a widget of type \"" + type + '"');
}

void applyCommonProperties(const Json& json, Node& widget) {
    widget.setPosition(json.value("at", Point{}));
    // The default is the widget's present anchor, since panels and the other types start with
    // different ones.
    widget.setAnchor(json.value("anchor", widget.anchor()));
    widget.setScale(json.value("scale", 1.f));
    widget.setRotation(json.value("rotation", 0.f));
    widget.setColor(json.value("color", Colors::White));
    widget.setOpacity(json.value("opacity", kOpaque));
    widget.setVisible(json.value("visible", true));
}

void addWidgets(const Json::array_t& widgets, Node& parent, TouchGroup& group, int nesting) {
    if (nesting > kMaxNesting)
        throw std::runtime_error("widgets are nested too deeply");
    for (const Json& json : widgets) {
        const Built built = buildByType(json);
        applyCommonProperties(json, *built.widget);
        parent.addChild(built.widget, json.value("z", 0), json.value("tag", kNoTag));
        // Names at every depth go into the one group, so a nested widget is found without knowing
        // its parents.
        if (json.contains("name"))
            group.nameWidget(json.at("name"), built.widget);
        // Position, tag and name belong to the widget, but the children go to its holder: in a
        // drag panel that is the scrolling container.
        addWidgets(elementsOf(json, "children"), *built.holder, group, nesting + 1);
    }
}

}  // namespace

Ref<Layout> Layout::load(const std::string& file) {
    try {
        const Json document = readJson(file);
        auto layout = make<Layout>();
        for (const Json& json : document.at("groups")) {
            auto* group = layout->add(make<TouchGroup>(), {.tag = json.at("tag").get<int>()});
            // The group also registers under its own name, which lets `touchGroup` check tag and
            // name together.
            group->nameWidget(json.at("name"), group);
            addWidgets(elementsOf(json, "widgets"), *group, *group, 0);
        }
        return layout;
    } catch (const std::exception& error) {
        logError("Cannot load the layout %s: %s", file.c_str(), error.what());
        return nullptr;
    }
}

TouchGroup* Layout::touchGroup(Ordinal tag, const std::string& name) const {
    const auto* group = childByTag<TouchGroup>(tag);
    return group ? group->widget<TouchGroup>(name) : nullptr;
}

}  // namespace engine
