/*
 * Simulates particles in the node's own space and draws them as one list of quads. Each update
 * measures how far the emitter has moved, shifts and ages the living particles by it, then emits
 * new ones and may remove the node. A recipe supplies the numbers, and each particle draws its own
 * from them once, at birth. Loading ends in a reset, which arms the burst and the clock.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace pellora {
namespace {

constexpr std::size_t kMaxParticles = ParticleRecipe::kMostParticles;

Vec2 toDirection(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// Rises from 0 to 1 as `share` goes from 0 to `length`.
float ramp(float share, float length) {
    // A length of zero yields 1 without a division, since a share of zero or more is not below it.
    return share < length ? share / length : 1;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* system = make<ParticleSystem>();
    system->initWithFile(file);
    return system;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::read(file);
    if (!recipe) return false;
    // Reached only with a full recipe; after a failed read the earlier recipe, particles and state
    // stay as they were.
    recipe_ = std::move(*recipe);
    blend_.dst = recipe_.additive ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha;
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    // Without a last origin the next update sees no movement, so a node that was moved before its
    // restart leaves no trail from the old place.
    lastWorldOrigin_.reset();
    emitting_ = true;
    burstDue_ = true;
    timeLeft_ = recipe_.duration;
    owed_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Old particles move before new ones are added, so a new one is first drawn at age zero.
void ParticleSystem::update(float dt) {
    const Vec2 displacement = takeDisplacement();
    moveParticles(dt, displacement);
    if (emitting_) emit(dt, displacement);
    // Not while it moves: a flight's end may carry on the game.
    if (autoRemove_ && !isActive() && getNumberOfRunningActions() == 0) removeFromParent();
}

Vec2 ParticleSystem::takeDisplacement() {
    const Affine toWorld = getNodeToWorldTransform();
    // The origin is stored even for a group, so that a later switch to Free does not see one great
    // jump.
    const Vec2 previous = std::exchange(lastWorldOrigin_, toWorld.origin).value_or(toWorld.origin);
    if (positionType_ == PositionType::Grouped) return {0, 0};
    // World movement is turned into node units: under a scale of 2, a move of 10 gives 5.
    return toWorld.inverse().applyToDirection(toWorld.origin - previous);
}

void ParticleSystem::moveParticles(float dt, Vec2 displacement) {
    // The exponential makes the damping the same however time is cut: two steps of half the length
    // multiply to one whole step.
    const float damping = std::exp(-recipe_.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = (particle.velocity + recipe_.gravity * dt) * damping;
        // Subtracting the emitter's own movement keeps a free particle where it was in the world.
        particle.position += particle.velocity * dt - displacement;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float dt, Vec2 displacement) {
    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < recipe_.burst && particles_.size() < kMaxParticles; ++i) addParticle({0, 0});
    }

    // A rate of 50 at 60 frames a second earns 0.83 a frame: none at first, then one with 0.67
    // carried over. The last frame counts only the time left, and an infinite duration stays
    // infinite.
    owed_ += recipe_.rate * std::min(dt, timeLeft_);
    const float due = std::floor(owed_);
    // What is due is paid off even when the particle limit cuts the loop short, so no backlog
    // bursts out later.
    owed_ -= due;
    // Spread over the way that the emitter came, or a fast one would leave clumps in place of a trail.
    for (float i = 0; i < due && particles_.size() < kMaxParticles; ++i) addParticle(-displacement * (i / due));

    timeLeft_ -= dt;
    emitting_ = timeLeft_ > 0;
}

void ParticleSystem::addParticle(Vec2 origin) {
    // One direction serves both the starting radius and the velocity, so particles fly straight
    // out from their scattered centre, or inwards at a negative speed.
    const Vec2 direction = toDirection(recipe_.angle.pick());
    const Vec2 scatter{recipe_.x.pick(), recipe_.y.pick()};
    particles_.push_back({.position = origin + scatter + direction * recipe_.radius.pick(),
                          .velocity = direction * recipe_.speed.pick(),
                          .life = recipe_.life.pick(),
                          .size = recipe_.size.pick(),
                          .endScale = recipe_.endScale.pick(),
                          .rotation = recipe_.rotation.pick(),
                          .spin = recipe_.spin.pick(),
                          .opacity = recipe_.opacity.pick(),
                          .color = recipe_.pickColor()});
}

Quad ParticleSystem::makeParticleQuad(const Particle& particle) const {
    // A life of zero counts as run out, which avoids dividing by it.
    const float share = particle.life > 0 ? particle.age / particle.life : 1;
    const float opacity = particle.opacity * ramp(share, recipe_.fadeIn) * ramp(1 - share, recipe_.fadeOut);
    const auto alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0.f, 1.f) * getDisplayedOpacity());

    const Size picture = recipe_.picture->getContentSize();
    // Size is the drawn width: 32 for a picture 64 wide, with an end scale of 0.5, gives 0.5 *
    // 0.75 = 0.375 at half life.
    const float scale = particle.size / picture.width * std::lerp(1.f, particle.endScale, share);
    // The minus makes a positive rotation run clockwise, while emission angles run
    // counter-clockwise.
    const Vec2 xAxis = toDirection(-(particle.rotation + particle.spin * particle.age)) * scale;
    const Affine toNode{xAxis, {-xAxis.y, xAxis.x}, particle.position};

    const auto tint = vertexColor(particle.color * getDisplayedColor(), alpha, blend_);
    Quad quad = makeQuad(Rect::of(-picture.center(), picture), tint);
    for (Vertex& corner : quad) corner.position = toNode.apply(corner.position);
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    // This also covers an emitter whose file failed: its default recipe has no burst and no rate,
    // so the null picture is never reached.
    if (particles_.empty()) return;
    quads_.clear();
    for (const Particle& particle : particles_) quads_.push_back(makeParticleQuad(particle));
    renderer.drawQuads({.texture = recipe_.picture, .blend = blend_}, quads_, toWorld);
}

}  // namespace pellora
