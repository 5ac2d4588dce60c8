// The scroll layer's pages: which items each holds, showing one, and loading only those nearby.
#include <algorithm>
#include <cmath>

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoTrackBar.h"

namespace pellora {
namespace {

// Divides the content into pages as long as the window and turns page numbers into positions and
// back. Page numbers are floats, since a freely scrolled layer can stand between two pages.
// showPage brings the number into range, loads what is near if loading is lazy, moves the layer
// and then reports the change; getPageItems supplies the item range and the offset for this. The
// pages rest on contentLength_ and firstPagePosition_, which must be set before resetPages.
constexpr float kSmallestLastPage = 0.05f;  // a shorter remainder makes no page of its own
// With pages of 300, an item ending at 299.5 fills the first page, so a rounding error does not
// draw in the next item.
constexpr float kPageEndTolerance = 1;
constexpr float kPageTurnSeconds = 0.3f;

}

void QoScrollLayer::resetPages() {
    const float pages = getPageLength() > 0 ? contentLength_ / getPageLength() : 0;
    // With pages of 300, a content of 1000 makes 3.33 and so 4 pages, while 910 makes 3.03 and
    // stays at 3.
    pageCount_ = std::trunc(pages) + (pages - std::trunc(pages) > kSmallestLastPage ? 1.f : 0.f);
    firstPageLoaded_ = false;
    currentPage_ = previousPage_ = 0;
}

float QoScrollLayer::getPageFromPosition(float position) const {
    if (getPageLength() <= 0) return 0;
    const float way = position - along(firstPagePosition_);
    // A row moves left as it advances, hence the sign: 450 left of the first page with pages of
    // 300 is page 1.5. A position before the first page gives a negative number.
    const float page = (isHScrollbox() ? -way : way) / getPageLength();
    return page >= pageCount_ ? getLastPage() : page;
}

float QoScrollLayer::getCurrentPage() const {
    return paged_ ? currentPage_ : getPageFromPosition(getAxisPosition());
}

// A page starts with the first item that lies more than half on it, or failing that with its last.
QoScrollLayer::PageItems QoScrollLayer::getPageItems(float page) const {
    const float pageStart = page * getPageLength();
    std::optional<int> first;
    int last = -1;
    float end = 0;
    float endWithoutGaps = 0;
    for (const QoScrollItem* item : items_) {
        ++last;
        const float length = getAxisScale() * along(*item);
        end += length + getAxisScale() * gap_;
        endWithoutGaps += length;
        if (!first && endWithoutGaps - pageStart > length / 2) first = last;
        if (end >= pageStart + getPageLength() - kPageEndTolerance) break;
    }
    const int firstItem = first.value_or(std::max(last, 0));
    const float origin = isHScrollbox() ? -firstPagePosition_.x : firstPagePosition_.y;
    return {firstItem, last, origin + getLengthOfItems(firstItem)};
}

// With scrolling enabled a page out of range stops at the nearest end; otherwise it wraps, so -1
// shows the last page and the page after the last shows the first.
void QoScrollLayer::showPage(float page, bool asyncLoad, bool animate) {
    if (page < 0) {
        page = scrollEnabled_ ? 0 : getLastPage();
    } else if (scrollEnabled_) {
        page = std::min(page, getLastPage());
    } else if (page >= pageCount_) {
        page = 0;
    }
    currentPage_ = page;
    if (lazyLoad_) lazyLoadPage(page, asyncLoad);

    const float offset = getPageItems(page).offset;
    const float position = isHScrollbox() ? -offset : offset;
    if (animate && scrollEnabled_) {
        scrollTo(position, kPageTurnSeconds);
    } else {
        placeAt(position);
        // No scroll runs here that could end later, so the stop is announced at once.
        doEventScrollStoped(this);
    }
    firstPageLoaded_ = true;
    reportPageChange();
}

void QoScrollLayer::reportPageChange() {
    // Updated before the callback, so a showPage from inside it compares with the new page.
    const float previous = std::exchange(previousPage_, currentPage_);
    if (previous == currentPage_) return;
    const int page = static_cast<int>(currentPage_);
    if (trackBar_) trackBar_->setSelectIndex(page);
    if (const PageCallback callback = onPageChange_) callback(this, page, static_cast<int>(previous));
}

void QoScrollLayer::showLast(bool asyncLoad, bool animate) {
    if (paged_) return showPage(getLastPage(), asyncLoad, animate);
    setPosition(getLastPagePosition());
    updateScrollPosition();
}

void QoScrollLayer::showPageAndHideOther(float page) {
    showPage(page, lazyLoad_, false);
    // Uses currentPage_, which showPage has brought into range, not the argument. Lazy loading has
    // just made the neighbouring pages visible, so the hiding must come after it.
    const PageItems shown = getPageItems(currentPage_);
    for (int i = 0; i < getItemCount(); ++i) {
        if (i < shown.first || i > shown.last) getItem(i)->getContentNode()->setVisible(false);
    }
}

void QoScrollLayer::loadFirstPageOnce(bool asyncLoad, bool animate) {
    if (!firstPageLoaded_) showPage(currentPage_, asyncLoad, animate);
}

// Page 4 of 10 covers the first item of page 3 to the last of page 5. Items beyond are hidden, but
// their textures are not unloaded here.
void QoScrollLayer::lazyLoadPage(float page, bool async) {
    const int first = getPageItems(std::max(page - 1, 0.f)).first;
    const int last = getPageItems(page >= getLastPage() ? page : page + 1).last;
    for (int i = 0; i < getItemCount(); ++i) {
        const bool nearby = i >= first && i <= last;
        if (nearby) getItem(i)->getContentBase()->loadSpriteTexture(async);
        getItem(i)->getContentNode()->setVisible(nearby);
    }
}

void QoScrollLayer::loadPagesAround(float position) {
    if (lazyLoad_) lazyLoadPage(getPageFromPosition(position), true);
}

void QoScrollLayer::setPageChangedTrackbar(QoTrackBar* bar) {
    trackBar_ = bar;
    if (!bar) return;
    // The bar takes the page count as it stands now, so attach it once the items are laid out.
    bar->setCount(static_cast<int>(pageCount_));
    bar->setSelectIndex(static_cast<int>(currentPage_));
    bar->setVisible(pageCount_ > 1);
}

QoTrackBar* QoScrollLayer::getPageChangedTrackbar() const {
    return trackBar_;
}

}
