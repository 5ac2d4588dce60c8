// The mix-in that every touchable node carries beside its engine class. It turns raw touches into clicks, drags and
// pinches, reports them through nine callbacks, and offers the services that game code wants of any prop: a pressed
// look, saved properties, fades, following, graying and cloning.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoTouchEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace pellora {

enum class QoInstanceType { None, Sprite, Layer, Skeleton, Sprite3D };

// A carrier passes itself to the constructor, calls doOnEnter and doOnExit, and supplies the pure operations.
class QoBase {
public:
    using TouchCallback = std::function<void(Node*, QoTouchEvent&)>;
    using TouchQuestion = std::function<bool(Node*, QoTouchEvent&)>;
    using SelectedCallback = std::function<void(Node*, bool selected)>;
    using Callback = std::function<void()>;

    static constexpr int kNoTouch = -1;
    static constexpr int kKeepZOrder = -99999;        // cloneToNode: the source's own z-order
    static constexpr int kFadeToCurrentOpacity = -1;  // runActionFadeTo: from 0 up to each node's present opacity
    static constexpr int kFadeToSavedOpacity = -2;    // runActionFadeTo: from 0 up to each node's saved opacity
    static constexpr char kWholeFileSuffix[] = "|";   // a picture "suffix" that names a whole file

    // The one touch in progress. It blocks every other finger on the nodes that obey the one-touch rule.
    static inline int globalMovingTouchId = kNoTouch;

    QoBase(const QoBase&) = delete;
    QoBase& operator=(const QoBase&) = delete;
    virtual ~QoBase();

    // ---- The carrier

    Node* nodeInstance() const { return node_; }
    static QoBase* convertToQoBase(Node* node) { return dynamic_cast<QoBase*>(node); }
    static QoInstanceType nodeQoInstanceType(Node* node);
    virtual QoInstanceType getQoInstanceType() const { return QoInstanceType::None; }
    // The direct children that carry the mix-in, in order.
    std::vector<QoBase*> getQoChildren() const;
    // Not a child, but drawn with the node: over its own picture, under its children of z 0 and above.
    // It is made on first use.
    Node* getProtectedNode();
    bool hasProtectedNode() const { return node_->getBackdrop() != nullptr; }

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;
    virtual Size getContentScaleSize() const = 0;
    virtual Rect getContentRectInWorld() const = 0;
    virtual Rect getContentRectInNode() const = 0;
    virtual QoBase* clone(bool withCallbacks, bool cloneOtherNodes) = 0;

    // ---- Callbacks, in the order they come during a touch. An empty one clears; an unset question answers true.
    // Setting a click callback makes the node clickable, a will-move, moving or move-ended callback movable.

    void setOnTouchAble(TouchQuestion callback) { callbacks_.onTouchAble = std::move(callback); }
    void setOnWillMoveTo(TouchQuestion callback);
    void setOnMoving(TouchCallback callback);
    void setOnTouchCancelled(TouchCallback callback) { callbacks_.onTouchCancelled = std::move(callback); }
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnTouchEnded(TouchCallback callback) { callbacks_.onTouchEnded = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { callbacks_.onSelected = std::move(callback); }
    // Drops all nine, which leaves the node neither clickable nor movable.
    void clearCallbacks();
    bool hasOnClick() const { return callbacks_.onClick != nullptr; }
    // Runs the click callback and nothing else, as for a tap on the node's position.
    void performClick();

    // ---- Which touches the node takes

    void setClickAble(bool on);
    bool isClickAble() const { return clickAble_; }
    void setMoveAble(bool on);
    bool isMoveAble() const { return moveAble_; }
    // With anchorCenter, a pinch first moves the anchor to the point between the fingers.
    void setZoomAble(bool on, bool anchorCenter = false);
    bool isZoomAble() const { return zoomAble_; }
    void setRotateAble(bool on, bool anchorCenter = false);
    bool isRotateAble() const { return rotateAble_; }
    void setInvisibleTouchAble(bool on) { invisibleTouchAble_ = on; }
    void setTouchOneNodeOnce(bool on) { touchOneNodeOnce_ = on; }
    bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
    void setTouchSwallowsTouches(bool on);
    bool isTouchSwallowsTouches() const { return touchSwallowsTouches_; }
    // 0 orders by the place in the scene. A listener registered that way keeps it: set a priority first.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace);
    void cancelCustomizeTouchRect() { touchArea_.customizeTouchRectEnabled = false; }
    const Rect& getCustomizeTouchRect() const { return touchArea_.customizeTouchRect; }
    // A hole in the fixed rectangle, in the same space.
    void setCustomizeHollowTouchRect(const Rect& rect);
    void cancelCustomizeHollowTouchRect() { touchArea_.customizeHollowTouchRectEnabled = false; }
    const Rect& getCustomizeHollowTouchRect() const { return touchArea_.customizeHollowTouchRect; }

    // The hit test. A carrier with a shape of its own overrides containsWorldPoint.
    virtual bool containsWorldPoint(Vec2 world) const;
    bool containsTouchLocation(const Touch& touch) const { return containsWorldPoint(touch.location); }
    // Clickable or movable, enabled, visible and hit. It asks no callback and ignores other fingers.
    bool wouldAcceptTouchAt(Vec2 world) const;

    // ---- How clicks, drags and pinches behave

    void setDoubleClickSpeed(std::int64_t milliseconds) { doubleClickSpeed_ = milliseconds; }
    std::int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }
    void setHorizontalMove(bool on) { horizontalMove_ = on; }
    bool getHorizontalMove() const { return horizontalMove_; }
    void setVerticalMove(bool on) { verticalMove_ = on; }
    bool getVerticalMove() const { return verticalMove_; }
    // On, each step of the finger moves the node from where it is; off, from where the touch found it.
    void setRelativeMove(bool on) { relativeMove_ = on; }
    // Holds the dragged position, in the parent's space. A zero size is no limit.
    void setMoveAbleRect(const Rect& rect) { moveAbleRect_ = rect; }
    const Rect& getMoveAbleRect() const { return moveAbleRect_; }
    void setZoomMinScale(float scale) { zoomMinScale_ = scale; }
    float getZoomMinScale() const { return zoomMinScale_; }
    void setZoomMaxScale(float scale) { zoomMaxScale_ = scale; }
    float getZoomMaxScale() const { return zoomMaxScale_; }

    // ---- The touch in hand

    bool isTouching() const { return touching_; }
    bool isClick() const { return click_; }
    void setIsClick(bool click) { click_ = click; }
    // Ignores the rest of the touch and ends it on the next tick, as if the finger had been lifted.
    void endThisTouch(const Touch& touch);
    // Abandons the touch at once, without any callback.
    void cancelThisTouch();
    void cancelThisTouch(const Touch&) { cancelThisTouch(); }
    void resetVariable();

    // The listeners call these. Called in a row with one touch, the first three replay a tap.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(const std::vector<Touch>& touches);
    virtual void touchesMoved(const std::vector<Touch>& touches);
    virtual void touchesEnded(const std::vector<Touch>& touches);
    virtual void touchesCancelled(const std::vector<Touch>& touches);

    // ---- Listeners. They come and go with the node's time in the scene, unless that is switched off.

    void setAutoRegisterTouchEventListener(bool automatic, bool children = false);
    void autoAddTouchEventListener();
    void addTouchEventListener(bool oneByOne, bool allAtOnce);
    void removeTouchEventListener();

    // ---- The pressed and selected look

    void setEffect(bool on);
    QoBase* noClickMoveEffect();
    QoBase* defaultClickMoveEffect();
    void setClickEffect(bool on) { effect_.clickEffect = on; }
    bool getClickEffect() const { return effect_.clickEffect; }
    void setMoveEffect(bool on) { effect_.moveEffect = on; }
    bool getMoveEffect() const { return effect_.moveEffect; }
    void setEffectOpacityEnabled(bool on) { effect_.effectOpacityEnabled = on; }
    bool getEffectOpacityEnabled() const { return effect_.effectOpacityEnabled; }
    void setEffectOpacity(std::uint8_t opacity) { effect_.effectOpacity = opacity; }
    std::uint8_t getEffectOpacity() const { return effect_.effectOpacity; }
    void setEffectColorEnabled(bool on) { effect_.effectColorEnabled = on; }
    bool getEffectColorEnabled() const { return effect_.effectColorEnabled; }
    void setEffectColor(Color color) { effect_.effectColor = color; }
    Color getEffectColor() const { return effect_.effectColor; }
    void setIsSelected(bool selected);
    bool isSelected() const { return selected_; }

    // With suffix "_" and fileName "down", "go.png" turns into "go_down.png". Without a file name the old one stays.
    void setSelectedSpriteSuffix(std::string suffix, std::optional<std::string> fileName = {}, bool async = false);
    void setSelectedFileName(std::string fileName);
    void setDisabledSpriteSuffix(std::string suffix, std::optional<std::string> fileName = {});
    void setDisabledFileName(std::string fileName);
    void setNormalFileName(std::string fileName) { normalFileName_ = std::move(fileName); }

    // ---- State that reaches the children

    virtual void setEnabled(bool enabled, bool children = false);
    bool isEnabled() const { return enabled_; }
    virtual void setGrayEnabled(bool gray, bool children = false);
    bool isGrayEnabled() const { return grayEnabled_; }
    void setOpacityAndChildren(std::uint8_t opacity);
    void setColorAndChildren(Color color);

    // ---- Saved properties. A duration above 0 restores by an action, otherwise at once.

    void saveCurrentProperties();
    void saveCurrentPosition() { saved_.savedPosition = node_->getPosition(); }
    void restoreSavedPosition(float duration = 0);
    void restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool children, float delay = 0,
                              Callback done = {});
    void saveCurrentScale();
    void restoreSavedScale(float duration = 0);
    void saveCurrentRotation() { saved_.savedRotation = node_->getRotation(); }
    void restoreSavedRotation(float duration = 0);
    void saveCurrentOpacity() { saved_.savedOpacity = node_->getOpacity(); }
    void restoreSavedOpacity(float duration = 0);
    void saveCurrentZOrder() { saved_.savedZOrder = node_->getLocalZOrder(); }
    void restoreSavedZOrder() { node_->setLocalZOrder(saved_.savedZOrder); }
    void saveCurrentGlobalZOrder() { saved_.savedGlobalZOrder = static_cast<int>(node_->getGlobalZOrder()); }
    void restoreSavedGlobalZOrder() { node_->setGlobalZOrder(static_cast<float>(saved_.savedGlobalZOrder)); }
    void saveCurrentVisible() { saved_.savedVisible = node_->isVisible(); }
    void restoreSavedVisible() { node_->setVisible(saved_.savedVisible); }
    void saveCurrentEnabled(bool children = false);
    void restoreSavedEnabled(bool children = false);

    Vec2 getSavedPosition() const { return saved_.savedPosition; }
    void setSavedPosition(Vec2 position) { saved_.savedPosition = position; }
    float getSavedScale() const { return saved_.savedScaleX; }
    float getSavedScaleX() const { return saved_.savedScaleX; }
    void setSavedScaleX(float scale) { saved_.savedScaleX = scale; }
    float getSavedScaleY() const { return saved_.savedScaleY; }
    void setSavedScaleY(float scale) { saved_.savedScaleY = scale; }
    float getSavedRotation() const { return saved_.savedRotation; }
    void setSavedRotation(float degrees) { saved_.savedRotation = degrees; }
    std::uint8_t getSavedOpacity() const { return saved_.savedOpacity; }
    void setSavedOpacity(std::uint8_t opacity) { saved_.savedOpacity = opacity; }
    int getSavedZOrder() const { return saved_.savedZOrder; }
    void setSavedZOrder(int zOrder) { saved_.savedZOrder = zOrder; }
    int getSavedGlobalZOrder() const { return saved_.savedGlobalZOrder; }
    void setSavedGlobalZOrder(int zOrder) { saved_.savedGlobalZOrder = zOrder; }
    bool getSavedVisible() const { return saved_.savedVisible; }
    void setSavedVisible(bool visible) { saved_.savedVisible = visible; }
    bool getSavedEnabled() const { return saved_.savedEnabled; }
    // Reaches the direct children only.
    void setSavedEnabled(bool enabled, bool children = false);

    // ---- Action shortcuts, in seconds

    Action* runActionDelay(float delay, Callback done);
    Action* runActionRepeat(float delay, int times, Callback done);
    Action* runActionRepeatForever(float delay, Callback done);
    void runActionDelayRemoveSelf(float delay);
    void runActionMoveTo(float duration, Vec2 position, float delay = 0);
    void runActionMoveIn(float duration, Vec2 offset, float delay = 0);
    void runActionMoveOut(float duration, Vec2 offset, float delay = 0);
    // Fades reach the children of a node that does not cascade; showing and hiding reach `depth` levels of them.
    void runActionFadeTo(float duration, int opacity, float delay = 0, bool show = true, int depth = 0,
                         bool stopActions = false);
    void runActionFadeIn(float duration, float delay = 0, bool show = true, int depth = 0, bool stopActions = false);
    void runActionFadeInCurrentOpacity(float duration, float delay = 0, bool show = true, int depth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float duration, float delay = 0, bool show = true, int depth = 0,
                                     bool stopActions = false);
    void runActionFadeOut(float duration, float delay = 0, bool hide = true, int depth = 0, bool stopActions = false);

    // ---- Other nodes' spaces. "FromNode" is what this node must be given to match the other on screen;
    // "InNode" is this node as seen in the other's space.

    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 world);
    void setPositionFromNode(const Node* other);
    Vec2 getPositionInNode(const Node* other) const;
    Vec2 getPositionFromNode(const Node* other) const;
    Vec2 getScaleInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    float getRotationInNode(const Node* other) const { return getRotationInNodeXY(other).x; }
    float getRotationFromNode(const Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationInNodeXY(const Node* other) const;
    Vec2 getRotationFromNodeXY(const Node* other) const;
    // Keeps this node over the other every frame, until null is given or the other is gone.
    // The offset is in this node's parent's space.
    void followNode(Node* node, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return follow_.followingNode.get(); }

    // ---- Cloning. Children without the mix-in are cloned only with cloneOtherNodes.

    // The clone shows exactly over this node, inside `parent`.
    QoBase* cloneToNode(Node* parent, int zOrder = kKeepZOrder, bool withCallbacks = false,
                        bool cloneOtherNodes = true);
    static void copyProperties(const QoBase* from, QoBase* to, bool withCallbacks);
    static void cloneSubNodes(Node* fromNode, Node* toNode, bool withCallbacks, bool cloneOtherNodes);

    // ---- Free slots for the game, and the number by which timelines find the node

    void setUserTag(float tag) { userTag_ = tag; }
    float getUserTag() const { return userTag_; }
    void setUserString(std::string text) { userString_ = std::move(text); }
    const std::string& getUserString() const { return userString_; }
    void setUserRef(Object* object) { userRef_ = object; }
    Object* getUserRef() const { return userRef_.get(); }
    void setAnimationActionTag(int tag) { animationActionTag_ = tag; }
    int getAnimationActionTag() const { return animationActionTag_; }

protected:
    struct TouchArea {
        bool customizeTouchRectEnabled = false;
        bool customizeTouchRectInNode = false;
        bool customizeHollowTouchRectEnabled = false;
        Rect customizeTouchRect;
        Rect customizeHollowTouchRect;
    };
    struct PictureSwap {
        std::string suffix;  // empty: no swap
        std::string fileName;
        bool async = false;
    };

    explicit QoBase(Node* carrier);

    // Asked whenever the node becomes clickable or movable: a carrier whose touch area is gone throws here.
    virtual void requireTouchArea() const {}

    void doOnEnter() { autoAddTouchEventListener(); }
    void doOnExit();

    // Each hook calls the game's callback; an override that wants the callback too calls the base hook.
    virtual bool doEventTouchAble(Node* node, QoTouchEvent& event);
    virtual bool doEventWillMoveTo(Node* node, QoTouchEvent& event);
    virtual void doEventMoving(Node* node, QoTouchEvent& event);
    virtual void doEventTouchCancelled(Node* node, QoTouchEvent& event);
    virtual void doEventClick(Node* node, QoTouchEvent& event);
    virtual void doEventDblClick(Node* node, QoTouchEvent& event);
    virtual void doEventMoveEnded(Node* node, QoTouchEvent& event);
    virtual void doEventTouchEnded(Node* node, QoTouchEvent& event);
    virtual void doEventSelected(Node* node, bool selected);

    // Clones the protected node's children and the carrier's own into the copy.
    void cloneContentInto(QoBase& copy, bool withCallbacks, bool cloneOtherNodes);
    // The world point itself for a node without a parent.
    Vec2 convertToParentSpace(Vec2 world) const;
    const TouchArea& getTouchArea() const { return touchArea_; }
    const PictureSwap& getDisabledPicture() const { return disabledPicture_; }
    const std::string& getNormalFileName() const { return normalFileName_; }

private:
    struct Callbacks {
        TouchQuestion onTouchAble, onWillMoveTo;
        TouchCallback onMoving, onTouchCancelled, onClick, onDoubleClick, onMoveEnded, onTouchEnded;
        SelectedCallback onSelected;
    };
    // "Points" are in the parent's space, "locations" in the world's.
    struct Stroke {
        Vec2 startPosition;
        Vec2 startPoint, startLocation;
        Vec2 lastPoint, lastLocation;
        Vec2 turnLocation;
        Vec2 maxOffset;
        std::int64_t touchStartTime = 0;
        bool directionRight = false;
        bool directionUp = false;
        bool directionUnset = true;
    };
    struct Pinch {
        bool pinching = false;
        bool pinchJoined = false;  // a second finger has joined the touch in hand
        int secondTouchId = kNoTouch;
        std::optional<float> pinchDistance, pinchAngle;  // between the fingers at the previous move
    };
    struct PressedEffect {
        bool clickEffect = true;
        bool moveEffect = true;
        bool effectOpacityEnabled = true;
        bool effectColorEnabled = true;
        std::uint8_t effectOpacity = 200;
        Color effectColor = kGray;
    };
    struct Saved {
        Vec2 savedPosition;
        float savedScaleX = 1, savedScaleY = 1;
        float savedRotation = 0;
        int savedZOrder = 0, savedGlobalZOrder = 0;
        bool savedEnabled = true, savedVisible = true;
        std::uint8_t savedOpacity = 255;
    };
    struct Follow {
        WeakPtr<Node> followingNode;
        Vec2 followOffset;
        bool followScale = false, followRotation = false;
    };

    void updateClickAble();
    void updateMoveAble();
    void becameTouchable();
    void listenIfRunning();
    void setPinchSwitch(bool& which, bool on, bool anchorCenter);
    void onTouchCancelEvent();

    TouchHandlers makeTouchHandlers();
    MultiTouchHandlers makeMultiTouchHandlers();
    void takeTouch(const Touch& touch);
    void releaseTouch();
    QoTouchEvent makeEvent(const Touch& touch);
    Vec2 toParentPoint(const Touch& touch) const;
    void drag(const Touch& touch);
    void trackDirection(Vec2 location);
    Vec2 getDragTarget(Vec2 point) const;
    void reportClick(QoTouchEvent& event);
    bool showsPressedLook() const;

    void moveAnchorTo(Vec2 world);
    void zoomBy(float distanceChange);
    void turnTo(float fingerAngle);
    void updateFollowing();
    bool fadesItself() const;

    Node* const node_;
    Callbacks callbacks_;
    InputListener touchListener_;
    InputListener touchesListener_;
    Subscription touchCancelListener_;
    bool autoRegisterTouchEventListener_ = true;

    bool clickAble_ = false;
    bool moveAble_ = false;
    bool zoomAble_ = false;
    bool rotateAble_ = false;
    bool enabled_ = true;
    bool invisibleTouchAble_ = false;
    bool touchOneNodeOnce_ = true;
    bool touchSwallowsTouches_ = true;
    int touchPriority_ = 0;
    TouchArea touchArea_;

    std::int64_t doubleClickSpeed_ = 250;
    bool horizontalMove_ = true;
    bool verticalMove_ = true;
    bool relativeMove_ = true;
    Rect moveAbleRect_;
    bool pinchAnchorCenter_ = false;
    float zoomMinScale_ = 0.5f;
    float zoomMaxScale_ = 2.0f;

    bool touching_ = false;
    bool touchDropped_ = false;  // code has ended or abandoned the touch: its further moves and its end are ignored
    bool click_ = false;
    int touchId_ = kNoTouch;
    int firstTouchId_ = kNoTouch;  // like touchId_, but it outlasts the touch
    unsigned touchesTaken_ = 0;    // tells one touch from the next, since ids are reused
    std::optional<std::int64_t> lastClickTime_;
    Stroke stroke_;
    Pinch pinch_;

    PressedEffect effect_;
    bool selected_ = false;
    bool grayEnabled_ = false;
    PictureSwap selectedPicture_;
    PictureSwap disabledPicture_;
    std::string normalFileName_;

    Saved saved_;
    Follow follow_;
    float userTag_ = -1;
    std::string userString_;
    RefPtr<Object> userRef_;
    int animationActionTag_ = 0;
};

}
