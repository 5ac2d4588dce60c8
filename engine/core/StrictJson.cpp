/*
 * Reads typed items out of parsed JSON and throws a `Refusal` at the first one that does not fit,
 * naming its key. `document` supplies the root object, and the other readers look up keys in it or
 * in objects below it. Checks go through `require`, and numbers also through `toNumber`, which
 * bounds them.
 */
#include "engine/core/StrictJson.h"

#include <cmath>
#include <limits>

#include "engine/core/Files.h"

namespace pellora::strict {
namespace {

float toNumber(const Json& item, std::string_view subject) {
    // A NaN fails the comparison too, and so is refused.
    require(item.isNumber() && std::abs(item.asFloat()) <= kReach, subject, "not a number within reach");
    return item.asFloat();
}

}

void require(bool condition, std::string_view subject, std::string_view problem) {
    if (!condition) throw Refusal(std::string(subject).append(": ").append(problem));
}

Json document(const std::string& file) {
    const std::optional<std::string> bytes = Files::instance().read(file);
    require(bytes.has_value(), "file", "cannot be read");
    std::string fault;
    Json root = parseJson(*bytes, &fault);
    require(fault.empty(), "file", fault);
    require(root.isObject(), "file", "not a JSON object");
    return root;
}

float number(const Json& object, std::string_view key) {
    return toNumber(object[key], key);
}

float number(const Json& object, std::string_view key, float fallback) {
    // The fallback stands in for an absent item alone; one that is present but wrong still throws.
    return object[key] ? number(object, key) : fallback;
}

float number(const Json& object, std::string_view key, Range range) {
    const float value = number(object, key);
    require(value >= range.low && value <= range.high, key, "out of range");
    return value;
}

float number(const Json& object, std::string_view key, Range range, float fallback) {
    // The fallback itself is not held to the range.
    return object[key] ? number(object, key, range) : fallback;
}

std::string text(const Json& object, std::string_view key) {
    require(object[key].isString(), key, "not a text");
    return object[key].asString();
}

std::string text(const Json& object, std::string_view key, std::string_view fallback) {
    return object[key] ? text(object, key) : std::string(fallback);
}

const Json& list(const Json& object, std::string_view key, std::size_t most) {
    const Json& items = object[key];
    // An absent item passes as a list of no items, so a caller that needs some has to check, as
    // `triangles` does.
    require(!items || items.isArray(), key, "not a list");
    require(items.size() <= most, key, "too many");
    return items;
}

void fill(std::span<float> numbers, const Json& array, std::string_view subject) {
    require(array.isArray() && array.size() == numbers.size(), subject, "not a list of the right length");
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = toNumber(array.at(i), subject);
}

std::vector<std::uint16_t> triangles(const Json& object, std::size_t vertexCount) {
    // Keeps each index within 16 bits: 65535 vertices at most make 65534 the highest.
    require(vertexCount <= std::numeric_limits<std::uint16_t>::max(), "vertices", "too many");
    std::vector<std::uint16_t> indices;
    for (const Json& triangle : list(object, "triangles")) {
        float corners[3];
        fill(corners, triangle, "triangles");
        for (const float corner : corners) {
            // Checked before the cast, which is undefined for a float that the type cannot hold.
            // With 4 vertices, 3 passes and 4 is refused.
            require(corner >= 0 && corner < static_cast<float>(vertexCount), "triangles", "no such vertex");
            indices.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    require(!indices.empty(), "triangles", "none");
    return indices;
}

}
