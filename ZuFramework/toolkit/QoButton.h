// The framework's button: an image view with an optional title, a click sound, a click animation and an idle
// animation. Every animation is relative to the scale that the button has when it enters the scene.
#pragma once

#include "ZuFramework/toolkit/QoSpriteImageView.h"

namespace pellora {

class Label;

class QoButton : public QoSpriteImageView {
public:
    enum class ClickAniType {
        None,
        Bounce,  // after a click; a click that comes during the bounce is dropped
        Squash,  // squashed while pressed, bouncing on release
    };
    enum class NormalAniType { None, Bounce, Breathe, Wobble };

    static constexpr int kClickBounceTag = 6387;
    static constexpr int kIdleTag = 6388;
    static constexpr int kJumpTag = 6389;
    static constexpr int kSquashTag = 6390;
    static constexpr int kReleaseBounceTag = 6391;

    // Never null: a button whose file cannot be loaded shows nothing.
    static QoButton* create();
    static QoButton* create(const std::string& file);
    QoButton() { keepContentSize(true); }

    // For the buttons that are made afterwards.
    static void setDefaultClickAniType(ClickAniType type) { defaultClickAniType_ = type; }
    static void setDefaultNormalAniType(NormalAniType type) { defaultNormalAniType_ = type; }
    static void setDefaultClickSoundName(std::string name) { defaultClickSoundName_ = std::move(name); }

    QoButton* setClickAniType(ClickAniType type);
    ClickAniType getClickAniType() const { return clickAniType_; }
    void setNormalAniType(NormalAniType type);
    NormalAniType getNormalAniType() const { return normalAniType_; }
    void setClickSoundName(std::string name) { clickSoundName_ = std::move(name); }
    const std::string& getClickSoundName() const { return clickSoundName_; }

    void playNormalAni();
    // False while the previous bounce runs.
    bool playClickAniScale();
    void playJumpAni();

    // An empty text hides the title.
    void setTitle(const std::string& text);
    // These two leave a button that has a title unchanged.
    void setTitle(const std::string& text, const std::string& fontFile, float fontSize, Color color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize, Color color);
    void setTitleFont(const std::string& fontFile);
    void setTitleFontSize(float size);
    // Tints the title.
    void setTitleColor(Color color);
    Label* getTitleControl() const { return title_; }
    // Makes an empty, hidden title when there is none.
    void checkLabelControl();

    void onEnterTransitionDidFinish() override;

protected:
    bool doEventTouchAble(Node* node, QoTouchEvent& event) override;
    bool doEventWillMoveTo(Node* node, QoTouchEvent& event) override;
    void doEventClick(Node* node, QoTouchEvent& event) override;
    void doEventTouchEnded(Node* node, QoTouchEvent& event) override;

private:
    void addTitle(Label* label);
    void squash();
    void bounceBack(Action* bounce);
    Action* thenIdle(Action* action);

    static inline ClickAniType defaultClickAniType_ = ClickAniType::None;
    static inline NormalAniType defaultNormalAniType_ = NormalAniType::None;
    static inline std::string defaultClickSoundName_;

    Label* title_ = nullptr;  // a child of the protected node
    ClickAniType clickAniType_ = defaultClickAniType_;
    NormalAniType normalAniType_ = defaultNormalAniType_;
    std::string clickSoundName_ = defaultClickSoundName_;
    bool pressed_ = false;
};

}
