// A node that emits small pictures as a particle file describes, from the first frame that it spends in the scene.
// All of its particles go out in one draw call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace pellora {

class ParticleSystem : public Node {
public:
    enum class PositionType {
        /// Particles stay behind when the emitter moves.
        Free,
        /// Particles move with the emitter.
        Grouped,
    };

    /// When the file or its picture is missing or malformed, which is logged, an emitter of nothing: it ends as a
    /// stopped one does.
    static ParticleSystem* create(const std::string& file);
    bool initWithFile(const std::string& file);

    /// Drops the particles and starts again from the beginning.
    void resetSystem();
    /// Emits no more; the particles that are out live to their end.
    void stopSystem() { emitting_ = false; }
    /// While it emits, or any of its particles lives.
    bool isActive() const { return emitting_ || !particles_.empty(); }
    std::size_t getParticleCount() const { return particles_.size(); }

    /// The node removes itself once it is no longer active, and no action of its own runs.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    void setPositionType(PositionType type) { positionType_ = type; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// In the node's space.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life, size, endScale, rotation, spin, opacity;
        Color color;
    };

    /// How far the emitter has moved since the last call, in its own space; zero for a group.
    Vec2 takeDisplacement();
    void moveParticles(float dt, Vec2 displacement);
    void emit(float dt, Vec2 displacement);
    void addParticle(Vec2 origin);
    Quad makeParticleQuad(const Particle& particle) const;

    ParticleRecipe recipe_;
    BlendFunc blend_ = kBlendPremultiplied;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;

    bool emitting_ = false;
    bool burstDue_ = false;
    float timeLeft_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    std::optional<Vec2> lastWorldOrigin_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
};

}  // namespace pellora
