// A node of the scene tree: a transform, a colour, children, and the actions and timers that run on it.
// Actions, timers and listeners work only while the node is in the running scene, and die with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Events.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class ProgramState;
class Renderer;

class Node : public Object {
public:
    using Children = std::vector<RefPtr<Node>>;

    ~Node() override;

    // Place and shape. Angles are degrees, clockwise.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    Vec2 getScaleXY() const { return scale_; }
    void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleX(float x) { setScaleXY({x, scale_.y}); }
    void setScaleY(float y) { setScaleXY({scale_.x, y}); }

    float getRotation() const { return rotation_.x; }
    /// x leans the node's vertical axis and y its horizontal one; a plain rotation has both alike.
    Vec2 getRotationXY() const { return rotation_; }
    void setRotationXY(Vec2 degrees);
    void setRotation(float degrees) { setRotationXY({degrees, degrees}); }

    /// A fraction of the content size.
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return anchor_ * contentSize_.toVec2(); }
    void setAnchorPoint(Vec2 anchor);
    /// When set, the position places the lower left corner; scale and rotation still work about the anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    /// In the parent's space.
    virtual Rect getBoundingBox() const;

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

    // Look. The displayed colour and opacity are the node's own times those of a cascading parent.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color getColor() const { return color_; }
    Color getDisplayedColor() const { return displayedColor_; }
    void setColor(Color color);
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setOpacity(std::uint8_t opacity);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool cascade);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool cascade);
    /// Null means the standard program.
    const RefPtr<ProgramState>& getProgramState() const { return programState_; }
    void setProgramState(RefPtr<ProgramState> state) { programState_ = std::move(state); }

    // The tree. Adding a node that has a parent takes it from there, without clean-up.
    Node* getParent() const { return parent_; }
    /// In drawing order. A copy, so the tree may change while it is walked.
    Children getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// For a child that should be there: one that is absent, or of another kind, is a `BrokenInstall` naming the
    /// file that the node was read from and the name. Never null.
    template <class T = Node>
    T* requireChild(std::string_view name) const {
        T* child = dynamic_cast<T*>(getChildByName(name));
        requireChildName(child != nullptr, name);
        return child;
    }
    /// The file that the node was read from, as far as the tree knows: its parent's, unless it is a file's root.
    virtual std::string getSourceFile() const { return parent_ ? parent_->getSourceFile() : ""; }
    void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string name);
    /// Clean-up stops the actions and timers of the whole subtree.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// A node that is not a child, yet shares this one's space, colour, opacity and life cycle.
    /// It is drawn right after this node itself, under the children of z 0 and above.
    Node* getBackdrop() const { return backdrop_; }
    void setBackdrop(Node* backdrop);

    int getLocalZOrder() const { return localZOrder_; }
    /// A changed z puts the node last among the siblings of that z.
    void setLocalZOrder(int zOrder);
    /// Kept for callers that order their own drawing by it; the tree is drawn by local z alone.
    float getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Slots for the game.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::intptr_t getUserData() const { return userData_; }
    void setUserData(std::intptr_t data) { userData_ = data; }
    Object* getUserObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    // Actions; see engine/actions/Actions.h.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const { return actions_.size(); }
    void stopAction(Action* action);
    /// Stops the oldest action of that tag.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();

    // Timers; see engine/core/Scheduler.h.
    void schedule(std::string_view key, float interval, std::function<void(float)> function);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> function);
    void unschedule(std::string_view key);
    void unscheduleAll();
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Custom events. Listening to a name again replaces the handler.
    void listen(std::string_view eventName, EventHandler handler);
    void stopListening(std::string_view eventName);

    // Life cycle. An override calls its base, which passes the call on to the children.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();

    /// Draws the subtree when visible: children of negative z, this node, its backdrop, the other children.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

private:
    friend class ActionRunner;

    void attach(Node& dependant);
    void detach(Node& dependant, bool cleanup);
    /// The children and the backdrop.
    Children getDependants() const;
    void sortChildren() const;
    void requireChildName(bool found, std::string_view name) const;
    void refreshDisplayedLook();
    /// Timers stand still while the node is outside the scene.
    void syncTimers();

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 rotation_{0, 0};
    Vec2 anchor_{0, 0};
    Size contentSize_;
    mutable Affine toParent_;
    mutable bool transformStale_ = false;
    bool ignoreAnchorForPosition_ = false;

    bool visible_ = true;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    Color color_;
    Color displayedColor_;
    std::uint8_t opacity_ = kOpaque;
    std::uint8_t displayedOpacity_ = kOpaque;
    RefPtr<ProgramState> programState_;

    Node* parent_ = nullptr;
    mutable Children children_;
    mutable bool childrenUnsorted_ = false;
    RefPtr<Node> backdrop_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    std::uint64_t arrival_ = 0;

    int tag_ = kNoTag;
    std::string name_;
    std::intptr_t userData_ = 0;
    RefPtr<Object> userObject_;

    bool running_ = false;
    bool transitionFinished_ = false;
    std::vector<RefPtr<Action>> actions_;
    std::vector<Subscription> subscriptions_;
};

}
