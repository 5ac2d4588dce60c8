// The costume scene. Four category buttons open a board of nine items, which the player taps or drags onto the main
// character; the dice choose a whole outfit, and the camera photographs it.
#pragma once

#include "app/core/PBase.h"

namespace pellora {

class Nuba;

class P031 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P031>(param); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Costume; }
    void onEnterTransitionDidFinish() override;

private:
    void init() override;
    void initNubaModel();
    void initFrameLayer();
    void initItems();
    QoButton* initSideButton(const char* name, Callback onClick);

    // ---- The board
    void onTypeButtonClick(const std::string& category);
    void selectCategory(std::string category);
    /// Categories count from 1 in the order of Nuba's item types. Hides every other marker.
    void setFrameButtonVisible(int category, bool visible);
    void onCloseClick(Node* node, QoTouchEvent& event);
    void closeBoard();
    void onPlayOpenFrame();
    void onPlayCloseFrame();
    void moveNubaTo(Vec2 position);
    Vec2 getPlaceBesideBoard() const;
    void loadFrameItems();

    // ---- Dressing
    void loadSelectedItems(const std::string& category, int number);
    bool onItemTouchAble(Node* item, QoTouchEvent& event) const;
    void onItemClick(int number);
    void onItemWillMoveTo(QoSprite& item, QoTouchEvent& event);
    void onItemMoveEnded(QoSprite& item);
    void liftCopyOf(const QoSprite& item);
    void onRandomClick();

    // ---- The photo
    void onCameraClick();
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;
    void onSnapshotClosed() override;
    void setControlsVisible(bool visible);

    RefPtr<Nuba> nuba_;
    RefPtr<QoLayer> nubaLayer_;
    RefPtr<QoLayer> frameLayer_;
    RefPtr<QoButton> camera_;
    /// The picture under the finger; null once it has been let go.
    RefPtr<QoSprite> dragCopy_;
    /// The open one of Nuba's item types; empty while the board is closed.
    std::string category_;
    bool boardOpen_ = false;
};

}
