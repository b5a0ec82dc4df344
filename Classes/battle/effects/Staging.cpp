/*
 * Finds the layer for battle effects and a card's place in it, plays animations on faces or other
 * parents, and shakes the running scene. Shakes share one tag, by which stopShaking finds them.
 */
#include "battle/effects/Staging.h"

#include <numbers>

#include "cards/card.h"
#include "core/Screens.h"

namespace kvor {
namespace {

constexpr int kAboveFaceZ = 100;
constexpr int kShakeAction = 1;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

Node& effectLayer(bool aboveLeaders) {
    Node* layer = findScreen(aboveLeaders ? ScreenKey::BattleLeaderEffects : ScreenKey::BattleEffects);
    return layer ? *layer : runningScene();
}

Point placeOn(const Node& layer, const card& shown) {
    return layer.toNodeSpace(shown.toWorldSpace(shown.faceSprite->position()));
}

Armature& addToFace(card& shown, const std::string& animation) {
    Sprite& face = *shown.faceSprite;
    // Undoes the face's own scale, which the child would take on: a face at 0.5 gets a child at 2.
    return *face.add(Armature::create(animation),
                     {.at = face.contentSize().centre(), .scale = 1 / face.scale(), .z = kAboveFaceZ});
}

Armature& playOnceAt(Node& parent, const std::string& animation, Point place) {
    Armature& played = *parent.add(Armature::create(animation), {.at = place});
    played.playOnceAndRemove();
    return played;
}

float turnAlong(Point line) {
    if (line.x == 0)
        return 0;
    // Both directions of travel give the same ratio: (1, 1) and (-1, -1) have a slope of 45 and
    // turn by 90 - 45 = 45, while (1, -1) turns by -90 + 45 = -45.
    const float slope = std::atan(line.y / line.x) * kDegreesPerRadian;
    return (slope > 0 ? 90 : -90) - slope;
}

void shakeScene(float seconds, Size strength, float delay) {
    runningScene().runAction(act::sequence({act::delay(delay), act::shake(seconds, strength)}), kShakeAction);
}

void stopShaking() {
    Scene& scene = runningScene();
    // Shakes may overlap under the one tag, so this repeats until none is left.
    while (scene.actionByTag(kShakeAction))
        scene.stopActionByTag(kShakeAction);
    scene.setPosition({});
}

}  // namespace kvor
