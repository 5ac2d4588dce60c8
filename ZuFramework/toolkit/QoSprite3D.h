// A model that can be tapped and dragged like a flat node: a touch is a ray through the camera onto the model's box.
#pragma once

#include <optional>
#include <string>

#include "ZuFramework/toolkit/DrawNode3D.h"
#include "ZuFramework/toolkit/QoBase.h"
#include "engine/model/Sprite3D.h"

namespace pellora {

class QoSprite3D : public Sprite3D, public QoBase {
public:
    // Null when the model cannot be loaded. A null camera stands for the scene's default.
    static QoSprite3D* create(const std::string& modelFile, Camera* camera = nullptr);
    static QoSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera* camera = nullptr);

    QoSprite3D() : QoBase(this) {}
    virtual bool initWithFile(const std::string& modelFile, Camera* camera);

    const std::string& getModelFileName() const { return modelFileName_; }
    const std::string& getModelTextureFileName() const { return textureFileName_; }
    virtual Camera* getCamera3d() const { return getCamera(); }
    virtual void setCamera3d(Camera* camera) { setCamera(camera); }

    /// Plays a stretch of an animation `repeat` times, or for ever when that is below 1. An empty file is the model's
    /// own, and an empty name the file's first animation. Null, with nothing run or stopped, when there is none.
    virtual Action* playAnimation(const std::string& animationFile, const std::string& animationName, float fromTime,
                                  float duration, int repeat, bool stopOthers);
    virtual Action* playAnimation(float fromTime, float duration, int repeat, bool stopOthers) {
        return playAnimation("", "", fromTime, duration, repeat, stopOthers);
    }

    // The touch box lies in the node's space. It is the meshes' unless one is set.
    Box3D getTouchAABB() const { return customTouchBox_ ? *customTouchBox_ : getMeshBox(); }
    void setCustomizeTouchAABB(const Box3D& box) { customTouchBox_ = box; }
    void cancelCustomizeTouchAABB() { customTouchBox_.reset(); }
    bool containsWorldPoint(Vec2 world) const override;
    /// Outlines the touch box.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugDraw_; }

    QoInstanceType getQoInstanceType() const override { return QoInstanceType::Sprite3D; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override { return getWorldToNodeTransform().apply(getContentRectInWorld()); }
    /// The clone has no camera of its own.
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    std::string modelFileName_;
    std::string textureFileName_;
    std::optional<Box3D> customTouchBox_;
    RefPtr<DrawNode3D> debugDraw_;
};

}
