/*
 * Shows a picture from a file, a sprite frame or a texture, and can put it off, swap it by name or
 * give it up for a placeholder. The file name, the frame flag and the loaded flag together tell
 * loadSpriteTexture what to fetch and whether it is still to be done. Each change of picture
 * raises a counter, by which background loads recognise that their result is out of date. A
 * picture that fails to load is noted by name, and if the sprite depends on it to be touched,
 * BrokenInstall is thrown.
 */
#include "ZuFramework/toolkit/QoSprite.h"

#include <algorithm>

#include "ZuFramework/toolkit/BrokenInstall.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace pellora {

QoSprite* QoSprite::create() {
    return make<QoSprite>();
}

QoSprite* QoSprite::create(const std::string& file, bool premultiply) {
    QoSprite* sprite = create();
    // The result is not passed on: the caller gets a sprite even when the picture could not be
    // loaded.
    sprite->initWithFile(file, premultiply);
    return sprite;
}

QoSprite* QoSprite::spriteWithoutLoad(const std::string& file) {
    QoSprite* sprite = create();
    // Loads the placeholder and marks the sprite as not loaded; the name stored next is what
    // loadSpriteTexture() will fetch later.
    sprite->loadLazySpriteTexture();
    sprite->fileName_ = file;
    return sprite;
}

QoSprite* QoSprite::createWithSpriteFrame() {
    QoSprite* sprite = create();
    // Makes a later loadSpriteTexture() look for its name among the sprite frames instead of the
    // files.
    sprite->fromSpriteFrame_ = true;
    return sprite;
}

QoSprite* QoSprite::createWithSpriteFrame(SpriteFrame* frame) {
    QoSprite* sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

QoSprite* QoSprite::createWithSpriteFrameName(const std::string& name) {
    QoSprite* sprite = create();
    sprite->initWithSpriteFrameName(name);
    return sprite;
}

QoSprite* QoSprite::createWithTexture(Texture* texture, const std::string& name) {
    QoSprite* sprite = create();
    sprite->fileName_ = name;
    sprite->initWithTexture(texture);
    return sprite;
}

QoSprite::QoSprite() : QoBase(this) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void QoSprite::onEnter() {
    doOnEnter();
    Sprite::onEnter();
}

void QoSprite::onExit() {
    doOnExit();
    Sprite::onExit();
}

bool QoSprite::initWithFile(const std::string& file, bool premultiply) {
    // Raises the picture number before loading, so that a background load still under way cannot
    // replace this picture when it arrives.
    setLoaded(true);
    fileName_ = file;
    const bool shown = decode(premultiply, [&] { return Sprite::initWithFile(file); });
    notePicture(shown, file);
    return shown;
}

bool QoSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiply) {
    setLoaded(true);
    fileName_ = file;
    const bool shown = decode(premultiply, [&] { return Sprite::initWithFile(file, rect); });
    notePicture(shown, file);
    return shown;
}

bool QoSprite::initWithSpriteFrameName(const std::string& name) {
    fileName_ = name;
    // An unknown name yields a null frame, which initWithSpriteFrame refuses, and the loss is then
    // noted under that name.
    const bool shown = initWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
    notePicture(shown, name);
    return shown;
}

bool QoSprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Returns before anything is touched, so the sprite keeps its present picture and state.
    if (!frame) return false;
    setLoaded(true);
    fromSpriteFrame_ = true;
    return Sprite::initWithSpriteFrame(frame);
}

bool QoSprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    // Raised even if the call below fails: an explicit request for a texture outdates the
    // background loads started before it.
    ++pictureNumber_;
    const bool shown = Sprite::initWithTexture(texture, rect, rotated);
    if (shown) lostPicture_.clear();
    return shown;
}

void QoSprite::loadSpriteTexture(bool async) {
    if (loaded_) return;
    // Set before the load, as loadInBackground captures the number that this raises. notePicture
    // does not reset the flag on failure, so calling again does not retry; unloading or naming a
    // file does.
    setLoaded(true);
    if (fromSpriteFrame_) {
        initWithSpriteFrameName(fileName_);
    } else if (async) {
        loadInBackground();
    } else if (Texture* texture = TextureCache::instance().addImage(fileName_)) {
        asyncLoadCallback(texture);
    } else {
        notePicture(false, fileName_);
    }
}

void QoSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiply) {
    fileName_ = file;
    // Without this the overload called below would return at once for a sprite that is already
    // loaded.
    setLoaded(false);
    // A background load outlasts this call, while decode restores the alpha setting on return.
    // With async the setting is therefore left alone, and premultiply = false has no effect.
    decode(premultiply || async, [&] {
        loadSpriteTexture(async);
        return true;
    });
}

void QoSprite::loadInBackground() {
    // Each load remembers the number it started with. If A starts at 4 and another file B is then
    // requested, the number goes up twice and B starts at 6; A's texture arrives with 4 and is
    // ignored.
    auto onLoaded = guarded(this, [this, requested = pictureNumber_](Texture* texture) {
        if (requested == pictureNumber_) asyncLoadCallback(texture);
    });
    auto onFailed = guarded(this, [this, requested = pictureNumber_] {
        if (requested != pictureNumber_) return;
        // This throws if the sprite depends on the picture for its touches, and
        // asyncLoadFailCallback is then not reached.
        notePicture(false, fileName_);
        asyncLoadFailCallback();
    });
    TextureCache::instance().addImageAsync(fileName_, onLoaded, onFailed);
}

void QoSprite::asyncLoadCallback(Texture* texture) {
    if (texture) initWithTexture(texture);
}

void QoSprite::unloadSpriteTexture() {
    if (loaded_) loadLazySpriteTexture();
}

void QoSprite::loadLazySpriteTexture() {
    // fileName_ is left as it is, so a later loadSpriteTexture() brings the same picture back.
    Sprite::initWithFile(kPlaceholderFile);
    setLoaded(false);
}

void QoSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) {
    // With this suffix, fileName is the whole name of the other picture. Otherwise the name is
    // derived from the present one, and an unchanged name causes no reload.
    if (suffix.starts_with(kWholeFileSuffix)) {
        swapTo(fileName, async);
    } else if (const std::string file = QoUtils::addFileSuffix(fileName_, suffix, fileName); file != fileName_) {
        swapTo(file, async);
    }
}

void QoSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (suffix.starts_with(kWholeFileSuffix)) {
        swapTo(getNormalFileName(), async);
    } else if (const std::string file = QoUtils::removeFileSuffix(fileName_, suffix); file != fileName_) {
        swapTo(file, async);
    }
}

void QoSprite::swapTo(const std::string& file, bool async) {
    // An empty name means there is nothing to swap to, and the present picture stays.
    if (!file.empty()) loadSpriteTexture(file, async);
}

void QoSprite::setLoaded(bool loaded) {
    loaded_ = loaded;
    // Raised for either value, so both loading and unloading cancel the effect of earlier
    // background loads.
    ++pictureNumber_;
    if (!loaded) lostPicture_.clear();
}

void QoSprite::notePicture(bool shown, const std::string& file) {
    // A failed load that leaves an earlier picture of the sprite's own on show does not count as a
    // loss.
    if (shown || showsOwnPicture()) {
        lostPicture_.clear();
        return;
    }
    // Must be stored before the check, which reads it and passes it to the exception.
    lostPicture_ = file;
    requireTouchArea();
}

// The placeholder stands for a picture that has not come yet, or never came.
bool QoSprite::showsOwnPicture() const {
    const Texture* texture = getShownTexture();
    return texture && texture != TextureCache::instance().getTextureForKey(kPlaceholderFile);
}

void QoSprite::requireTouchArea() const {
    // All three must hold: a picture is lost, the sprite reacts to touches, and its touch area
    // comes from the picture. A merely decorative sprite just stays without its picture.
    if (!lostPicture_.empty() && (isClickAble() || isMoveAble()) && isTouchAreaItsPicture()) {
        throw BrokenInstall(lostPicture_);
    }
}

// A size that a sprite without a picture has was given by its layout or its code, and takes touches in its place.
bool QoSprite::isTouchAreaItsPicture() const {
    if (touchOnPictureOnly_) return true;
    if (getTouchArea().customizeTouchRectEnabled) return false;
    const Size size = getContentSize();
    // A shown texture, such as the placeholder, means the size is not the layout's own. Without a
    // texture, a size of 80 x 40 is enough to be touched, while 0 x 40 is not.
    return getShownTexture() || size.width <= 0 || size.height <= 0;
}

void QoSprite::setTouchOnPictureOnly(bool on) {
    touchOnPictureOnly_ = on;
    // Turning this on can make an earlier loss matter, so the check is repeated.
    if (on) requireTouchArea();
}

// Looks up the pixel under a world point. It needs the texture's image in memory; without one, no
// point counts as coloured.
bool QoSprite::showsColourAt(Vec2 world) const {
    const Image* image = getTexture() ? getTexture()->getImage() : nullptr;
    const Vec2 point = convertToNodeSpace(world);
    if (!image || !Rect::of({}, getContentSize()).contains(point)) return false;
    // The clamp covers the far edge: at x = 100 in an image 100 wide, the column is 99.
    const int column = std::min(static_cast<int>(point.x), image->getWidth() - 1);
    // Image rows count from the top and node coordinates from the bottom. In an image 50 high, y =
    // 10 gives row 40, and y = 0 gives 50, clamped to 49.
    const int row =
        std::min(static_cast<int>(static_cast<float>(image->getHeight()) - point.y), image->getHeight() - 1);
    // Only a pixel with all components zero counts as empty; a faint one is still hit.
    return image->getPixel(column, row) != Rgba{};
}

bool QoSprite::containsWorldPoint(Vec2 world) const {
    // The pixel is read only when the point has passed the ordinary test and the sprite asks for
    // it.
    return QoBase::containsWorldPoint(world) && (!touchOnPictureOnly_ || showsColourAt(world));
}

// The alpha setting belongs to Image as a whole, not to this sprite, so `load` must do its
// decoding before it returns. Afterwards the setting is on, whatever it was before.
bool QoSprite::decode(bool premultiply, const std::function<bool()>& load) {
    if (premultiply) return load();
    Image::setPremultiplyAlphaOff();
    const bool loaded = load();
    Image::setPremultiplyAlphaOn();
    return loaded;
}

void QoSprite::setEnabled(bool enabled, bool children) {
    QoBase::setEnabled(enabled, children);
    const PictureSwap& disabled = getDisabledPicture();
    // Without a suffix there is no separate disabled picture, and the present one stays.
    if (disabled.suffix.empty()) return;
    if (enabled) {
        loadSpriteTextureRemoveSuffix(disabled.suffix, false);
    } else {
        loadSpriteTextureAddSuffix(disabled.suffix, disabled.fileName, false);
    }
}

Size QoSprite::getContentScaleSize() const {
    // Counts this node's own scale only, not that of its parents, and uses the one value of
    // getScale() for both axes.
    return {getContentSize().width * getScale(), getContentSize().height * getScale()};
}

Rect QoSprite::getContentRectInWorld() const {
    return getNodeToWorldTransform().apply(getContentRectInNode());
}

QoBase* QoSprite::clone(bool withCallbacks, bool cloneOtherNodes) {
    QoSprite* copy = create();
    // The whole texture of a sprite frame would be the whole sheet.
    const bool showsFrame =
        fromSpriteFrame_ && loaded_ && !fileName_.empty() && copy->initWithSpriteFrameName(fileName_);
    // Used when the frame is not wanted or no longer found; the copy then shows the same texture
    // object as this sprite.
    if (!showsFrame && getTexture()) copy->initWithTexture(getTexture());
    // These fields are copied after the init calls above, which set several of them themselves.
    copy->fileName_ = fileName_;
    copy->fromSpriteFrame_ = fromSpriteFrame_;
    copy->loaded_ = loaded_;
    copy->lostPicture_ = lostPicture_;
    copy->touchOnPictureOnly_ = touchOnPictureOnly_;
    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    cloneContentInto(*copy, withCallbacks, cloneOtherNodes);
    return copy;
}

}
