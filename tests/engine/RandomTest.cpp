/*
 * Checks with 300 draws from a fixed seed that picking yields every element of a list and nothing
 * else.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Random.h"

namespace pellora {
namespace {

TEST(RandomTest, PickReachesBothEndsOfAListAndNothingOutsideIt) {
    Random random(7);
    const std::array<int, 3> list = {10, 20, 30};
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) seen.insert(random.pick(list));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

}
}
