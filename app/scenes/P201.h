// The home scene: the title over the seaside shop, the start button, a toolbar for parents, and customers who stroll
// past while Nuba cheers now and then.
#pragma once

#include <vector>

#include "app/core/ModelInfo.h"
#include "app/core/PBase.h"

namespace pellora {

class ZuToolbar;

class P201 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P201>(param); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Home; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void init() override;
    void initStartButton();
    bool onStartPress(Node* node, QoTouchEvent& event);
    void onStartRelease(Node* node, QoTouchEvent& event);

    void initToolbar();
    QoButton* addToolbarButton(const std::string& file, int tag, Vec2 position, Vec2 anchor, float scale = 1);
    void restoreToolBarPosition();
    void playBottomAni();
    void onToolbarClick(Node* node);
    void addChannelButton();

    void initModel();
    /// From left to right, and from right to left: one walker at a time each way, never the same model.
    void createModelFunc1();
    void createModelFunc2();
    /// When the walker has arrived, `next` sends the following one a while later.
    void sendWalker(const std::string& from, const std::string& to, const Callback& next);
    void cheer();

    RefPtr<ZuToolbar> toolbar_;
    std::vector<ModelName> walkers_;
};

}
