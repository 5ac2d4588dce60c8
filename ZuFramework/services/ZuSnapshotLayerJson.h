// The photo dialog. Its layout has a frame "pic" inside "mainLayer", which is reshaped to the photo's proportions and
// fitted to the screen by its backdrop "bg"; the clips "aniFlash", "aniShow" and "aniClose"; and, if it likes, a
// sprite "close" and buttons whose keys begin with "button".
#pragma once

#include "ZuFramework/services/ZuModalDialog.h"

namespace pellora {

class QoLayerJson;
class QoSprite;
class Texture;

class ZuSnapshotLayerJson : public ZuModalDialog {
public:
    /// Shows the dialog on `parent`, by default the running scene. Null without the photo or a fit layout.
    static ZuSnapshotLayerJson* snapShow(const std::string& layoutFile, Texture* photo, Node* parent = nullptr,
                                         int zOrder = 0);
    static ZuSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& pictureFile,
                                         Node* parent = nullptr, int zOrder = 0);
    ZuSnapshotLayerJson(QoLayerJson& layout, QoSprite& picture);

    /// Hears the buttons, and every way of closing as a click of "close".
    void setOnButtonClick(ButtonCallback callback);
    void setButtonLabelString(const std::string& labelKey, const std::string& text);
    QoLayerJson* getLayerJson() const { return layout_; }
    QoSprite* getPictureSprite() const { return picture_; }

protected:
    /// The mask waits for the flash to end.
    void doShowMaskLayer() override {}
    void doShowAnimation(Style style) override;
    void doHideMaskLayer() override;
    void doEventClosed() override;
    /// The closing clip removes the dialog.
    void doCloseHide() override {}
    void doCloseAnimation(Style style) override;

private:
    void playThen(const std::string& clip, Callback done);

    RefPtr<QoLayerJson> layout_;
    RefPtr<QoSprite> picture_;
    ButtonCallback onButtonClick_;
};

}
