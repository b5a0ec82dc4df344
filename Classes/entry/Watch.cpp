/*
 * Assembles a dial from a still face, turning hands and small windows that flip through numbered
 * pictures. Two tables describe the parts, and init gives each moving part an endless action. No
 * real time is read.
 */
#include "entry/Watch.h"

#include "engine/render/Pictures.h"

namespace kvor {
namespace {

struct Hand {
    const char* picture;
    int z;
    float secondsPerTurn;
};

/// A window of the dial that runs through the pictures "<prefix>0.png", "<prefix>1.png" and so on.
struct Counter {
    const char* prefix;
    int pictures;
    float secondsPerPicture;
    Point at;
};

constexpr auto kFace = "watch.png";
constexpr Point kFaceAt{4, -1};
// The hands keep their own ratios: the minute hand turns 12 times for one turn of the hour hand,
// the second hand 6 times for one of the minute hand.
constexpr Hand kHands[]{{"hour.png", 2, 36}, {"minute.png", 3, 3}, {"second.png", 4, 0.5f}};
constexpr Counter kCounters[]{
    {"sec_", 4, 0.1f, {25, -23}},
    {"num_", 10, 0.0825f, {15, -20}},
    {"num_", 6, 0.5f, {4, -20}},
    {"hour_", 24, 3, {-18, -20}},
};

std::vector<std::string> picturesOf(const Counter& counter) {
    std::vector<std::string> pictures;
    for (int number = 0; number < counter.pictures; ++number) {
        std::string picture = format("%s%d.png", counter.prefix, number);
        // Stops at the first gap: if number 4 is missing, 0 to 3 are used even when 5 exists.
        if (!pictureExists(picture))
            break;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace

Ref<Watch> Watch::create() {
    return makeInitialised<Watch>();
}

bool Watch::init() {
    add(Sprite::create(kFace), {.at = kFaceAt});
    for (const Hand& hand : kHands)
        add(Sprite::create(hand.picture), {.z = hand.z})
            ->runAction(act::forever(act::rotateBy(hand.secondsPerTurn, 360)));
    for (const Counter& counter : kCounters) {
        const auto pictures = picturesOf(counter);
        // Calling front() on an empty list would be undefined, so a window without pictures is
        // left out.
        if (pictures.empty())
            continue;
        Sprite* window = add(Sprite::create(pictures.front()), {.at = counter.at, .z = 1});
        window->runAction(act::forever(act::animate(pictures, counter.secondsPerPicture)));
    }
    return true;
}

}  // namespace kvor
