#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/value.h"

namespace particles {

/// A value drawn anew for each particle, up to `variance` either side of `middle`.
struct Spread {
    double middle = 0;
    double variance = 0;
};

/// Times are seconds and angles degrees, clockwise from the right, as the screen's y grows downwards.
struct Parameters {
    /// Gravity particles are thrown and then fall; radial ones circle the source.
    enum class Mode { gravity, radial };

    Mode mode = Mode::gravity;
    int maxParticles = 0;
    /// Negative for an emitter that never stops.
    double duration = -1;
    Spread lifespan;
    Spread sourceX, sourceY;
    Spread angle, speed;
    double gravityX = 0, gravityY = 0;
    Spread radialAcceleration, tangentialAcceleration;
    Spread startRadius, finishRadius, rotatePerSecond;
    Spread startSize, finishSize;
    Spread startRotation, finishRotation;
    /// Red, green, blue and alpha.
    std::array<Spread, 4> startColor, finishColor;
    /// Whether particles add their light to what is behind them, or cover it.
    bool additive = false;
    std::string texture;
};

/// Reads an emitter's flat table of named values. What it omits is 0.
Parameters readParameters(const Value& table);

/// A value that moves evenly over a particle's life.
struct Ramp {
    double start = 0;
    double finish = 0;

    double at(double progress) const { return start + (finish - start) * progress; }
};

struct Particle {
    double age = 0, lifespan = 0;
    /// Relative to the emitter.
    double x = 0, y = 0;
    Ramp size, rotation;
    std::array<Ramp, 4> color;

    double velocityX = 0, velocityY = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    Ramp radius, orbitAngle;

    double progress() const { return age / lifespan; }
};

/// The simulation alone; `display::EmitterObject` draws it.
class System {
public:
    explicit System(Parameters parameters);

    void advance(double seconds);

    const Parameters& parameters() const { return parameters_; }
    /// Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit(double seconds);
    Particle createParticle() const;
    void move(Particle& particle, double seconds) const;

    Parameters parameters_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 0;
};

}  // namespace particles
