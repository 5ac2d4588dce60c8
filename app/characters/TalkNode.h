// The dialog in which the main character walks in and speaks a group of lines of the talk table, a tap for each. A
// line's effect may play a small scene: applause, a gift of hearts, or a spotlight on a node of the screen beneath.
// It takes every touch while it shows. A screen makes one, adds it at the origin, and shows it again for each talk.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class Nuba;
class QoLayerJson;
class QoSkeletonAnimation;
class QoSprite;
class RenderTexture;
class RichTextExtend;

class TalkNode : public QoLayer {
public:
    enum class TalkType {
        FirstInGame,
        FirstFollowMenu,
        FirstFinishingGame,
        FirstInDeco,
        FirstFinishingDeco,
        Upgrade,
        EveryDay,
        OpenGame,
    };

    static constexpr char kLayoutFile[] = "game/json/p041_talk.json";
    static constexpr int kRandomGroup = -1;

    /// Hidden. Its node is named "talk".
    static TalkNode* create() { return make<TalkNode>(); }
    TalkNode();

    /// Replaces any talk in progress, along with its callback; does nothing when the table has no such lines.
    /// `target` is where the spotlight and the hearts go, and `onClosed` is called once the character has left.
    void show(TalkType type, Node* target = nullptr, Callback onClosed = {}, int group = kRandomGroup);
    void updateTipsNode(Node* target);
    void hide();

    /// The node that the spotlight rests on while nothing but a tap on it goes on; else null.
    Node* getAwaitedNode() const;

    void onExit() override;

private:
    struct TextContent {
        std::string text;
        std::string effect = "null";
        std::string animation;
        std::string sound;
    };

    /// Adds the lines of that group (or of a random one) behind those still waiting.
    void setContent(const char* prefix, int group);

    void initJson();
    void initNuba();
    void initEvent();
    void autoFitContent();

    // ---- From line to line
    void abandonTalk();
    void dialog();
    void playTalkInAni();
    void playTalkOutAni(Callback done);
    void showText();
    void takeNextLine();
    /// Readies the line for typing, and answers the vertical scale at which the board holds it.
    float prepareText();
    void startTyping();
    /// Once the line is typed, waits for a tap.
    void updateCheckIsPrint(float dt);
    void speak();
    void reset();
    bool isBoardStretching() const;

    void onDialogCallback();

    // ---- Taps. The dialog takes every touch while it shows, and acts as it begins.
    void setTouchEvent(bool on) { takesTaps_ = on; }
    bool onTouchBegan(Node* node, QoTouchEvent& event);
    bool onTouchMoved(Node* /*node*/, QoTouchEvent& /*event*/) { return false; }
    void onTouchEnded(Node* /*node*/, QoTouchEvent& /*event*/) {}
    /// Shows the rest of the line at once.
    void showTextToEnd();
    void onSpotlightTap(const Touch& touch);
    void playLineEffect();

    // ---- The character's scenes
    void run(Action* move, Callback arrived);
    void runAside(const std::string& start, const std::string& loop, Callback arrived = {});
    void runBack();
    void stopRunning();
    void playAlone(const std::string& animation, bool loop = false);
    void onAniCompleteCallback(int track);
    /// The character takes touches anywhere only while it claps: a tap ends the applause.
    bool onTouchNubaBegan(Node* node, QoTouchEvent& event);
    bool onTouchNubaMoved(Node* /*node*/, QoTouchEvent& /*event*/) { return false; }
    void onTouchNubaEnded(Node* /*node*/, QoTouchEvent& /*event*/) {}

    // ---- The gift
    void createHeart();
    void playHeartAni();
    void onHeartArrived(bool last);

    // ---- The spotlight
    void render();
    void playRenderAni();
    void drawSpotlight();
    void stopSpotlight();
    bool isTutorial() const { return type_ == TalkType::FirstFinishingGame || type_ == TalkType::FirstInDeco; }

    RefPtr<QoLayerJson> layout_;
    RefPtr<QoSprite> board_;
    RefPtr<RichTextExtend> richText_;
    RefPtr<Nuba> nuba_;
    RefPtr<QoSkeletonAnimation> skeleton_;
    RefPtr<RenderTexture> overlay_;
    /// The target's shape, while the spotlight closes in on it.
    RefPtr<QoSprite> spotlight_;
    std::vector<RefPtr<QoSprite>> hearts_;

    TalkType type_ = TalkType::FirstInGame;
    WeakPtr<Node> target_;
    Callback onClosed_;
    TextContent line_;
    std::deque<TextContent> waitingLines_;
    int talksShown_ = 0;
    bool takesTaps_ = false;
    bool spotlightReady_ = false;
};

}
