/*
 * Walks the running scene in drawing order and lists the nodes that have a part inside the window
 * and inside the scroll views around them. A Target pairs a description with a search that runs
 * anew at each call of matches(), so a target made before a screen opens can still find nodes on
 * it. nth(), within() and nearest() wrap that search in a further step. The list runs from the
 * bottom to the top, which spot() relies on when it takes the last match.
 */
#include "tests/support/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/ScrollView.h"

namespace support {
namespace {

using namespace engine;

// The arguments are not interchangeable: a is the node's box and b the clip, and only a's size
// decides about touching. A box 100 wide that starts at the clip's right edge shares a width of 0
// and is dropped, while a node of width 0 at the same place is kept.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    if (!a.intersects(b))
        return std::nullopt;
    const Point low{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    const Point high{std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())};
    const Rect common(low, Size{high.x - low.x, high.y - low.y});
    // A node without a size is where it stands; one that only touches the edge is outside.
    const bool onlyTouches =
        (common.size.width == 0 && a.size.width > 0) || (common.size.height == 0 && a.size.height > 0);
    return onlyTouches ? std::nullopt : std::optional(common);
}

// Both corners are converted before subtracting, so the scale of the view and its ancestors enters
// the size.
Rect viewArea(const ScrollView& view) {
    const Point low = view.toWorldSpace({});
    const Point extent = view.toWorldSpace(view.viewSize().at(1, 1)) - low;
    return {low, Size{extent.x, extent.y}};
}

// The clip is passed by value, so a scroll view narrows it for its own subtree and not for its
// siblings.
void collect(Node& node, Rect clip, std::vector<Seen>& seen) {
    // This ends the whole branch. Opacity is tested only further down, for the node alone, so the
    // children of a transparent node are still searched.
    if (!node.isVisible() || node.scaleX() == 0 || node.scaleY() == 0)
        return;
    const auto* view = dynamic_cast<ScrollView*>(&node);
    const auto area = overlap(view ? viewArea(*view) : node.worldBoundingBox(), clip);
    // Only a scroll view cuts off its children. Those of another node may lie outside its box, so
    // the walk goes on even when the node itself has no area in sight.
    if (view && !area)
        return;
    if (view)
        clip = *area;

    // The sort works on a copy and leaves the node's own list as it is. Being stable, it keeps
    // siblings of equal zOrder in their present order.
    std::vector<Node*> children(node.children().begin(), node.children().end());
    std::ranges::stable_sort(children, {}, &Node::zOrder);
    // Children with a negative zOrder are drawn beneath their parent. With orders -1, 0 and 2 the
    // list gets the first child, the node, then the other two.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collect(**child, clip, seen);
    if (area && node.opacity() > 0)
        seen.push_back({&node, *area});
    for (; child != children.end(); ++child)
        collect(**child, clip, seen);
}

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// An empty result stands both for a node that is no label and for a label without text.
std::string textOf(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node))
        return onOneLine(label->text());
    const auto* label = dynamic_cast<BitmapLabel*>(&node);
    return label ? onOneLine(label->text()) : "";
}

std::vector<Seen> findMatching(const Target::Matcher& matches) {
    auto seen = nodesInSight();
    std::erase_if(seen, [&](const Seen& each) { return !matches(*each.node); });
    return seen;
}

// An exact match wins, so "Sell" does not hit a longer label while one that reads just "Sell" is
// in sight. An empty text has to be turned away first, since it would be found in every string.
std::vector<Seen> findText(const std::string& text) {
    if (text.empty())
        return {};
    auto whole = findMatching([&](Node& node) { return textOf(node) == text; });
    if (!whole.empty())
        return whole;
    return findMatching([&](Node& node) { return textOf(node).find(text) != std::string::npos; });
}

// A node counts as its own descendant. With a null ancestor the climb ends at the root's null
// parent and yields false.
bool descendsFrom(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || descendsFrom(node->parent(), ancestor));
}

}  // namespace

std::vector<Seen> nodesInSight() {
    std::vector<Seen> seen;
    if (Scene* scene = director().runningScene())
        collect(*scene, {Point{}, winSize()}, seen);
    return seen;
}

std::vector<std::string> textsInSight() {
    std::vector<std::string> texts;
    for (const Seen& seen : nodesInSight()) {
        if (std::string text = textOf(*seen.node); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

std::string describeSight() {
    std::string description = "Texts in sight:";
    for (const std::string& text : textsInSight())
        description += " \"" + text + "\"";

    description += "\nButtons in sight:";
    for (const Seen& seen : nodeOf<MenuItem>().matches()) {
        const auto* item = static_cast<MenuItem*>(seen.node);
        const auto* image = dynamic_cast<Sprite*>(item->normalImage());
        description += format(" %s(%.0f,%.0f%s)", image ? image->picture().c_str() : "", seen.area.centre().x,
                              seen.area.centre().y, item->isEnabled() ? "" : ",disabled");
    }
    return description;
}

// The search text loses its line breaks just as textOf() drops those of the labels; otherwise a
// text of two lines could not match.
Target::Target(const std::string& text)
    : description_("\"" + text + "\""), find_([text = onOneLine(text)] { return findText(text); }) {}

// The spot has no node and is not checked against the window. within() therefore drops it, while
// nth(0) keeps it.
Target::Target(Point point)
    : description_(format("(%.0f, %.0f)", point.x, point.y)), find_([point] {
          return std::vector{Seen{nullptr, {point, Size{}}}};
      }) {}

Target::Target(Node* node)
    : Target(node ? "the given " + className(typeid(*node)) : "a null node",
             [wanted = Weak<Node>(node)](Node& each) { return &each == static_cast<Node*>(wanted); }) {}

Target::Target(std::string description, Matcher matches)
    : description_(std::move(description)),
      find_([matches = std::move(matches)] { return findMatching(matches); }) {}

Target Target::nth(std::size_t index) const {
    // Rows come from the rounded height of the centre, negated because y grows upwards. Centres at
    // (300, 200.2) and (100, 199.8) both round to 200, so x decides and the second comes first. An
    // index past the end leaves no match.
    return narrowed(format("number %zu", index), [index](std::vector<Seen>& seen) {
        std::ranges::stable_sort(seen, {}, [](const Seen& each) {
            return std::pair(-std::lround(each.area.centre().y), each.area.centre().x);
        });
        seen = index < seen.size() ? std::vector{seen[index]} : std::vector<Seen>{};
    });
}

Target Target::within(Node* ancestor) const {
    return narrowed("within " + Target(ancestor).description(),
                    [root = Weak<Node>(ancestor)](std::vector<Seen>& seen) {
                        std::erase_if(seen, [&](const Seen& each) { return !descendsFrom(each.node, root); });
                    });
}

// The other target is looked up again at each search, by its uppermost match. If it is not in
// sight, nothing matches.
Target Target::nearest(const Target& other) const {
    return narrowed("nearest to " + other.description(), [other](std::vector<Seen>& seen) {
        const auto spot = other.spot();
        if (!spot || seen.empty())
            return seen.clear();
        const auto distance = [&](const Seen& each) { return (each.area.centre() - *spot).length(); };
        seen = {*std::ranges::min_element(seen, {}, distance)};
    });
}

std::optional<Point> Target::spot() const {
    const auto found = matches();
    return found.empty() ? std::nullopt : std::optional(found.back().area.centre());
}

// The new target holds a copy of the search so far, and this one stays unchanged. Steps run in the
// order of the calls: nth(0).within(node) takes the first match anywhere and then tests it, which
// differs from within(node).nth(0).
Target Target::narrowed(const std::string& qualifier, Narrowing narrow) const {
    Target target = *this;
    target.description_ += " " + qualifier;
    target.find_ = [find = find_, narrow = std::move(narrow)] {
        auto seen = find();
        narrow(seen);
        return seen;
    };
    return target;
}

Target picture(const std::string& name) {
    // The slash makes the name match a whole file name: "a.png" fits "f/a.png" but not "f/ba.png".
    return {"the picture " + name, [name](Node& node) {
                const auto* sprite = dynamic_cast<Sprite*>(&node);
                return sprite && (sprite->picture() == name || sprite->picture().ends_with("/" + name));
            }};
}

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. The result is null on failure,
    // and then the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace support
