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
    // The cup choice has no numbered steps and no idle tip: these hooks are for scenes built on it.
    virtual void onFinishedGame() {}
    virtual void initHyData();
    virtual void initData();
    virtual void initKeyBoard() {}
    virtual void loadStep(int /*step*/) {}
    virtual void setGameStep(int step) { gameStep_ = step; }
    virtual void gameTips() {}

    // The shelf's
    virtual bool onTouchBegan(Node* node, QoTouchEvent& event);
    virtual bool onTouchMoved(Node* node, QoTouchEvent& event);
    virtual void onTouchEnded(Node* node, QoTouchEvent& event);
    // Every cup's
    virtual bool onTouchItemBegan(Node* node, QoTouchEvent& event);
    virtual bool onTouchItemMoved(Node* node, QoTouchEvent& event);
    virtual void onTouchItemEnded(Node* node, QoTouchEvent& event);

private:
    struct Item {
        int number;
        RefPtr<QoSprite> cup;
        RefPtr<QoSprite> highlight;
        RefPtr<QoSprite> shadow;
    };

    void init() override;
    void initSceneJson(const std::string& file) override;
    void loadItemTexture();
    void initParallaxNode();
    void changeToParallaxNode(Node* node, Vec2 ratio);
    void initEvent();

    void hangPosters();
    void initMoreSigns();
    void showWhereMoreCupsAre();

    void scroll(float distance);

    void onItemTapped(const Item& item);
    static void playClickAni(const Item& item);
    static void resetClickAni(const Item& item);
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
