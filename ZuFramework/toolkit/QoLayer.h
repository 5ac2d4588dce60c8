// The framework's layer: the base of every screen and of every group of touch nodes.
// It is hit within the bounds of its framework children, and it can clip what it draws to a rectangle.
#pragma once

#include "ZuFramework/toolkit/QoBase.h"
#include "engine/scene/Layer.h"

namespace pellora {

class QoLayer : public Layer, public QoBase {
public:
    // The tag of a layout's backdrop colour and picture in the protected node.
    static constexpr int kBackdropTag = 32020;

    static QoLayer* create();
    QoLayer();

    // Switches clipping on. Nested clips intersect.
    void setClipArea(const Rect& rect, bool inParentSpace = false);
    void setClipEnabled(bool on) { clipEnabled_ = on; }
    bool isClipAreaEnabled() const { return clipEnabled_; }

    Rect getSelfRectInNode() const { return Rect::of({}, getContentSize()); }
    Rect getSelfRectInWorld() const;
    // The bounds of the children that carry the mix-in, or the layer's own rectangle when there are none.
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    Size getContentScaleSize() const override { return getContentRectInWorld().size(); }

    // A layer has no picture: these go to its framework children. Loading shows the layer, unloading hides it.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    // A plain layer, without the clip.
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;
    QoInstanceType getQoInstanceType() const override { return QoInstanceType::Layer; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    // A subclass may name a world rectangle that the children's bounds start from.
    virtual std::optional<Rect> initContentRectInWorldEdge() const { return std::nullopt; }

private:
    Rect clipRect_;
    bool clipEnabled_ = false;
    bool clipInParent_ = false;
};

}
