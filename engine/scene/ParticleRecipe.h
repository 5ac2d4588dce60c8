// What a particle file says about its emitter. docs/formats.md explains each field under the same name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class Texture;

struct ParticleRecipe {
    /// An emitter holds at most this many particles at once: far above any real effect, so that a slip in a file
    /// cannot stall the game.
    static constexpr int kMostParticles = 2000;

    struct Range {
        float low = 0;
        float high = 0;

        /// A value drawn evenly from the range.
        float pick() const;
    };

    /// Nothing, and a line in the log that names the file, when it or its picture is missing or malformed, or when
    /// a number is of another type or beyond what the game can draw.
    static std::optional<ParticleRecipe> read(const std::string& file);

    Color pickColor() const;

    RefPtr<Texture> picture;
    bool additive = false;

    int burst = 0;
    float rate = 0;
    /// Infinite for an emitter that runs until it is stopped.
    float duration = 0;

    Range life, x, y, angle, radius, speed;
    Vec2 gravity{0, 0};
    float drag = 0;

    Range size, endScale, rotation, spin, opacity;
    std::vector<Color> colors;
    float fadeIn = 0;
    float fadeOut = 0;
};

}  // namespace pellora
