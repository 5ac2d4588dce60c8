// A sprite whose picture stretches to its content size, as a whole or with fixed corners.
// A scale-9 sprite in the protected node draws it; the view's own sprite stays empty, and every load is synchronous.
#pragma once

#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora {

class Scale9Sprite;

class QoSpriteImageView : public QoSprite {
public:
    // Never null: a view whose file cannot be loaded shows nothing.
    static QoSpriteImageView* create();
    static QoSpriteImageView* create(const std::string& file, bool premultiply = true);
    QoSpriteImageView();

    bool initWithFile(const std::string& file, bool premultiply = true) override;
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiply = true) override;
    using QoSprite::loadSpriteTexture;
    void loadSpriteTexture(bool async) override;
    void loadLazySpriteTexture() override;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9Enabled_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // On, the first size that the view is given stays, through later pictures and later sizes.
    void keepContentSize(bool keep) { keepsSize_ = keep; }

    void setContentSize(Size size) override;
    void setBlendFunc(BlendFunc blend) override;
    void setGrayEnabled(bool gray, bool children = false) override;
    // An image view, also of a button.
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;

protected:
    void asyncLoadCallback(Texture*) override {}
    Texture* getShownTexture() const override;
    virtual bool loadTextureAfter(const std::string& file);

private:
    void initScale9Sprite();
    void refreshScale9Sprite();
    bool isSizeFixed() const { return keepsSize_ && keptSize_ != Size{}; }

    Scale9Sprite* picture_ = nullptr;  // a child of the protected node
    bool scale9Enabled_ = false;
    Rect capInsets_;
    bool keepsSize_ = false;
    Size keptSize_;
};

}
