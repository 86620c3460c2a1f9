/*
 * Simulates particles without drawing them. `readParameters` turns a table into settings, and each
 * `System::advance` ages and moves the living particles, drops those past their lifespan and then
 * emits new ones. What differs between particles is drawn at random once, at birth; after that a
 * particle's path follows from its own values and the shared parameters.
 */
#include "platform/particles/particleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace particles {
namespace {

// Bounds what a table may ask for: 5000 becomes 2000.
constexpr int mostParticles = 2000;
// In seconds. Particles with a shorter life are dropped at birth, and the emission rate never
// divides by less than this.
constexpr double shortestLifespan = 0.01;
/// A frame that took longer is slowed down, or everything would be born at once and travel in a clump.
constexpr double longestStep = 0.1;
constexpr double radiansPerDegree = std::numbers::pi / 180;
/// OpenGL's number for the blend factor "one".
constexpr int blendFactorOne = 1;

double draw(const Spread& spread) {
    return spread.variance == 0 ? spread.middle : spread.middle + spread.variance * rng::real(-1, 1);
}

double drawShare(const Spread& spread) {
    return std::clamp(draw(spread), 0.0, 1.0);
}

// For the name "startColor", red is read from "startColorRed" and "startColorVarianceRed".
std::array<Spread, 4> readColor(const Value& table, const std::string& name) {
    const auto channel = [&](const char* channelName) {
        return Spread{table[name + channelName].asNumber(), table[name + "Variance" + channelName].asNumber()};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

}  // namespace

Parameters readParameters(const Value& table) {
    const auto pair = [&](std::string_view middle, std::string_view variance) {
        return Spread{table[middle].asNumber(), table[variance].asNumber()};
    };
    const auto spread = [&](const std::string& name) { return pair(name, name + "Variance"); };
    // A missing duration is read as -1, so such an emitter never stops. Radial particles go from
    // "maxRadius" at birth to "minRadius" at the end of their life.
    return {
        .mode = table["emitterType"].asInt() == 1 ? Parameters::Mode::radial : Parameters::Mode::gravity,
        .maxParticles = std::clamp(table["maxParticles"].asInt(), 0, mostParticles),
        .duration = table["duration"].asNumber(-1),
        .lifespan = spread("particleLifespan"),
        .sourceX = pair("sourcePositionx", "sourcePositionVariancex"),
        .sourceY = pair("sourcePositiony", "sourcePositionVariancey"),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .gravityX = table["gravityx"].asNumber(),
        .gravityY = table["gravityy"].asNumber(),
        .radialAcceleration = pair("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = pair("tangentialAcceleration", "tangentialAccelVariance"),
        .startRadius = spread("maxRadius"),
        .finishRadius = spread("minRadius"),
        .rotatePerSecond = spread("rotatePerSecond"),
        .startSize = spread("startParticleSize"),
        .finishSize = spread("finishParticleSize"),
        .startRotation = spread("rotationStart"),
        .finishRotation = spread("rotationEnd"),
        .startColor = readColor(table, "startColor"),
        .finishColor = readColor(table, "finishColor"),
        .additive = table["blendFuncDestination"].asInt() == blendFactorOne,
        .texture = table["textureFileName"].asText(),
    };
}

System::System(Parameters parameters) : parameters_(std::move(parameters)) {}

void System::advance(double seconds) {
    seconds = std::clamp(seconds, 0.0, longestStep);
    for (Particle& particle : particles_) move(particle, seconds);
    // Erasing before emitting lets newcomers take the freed places in the same step, and keeps the
    // rest in order of age.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    elapsed_ += seconds;
    // Past the duration nothing more is born, but living particles finish their lives. `elapsed_`
    // adds up the shortened steps, so slow frames stretch the duration too.
    if (parameters_.duration < 0 || elapsed_ <= parameters_.duration) emit(seconds);
}

void System::emit(double seconds) {
    // The rate that keeps about `maxParticles` alive: 100 particles that live 2 seconds make 50 a
    // second, so a step of 0.1 owes 5. Fractions wait in `owed_` for later steps.
    owed_ += seconds * parameters_.maxParticles / std::max(parameters_.lifespan.middle, shortestLifespan);
    for (; owed_ >= 1 && std::ssize(particles_) < parameters_.maxParticles; owed_ -= 1) {
        Particle particle = createParticle();
        // A step of no time puts a radial particle on its orbit, since `createParticle` leaves its
        // position at 0. A gravity particle is unchanged by it.
        move(particle, 0);
        // A particle dropped here still pays off one that was owed, so the loop ends even when
        // each life drawn is too short.
        if (particle.lifespan >= shortestLifespan) particles_.push_back(particle);
    }
    // While the system is full, the debt must not pile up, or the next deaths would be followed by
    // a burst of births.
    owed_ = std::min(owed_, 1.0);
}

Particle System::createParticle() const {
    const Parameters& from = parameters_;
    Particle particle;
    // Half the shortest lifespan is above 0, so `progress` can divide by it, yet low enough for
    // `emit` to drop the particle.
    particle.lifespan = std::max(draw(from.lifespan), shortestLifespan / 2);
    particle.size = {std::max(0.0, draw(from.startSize)), std::max(0.0, draw(from.finishSize))};
    particle.rotation = {draw(from.startRotation), draw(from.finishRotation)};
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {drawShare(from.startColor[channel]), drawShare(from.finishColor[channel])};
    }
    const double angle = draw(from.angle) * radiansPerDegree;
    if (from.mode == Parameters::Mode::radial) {
        particle.radius = {draw(from.startRadius), draw(from.finishRadius)};
        // The whole turn is fixed at birth: 90 degrees a second over a life of 2 seconds ends 180
        // degrees further on.
        particle.orbitAngle = {angle, angle + draw(from.rotatePerSecond) * radiansPerDegree * particle.lifespan};
        return particle;
    }
    particle.x = draw(from.sourceX);
    particle.y = draw(from.sourceY);
    const double speed = draw(from.speed);
    particle.velocityX = speed * std::cos(angle);
    particle.velocityY = speed * std::sin(angle);
    particle.radialAcceleration = draw(from.radialAcceleration);
    particle.tangentialAcceleration = draw(from.tangentialAcceleration);
    return particle;
}

void System::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (parameters_.mode == Parameters::Mode::radial) {
        // A radial position follows from the age alone, not from the previous position, so the
        // length of the steps adds no drift.
        const double radius = particle.radius.at(particle.progress());
        const double angle = particle.orbitAngle.at(particle.progress());
        particle.x = parameters_.sourceX.middle + radius * std::cos(angle);
        particle.y = parameters_.sourceY.middle + radius * std::sin(angle);
        return;
    }
    const double offsetX = particle.x - parameters_.sourceX.middle;
    const double offsetY = particle.y - parameters_.sourceY.middle;
    const double distance = std::hypot(offsetX, offsetY);
    // At the source itself there is no outward direction; both components are 0 there, which
    // leaves gravity alone to act.
    const double outwardX = distance > 0 ? offsetX / distance : 0;
    const double outwardY = distance > 0 ? offsetY / distance : 0;
    // The tangential direction is the outward one turned by a quarter: right of the source, (1, 0)
    // becomes (0, 1), down on the screen, so positive values push clockwise.
    particle.velocityX += seconds * (parameters_.gravityX + outwardX * particle.radialAcceleration -
                                     outwardY * particle.tangentialAcceleration);
    particle.velocityY += seconds * (parameters_.gravityY + outwardY * particle.radialAcceleration +
                                     outwardX * particle.tangentialAcceleration);
    // Moves by the velocity just updated: from rest, a gravity of 100 over 0.1 seconds gives a
    // speed of 10 and a shift of 1 in the same step.
    particle.x += seconds * particle.velocityX;
    particle.y += seconds * particle.velocityY;
}

}  // namespace particles
