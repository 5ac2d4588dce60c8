/*
 * Shows a model's visible meshes as parts, each with its own pose, which animations change and
 * which both drawing and measuring apply. Loading replaces the parts and resets their poses. An
 * animation finds its parts by mesh name on each step, so it also acts on parts loaded after it
 * was made.
 */
#include "engine/model/Sprite3D.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"

namespace pellora {

bool Sprite3D::loadModel(const std::string& file) {
    std::optional<Model> model = Model::read(file);
    if (!model || model->meshes.empty()) return false;
    // Only now is the old model dropped, since a failed read has returned already. The old texture
    // stays if the new model names none.
    parts_.clear();
    for (Model::Mesh& mesh : model->meshes) {
        if (mesh.visible) parts_.push_back({std::move(mesh)});
    }
    if (!model->texture.empty()) setTexture(model->texture);
    return true;
}

void Sprite3D::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::instance().addImage(file)) texture_ = texture;
}

Camera* Sprite3D::findCamera(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        const auto* sprite = dynamic_cast<const Sprite3D*>(each);
        if (sprite && sprite->camera_) return sprite->camera_;
    }
    return Camera::getDefault();
}

Action* Sprite3D::animate(const Model::Animation& animation, float fromTime, float duration) {
    const float rest = std::max(0.f, animation.duration - fromTime);
    const float seconds = duration > 0 ? std::min(duration, rest) : rest;
    // The animation is captured by copy, so the caller's may go away. With length 5, `fromTime` 2
    // and `duration` 4, `seconds` is 3, and progress 0.5 shows time 3.5. A part without a track
    // keeps its pose.
    return act::tween(seconds, guarded(this, [this, animation, fromTime, seconds](float progress) {
                          for (Part& part : parts_) {
                              const auto pose = animation.getPose(part.mesh.name, fromTime + seconds * progress);
                              part.pose = pose.value_or(part.pose);
                          }
                      }));
}

Box3D Sprite3D::getMeshBox() const {
    Box3D box;
    for (const Part& part : parts_) {
        for (const MeshVertex& vertex : part.mesh.vertices) box.include(transformPoint(part.pose, vertex.position));
    }
    return box;
}

Rect Sprite3D::getBoundingBox() const {
    const Box3D box = getMeshBox();
    // An empty box has its low corner above its high one, so a zero rectangle stands in for it.
    return getNodeToParentTransform().apply(box.isEmpty() ? Rect{} : Rect::between(box.low, box.high));
}

void Sprite3D::draw(Renderer& renderer, const Affine& toWorld) {
    const Camera* camera = findCamera(*this);
    if (!camera) return;
    const Rgba tint = Rgba::premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (const auto& [mesh, pose] : parts_) {
        // The pose applies first, within the node's space, and then the node's own place in the
        // world.
        drawMesh3D(renderer, *camera, toMat4(toWorld) * pose, mesh.vertices, mesh.triangles, texture_, tint);
    }
}

}
