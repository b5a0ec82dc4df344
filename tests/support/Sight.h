#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a player can see of the running scene. A node is in sight when it is visible, not transparent, and
// has some area inside the window and inside the lists around it. Lying under a popup does not hide it.

namespace support {

struct Seen {
    engine::Node* node = nullptr;
    engine::Rect area;  ///< The part in sight, in design points.
};

/// In the order of drawing, so the uppermost comes last.
std::vector<Seen> nodesInSight();
/// Line breaks read as blanks.
std::vector<std::string> textsInSight();
/// The texts, and the pictures of the buttons, for the message of a failure.
std::string describeSight();

/// Something to look for or to touch. Of several matches the uppermost counts.
///
///     "Fight"                    a label that reads so, or failing that one that holds it
///     kvor::text(31002)          the same, from the catalogue
///     picture("1a024_1.png")     a sprite
///     nodeOf<CCard>().nth(2)     the third of a class, in reading order
///     home->chatButton           that node
///     Point{480, 320}            that spot, in design points
class Target {
public:
    using Matcher = std::function<bool(engine::Node&)>;

    Target(const char* text) : Target(std::string(text)) {}
    Target(const std::string& text);
    Target(engine::Point point);
    Target(engine::Node* node);
    Target(std::string description, Matcher matches);

    /// Counts from 0, left to right within a row and row by row from the top.
    Target nth(std::size_t index) const;
    /// Looks only at the descendants of this node.
    Target within(engine::Node* ancestor) const;
    /// Takes the match that is closest to the other target, such as the button in its row.
    Target nearest(const Target& other) const;

    std::vector<Seen> matches() const { return find_(); }
    /// The middle of what is in sight of it.
    std::optional<engine::Point> spot() const;
    const std::string& description() const { return description_; }

private:
    using Narrowing = std::function<void(std::vector<Seen>&)>;

    Target narrowed(const std::string& qualifier, Narrowing narrow) const;

    std::string description_;
    std::function<std::vector<Seen>()> find_;
};

Target picture(const std::string& name);

std::string className(const std::type_info& type);

template <class T>
Target nodeOf() {
    return {"a " + className(typeid(T)), [](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }};
}

/// The uppermost node of the class that is in sight, or null.
template <class T>
T* findInSight() {
    const auto found = nodeOf<T>().matches();
    return found.empty() ? nullptr : dynamic_cast<T*>(found.back().node);
}

}  // namespace support
