/*
 * Draws its picture through a scale-9 child and keeps that child fitted to the view's content
 * size. Each load of a file makes a fresh child, then records the file, settles the size and
 * refits the child. Slicing and cap insets are also kept in the view, because a new child has to
 * be given them again.
 */
#include "ZuFramework/toolkit/QoSpriteImageView.h"

#include "engine/scene/Scale9Sprite.h"

namespace pellora {

QoSpriteImageView* QoSpriteImageView::create() {
    return make<QoSpriteImageView>();
}

QoSpriteImageView* QoSpriteImageView::create(const std::string& file, bool premultiply) {
    QoSpriteImageView* view = create();
    view->initWithFile(file, premultiply);
    return view;
}

QoSpriteImageView::QoSpriteImageView() {
    // The setters use the child without a null check, so it has to exist from the start.
    initScale9Sprite();
}

bool QoSpriteImageView::initWithFile(const std::string& file, bool premultiply) {
    return initWithFile(file, Rect{}, premultiply);
}

bool QoSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultiply) {
    initScale9Sprite();
    const bool shown = decode(premultiply, [&] { return picture_->initWithFile(file, rect); });
    // Runs after a failed load too: the view then counts as loaded and remembers the file, and
    // `shown` tells notePicture of the failure.
    const bool after = loadTextureAfter(file);
    notePicture(shown, file);
    return after;
}

void QoSpriteImageView::loadSpriteTexture(bool) {
    if (!isSpriteLoaded()) initWithFile(getSpriteFileName());
}

void QoSpriteImageView::loadLazySpriteTexture() {
    picture_->initWithFile(kPlaceholderFile);
    // The base's setter is called so that the placeholder's size is not recorded in keptSize_ as
    // one the view was given.
    QoSprite::setContentSize(picture_->getContentSize());
    setLoaded(false);
}

bool QoSpriteImageView::loadTextureAfter(const std::string& file) {
    setLoaded(true);
    setSpriteFileName(file);
    QoSprite::setContentSize(isSizeFixed() ? keptSize_ : picture_->getContentSize());
    // Must follow the new content size, which the fit reads.
    refreshScale9Sprite();
    return true;
}

Texture* QoSpriteImageView::getShownTexture() const {
    return picture_->getTexture();
}

void QoSpriteImageView::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    picture_->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

void QoSpriteImageView::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    picture_->setCapInsets(insets);
}

void QoSpriteImageView::setContentSize(Size size) {
    // While keeping is off, each size is still recorded, so turning it on later fixes the last
    // one: after 50 by 50 and then 80 by 80, the view stays at 80 by 80.
    if (!isSizeFixed()) {
        keptSize_ = size;
        QoSprite::setContentSize(size);
    }
    refreshScale9Sprite();
}

void QoSpriteImageView::setBlendFunc(BlendFunc blend) {
    picture_->setBlendFunc(blend);
}

void QoSpriteImageView::setGrayEnabled(bool gray, bool children) {
    picture_->setGray(gray);
    QoSprite::setGrayEnabled(gray, children);
}

QoBase* QoSpriteImageView::clone(bool withCallbacks, bool cloneOtherNodes) {
    QoSpriteImageView* copy = create();
    if (isSpriteLoaded() && !getSpriteFileName().empty()) {
        copy->initWithFile(getSpriteFileName());
    } else {
        // A view that is unloaded or has no file passes on only its name and state, so cloning it
        // loads nothing here.
        copy->setSpriteFileName(getSpriteFileName());
        copy->setLoaded(isSpriteLoaded());
    }
    // Before the properties are copied, since those may swap the picture.
    if (keptSize_ != Size{}) copy->setContentSize(keptSize_);
    copy->keepContentSize(keepsSize_);
    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(picture_->getBlendFunc());
    copy->setCapInsets(capInsets_);
    copy->setScale9Enabled(scale9Enabled_);
    cloneSubNodes(this, copy, withCallbacks, cloneOtherNodes);
    return copy;
}

void QoSpriteImageView::initScale9Sprite() {
    if (picture_) picture_->removeFromParent();
    picture_ = make<Scale9Sprite>();
    // With the anchor in the corner, the scaling grows the picture from the view's origin, so it
    // covers the view exactly.
    picture_->setAnchorPoint({0, 0});
    picture_->setScale9Enabled(scale9Enabled_);
    picture_->setCapInsets(capInsets_);
    getProtectedNode()->addChild(picture_);
}

// Without nine-slicing the scale-9 sprite keeps its picture's size and is scaled to the view's.
void QoSpriteImageView::refreshScale9Sprite() {
    if (scale9Enabled_) {
        // Clears the scale left by the other mode, which would stretch the picture a second time.
        picture_->setScale(1);
        picture_->setContentSize(getContentSize());
        return;
    }
    const Size picture = picture_->getOriginalSize();
    picture_->setContentSize(picture);
    // An empty picture would divide by zero. Otherwise a picture of 100 by 40 in a view of 200 by
    // 20 is scaled by 2 and 0.5.
    if (picture.width != 0 && picture.height != 0) {
        picture_->setScaleXY({getContentSize().width / picture.width, getContentSize().height / picture.height});
    }
}

}
