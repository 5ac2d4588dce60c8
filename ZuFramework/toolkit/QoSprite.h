// The framework's sprite: the picture node of the whole game. It remembers its file, so that the picture can be
// dropped, loaded again at once or in the background, and swapped for a pressed or disabled one.
// A sprite that the child must find by its picture and touch cannot do without it: when a load leaves it with no
// picture while it is clickable or movable, or it is made so afterwards, it throws `BrokenInstall` naming the file.
// A picture not loaded yet is not lost, and a touch area of another kind (a size given, a rectangle set) stands in.
#pragma once

#include "ZuFramework/toolkit/QoBase.h"
#include "engine/scene/Sprite.h"

namespace pellora {

class QoSprite : public Sprite, public QoBase {
public:
    // What an unloaded sprite shows.
    static constexpr char kPlaceholderFile[] = "base/none.png";

    // The factories always give a sprite. When its picture cannot be had, which is logged, it shows nothing and has
    // no size, and remembers the file.
    static QoSprite* create();
    static QoSprite* create(const std::string& file, bool premultiply = true);
    static QoSprite* spriteWithFile(const std::string& file) { return create(file); }
    // Shows the placeholder until the first loadSpriteTexture.
    static QoSprite* spriteWithoutLoad(const std::string& file);
    static QoSprite* createWithSpriteFrame();
    static QoSprite* createWithSpriteFrame(SpriteFrame* frame);
    static QoSprite* createWithSpriteFrameName(const std::string& name);
    static QoSprite* createWithTexture(Texture* texture, const std::string& name = {});
    QoSprite();

    // A failure keeps the old picture.
    virtual bool initWithFile(const std::string& file, bool premultiply = true);
    virtual bool initWithFile(const std::string& file, const Rect& rect, bool premultiply = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame) override;
    using Sprite::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override;

    // Loads the remembered file, unless it is shown or on its way.
    void loadSpriteTexture(bool async) override;
    // Shows another file. Background loads always premultiply.
    void loadSpriteTexture(const std::string& file, bool async = false, bool premultiply = true);
    // Without this, a literal file name alone would be taken for the `async` flag.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string(file)); }
    void unloadSpriteTexture() override;
    virtual void loadLazySpriteTexture();
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    bool isSpriteLoaded() const { return loaded_; }
    // The file whose load left the sprite without a picture; empty while it has one, or has not been loaded yet.
    const std::string& getLostPicture() const { return lostPicture_; }
    const std::string& getSpriteFileName() const { return fileName_; }
    void setSpriteFileName(std::string name) { fileName_ = std::move(name); }

    // Also shows the disabled picture, when there is one.
    void setEnabled(bool enabled, bool children = false) override;

    // Takes touches only where its picture has colour, as a prop of an odd shape does.
    void setTouchOnPictureOnly(bool on);
    // Whether its picture has colour at the point: never without a picture.
    bool showsColourAt(Vec2 world) const;
    bool containsWorldPoint(Vec2 world) const override;

    Size getContentScaleSize() const override;
    Rect getContentRectInNode() const override { return Rect::of({}, getContentSize()); }
    Rect getContentRectInWorld() const override;
    // A plain sprite, whatever the class of this one.
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;
    QoInstanceType getQoInstanceType() const override { return QoInstanceType::Sprite; }

    void onEnter() override;
    void onExit() override;

protected:
    // Shows a texture that has been loaded for the remembered file; null changes nothing.
    virtual void asyncLoadCallback(Texture* texture);
    // A failed background load leaves the sprite as it is, marked loaded until the next unload.
    virtual void asyncLoadFailCallback() {}

    // Also outdates any background load that is still on its way; a sprite not loaded has lost nothing yet.
    void setLoaded(bool loaded);
    // After a load of `file`: one that failed and left no picture of the sprite's own is lost.
    void notePicture(bool shown, const std::string& file);
    // What draws its picture.
    virtual Texture* getShownTexture() const { return getTexture(); }
    void requireTouchArea() const override;
    // Runs `load` with the decoder's premultiplication as asked.
    static bool decode(bool premultiply, const std::function<bool()>& load);

private:
    void loadInBackground();
    void swapTo(const std::string& file, bool async);
    bool showsOwnPicture() const;
    bool isTouchAreaItsPicture() const;

    std::string fileName_;  // or the name of a sprite frame
    bool loaded_ = true;
    bool fromSpriteFrame_ = false;
    bool touchOnPictureOnly_ = false;
    std::string lostPicture_;
    unsigned pictureNumber_ = 0;  // rises with every change of picture
};

}
