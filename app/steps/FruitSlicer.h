// The physics of the cutting board. A fruit and every piece of it is a body that carries a layer; a swipe that enters
// a piece and leaves it again cuts it in two. All points are in the space of the layout, where the fruit layer lies.
#pragma once

#include <box2d/b2_world.h>

#include <map>
#include <string>
#include <vector>

#include "app/steps/FixtureSlicing.h"
#include "engine/scene/Node.h"

namespace pellora {

class FruitSlicer {
public:
    static constexpr float kPointsPerMetre = 32;

    struct Cut {
        Vec2 start;
        Vec2 end;
    };

    /// Reads the shapes of board and fruits.
    FruitSlicer();

    b2World& getWorld() { return world_; }
    /// Moves the bodies on, and their layers with them.
    void step(float dt);

    /// Also gives the board the anchor of its shape.
    void addBoard(Node* board);
    /// The physics carries `wholeFruit` from now on. Its pieces will be its siblings, cut from `pictureFile`.
    void addFruit(Node* wholeFruit, int fruitId, std::string pictureFile);
    /// The layers stay where they are.
    void removeFruit();

    /// Notes the piece that the line enters and the one that it leaves after entering it, and cuts every piece that
    /// it has left. Each move enters and leaves one piece at most, since a ray stops at the first one it meets.
    std::vector<Cut> testRayCast(Vec2 from, Vec2 to);
    void forgetSwipe();
    /// For each piece that the swipe has entered, where the swipe then started.
    std::vector<Vec2> getEntryPoints() const { return getPoints(entries_); }
    /// For each piece that the swipe has left and that is not cut yet, where the finger was.
    std::vector<Vec2> getExitPoints() const { return getPoints(exits_); }

private:
    static std::vector<Vec2> getPoints(const std::map<b2Body*, b2Vec2>& ends);
    b2Body* findEnteredPiece(b2Vec2 from, b2Vec2 to) const;
    void sliceBody(b2Body* body, b2Vec2 start, b2Vec2 end);
    void createNewBodyAndSprite(const std::vector<slicing::SliceFixture>& fixtures, const b2BodyDef& definition,
                                b2Vec2 direction, Node* fruitLayer);

    b2World world_;
    std::map<b2Body*, RefPtr<Node>> layers_;
    std::map<b2Body*, b2Vec2> entries_;
    std::map<b2Body*, b2Vec2> exits_;
    std::string pictureFile_;
};

}
