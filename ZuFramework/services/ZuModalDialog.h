// A modal layer around a content node: it dims the window, swallows the touches outside the content, animates the
// content in and out, and turns the back key into a press of the content's close button.
#pragma once

#include "ZuFramework/services/ZuButtons.h"
#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class ZuToolbar;

enum class ZuModalDialogAnimationType {
    /// For closing: the style that the dialog was shown with.
    AsShown = -1,
    /// The mask alone: the content stays hidden.
    None,
    Bounce,
    BackOut,
    // The rest take a ZuModalDialogEx.
    Bump,
    Pop,
    Shrink,
    Top,
    Bottom,
    Squash,
    /// In from the right, out to the left.
    Across,
    Instant,
};

class ZuModalDialog : public QoLayer {
public:
    using Style = ZuModalDialogAnimationType;
    using DialogCallback = std::function<void(ZuModalDialog*)>;

    /// Hidden until `show`; null without content. The content's place, scale and enabled states are saved now.
    static ZuModalDialog* create(QoBase* content, bool removeOnClose);
    ZuModalDialog(QoBase& content, bool removeOnClose);

    virtual void show(Style style);
    void show(int style) { show(static_cast<Style>(style)); }
    virtual void close(Style style = Style::AsShown);
    void close(int style) { close(static_cast<Style>(style)); }
    /// Presses the content's back or close button, or closes when it has none that does anything.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// Showing, and done with its entrance.
    bool isShown() const { return isVisible() && shown_; }
    Node* getContentNode() const { return contentNode_; }

    /// Runs when closing begins.
    void setOnDialogClose(DialogCallback callback) { onClose_ = std::move(callback); }
    void setOnDialogShown(DialogCallback callback) { onShown_ = std::move(callback); }
    void setOnClickOutside(TouchCallback callback) { setOnClick(std::move(callback)); }
    /// Switching this off also lets the touches outside through to the nodes beneath.
    void setClickOutsideClose(bool on);
    void setKeyEscapeClose(bool on);
    void setMaskOpacity(std::uint8_t opacity) { maskOpacity_ = opacity; }
    void setMaskDuration(float seconds) { maskDuration_ = seconds; }

    bool touchBegan(const Touch& touch) override;

protected:
    virtual void doShowMaskLayer() { fadeMaskTo(maskOpacity_); }
    virtual void doShowAnimation(Style style);
    virtual void onDialogShown();

    virtual void doHideMaskLayer() { fadeMaskTo(0); }
    virtual void doEventClosed() { notify(onClose_); }
    virtual void doCloseHide();
    virtual void doCloseAnimation(Style style);

    QoBase& getContent() const { return content_; }
    /// Shows the content, runs `motion` on it and reports the dialog as shown.
    void runEntrance(Action* motion);
    /// Starts the fade of a closing style and returns its motion; null for a style that has none.
    virtual Action* beginExit(Style style);
    /// Takes a copy, since the callback may replace itself.
    void notify(DialogCallback callback);

private:
    void fadeMaskTo(std::uint8_t opacity);

    QoBase& content_;
    RefPtr<Node> contentNode_;
    RefPtr<Node> mask_;
    RefPtr<ZuToolbar> backKey_;
    std::uint8_t maskOpacity_ = 150;
    float maskDuration_ = 0.5f;
    bool removeOnClose_;
    bool shown_ = false;
    Style showStyle_ = Style::None;
    DialogCallback onClose_;
    DialogCallback onShown_;
};

}
