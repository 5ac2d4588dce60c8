// Painting under the finger, and finding the points through which a finger's stroke is smoothed.
#include "ZuFramework/toolkit/QoCanvas.h"
#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

constexpr float kLeastSmoothMove = 5;
// A line has bent once it has strayed by more than this many degrees, over more than this length.
constexpr float kBendAngle = 5;
constexpr float kBendLength = 10;

// Among the points from `first` to before `end`; the earliest of equals.
size_t findSharpestCorner(const std::vector<Vec2>& points, size_t first, size_t end) {
    const auto angleAt = [&](size_t i) { return QoUtils::getCornerDegree(points[i - 1], points[i], points[i + 1]); };
    size_t sharpest = first;
    for (size_t i = first + 1; i < end; ++i) {
        if (angleAt(i) < angleAt(sharpest)) sharpest = i;
    }
    return sharpest;
}

}

std::vector<Vec2> QoCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points) {
    if (points.size() < 3) return points;
    std::vector<Vec2> keys{points.front()};
    size_t start = 0;  // of the stretch in hand, whose heading is that of its first step
    float length = 0;
    const auto headingTo = [&](size_t i) { return QoUtils::twoPointDegreeNormal(points[i], points[start]); };
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
        if (length <= kBendLength || QoUtils::subDegree(headingTo(i), headingTo(start + 1)) <= kBendAngle) continue;
        keys.push_back(points[findSharpestCorner(points, start + 2, i)]);
        start = i;
        length = 0;
    }
    keys.push_back(points.back());
    return keys;
}

void QoCanvas::setTouchDrawEnabled(bool enabled, bool previewOnly, bool smooth, bool stampOnTouchOnly) {
    options_.enabled = enabled;
    options_.previewOnly = previewOnly;
    options_.smooth = smooth;
    options_.stampOnTouchOnly = stampOnTouchOnly;
}

void QoCanvas::setTouchDrawOffset(Vec2 offset, bool inNodeSpace) {
    options_.offset = offset;
    options_.offsetInNodeSpace = inNodeSpace;
}

void QoCanvas::onEnter() {
    QoLayer::onEnter();
    addTouchEventListener(true, false);
}

void QoCanvas::onExit() {
    removeTouchEventListener();
    if (std::exchange(touchDrawing_, false)) endContinuousLine(true);  // the finger's end will not be heard
    QoLayer::onExit();
}

bool QoCanvas::touchBegan(const Touch& touch) {
    if (!options_.enabled || !isEnabled() || touchDrawing_) return false;
    if (!options_.mayStartOutside && !options_.startArea.contains(toCanvasPoint(touch))) return false;
    QoBase::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void QoCanvas::touchMoved(const Touch& touch) {
    if (!options_.enabled) return;
    QoBase::touchMoved(touch);
    doTouchMoved(touch);
}

// Also when drawing was switched off under the finger: a stroke left open would refuse every later touch.
void QoCanvas::touchEnded(const Touch& touch) {
    QoBase::touchEnded(touch);
    doTouchEnded(touch);
}

Vec2 QoCanvas::toCanvasPoint(const Touch& touch) const {
    Vec2 point = options_.offsetInNodeSpace ? convertToNodeSpace(touch.location) + options_.offset
                                            : convertToNodeSpace(touch.location + options_.offset);
    if (options_.flipY) point.y = height_ - point.y;
    return point;
}

void QoCanvas::doTouchBegan(const Touch& touch) {
    if (!pen_) return;
    touchDrawing_ = true;
    lastDrawPoint_ = toCanvasPoint(touch);
    notify(drawCallbacks_.began, touch);
    pushUndo();
    if (options_.smooth && pen_) {
        touchPoints_ = {lastDrawPoint_};
        smoothPoints_.clear();
        pen_->backupPenColor();
    }
    beginContinuousLine(true);
    drawStep(lastDrawPoint_);
    notify(drawCallbacks_.beganAfter, touch);
}

void QoCanvas::doTouchMoved(const Touch& touch) {
    if (!touchDrawing_ || options_.stampOnTouchOnly) return;
    const Vec2 point = toCanvasPoint(touch);
    if (options_.smooth) {
        if (glm::distance(point, lastDrawPoint_) < kLeastSmoothMove) return;
        touchPoints_.push_back(point);
    }
    drawStep(point);
    notify(drawCallbacks_.drawing, touch);
}

void QoCanvas::doTouchEnded(const Touch& touch) {
    if (!std::exchange(touchDrawing_, false)) return;
    endContinuousLine(true);
    notify(drawCallbacks_.ended, touch);
}

void QoCanvas::drawStep(Vec2 to) {
    beginDraw();
    drawLine(lastDrawPoint_, to);
    endDraw();
    lastDrawPoint_ = to;
}

void QoCanvas::notify(const DrawCallback& callback, const Touch& touch) {
    if (const DrawCallback copy = callback) copy(this, touch);  // it may replace itself
}

}
