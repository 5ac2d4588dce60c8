// How the game's units (points) map to the window's pixels. Pixel rectangles have their origin bottom left.
#pragma once

#include "engine/core/Geometry.h"

namespace pellora {

enum class ResolutionPolicy {
    /// The window size grows or shrinks in width to the frame's shape.
    FixedHeight,
    /// The window size is the design size, and what does not fit the frame is cut off on both sides.
    NoBorder,
};

class View {
public:
    static View& instance();

    /// Starts afresh with a frame of that many pixels, one point a pixel.
    void open(Size framePixels);
    /// The game is given only the picture, in the middle of the frame; the rest of the frame is a border.
    void open(Size framePixels, Size picturePixels);
    /// Fits the design size to the picture.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// Scenes have read their geometry, so the visible area stays, and is fitted into the new frame.
    void resize(Size framePixels);

    Size getFrameSize() const { return frame_; }
    Size getWinSize() const { return winSize_; }
    Rect getVisibleRect() const { return visible_; }
    Vec2 getVisibleOrigin() const { return visible_.origin(); }
    Size getVisibleSize() const { return visible_.size(); }

    /// What the picture shows: the visible area, less the fraction of a point by which a fixed height rounds its width
    /// up. It is centred in the visible area.
    Rect getPictureRect() const { return shown_; }

    /// Pixels a point, alike on both axes: the picture fills the frame's width or height.
    float getScale() const;
    Affine getPointsToPixels() const;
    /// The pixels that show the visible area: the picture, which a resize to another shape fits into the new frame.
    Rect getViewport() const { return getPointsToPixels().apply(visible_); }
    /// For a pointer's position, which windows count from the top left.
    Vec2 convertFromWindow(Vec2 pixel) const;

private:
    Size frame_;
    /// What the policies fit, as it was at the start.
    Size picture_;
    Size winSize_;
    Rect visible_;
    Rect shown_;
};

}
