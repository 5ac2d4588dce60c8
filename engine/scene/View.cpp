/*
 * Keeps the areas, in points, from which the mapping to pixels is worked out on demand. `open`
 * comes first, as it sets the picture that a design resolution is fitted to. A later resize
 * changes only the frame, so the scale follows it while the areas in points stay.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace pellora {

View& View::instance() {
    static View view;
    return view;
}

void View::open(Size framePixels) {
    open(framePixels, framePixels);
}

void View::open(Size framePixels, Size picturePixels) {
    frame_ = framePixels;
    picture_ = winSize_ = picturePixels;
    visible_ = shown_ = Rect::of({}, picturePixels);
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedHeight) {
        // A 1920x1080 picture with a design height of 640 shows 1137.78 points across. The window
        // size becomes 1138, and the shown part starts 0.11 points in.
        const Size shown{picture_.width * design.height / picture_.height, design.height};
        winSize_ = {std::ceil(shown.width), design.height};
        visible_ = Rect::of({}, winSize_);
        shown_ = Rect::of(visible_.center() - shown.center(), shown);
        return;
    }
    // The larger scale fills both axes: 1920x1080 over a 960x640 design gives 2, not 1.69, so
    // 960x540 is shown, starting at y = 50.
    const float scale = std::max(picture_.width / design.width, picture_.height / design.height);
    const Size shown{picture_.width / scale, picture_.height / scale};
    winSize_ = design;
    visible_ = shown_ = Rect::of(design.center() - shown.center(), shown);
}

void View::resize(Size framePixels) {
    frame_ = framePixels;
}

float View::getScale() const {
    return std::min(frame_.width / shown_.width, frame_.height / shown_.height);
}

Affine View::getPointsToPixels() const {
    const float scale = getScale();
    return {{scale, 0}, {0, scale}, frame_.center() - visible_.center() * scale};
}

Vec2 View::convertFromWindow(Vec2 pixel) const {
    return getPointsToPixels().inverse().apply(Vec2{pixel.x, frame_.height - pixel.y});
}

}
