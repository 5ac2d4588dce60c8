// The scene in which one of six cups is chosen, from a shelf that scrolls under the finger. A tap selects a cup;
// a second tap, or Next, confirms it.
#pragma once

#include <vector>

#include "app/core/PBase.h"

namespace pellora {

class HyHintNode;
class ParallaxNode;

class P901 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P901>(param); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::ChooseCup; }
    void onEnterTransitionDidFinish() override;

protected:
    // In this order, after the scene base's. The cup choice has no numbered steps, no keys and no idle tip: those
    // hooks are for scenes built on it.
    virtual void onFinishedGame() {}
    virtual void loadItemTexture();
    virtual void initHyData();
    virtual void initData();
    virtual void initParallaxNode();
    virtual void initEvent();
    virtual void initKeyBoard() {}
    virtual void loadStep(int /*step*/) {}
    virtual void setGameStep(int step) { gameStep_ = step; }
    /// Moves a layer of the layout into the shelf, which moves it by `ratio` of its own moves.
    virtual void changeToParallaxNode(Node* node, Vec2 ratio);
    /// Follows the finger from one point of the drag to the next, in world space.
    virtual void scroll(Vec2 previous, Vec2 current);
    virtual void playClickAni(QoSprite* cup);
    /// Nothing for no cup.
    virtual void resetClickAni(QoSprite* cup);
    // The shelf's
    virtual bool onTouchBegan(Node* node, QoTouchEvent& event);
    virtual bool onTouchMoved(Node* node, QoTouchEvent& event);
    virtual void onTouchEnded(Node* node, QoTouchEvent& event);
    // Every cup's
    virtual bool onTouchItemBegan(Node* node, QoTouchEvent& event);
    virtual bool onTouchItemMoved(Node* node, QoTouchEvent& event);
    virtual void onTouchItemEnded(Node* node, QoTouchEvent& event);
    virtual void gameTips() {}

private:
    struct Item {
        int number;
        RefPtr<QoSprite> cup;
        RefPtr<QoSprite> highlight;
        RefPtr<QoSprite> shadow;
    };

    void init() override;
    void initSceneJson(const std::string& file) override;

    void hangPosters();
    void initMoreSigns();
    void showWhereMoreCupsAre();

    /// The cup, its highlight and its shadow; null for anything else.
    const Item* findItem(const Node* cup) const;
    void onItemTapped(const Item& item);
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;
    void confirm();

    RefPtr<HyHintNode> hint_;
    /// An arrow at an edge of what shows, and whether it says that cups lie beyond that edge.
    struct MoreSign {
        RefPtr<Node> arrow;
        bool shown = false;
    };
    static void showSign(MoreSign& sign, bool shown);

    RefPtr<ParallaxNode> shelf_;
    MoreSign moreLeft_, moreRight_;
    /// The shelf's x when its last cup is in view. Its first one is at 0.
    float farEnd_ = 0;
    std::vector<Item> items_;
    const Item* selected_ = nullptr;
    int gameStep_ = 0;
};

}
