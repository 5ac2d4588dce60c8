// A modal dialog with all ten styles, a sound on opening and on closing, and buttons that pop in one after another.
#pragma once

#include "ZuFramework/services/ZuModalDialog.h"

namespace pellora {

class ZuModalDialogEx : public ZuModalDialog {
public:
    static ZuModalDialogEx* create(QoBase* content, bool removeOnClose);
    using ZuModalDialog::ZuModalDialog;

    /// Runs when the closing animation has ended.
    void setOnDialogCloseDone(DialogCallback callback) { onCloseDone_ = std::move(callback); }
    void setIsPlaySoundEffect(bool on) { playsSounds_ = on; }

    /// Names a sprite of the content, which has to be a layout.
    void addAniButton(std::string key) { aniButtons_.push_back(std::move(key)); }
    void setAddButtonInterval(float seconds) { buttonInterval_ = seconds; }
    void playButtonShowAni();

protected:
    void doShowAnimation(Style style) override;
    void doCloseAnimation(Style style) override;
    Action* beginExit(Style style) override;
    virtual void onDialogClosedDone() { notify(onCloseDone_); }

private:
    /// Puts the content at the start of a style and returns its motion; null for a style that has none here.
    Action* beginEntrance(Style style);
    void fadeInWithMask(float seconds);
    void undoExit();

    std::vector<std::string> aniButtons_;
    float buttonInterval_ = 0.2f;
    DialogCallback onCloseDone_;
    bool playsSounds_ = true;
    bool hasExited_ = false;
};

}
