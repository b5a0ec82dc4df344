/*
 * Unfolds animation scripts into flat tracks of keys. The first step of a statement gives the
 * name, the size and the first movement; a later step is a movement, an effect or a picture with
 * its keys. Effects are templates whose steps are added in place, so addSteps and addStep reach
 * each other in a recursion that passes down the summed Offset. A track joins the movement opened
 * last, so the order of steps matters.
 */
#include "tools/animations/AnimationCompiler.h"

#include <algorithm>
#include <cmath>

#include "tools/source/Random.h"

namespace packer {
namespace {

constexpr auto kDefaultFolder = "artresource/anim";

using SheetsByPicture = std::map<std::string, std::string>;

/// The shift in time and space that the enclosing effects add up to.
struct Offset {
    // Stays fractional while the effects add up; readKey rounds the sum once.
    double frame = 0;
    double x = 0;
    double y = 0;
};

std::array<double, 2> toPair(const std::string& text, std::string_view separator) {
    const auto [first, second] = splitPair(text, separator);
    return {toNumber(first), toNumber(second)};
}

// Takes the frame count and the loop flag from the call, which must then have nothing left. Zero
// frames are accepted.
Movement takeMovement(std::string name, Call& call) {
    const auto frames = static_cast<int>(toNumber(call.shift("a number of frames")));
    const bool loop = call.takeFlag("loop");
    call.expectNoMore();
    if (frames < 0)
        throw std::runtime_error("a number of frames cannot be negative");
    return {std::move(name), frames, loop, {}};
}

// Shifts the values of one axis. Keys that leave the axis out stay that way, but if none sets it,
// the first key gets 0 beforehand. A distance of 30 then gives that key 30 instead of being lost.
void moveAlong(const std::string& axis, double distance, std::vector<Key>& keys) {
    if (distance == 0)
        return;
    if (std::ranges::none_of(keys, [&](const Key& key) { return key.numbers.contains(axis); }))
        keys.front().numbers[axis] = 0;
    for (Key& key : keys) {
        if (key.numbers.contains(axis))
            key.numbers[axis] += distance;
    }
}

/// Builds one animation. It borrows what it is constructed with.
class AnimationBuilder {
public:
    AnimationBuilder(const Script& script, const Values& palette, const SheetsByPicture& sheets)
        : script_(script), palette_(palette), sheets_(sheets) {}

    // Works once per builder, because the result is moved out. The head must be read first: it
    // creates the movement that the following tracks are appended to.
    Animation build(const Statement& statement) {
        const Scope scope(palette_, statement.variables);
        atLine(statement.where, [&] { readHead(statement, scope); });
        addSteps(std::span(statement.steps).subspan(1), scope, {});
        return std::move(animation_);
    }

private:
    void readHead(const Statement& statement, const Scope& scope) {
        Call head(statement.steps.front().words, scope);
        animation_.where = statement.where;
        animation_.name = head.shift("a name");
        animation_.path =
            (statement.folder.empty() ? kDefaultFolder : statement.folder) + "/" + animation_.name + ".ExportJson";
        animation_.size = toPair(head.shift("a size"), "x");
        animation_.movements.push_back(takeMovement(head.take("name", animation_.name), head));
    }

    void addSteps(std::span<const Step> steps, const Scope& scope, Offset offset) {
        const NestingGuard guard(depth_);
        for (const Step& step : steps)
            atLine(step.where, [&] { addCopies(step, scope, offset); });
    }

    // The scope is a copy, so i and the random numbers do not leak into the next step. The count
    // is read before they are set. With repeat=3, i runs through 0, 1 and 2; with repeat=0 the
    // step adds nothing.
    void addCopies(const Step& step, Scope scope, Offset offset) {
        const auto repeat =
            std::ranges::find_if(step.words, [](auto& word) { return word.starts_with("repeat="); });
        const double copies = repeat == step.words.end() ? 1 : Call({&*repeat, 1}, scope).takeNumber("repeat", 1);
        for (int i = 0; i < copies; ++i) {
            scope.set("i", i);
            // Drawn for each copy, used or not, so that a step which starts to use r3 does not
            // change the numbers of the steps after it.
            for (const char* name : {"r1", "r2", "r3", "r4"})
                scope.set(name, random_.between(0, 1));
            addStep(step.words, scope, offset);
        }
    }

    void addStep(std::span<const std::string> words, const Scope& scope, Offset offset) {
        const auto firstKey = std::ranges::find(words, "|");
        Call call({words.begin(), firstKey}, scope);
        const std::string name = call.shift("a picture or an effect");
        const auto [x, y] = toPair(call.take("at", "0"), ",");
        // Nested positions add up: an effect at 100,50 that holds a picture at 10,0 puts it at
        // 110,50. The start frames add up likewise.
        offset = {offset.frame + call.takeNumber("start", 0), offset.x + x, offset.y + y};
        // Already handled by addCopies; taken here so that it does not count as a leftover word.
        call.take("repeat");

        if (name == "movement") {
            animation_.movements.push_back(takeMovement(call.shift("the movement's name"), call));
        } else if (const auto effect = script_.templates.find(name); effect != script_.templates.end()) {
            // The effect gets a scope made from the palette and its own parameters. The caller's i
            // or r1 reaches it just as an argument.
            addSteps(effect->second.steps, call.bind(effect->second.parameters, Scope(palette_)), offset);
        } else {
            Track track{usePicture(name), call.takeFlag("add"), toPair(call.take("anchor", ".5"), ","),
                        readKeys({firstKey, words.end()}, scope, offset)};
            call.expectNoMore();
            animation_.movements.back().tracks.push_back(std::move(track));
        }
    }

    /// The words are the keys, each with the bar that precedes it.
    std::vector<Key> readKeys(std::span<const std::string> words, const Scope& scope, Offset offset) {
        std::vector<Key> keys;
        // A key runs from its bar to the next one: "| 0 x=5 | 10 x=20" gives keys at the frames 0
        // and 10.
        for (auto bar = words.begin(); bar != words.end();) {
            const auto nextBar = std::find(bar + 1, words.end(), "|");
            keys.push_back(readKey(Call({bar + 1, nextBar}, scope), scope, offset.frame));
            bar = nextBar;
        }
        // moveAlong writes to the first key, so there has to be one.
        if (keys.empty())
            keys.emplace_back();
        // Compares the rounded frames; two keys on the same frame pass.
        if (!std::ranges::is_sorted(keys, {}, &Key::frame))
            throw std::runtime_error("the keys are not in the order of their frames");
        moveAlong("x", offset.x, keys);
        moveAlong("y", offset.y, keys);
        return keys;
    }

    Key readKey(Call call, const Scope& scope, double start) {
        Key key;
        // A start of 2.5 and a key at 3 give 5.5, which rounds to 6.
        key.frame = static_cast<int>(std::lround(start + toNumber(call.shift("a key's frame"))));
        // Comes before the single axes so that they can override it: scale=2 scaleY=1 gives 2
        // across and 1 upwards.
        if (call.named.contains("scale"))
            key.numbers["scaleX"] = key.numbers["scaleY"] = call.takeNumber("scale", 1);
        for (const char* property : {"x", "y", "scaleX", "scaleY", "rotation", "opacity"}) {
            if (call.named.contains(property))
                key.numbers[property] = call.takeNumber(property, 0);
        }
        if (call.named.contains("color"))
            key.color = scope.toColor(call.take("color"));
        if (call.named.contains("picture"))
            key.picture = usePicture(call.take("picture"));
        // If a key names several, the last one in this list wins.
        for (const char* ease : {"linear", "in", "out", "inout", "step"}) {
            if (call.takeFlag(ease))
                key.ease = ease;
        }
        call.expectNoMore();
        return key;
    }

    // Returns the name unchanged and records the sheet that the animation needs. A loose picture
    // has an empty sheet and adds none.
    std::string usePicture(const std::string& name) {
        const auto found = sheets_.find(name);
        if (found == sheets_.end())
            throw std::runtime_error("unknown picture or effect '" + name + "'");
        if (!found->second.empty())
            animation_.sheets.insert(found->second + ".plist");
        return name;
    }

    const Script& script_;
    const Values& palette_;
    const SheetsByPicture& sheets_;
    Animation animation_;
    // Starts from the same seed for each animation, so the result is repeatable and an edit to one
    // animation leaves the numbers of the others alone.
    Random random_{1};
    int depth_ = 0;
};

}  // namespace

std::vector<Animation> compileAnimations(const Script& script, const Values& palette,
                                         const std::vector<Picture>& pictures, Problems& problems) {
    SheetsByPicture sheets;
    for (const Picture& picture : pictures)
        sheets[picture.name] = picture.sheet;
    std::vector<Animation> animations;
    UniqueNames names;
    for (const Statement& statement : script.statements) {
        problems.attempt([&] {
            Animation animation = AnimationBuilder(script, palette, sheets).build(statement);
            // Claimed after the build, so that a failed animation does not hold its name, and
            // before push_back, so that a refused one is not kept.
            atLine(statement.where, [&] { names.claim(animation.name, statement.where); });
            animations.push_back(std::move(animation));
        });
    }
    return animations;
}

}  // namespace packer
