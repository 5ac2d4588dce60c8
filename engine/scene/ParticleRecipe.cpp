#include "engine/scene/ParticleRecipe.h"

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
    if (!root["picture"].isString()) {
        logMissing("plist", file);
        return std::nullopt;
    }

    ParticleRecipe recipe;
    recipe.picture = TextureCache::instance().addImage(Files::siblingOf(file, root["picture"].asString()));
    if (!recipe.picture) return std::nullopt;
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
