// A page indicator: a row of dots, positioned by its centre, with a marker in place of the current one.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class QoTrackBar : public QoLayer {
public:
    QoTrackBar();

    // The pitch of the dots is the marker's scaled width plus the spacing.
    void setSpriteFile(std::string dotFile, std::string selectedFile, float scale = 1, float spacing = 0);
    // Ignored unless above 0. It marks the second dot: select the one you want afterwards.
    void setCount(int count);
    int getCount() const { return count_; }
    // Ignored when out of range.
    void setSelectIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }

    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;

private:
    void recreateSprites();
    Node* addSprite(const std::string& file, int zOrder, int tag);

    int selectedIndex_ = -1;
    int count_ = 0;
    std::string dotFile_;
    std::string selectedFile_;
    float dotScale_ = 1;
    float spacing_ = 0;
    Node* marker_ = nullptr;  // a child
};

}
