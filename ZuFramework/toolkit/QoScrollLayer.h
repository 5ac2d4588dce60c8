// A row or column of items that the finger drags along its axis. After a drag it settles: a flick glides on, a position
// beyond the ends springs back, and a paged layer turns whole pages. The layer itself moves, under a window (the scroll
// rectangle) that stays put in its parent's space. QoHScrollLayer and QoVScrollLayer choose the axis.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"
#include "ZuFramework/toolkit/QoScrollItem.h"

namespace pellora {

class QoTrackBar;

class QoScrollLayer : public QoLayer {
public:
    using Items = std::vector<RefPtr<QoScrollItem>>;
    using LayerCallback = std::function<void(QoScrollLayer*)>;
    using PageCallback = std::function<void(Node* layer, int page, int previousPage)>;

    static constexpr int kScrollActionTag = 3101;
    static constexpr int kNoItem = -1;
    static constexpr int kNeverSelected = -2;  // the previous selection before there has been any

    struct ItemOptions {
        std::optional<Rect> touchRect{};  // the scroll rectangle when not given
        bool lazyLoad = false;            // show and load only the present page and its neighbours
        std::uint8_t effectOpacity = 255;
        Color effectColor = kWhite;  // white at full opacity means no pressed look
        bool clickAble = false;
        bool itemTouchRect = false;  // an item is hit anywhere in its slot
        bool clip = true;
        float gap = 0;
        float startOffset = 0;
    };
    struct PageItems {
        int first = 0;
        int last = -1;
        float offset = 0;  // where the first item starts; a row shows it at x = -offset, a column at y = offset
    };

    // Lays the items out and makes them the layer's only children.
    void initWithItems(Items items, const Rect& scrollRect, const ItemOptions& options);
    // Takes the children as they lie for the items, and the layer's bounding box for the window.
    void initWithSubNodes(bool clip);
    virtual bool isHScrollbox() const = 0;

    // ---- Scrolling

    // Settles after a drag of that distance and length; (0, 0) only brings the layer back into range.
    void updateScrollPosition(float distance = 0, std::int64_t milliseconds = 0);
    // Pausing leaves the items touchable. Resuming takes effect a moment later.
    void pauseScroll();
    void resumeScroll();
    bool isScrollPaused() const { return scrollPaused_; }
    void setIsPageScrollAni(bool on);
    bool getIsPageScrollAni() const { return scrollEnabled_; }
    // On, a drag stops dead that far beyond the ends; off, it stretches like a rubber band.
    void setLimitScroll(bool on, float after = 0, float before = 0);

    // ---- Geometry. Positions are the layer's own, along its axis.

    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return firstPagePosition_; }
    Vec2 getLastPagePosition() const;
    virtual float getItemScrollPosition(int index) const = 0;
    const Rect& getScrollRect() const { return scrollRect_; }
    const Rect& getTouchRect() const { return touchRect_; }
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    void setScrollContentLength(float length) { contentLength_ = length; }
    void refreshScrollContent();
    void setScrollFirstLastSpace(float first, float last);

    // ---- Pages

    void setPaged(bool paged) { paged_ = paged; }
    bool isPaged() const { return paged_; }
    void showPage(float page, bool asyncLoad = true, bool animate = true);
    void showCurrPage(bool animate = true) { showPage(currentPage_, true, animate); }
    void showNextPage() { showPage(currentPage_ + 1); }
    void showPrevPage() { showPage(currentPage_ - 1); }
    void showLast(bool asyncLoad = true, bool animate = true);
    void showPageAndHideOther(float page);
    void loadFirstPageOnce(bool asyncLoad, bool animate);
    void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }
    void lazyLoadPage(float page, bool async);
    float getCurrentPage() const;
    float getPageCount() const { return pageCount_; }
    float getPageFromPosition(float position) const;
    PageItems getPageItems(float page) const;
    QoScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(currentPage_).first); }
    void setPageChangedTrackbar(QoTrackBar* bar);
    QoTrackBar* getPageChangedTrackbar() const;

    // ---- Items. The tag of an item's node is its index.

    const Items& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    QoScrollItem* getItem(int index) const;
    QoScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node->getTag(); }
    // The others make room first; the node joins the layer after delay + duration, at the position returned.
    Vec2 insertItem(int index, QoScrollItem* item, float duration = 0, LayerCallback done = {}, float delay = 0);
    Vec2 addItem(QoScrollItem* item, float duration = 0, LayerCallback done = {}, float delay = 0);
    void removeItem(int index, float duration = 0, bool removeNode = true, LayerCallback done = {});
    void removeItem(const QoScrollItem* item, float duration = 0, bool removeNode = true, LayerCallback done = {});
    void removeItem(const Node* node, float duration = 0, bool removeNode = true, LayerCallback done = {});
    void setSelectedItem(int index);
    int getSelectedItem() const { return selectedItem_; }
    int getPreSelectedItem() const { return previousSelectedItem_; }
    // The pressed picture of the items of the next initWithItems.
    void setSpriteItemSelectedSuffix(std::string suffix, std::string fileName);

    // ---- Looks and callbacks

    void setBackground(QoBase* background, float x, float y);
    // Keeps a layout's backdrop in the window while the content scrolls.
    void lockLayerJsonBackground();
    void setOnItemClick(TouchCallback callback) { onItemClick_ = std::move(callback); }
    void setOnPageChange(PageCallback callback) { onPageChange_ = std::move(callback); }
    void setOnScrollStoped(LayerCallback callback) { onScrollStopped_ = std::move(callback); }

    static bool compareNodeByPositionX(const Node* a, const Node* b);
    static bool compareNodeByPositionY(const Node* a, const Node* b);

    bool containsWorldPoint(Vec2 world) const override;
    void onEnter() override;
    void update(float dt) override;

protected:
    explicit QoScrollLayer(bool horizontal);

    virtual void doEventScrollStoped(Node* node);
    bool doEventTouchAble(Node* node, QoTouchEvent& event) override;
    bool doEventWillMoveTo(Node* node, QoTouchEvent& event) override;
    void doEventMoveEnded(Node* node, QoTouchEvent& event) override;

    // The scaled length of the first `count` items with their gaps.
    float getLengthOfItems(int count) const;

private:
    float along(Vec2 point) const { return isHScrollbox() ? point.x : point.y; }
    float along(const QoScrollItem& item) const { return along(Vec2{item.getWidth(), item.getHeight()}); }
    Vec2 withAlong(Vec2 point, float value) const;
    // The way from one item to the next: right in a row, down in a column.
    Vec2 forward(float distance) const { return isHScrollbox() ? Vec2{distance, 0} : Vec2{0, -distance}; }
    float getPageLength() const { return along(scrollRect_.size().toVec2()); }
    float getAxisPosition() const { return along(getPosition()); }
    float getAxisScale() const { return along(getScaleXY()); }

    void resetWindow(const Rect& scrollRect, const Rect& touchRect, bool clip);
    void resetItems(Items items);
    // Where the first slot starts.
    Vec2 getContentOrigin() const;
    void placeItem(const QoScrollItem& item, float slotStart);
    void fitTouchRectToSlot(const QoScrollItem& item, float slotStart);
    void dressItem(QoBase& item, const ItemOptions& options);
    void adoptItem(QoBase& item, int index);
    void onItemClicked(Node* node, QoTouchEvent& event);
    Vec2 getInsertPosition(int index, const QoScrollItem& item) const;
    void shiftItems(int from, int tagChange, float distance, float duration, float delay);
    void finishChangeAfter(float delay, const char* keyPrefix, Callback change, LayerCallback done);

    void setScrollPaused(bool paused);
    void turnPage(float distance);
    void springBack();
    float heldInRange(float position) const;
    void glide(float distance);
    void scrollTo(float position, float duration, Action* windUp = nullptr);
    void placeAt(float position) { setPosition(withAlong(getPosition(), position)); }

    void resetPages();
    float getLastPage() const { return pageCount_ > 1 ? pageCount_ - 1 : 0; }
    void reportPageChange();
    void loadPagesAround(float position);

    static inline int s_scheduleNo = 0;  // makes the keys of the insert and remove timers unique

    Items items_;
    bool builtFromSubNodes_ = false;
    bool lazyLoad_ = false;
    float gap_ = 0;
    int selectedItem_ = kNoItem;
    int previousSelectedItem_ = kNeverSelected;
    PictureSwap itemSelectedPicture_;

    Rect scrollRect_;
    Rect touchRect_;
    float contentLength_ = 0;  // scaled
    float firstSpace_ = 0;
    float lastSpace_ = 0;
    Vec2 firstPagePosition_;
    Vec2 lastTouchPoint_;
    bool scrollEnabled_ = true;
    bool scrollPaused_ = false;
    bool limitScroll_ = false;

    bool paged_ = false;
    bool firstPageLoaded_ = false;
    float pageCount_ = 0;
    float currentPage_ = 0;
    float previousPage_ = 0;

    WeakPtr<QoTrackBar> trackBar_;
    WeakPtr<Node> background_;
    TouchCallback onItemClick_;
    PageCallback onPageChange_;
    LayerCallback onScrollStopped_;
};

// A row: it moves left to show later items.
class QoHScrollLayer : public QoScrollLayer {
public:
    static QoHScrollLayer* create();
    QoHScrollLayer() : QoScrollLayer(true) {}
    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) const override;
};

// A column: it moves up to show later items.
class QoVScrollLayer : public QoScrollLayer {
public:
    static QoVScrollLayer* create();
    QoVScrollLayer() : QoScrollLayer(false) {}
    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override;
};

}
