// Operations on the pixels of an image (RGBA, eight bits a channel, top row first): premultiplying alpha and undoing
// it, reading and writing one pixel, and a flood fill.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pellora {

class Image;

class QoGraphics {
public:
    QoGraphics() = delete;

    static void blendAlpha(Image* image);
    static void unblendAlpha(Image* image);

    /// Outside the image every pixel is transparent, and stays so.
    static Rgba getImagePointColor(const Image* image, int x, int y);
    static void getImagePointColor(const Image* image, int x, int y, Rgba& out);
    static void setImagePointColor(Image* image, int x, int y, Rgba color);

    /// Fills up to the pixels whose channels differ from a border colour's by `tolerance` or less in sum.
    /// The image's outermost pixels are a border too.
    static void fillColor(Image* image, Vec2 start, Rgba fill, const std::vector<Rgba>& borders, int tolerance);
    static void fillColor(Image* image, Vec2 start, Rgba fill, Rgba border, int tolerance);
    /// Adds a seed for each run of fillable pixels in row `y` from column `left` to column `right`.
    static void searchNewSeed(const Image* image, std::vector<Vec2>& seeds, int left, int right, int y, Rgba fill,
                              const std::vector<Rgba>& borders, int tolerance);
};

}
