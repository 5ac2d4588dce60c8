// A layer of buttons, known by tag, that report to one callback. It works the music button itself, and answers the
// back and menu keys: of all the toolbars on screen, the topmost that can use a press takes it.
#pragma once

#include "ZuFramework/services/ZuButtons.h"
#include "ZuFramework/toolkit/QoLayer.h"
#include "engine/input/Input.h"

namespace pellora {

class QoButton;

class ZuToolbar : public QoLayer {
public:
    static inline bool s_backKeyEnabled = true;
    /// When each key was last accepted, in milliseconds.
    static inline std::int64_t s_keyBackClickedTime = 0;
    static inline std::int64_t s_keyMenuClickedTime = 0;

    static ZuToolbar* create(ButtonCallback onClick) { return make<ZuToolbar>(std::move(onClick)); }
    /// A toolbar without buttons.
    static ZuToolbar* createBackKey(Callback onBackKey);
    explicit ZuToolbar(ButtonCallback onClick);

    /// `suffix` and `fileName` name the pressed picture, as in `setSelectedSpriteSuffix`.
    QoButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1,
                        const std::string& suffix = {}, const std::string& fileName = {}, int zOrder = 0,
                        int touchPriority = 0);
    QoButton* getButtonByTag(int tag) const;
    virtual void onMenuButtonClick(Node* button, QoTouchEvent* event);

    void setMusicButtonFile(std::string onImage, std::string offImage);
    /// Shows on the music button whether the music is muted.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }
    /// Runs after the back key has pressed the back, home or close button, and also when there is none.
    void setOnBackKey(Callback callback) { onBackKey_ = std::move(callback); }
    /// Lets the back key press a hidden button.
    void setInvisibleBackKey(bool on) { invisibleBackKey_ = on; }

    void onEnter() override;

protected:
    virtual void onKeyReleased(KeyCode key);

private:
    QoButton* findBackButton() const;
    void handleBackKey();

    std::string musicOnImage_;
    std::string musicOffImage_;
    ButtonCallback onClick_;
    Callback onBackKey_;
    bool invisibleBackKey_ = false;
    InputListener keyListener_;
};

}
