#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace pellora {
namespace {

constexpr float kDefaultFadeOut = 0.3f;
constexpr float kFullTurn = 360;

/// The values that a number of a particle file may take. They are far beyond what any effect needs, and they keep
/// a damaged file from asking for particles without end, or for ones that never die or cannot be drawn.
struct Bounds {
    float low;
    float high;

    bool hold(const Value& number) const {
        return number.isNumber() && number.asFloat() >= low && number.asFloat() <= high;
    }
};

constexpr float kMostParticles = ParticleRecipe::kMostParticles;
constexpr float kFramesASecond = 60;
/// The whole emitter's worth in each frame.
constexpr float kMostRate = kMostParticles * kFramesASecond;
constexpr Bounds kCount{0, kMostParticles};
constexpr Bounds kRate{0, kMostRate};
constexpr Bounds kSeconds{0, 3600};
/// A negative duration is an endless one.
constexpr Bounds kDuration{-kSeconds.high, kSeconds.high};
constexpr Bounds kLength{-10'000, 10'000};
constexpr Bounds kSize{0, kLength.high};
constexpr Bounds kSpeed{-100'000, 100'000};
constexpr Bounds kDegrees{-100'000, 100'000};
constexpr Bounds kFactor{0, 100};
constexpr Bounds kShare{0, 1};

/// The numbers of the file; a range may also be an array of two. Each is written in every file but "size", whose
/// default, the picture's width, the file cannot know.
struct NumberKey {
    const char* key;
    Bounds bounds;
    bool range = false;
    bool optional = false;
};

constexpr NumberKey kNumberKeys[] = {
    {"burst", kCount},
    {"rate", kRate},
    {"duration", kDuration},
    {"life", kSeconds, true},
    {"x", kLength, true},
    {"y", kLength, true},
    {"angle", kDegrees, true},
    {"radius", kLength, true},
    {"speed", kSpeed, true},
    {"gravityX", kSpeed},
    {"gravityY", kSpeed},
    {"drag", kFactor},
    {"size", kSize, true, true},
    {"endScale", kFactor, true},
    {"rotation", kDegrees, true},
    {"spin", kDegrees, true},
    {"opacity", kShare, true},
    {"fadeIn", kShare},
    {"fadeOut", kShare},
};

constexpr size_t kColorDigits = 6;

bool isHexColor(const Value& color) {
    const std::string text = color.asString();
    return text.size() == 1 + kColorDigits && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

bool holdsRange(const Value& value, Bounds bounds) {
    return value.isArray() && value.size() == 2 && bounds.hold(value.at(0)) && bounds.hold(value.at(1));
}

std::string fault(std::string_view key, std::string_view problem) {
    return std::string(key).append(": ").append(problem);
}

/// What is wrong with the file's keys, as "KEY: what is wrong": one that is missing, a number that is none or lies
/// beyond its bounds, or a colour that is none. Empty when nothing is.
std::string findFault(const Value& root) {
    if (!root["picture"].isString()) return fault("picture", "not a text");
    for (const auto& [key, bounds, range, optional] : kNumberKeys) {
        const Value& value = root[key];
        if (!value && !optional) return fault(key, "missing");
        if (value && !bounds.hold(value) && !(range && holdsRange(value, bounds))) {
            return fault(key, "not a number within its bounds");
        }
    }
    const Value& colors = root["colors"];
    if (!colors.isArray() || !std::ranges::all_of(colors, isHexColor)) return fault("colors", "not a list of colours");
    if (!root["additive"].isBool()) return fault("additive", "not true or false");
    return {};
}

ParticleRecipe::Range readRange(const Value& value, float low, float high) {
    if (value.isNumber()) return {value.asFloat(), value.asFloat()};
    return {value.at(0).asFloat(low), value.at(1).asFloat(high)};
}

ParticleRecipe::Range readRange(const Value& value, float fallback = 0) {
    return readRange(value, fallback, fallback);
}

Color parseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    unsigned rgb = 0xffffff;
    std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

float ParticleRecipe::Range::pick() const {
    return Random::cosmetic().between(low, high);
}

Color ParticleRecipe::pickColor() const {
    return colors.empty() ? kWhite : Random::cosmetic().pick(colors);
}

std::optional<ParticleRecipe> ParticleRecipe::read(const std::string& file) {
    const Value root = readPropertyList(file);
    if (!root) return std::nullopt;  // already logged by name
    std::string wrong = findFault(root);
    const auto picture = Files::siblingOf(file, root["picture"].asString());
    if (wrong.empty() && !picture) wrong = fault("picture", "outside this file's folder");
    if (!wrong.empty()) {
        logMissing("plist", file + " (" + wrong + ")");
        return std::nullopt;
    }
    ParticleRecipe recipe;
    recipe.picture = TextureCache::instance().addImage(*picture);
    if (!recipe.picture) {
        logMissing("plist", file);
        return std::nullopt;
    }
    recipe.additive = root["additive"].asBool();

    recipe.burst = root["burst"].asInt();
    recipe.rate = root["rate"].asFloat();
    recipe.duration = root["duration"].asFloat();
    if (recipe.duration < 0) recipe.duration = std::numeric_limits<float>::infinity();

    recipe.life = readRange(root["life"], 1);
    recipe.x = readRange(root["x"]);
    recipe.y = readRange(root["y"]);
    recipe.angle = readRange(root["angle"], 0, kFullTurn);
    recipe.radius = readRange(root["radius"]);
    recipe.speed = readRange(root["speed"]);
    recipe.gravity = {root["gravityX"].asFloat(), root["gravityY"].asFloat()};
    recipe.drag = root["drag"].asFloat();

    recipe.size = readRange(root["size"], recipe.picture->getContentSize().width);
    recipe.endScale = readRange(root["endScale"], 1);
    recipe.rotation = readRange(root["rotation"]);
    recipe.spin = readRange(root["spin"]);
    recipe.opacity = readRange(root["opacity"], 1);
    for (const Value& color : root["colors"]) recipe.colors.push_back(parseHexColor(color.asString()));
    recipe.fadeIn = root["fadeIn"].asFloat();
    recipe.fadeOut = root["fadeOut"].asFloat(kDefaultFadeOut);
    return recipe;
}

}  // namespace pellora
