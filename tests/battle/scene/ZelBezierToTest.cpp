/*
 * Drives a ZelBezierTo by hand, through start and then apply with a fraction of the flight, and
 * checks where the node is and how it is turned. The flights are straight, so the expected places
 * can be worked out by simple proportion.
 */
#include <gtest/gtest.h>

#include "battle/effects/ZelBezierTo.h"

namespace kvor {
namespace {

/// A straight flight from (100, 100) to `end`, its control points a third and two thirds of the way.
Ref<ZelBezierTo> straightFlight(Point end) {
    // Evenly spaced control points make the motion uniform: for the end (160, 100) they are (120,
    // 100) and (140, 100), and half the flight gives (130, 100).
    const Point start{100, 100};
    const Point step = (end - start) * (1.f / 3);
    return ZelBezierTo::create(0.5f, {.end = end, .firstControl = start + step, .secondControl = start + step * 2});
}

void expectAt(const Node& node, Point place) {
    EXPECT_NEAR(node.position().x, place.x, 1e-3f);
    EXPECT_NEAR(node.position().y, place.y, 1e-3f);
}

TEST(ZelBezierTo, TurnsTheNodeAlongItsWay) {
    // Opposite directions along an axis share one rotation: -90 for left and right, 0 for up and
    // down.
    const struct {
        Point end;
        float rotation;
    } cases[]{
        {{160, 100}, -90}, {{40, 100}, -90}, {{160, 160}, 45}, {{160, 40}, -45}, {{100, 160}, 0}, {{100, 40}, 0},
    };
    for (const auto& each : cases) {
        const auto missile = Node::create();
        missile->setPosition({100, 100});
        const auto flight = straightFlight(each.end);
        flight->start(*missile);
        flight->apply(*missile, 0.5f);
        expectAt(*missile, (Point{100, 100} + each.end) * 0.5f);
        EXPECT_NEAR(missile->rotation(), each.rotation, 1e-3f) << each.end.x << "," << each.end.y;
    }
}

TEST(ZelBezierTo, StartsInPlaceAndKeepsWhatElseMovedTheNode) {
    const auto missile = Node::create();
    missile->setPosition({100, 100});
    const auto flight = straightFlight({160, 130});
    flight->start(*missile);
    flight->apply(*missile, 0);
    expectAt(*missile, {100, 100});
    EXPECT_EQ(missile->rotation(), 0);

    flight->apply(*missile, 0.5f);
    // At half time the node is at (130, 115) and is pushed to (130, 75). The second half adds only
    // its own (30, 15), which gives (160, 90) and not the end (160, 130).
    missile->setPosition(missile->position() + Point{0, -40});
    flight->apply(*missile, 1);
    expectAt(*missile, {160, 90});
}

}  // namespace
}  // namespace kvor
