/*
 * Checks where particles are drawn, by recording the scene into a draw list and measuring its
 * vertices instead of looking at pixels. Each test adds an emitter at (100, 100), lets it run for
 * some frames and expects every vertex at a given distance from a centre.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class ParticleSystemTest : public support::Stage {
protected:
    ParticleSystem* addTo(Node& parent, ParticleSettings settings) {
        writeWhitePicture("spark.png", 4, 4);
        settings.picture = "spark.png";
        settings.startSize = settings.endSize = {2, 0};
        return parent.add(ParticleSystem::create(settings), {.at = {100, 100}});
    }
    /// Expects everything that is drawn to lie at this distance from the point.
    void expectDrawnAround(Point centre, float radius) {
        Renderer renderer;
        const DrawList& list = renderer.record(scene(), {960, 640});
        // The loop below would pass on an empty list, so something must have been drawn.
        EXPECT_FALSE(list.vertices.empty());
        // A particle of size 2 has its corners about 1.4 from its middle, which the tolerance of 2
        // covers.
        for (const Vertex& vertex : list.vertices)
            ASSERT_NEAR((vertex.position - centre).length(), radius, 2);
    }
};

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWindowAndRelativeOnesInTheParent) {
    for (const auto& [positions, centre] :
         {std::pair{ParticlePositions::Free, Point{100, 100}}, {ParticlePositions::Relative, Point{300, 100}}}) {
        Node* parent = scene().add(Node::create());
        ParticleSystem* system = addTo(*parent, {.positions = positions, .speed = {}});
        stepFrames(10);
        // Both the emitter and its parent move after the particles were born. Free ones stay at
        // (100, 100); relative ones follow the parent by 200 to (300, 100) but ignore the
        // emitter's own move.
        system->setPosition({100, 400});
        parent->setPosition({200, 0});
        expectDrawnAround(centre, 0);
        // Otherwise the first round's particles would be drawn in the second and spoil its
        // distances.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmitterWithinItsCount) {
    ParticleSystem* system = addTo(scene(), {.count = 40,
                                             .mode = EmitterMode::Radius,
                                             .startRadius = {50, 0},
                                             .endRadius = {50, 0},
                                             .rotationPerSecond = {180, 0}});
    // Ten seconds give the emitter time to fill up, so the count must be near its limit of 40 but
    // not beyond it.
    stepFrames(300);
    EXPECT_GT(system->particleCount(), 30);
    EXPECT_LE(system->particleCount(), 40);
    expectDrawnAround({100, 100}, 50);
}

}  // namespace
}  // namespace engine
