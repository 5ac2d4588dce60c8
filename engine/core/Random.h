// Random numbers. One seed feeds every generator, so a run with a fixed seed repeats exactly, on any machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace pellora {

class Random {
public:
    /// A generator of its own, derived from the seed of the run; `salt` tells such generators apart.
    explicit Random(std::uint64_t salt) { reseed(salt); }

    /// The engine's shared generator.
    static Random& shared();
    /// The generator that the game reseeds from the time.
    static Random& standard();
    /// For looks alone, such as particles: drawing from it never changes what happens in the game.
    static Random& cosmetic();
    /// Sets the seed of the run (by default it comes from the system) and restarts the generators above.
    static void setSeed(std::uint64_t seed);

    void reseed(std::uint64_t salt);
    std::uint32_t next();
    /// Both ends included.
    int between(int low, int high);
    /// In [low, high).
    float between(float low, float high);
    /// One element of a list that is not empty.
    template <typename List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t state_ = 0;
};

}
