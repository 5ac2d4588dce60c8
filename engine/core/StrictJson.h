// For readers that refuse a wrong item rather than fall back on a default. They throw inside and catch at their door.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace pellora::strict {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Far beyond any screen, picture or animation, in points, degrees or seconds: every number read here lies within it
/// either way, so that none of 2^31 or more reaches a conversion to a whole number or a drawing.
constexpr float kReach = 100'000;
/// What a list may hold when the caller says no less: as many as a drawing can index.
constexpr std::size_t kMostItems = 65'535;

/// The values that a number may take, both ends included.
struct Range {
    float low;
    float high;
};

/// Throws a `Refusal` that reads "SUBJECT: PROBLEM" unless the condition holds.
void require(bool condition, std::string_view subject, std::string_view problem);

/// The object at the top of a JSON file.
Json document(const std::string& file);

// Each reads `object[key]`. One with a fallback, and `list`, also accept an absent item.
float number(const Json& object, std::string_view key);
float number(const Json& object, std::string_view key, float fallback);
float number(const Json& object, std::string_view key, Range range);
float number(const Json& object, std::string_view key, Range range, float fallback);
std::string text(const Json& object, std::string_view key);
std::string text(const Json& object, std::string_view key, std::string_view fallback);
/// Also refuses a list of more than `most` items.
const Json& list(const Json& object, std::string_view key, std::size_t most = kMostItems);

/// Fills `numbers` from an array of exactly as many.
void fill(std::span<float> numbers, const Json& array, std::string_view subject);
/// Reads the list of corner triples "triangles", which index `vertexCount` vertices.
std::vector<std::uint16_t> triangles(const Json& object, std::size_t vertexCount);

/// A vector of the maths library, from an array of its length.
template <class Vector>
Vector vector(const Json& array, std::string_view subject) {
    Vector result{};
    fill({&result[0], static_cast<std::size_t>(Vector::length())}, array, subject);
    return result;
}

}
