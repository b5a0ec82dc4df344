#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Channels from 0 to 1.
struct ParticleColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// Each particle draws its own number from value ± variance.
struct Varying {
    float value = 0;
    float variance = 0;
};

/// Gravity: particles fly off at their speed. Radius: they circle the emitter.
enum class EmitterMode { Gravity, Radius };

/// What emitted particles stay put in when the emitter moves: the window, or the emitter's parent.
enum class ParticlePositions { Free, Relative };

/// The defaults are the sun: an endless, additive ball of slow orange flames. Angles are in degrees.
struct ParticleSettings {
    std::string picture{};
    int count = 350;
    EmitterMode mode = EmitterMode::Gravity;
    ParticlePositions positions = ParticlePositions::Free;
    Blend blend = Blend::Additive;
    Varying life{1, 0.5f};
    Varying angle{90, 360};
    Varying startSize{30, 10};
    Varying endSize{30, 10};
    ParticleColor startColor{0.76f, 0.25f, 0.12f, 1};
    ParticleColor startColorVariance{};
    ParticleColor endColor{0, 0, 0, 1};

    // Gravity mode.
    Varying speed{20, 5};
    Point gravity{};

    // Radius mode.
    Varying startRadius{};
    Varying endRadius{};
    Varying rotationPerSecond{};
};

/// Emits particles from its position for as long as it is in the scene.
///
///     ParticleSystem::create({.picture = "artresource/anim/point_01.png", .count = 300})
class ParticleSystem : public Node {
public:
    static Ref<ParticleSystem> create(ParticleSettings settings);
    explicit ParticleSystem(ParticleSettings settings);

    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Point origin;
        float age = 0;
        float life = 0;
        float angle = 0;
        float speed = 0;
        float turnRate = 0;
        float startRadius = 0;
        float endRadius = 0;
        float startSize = 0;
        float endSize = 0;
        ParticleColor startColor;
    };

    float pick(Varying range);
    Particle emit();
    Point emitterOrigin() const;
    Point offsetOf(const Particle& particle) const;

    ParticleSettings settings_;
    Picture picture_;
    std::vector<Particle> particles_;
    float emissionsDue_ = 0;
    std::minstd_rand random_;
};

}  // namespace engine
