/*
 * Draws pseudo-random numbers from three generators that share the run's seed but start from
 * different salts, so draws from one do not shift the others. The seed comes from the system's
 * random device until `setSeed` replaces it.
 */
#include "engine/core/Random.h"

#include <random>

namespace pellora {
namespace {

constexpr std::uint64_t kSharedSalt = 1;
constexpr std::uint64_t kStandardSalt = 2;
constexpr std::uint64_t kCosmeticSalt = 3;

std::uint64_t& seedOfRun() {
    static std::uint64_t seed = std::random_device()();
    return seed;
}

// The SplitMix64 finaliser: every bit of the input stirs every bit of the output.
std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}

Random& Random::shared() {
    static Random random(kSharedSalt);
    return random;
}

Random& Random::standard() {
    static Random random(kStandardSalt);
    return random;
}

Random& Random::cosmetic() {
    static Random random(kCosmeticSalt);
    return random;
}

void Random::setSeed(std::uint64_t seed) {
    // Must come first, since `reseed` reads it.
    seedOfRun() = seed;
    shared().reseed(kSharedSalt);
    standard().reseed(kStandardSalt);
    cosmetic().reseed(kCosmeticSalt);
}

void Random::reseed(std::uint64_t salt) {
    // Scrambling the seed before adding the salt keeps seed 1 with salt 2 apart from seed 2 with
    // salt 1.
    state_ = scramble(scramble(seedOfRun()) + salt);
}

std::uint32_t Random::next() {
    state_ += 0x9e3779b97f4a7c15;
    return static_cast<std::uint32_t>(scramble(state_) >> 32);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Needs 64 bits: the full int range counts 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // Scales the draw to the range: for 1 to 6, a draw of 2^31 gives 3, hence 4.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 32));
}

float Random::between(float low, float high) {
    // A float holds 24 bits exactly, so the fraction stays below 1.
    const float fraction = static_cast<float>(next() >> 8) * 0x1p-24f;
    return low + (high - low) * fraction;
}

}
