/*
 * Loads a model, plays its animations and takes touches on its box, found by a ray cast from the
 * camera through the touched point. The file names stored on creation serve later: the model's is
 * read again for its own animations, and both go into a clone. The outline of the touch box is a
 * child node that is redrawn on each update.
 */
#include "ZuFramework/toolkit/QoSprite3D.h"

#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

constexpr Rgba kTouchBoxColor{0, 255, 0, 255};

}

QoSprite3D* QoSprite3D::create(const std::string& modelFile, Camera* camera) {
    auto* sprite = make<QoSprite3D>();
    if (!sprite->initWithFile(modelFile, camera)) return nullptr;
    sprite->setContentSize(sprite->getBoundingBox().size());
    return sprite;
}

QoSprite3D* QoSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera) {
    QoSprite3D* sprite = create(modelFile, camera);
    if (sprite && !textureFile.empty()) {
        sprite->setTexture(textureFile);
        sprite->textureFileName_ = textureFile;
    }
    return sprite;
}

bool QoSprite3D::initWithFile(const std::string& modelFile, Camera* camera) {
    setCamera3d(camera);
    if (!loadModel(modelFile)) return false;
    modelFileName_ = modelFile;
    return true;
}

Action* QoSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName, float fromTime,
                                  float duration, int repeat, bool stopOthers) {
    const std::optional<Model> source = Model::read(animationFile.empty() ? modelFileName_ : animationFile);
    const Model::Animation* animation = source ? source->findAnimation(animationName) : nullptr;
    if (!animation) {
        logMissing("animation", animationName);
        return nullptr;
    }
    // Comes after the lookup, so a name that is not found leaves what is running alone. It stops
    // every action of the node, moves and fades too, not just animations.
    if (stopOthers) stopAllActions();
    Action* pass = animate(*animation, fromTime, duration);
    // A count of 0 or -1 loops for ever, 3 plays the stretch three times.
    return runAction(repeat < 1 ? act::forever(pass) : act::repeat(pass, repeat));
}

bool QoSprite3D::containsWorldPoint(Vec2 world) const {
    const Camera* camera = findCamera(*this);
    // The ray is in world space and the box in the node's, hence the matrix. Without a camera
    // nothing is hit.
    return camera && camera->castRay(world).intersects(getTouchAABB(), toMat4(getNodeToWorldTransform()));
}

void QoSprite3D::setDebugDrawEnabled(bool enabled) {
    // Keeps a second enabling from adding another outline, and a disabling without one from using
    // the null pointer.
    if (enabled == isDebugDrawEnabled()) return;
    if (enabled) {
        debugDraw_ = DrawNode3D::create();
        addChild(debugDraw_);
        scheduleUpdate();
    } else {
        debugDraw_->removeFromParent();
        debugDraw_ = nullptr;
    }
}

void QoSprite3D::update(float /*dt*/) {
    // Updates stay scheduled once the outline is off.
    if (!debugDraw_) return;
    debugDraw_->clear();
    debugDraw_->drawCube(getTouchAABB().getCorners(), kTouchBoxColor);
}

Rect QoSprite3D::getContentRectInWorld() const {
    return QoUtils::calculateAABBInWorld(this);
}

QoBase* QoSprite3D::clone(bool withCallbacks, bool cloneOtherNodes) {
    QoSprite3D* copy = create(modelFileName_, textureFileName_);
    if (!copy) return nullptr;
    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, withCallbacks, cloneOtherNodes);
    return copy;
}

void QoSprite3D::onEnter() {
    doOnEnter();
    Sprite3D::onEnter();
}

void QoSprite3D::onExit() {
    doOnExit();
    Sprite3D::onExit();
}

}
