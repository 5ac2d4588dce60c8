// A toolbar whose main button unfolds two rows of buttons, one sideways and one up or down, both towards the middle
// of the screen. Closed, the buttons hide under the main one, but for the fixed ones, which stay beside it.
#pragma once

#include "ZuFramework/services/ZuToolbar.h"

namespace pellora {

class ZuPopupMenu : public ZuToolbar {
public:
    using Tags = std::vector<int>;

    static ZuPopupMenu* create(ButtonCallback onClick) { return make<ZuPopupMenu>(std::move(onClick)); }
    explicit ZuPopupMenu(ButtonCallback onClick);

    /// Its size sets the spacing of both rows. While the menu is open, "menu.png" shows "menu_opened.png".
    QoButton* setMainButton(const std::string& file, float x, float y, int tag = kMainButtonTag, float scale = 1,
                            const std::string& suffix = {}, const std::string& fileName = {}, int zOrder = 0,
                            int touchPriority = 0);
    void setMainButtonTag(int tag);

    QoButton* addHorizontalButton(const std::string& file, int tag, float scale = 1, const std::string& suffix = {},
                                  const std::string& fileName = {}, int touchPriority = 0);
    QoButton* addVerticalButton(const std::string& file, int tag, float scale = 1, const std::string& suffix = {},
                                const std::string& fileName = {}, int touchPriority = 0);
    QoButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1,
                                       const std::string& suffix = {}, const std::string& fileName = {},
                                       int touchPriority = 0);
    QoButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1, const std::string& suffix = {},
                                     const std::string& fileName = {}, int touchPriority = 0);
    QoButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale = 1,
                                        const std::string& suffix = {}, const std::string& fileName = {},
                                        int touchPriority = 0, int /*extra*/ = 0) {
        return addFixedVerticalButton(file, tag, scale, suffix, fileName, touchPriority);
    }
    void setHorizontalButtonTags(Tags tags);
    void setVerticalButtonTags(Tags tags);
    int getHorizontalButtonCount() const { return static_cast<int>(horizontal_.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(vertical_.size()); }
    void removeItem(int tag);

    int getButtonSpace() const { return buttonSpace_; }
    void setButtonSpace(int space) { buttonSpace_ = space; }
    /// On, any touch that reaches the menu's layer closes it, and goes on to what lies beneath.
    void setAutoCloseMenu(bool on) { autoClose_ = on; }
    bool isAutoCloseMenu() const { return autoClose_; }
    void setOpenMenuCallBack(Callback callback) { onOpen_ = std::move(callback); }
    void setCloseMenuCallBack(Callback callback) { onClose_ = std::move(callback); }

    bool isOpened() const { return opened_; }
    /// With `reportClick`, the click callback hears of it as a click of the main button.
    void openMenu(bool reportClick);
    void closeMenu(bool reportClick, bool immediately);
    void toggleMenu(bool reportClick);
    /// Both lay out one row.
    void openMenu(const Tags& tags, Vec2 step, bool immediately);
    void closeMenu(const Tags& tags, bool immediately);
    void refreshMainItem();
    /// -1 when the tag is not listed.
    static int getTagIndex(const Tags& tags, int tag);

    void onMenuButtonClick(Node* button, QoTouchEvent* event) override;
    void onEnter() override;

private:
    QoButton* getMainButton() const { return getButtonByTag(mainTag_); }
    /// From one button to the next: x in the horizontal row, y in the vertical one.
    Vec2 getSteps(const QoButton& main) const;
    void placeRowsClosed();
    void reportMainClick();

    int mainTag_ = kMainButtonTag;
    Callback onOpen_;
    Callback onClose_;
    Size mainSize_;
    Tags horizontal_;
    Tags vertical_;
    Tags fixedHorizontal_;
    Tags fixedVertical_;
    bool opened_ = false;
    int buttonSpace_ = 10;
    bool autoClose_ = false;
};

}
