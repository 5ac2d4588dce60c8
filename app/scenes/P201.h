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
    /// One walker after another goes between the two ends of that name.
    void sendWalker(const std::string& from, const std::string& to);
    void cheer();

    RefPtr<ZuToolbar> toolbar_;
    std::vector<ModelName> walkers_;
};

}
