// A customer in the hall. It walks in along the layout's path nodes, greets, sits down and shows its wish; once served
// or sent away it walks out. It keeps its record's state up to date, and is rebuilt from that with each new hall.
#pragma once

#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/ModelInfo.h"

namespace pellora {

class ModelBase;
class QoLayerJson;
class ThoughtBubble;

/// A seated customer or its bubble was tapped. It carries the ModelName.
inline constexpr char kModelClickEvent[] = "modelClickNotifi";
/// Sends away the customer whose ModelName it carries.
inline constexpr char kModelLeaveEvent[] = "modelLeaveNotifi";
/// A customer greets.
inline constexpr char kNubaHelloEvent[] = "nubaHelloNotifi";

class HallModel : public QoLayer {
public:
    /// Which way the dressed model faces.
    enum class Direction { DrawnWay, Mirrored };

    /// The customer adds itself to the layout. Its record must exist.
    static HallModel* create(ModelName name, QoLayerJson* hall);
    HallModel(ModelName name, QoLayerJson* hall);

    ModelName getModelName() const { return name_; }
    ModelBase* getModel() const;
    ThoughtBubble* getBubble() const;

    /// From the first point through the others. With fewer than two, nothing happens.
    void moveWithEndFunc(const std::vector<Vec2>& points, Callback arrived, bool idleAtEnd);
    void changeDirection(Direction direction);
    void leave();

    void onEnterTransitionDidFinish() override;
    void cleanup() override;

private:
    ModelInfo& record() const;
    void addModel();
    void addBubble();
    void takeStartingPlace();
    void standAt(const Node* place);
    Node* getSeatNode() const;
    std::vector<Vec2> getPoints(const std::vector<std::string>& pathNodes) const;
    /// From just inside the door to the place in front of the seat.
    std::vector<Vec2> getWayToSeat() const;

    void playWelcome();
    void sayHello();
    /// Animated, it bounces into the seat and then orders; otherwise it is simply there, ordering.
    void sit(bool animated);
    void order();
    void playThanks();
    void onSkeletonComplete(int track);
    /// Only a seated customer may be tapped, and only one customer in half a second.
    bool onModelTouchAble(Node* node, QoTouchEvent& event);
    void onModelClick(Node* node, QoTouchEvent& event);

    ModelName name_;
    /// The layout that holds the customer.
    WeakPtr<QoLayerJson> hall_;
    RefPtr<ModelBase> model_;
    RefPtr<ThoughtBubble> bubble_;
    Direction direction_ = Direction::DrawnWay;
};

}
