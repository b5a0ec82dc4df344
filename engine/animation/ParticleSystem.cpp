/*
 * Emits, ages and draws particles. A particle keeps only its age and the random values picked at
 * birth; its place, size and colour are worked out from these at drawing time. The tick ages
 * particles, drops the expired ones and then emits new ones, so freed room is refilled at once and
 * the drawing code sees ages below the lifetime.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Lifetimes are divided by, both for the emission rate and for progress, so they must stay above
// zero.
constexpr float kShortestLife = 0.01f;

std::uint8_t channel(float from, float to, float progress) {
    return static_cast<std::uint8_t>(255 * std::clamp(std::lerp(from, to, progress), 0.f, 1.f));
}

Tint tintBetween(const ParticleColor& from, const ParticleColor& to, float progress) {
    return {{channel(from.r, to.r, progress), channel(from.g, to.g, progress), channel(from.b, to.b, progress)},
            channel(from.a, to.a, progress)};
}

Point heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(ParticleSettings settings) {
    return make<ParticleSystem>(std::move(settings));
}

// The picture is looked up through the member, because the parameter has already been moved from.
// This needs `settings_` declared before `picture_`.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), picture_(findPicture(settings_.picture)) {}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_)
        particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Emitting `count` particles per average lifetime keeps the system about full. With 350
    // particles of 1 second, a tick of 1/60 second owes about 5.83: five are emitted and 0.83 is
    // carried over.
    const float perSecond = static_cast<float>(settings_.count) / std::max(settings_.life.value, kShortestLife);
    emissionsDue_ += perSecond * seconds;
    for (; emissionsDue_ >= 1 && particleCount() < settings_.count; --emissionsDue_)
        particles_.push_back(emit());
    // A full system does not save up a burst.
    emissionsDue_ = std::min(emissionsDue_, 1.f);
}

void ParticleSystem::draw(Renderer& renderer) {
    const bool free = settings_.positions == ParticlePositions::Free;
    const Transform fromWindow = renderer.context().transform.inverse();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // A large variance can pick a negative size, which is drawn as zero.
        const float size = std::max(std::lerp(particle.startSize, particle.endSize, progress), 0.f);
        // Both kinds of origin are brought into this node's space, undoing its movement since the
        // emission. A relative particle emitted at x = 100 is drawn at -30 once the emitter stands
        // at 130.
        const Point origin = free ? fromWindow.apply(particle.origin) : particle.origin - position();
        const Point corner = origin + offsetOf(particle) - Point{size, size} / 2;
        renderer.drawPicture(picture_, {corner, {size, size}},
                             {tintBetween(particle.startColor, settings_.endColor, progress), settings_.blend});
    }
}

// Uniform over the range: the default angle of 90 ± 360 lies between -270 and 450. The generator
// starts from its default seed, so the numbers repeat from one system to the next.
float ParticleSystem::pick(Varying range) {
    return range.value + range.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

ParticleSystem::Particle ParticleSystem::emit() {
    const ParticleColor& color = settings_.startColor;
    const ParticleColor& variance = settings_.startColorVariance;
    const auto pickChannel = [this](float value, float spread) {
        return std::clamp(pick({value, spread}), 0.f, 1.f);
    };
    return {.origin = emitterOrigin(),
            .life = std::max(pick(settings_.life), kShortestLife),
            .angle = pick(settings_.angle),
            .speed = pick(settings_.speed),
            .turnRate = pick(settings_.rotationPerSecond),
            .startRadius = pick(settings_.startRadius),
            .endRadius = pick(settings_.endRadius),
            .startSize = pick(settings_.startSize),
            .endSize = pick(settings_.endSize),
            .startColor = {pickChannel(color.r, variance.r), pickChannel(color.g, variance.g),
                           pickChannel(color.b, variance.b), pickChannel(color.a, variance.a)}};
}

// Has to match `draw`, which reads the origin as a window point or as a point in the parent, by
// the same setting.
Point ParticleSystem::emitterOrigin() const {
    return settings_.positions == ParticlePositions::Free ? toWorldSpace({}) : position();
}

// Computed from the age instead of step by step, so the path does not depend on the tick length.
// In radius mode, going from 100 to 0 gives a radius of 50 at half the lifetime, while the angle
// turns steadily.
Point ParticleSystem::offsetOf(const Particle& particle) const {
    const float age = particle.age;
    if (settings_.mode == EmitterMode::Gravity)
        return heading(particle.angle) * (particle.speed * age) + settings_.gravity * (age * age / 2);
    const float radius = std::lerp(particle.startRadius, particle.endRadius, age / particle.life);
    return heading(particle.angle + particle.turnRate * age) * radius;
}

}  // namespace engine
