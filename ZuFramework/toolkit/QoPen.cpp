/*
 * Paints lines and curves by moving one sprite along them and visiting it at each stamp. Straight
 * lines and curve pieces end in stampTowards, which spaces the stamps, and _visitSprite, which
 * sets colour, turn and size before it draws. The last stamp's place carries over from call to
 * call while openSteps_ is above zero, so a stroke must be opened and closed in pairs. The double
 * pen runs each drawing call on itself first and then on its inner pen.
 */
#include "ZuFramework/toolkit/QoPen.h"

#include <algorithm>
#include <limits>

#include "ZuFramework/toolkit/QoCanvas.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr int kCurvePieceLength = 4;
constexpr int kTapHeadingRange = 10;
// Corners of a smooth line, in degrees: up to the first they stay sharp, from the second on they are fully round.
constexpr float kSharpCorner = 15;
constexpr float kRoundCorner = 135;
constexpr float kRoundTension = 1.f / 3;

struct Handles {
    Vec2 incoming;
    Vec2 outgoing;
};

// The result grows with the corner's degrees: 60 gives (60 - 15) / 90 / 3, one sixth. At 15 or
// less it is 0, which puts both handles on the point and leaves the corner sharp.
float tensionAt(Vec2 before, Vec2 point, Vec2 after) {
    const float corner = QoUtils::getCornerDegree(before, point, after);
    return corner >= kRoundCorner ? kRoundTension : std::max(corner - kSharpCorner, 0.f) / 90 * kRoundTension;
}

// Both handles lie on one line through the point, parallel to the way from `before` to `after`, so
// the curve passes without a kink. The tension is divided by the distances to the neighbours: with
// 30 before, 60 after and a tension of 1/3, the incoming handle gets 1/9 and the outgoing one 2/9.
Handles handlesAt(Vec2 before, Vec2 point, Vec2 after, float tension) {
    const float length = glm::distance(before, point) + glm::distance(point, after);
    // Three points in one place would otherwise divide by zero below.
    if (length == 0) return {point, point};
    if (tension == 0) tension = tensionAt(before, point, after);
    const float share = tension * glm::distance(before, point) / length;
    return {point + (before - after) * share, point + (after - before) * (tension - share)};
}

// The remainder of a negative number is negative in C++, hence the added size: -1 in a list of
// five becomes 4. The count must not be 0.
int wrapped(long long index, size_t count) {
    const auto size = static_cast<long long>(count);
    return static_cast<int>((index % size + size) % size);
}

}

QoPen::QoPen(const std::string& file) : file_(file), stamp_(make<QoPenSprite>()) {
    stamp_->initWithFile(file);
    setAnchorPoint(kAnchorCenter);
}

QoPen* QoPen::clone() const {
    QoPen* copy = create(file_);
    copy->setPenSize(getPenSize());
    // The size comes before the random range, because setPenSize sets both limits to one value.
    copy->setRandomPenSize(minSize_, maxSize_);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(drawStep_);
    return copy;
}

void QoPen::setPenSize(float size) {
    stamp_->setScale(size);
    minSize_ = maxSize_ = size;
}

void QoPen::setRandomPenSize(float min, float max) {
    minSize_ = min;
    maxSize_ = max;
    if (min == max) setPenSize(min);
}

int QoPen::getPenTextureSize() const {
    const Size size = stamp_->getContentSize();
    return static_cast<int>(std::max(size.width, size.height) * getPenSize());
}

void QoPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    smoothColor_ = on;
    // At least 1, since the blend divides by it.
    smoothSteps_ = std::max(steps, 1);
    if (on) randomSmoothPenColor();
}

void QoPen::setSmoothPenColor(long long index, long long step) {
    if (colors_.empty()) return;
    if (std::abs(step) > smoothSteps_) {
        index += step / smoothSteps_;
        step %= smoothSteps_;
        if (step <= 0) step += smoothSteps_;
    }
    // The index may lie outside the list and is brought round: with five colours, 7 becomes 2.
    smooth_ = {wrapped(index, colors_.size()), static_cast<int>(step)};
    setPenColor(getSmoothColor());
}

void QoPen::randomSmoothPenColor() {
    // Only the place in the run changes; the stamp takes its colour when a later stamp asks for
    // the next one.
    smooth_ = {QoUtils::randomInt(static_cast<int>(colors_.size())), QoUtils::randomInt(smoothSteps_)};
}

Color QoPen::getNextSmoothPenColor() {
    if (colors_.empty()) return kWhite;
    // With 4 steps the place goes through 1, 2, 3 and 4, then to step 0 of the next colour.
    if (++smooth_.step > smoothSteps_) smooth_ = {wrapped(smooth_.index + 1, colors_.size()), 0};
    return getSmoothColor();
}

Color QoPen::getSmoothColor() const {
    // The list may have become shorter since the index was set.
    const Color from = colors_[wrapped(smooth_.index, colors_.size())];
    // The last colour leads back to the first.
    const Color to = colors_[wrapped(smooth_.index + 1, colors_.size())];
    const auto blend = [this](int a, int b) {
        // Whole-number blend: from 100 to 200, step 1 of 4 gives 125.
        return static_cast<std::uint8_t>(std::clamp(a + (b - a) * smooth_.step / smoothSteps_, 0, 255));
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b)};
}

Color QoPen::getPenRandomColor() const {
    return QoUtils::randomColor(colors_);
}

void QoPen::randomPenColor() {
    if (smoothColor_) {
        randomSmoothPenColor();
    } else {
        setPenColor(getPenRandomColor());
    }
}

void QoPen::backupPenColor() {
    savedColor_ = getPenColor();
    savedSmooth_ = smooth_;
}

void QoPen::restorePenColor() {
    setPenColor(savedColor_);
    smooth_ = savedSmooth_;
}

void QoPen::setRandomPenRotate(bool on, int range) {
    randomRotateRange_ = on ? std::optional(range) : std::nullopt;
}

void QoPen::setDrawStep(int step) {
    if (step > 0) drawStep_ = step;
}

void QoPen::beginDrawContinuousLine() {
    awaitsHeading_ = autoRotate_;
    strokeOpen_ = true;
    // Whatever count was left over is dropped, so that beginDrawStep sees the outermost level and
    // forgets the last stamp. The count then stays above zero for the whole stroke, and the
    // drawing calls inside it go on from one another.
    openSteps_ = 0;
    beginDrawStep();
}

void QoPen::endDrawContinuousLine() {
    // An auto-rotating stroke that never got as far as one step, such as a tap, has no stamp yet.
    // It gets one here with a random heading. This must run before strokeOpen_ is cleared, or
    // beginDraw would not open the stroke's own target.
    if (awaitsHeading_ && lastStamp_) {
        beginDraw();
        _visitSprite(*lastStamp_, Vec2(QoUtils::randomInt(kTapHeadingRange), QoUtils::randomInt(kTapHeadingRange)));
        endDraw();
    }
    awaitsHeading_ = false;
    strokeOpen_ = false;
    endDrawStep();
}

void QoPen::beginDraw() {
    if (lineRender_ && strokeOpen_) QoCanvas::beginRender(*lineRender_);
    beginDrawStep();
}

void QoPen::endDraw() {
    if (lineRender_ && strokeOpen_) QoCanvas::endRender(*lineRender_);
    endDrawStep();
}

void QoPen::beginDrawStep() {
    // Only the outermost begin starts a new run; nested ones keep the spacing.
    if (openSteps_++ == 0) lastStamp_.reset();
}

void QoPen::endDrawStep() {
    // A surplus end leaves the count at 0 instead of making the next begin look nested.
    openSteps_ = std::max(openSteps_ - 1, 0);
}

void QoPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    stampTowards(from, to);
    endDraw();
}

void QoPen::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    beginDraw();
    // The control polygon is at least as long as the curve, so the pieces average 4 units or less.
    // A polygon shorter than 4 gives no pieces, and only the last call draws.
    const int pieces =
        static_cast<int>(glm::distance(p0, c1) + glm::distance(c1, c2) + glm::distance(c2, p3)) / kCurvePieceLength;
    for (int i = 0; i < pieces; ++i) {
        stampTowards(p0, QoUtils::getBezierPoint(p0, c1, c2, p3, static_cast<float>(i) / pieces));
    }
    // The loop stops short of the curve's end, so the end point is added here.
    stampTowards(p0, p3);
    endDraw();
}

// The same curve written as a cubic: from (0, 0) over (30, 60) to (60, 0), the two controls become
// (20, 40) and (40, 40).
void QoPen::drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2) {
    const Vec2 c1 = p0 + (control - p0) * (2.f / 3);
    drawBezier(p0, c1, c1 + (p2 - p0) / 3.f, p2);
}

void QoPen::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (points.empty()) return;
    if (points.size() < 3) {
        drawLine(points.front(), points.back());
        return;
    }
    const size_t last = points.size() - 1;
    const bool closed = glm::distance(points.front(), points.back()) <= std::numeric_limits<float>::epsilon();
    const auto handles = [&](size_t i) {
        // Only a closed line asks for its ends. There the neighbours are the second point and the
        // last but one, as the last point repeats the first.
        if (i == 0 || i == last) return handlesAt(points[last - 1], points[0], points[1], tension);
        return handlesAt(points[i - 1], points[i], points[i + 1], tension);
    };
    for (size_t i = 0; i < last; ++i) {
        // The end points of an open line lack a neighbour and so a handle; the first and last
        // pieces make do with the one handle of their inner point.
        if (!closed && i == 0) {
            drawQuadraticBezier(points[0], handles(1).incoming, points[1]);
        } else if (!closed && i + 1 == last) {
            drawQuadraticBezier(points[i], handles(i).outgoing, points[last]);
        } else {
            drawBezier(points[i], handles(i).outgoing, handles(i + 1).incoming, points[i + 1]);
        }
    }
}

// `from` counts only for a run's first stamp. A way shorter than the step draws nothing, so short moves add up.
void QoPen::stampTowards(Vec2 from, Vec2 to) {
    // Read before lastStamp_ changes below. With auto-rotation the first stamp waits until a way
    // of at least one step gives it a direction.
    const bool stampsStart = !lastStamp_ && !autoRotate_;
    const Vec2 start = lastStamp_.value_or(from);
    const Vec2 way = to - start;
    const float length = glm::distance(start, to);
    if (length < drawStep_) {
        if (stampsStart) _visitSprite(to, way);
        // Later short moves leave this place alone, so the distance is still measured from it.
        if (!lastStamp_) lastStamp_ = to;
        return;
    }
    if (stampsStart || awaitsHeading_) _visitSprite(start, way);
    awaitsHeading_ = false;
    // With a step of 4 and a length of 10, stamps land at 4 and 8; the remaining 2 count towards
    // the next call in the same run.
    for (int travelled = drawStep_; travelled <= length; travelled += drawStep_) {
        lastStamp_ = start + way * static_cast<float>(travelled) / length;
        _visitSprite(*lastStamp_, way);
    }
}

void QoPen::_visitSprite(Vec2 position, Vec2 heading) {
    stamp_->setPosition(position);
    // Random colour wins over the smooth run, and below, a random turn over one along the path.
    if (randomColor_ || smoothColor_) setPenColor(randomColor_ ? getPenRandomColor() : getNextSmoothPenColor());
    if (randomRotateRange_) {
        setPenRotate(static_cast<float>(*randomRotateRange_ - QoUtils::randomInt(2 * *randomRotateRange_)));
    } else if (autoRotate_) {
        setPenRotate(-QoUtils::twoPointDegreeNormal(heading, {}));
    }
    if (minSize_ != maxSize_) stamp_->setScale(Random::shared().between(minSize_, maxSize_));
    // The sprite draws into whichever target is open now, so its whole state must be set by this
    // point.
    stamp_->visit(Renderer::instance(), {});
}

QoPenDouble::QoPenDouble(const std::string& outerFile, std::uint8_t outerOpacity, const std::string& innerFile)
    : QoPen(outerFile), inner_(QoPen::create(innerFile)) {
    setPenOpacity(outerOpacity);
    addChild(inner_, 1);
}

void QoPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner) {
    // Each pen opens its target only during a stroke. Outside one, both draw into the target the
    // caller has open.
    setDrawContinuousLineRender(outer);
    inner_->setDrawContinuousLineRender(inner);
}

void QoPenDouble::setPenSize(float size) {
    // A setRandomPenSize with equal limits also arrives here and reaches the inner pen; with
    // different limits it changes the outer pen alone.
    QoPen::setPenSize(size);
    inner_->setPenSize(size);
}

void QoPenDouble::setDrawStep(int step) {
    QoPen::setDrawStep(step);
    inner_->setDrawStep(step);
}

void QoPenDouble::beginDrawContinuousLine() {
    QoPen::beginDrawContinuousLine();
    inner_->beginDrawContinuousLine();
}

void QoPenDouble::endDrawContinuousLine() {
    QoPen::endDrawContinuousLine();
    inner_->endDrawContinuousLine();
}

void QoPenDouble::drawLine(Vec2 from, Vec2 to) {
    // The outer line is finished, and its target closed, before the inner one starts. In a shared
    // target the inner line therefore lands on top.
    QoPen::drawLine(from, to);
    inner_->drawLine(from, to);
}

void QoPenDouble::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    QoPen::drawBezier(p0, c1, c2, p3);
    inner_->drawBezier(p0, c1, c2, p3);
}

}
