#include "ZuFramework/utils/QoGraphics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/render/Image.h"

namespace pellora {
namespace {

// Calls `change(channel, alpha)`, with alpha from 0 to 1, for the red, green and blue of every pixel.
template <typename Change>
void changeColors(Image* image, Change change) {
    for (Rgba& pixel : image->getPixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(static_cast<int>(change(*channel, pixel.a / 255.f)));
        }
    }
}

int distance(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool isBorder(Rgba color, const std::vector<Rgba>& borders, int tolerance) {
    return std::ranges::any_of(borders, [&](Rgba border) { return distance(color, border) <= tolerance; });
}

}

void QoGraphics::blendAlpha(Image* image) {
    changeColors(image, [](float channel, float alpha) { return channel * alpha; });
    image->setPremultipliedAlpha(true);
}

void QoGraphics::unblendAlpha(Image* image) {
    changeColors(image, [](float channel, float alpha) { return alpha > 0 ? channel / alpha : channel; });
    image->setPremultipliedAlpha(false);
}

Rgba QoGraphics::getImagePointColor(const Image* image, int x, int y) {
    return image->getPixel(x, y);
}

void QoGraphics::getImagePointColor(const Image* image, int x, int y, Rgba& out) {
    out = getImagePointColor(image, x, y);
}

void QoGraphics::setImagePointColor(Image* image, int x, int y, Rgba color) {
    image->setPixel(x, y, color);
}

void QoGraphics::fillColor(Image* image, Vec2 start, Rgba fill, const std::vector<Rgba>& borders, int tolerance) {
    const int lastColumn = image->getWidth() - 1;
    const int lastRow = image->getHeight() - 1;
    if (lastColumn < 0 || lastRow < 0) return;
    std::vector<Vec2> seeds{{std::clamp<float>(start.x, 0, lastColumn), std::clamp<float>(start.y, 0, lastRow)}};
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.back().x);
        const int y = static_cast<int>(seeds.back().y);
        seeds.pop_back();
        const auto paint = [&](int column) {
            if (isBorder(getImagePointColor(image, column, y), borders, tolerance)) return false;
            setImagePointColor(image, column, y, fill);
            return true;
        };
        int left = x;
        while (left > 1 && paint(left - 1)) --left;
        int right = x - 1;
        while (right + 1 < lastColumn && paint(right + 1)) ++right;
        searchNewSeed(image, seeds, left, right, y - 1, fill, borders, tolerance);
        searchNewSeed(image, seeds, left, right, y + 1, fill, borders, tolerance);
    }
}

void QoGraphics::fillColor(Image* image, Vec2 start, Rgba fill, Rgba border, int tolerance) {
    fillColor(image, start, fill, std::vector{border}, tolerance);
}

void QoGraphics::searchNewSeed(const Image* image, std::vector<Vec2>& seeds, int left, int right, int y, Rgba fill,
                               const std::vector<Rgba>& borders, int tolerance) {
    if (y <= 0 || y >= image->getHeight() - 1) return;
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const Rgba color = getImagePointColor(image, x, y);
        const bool fillable = color != fill && !isBorder(color, borders, tolerance);
        // A run is seeded just past its end, or at its end where the span cuts it off.
        if (fillable ? x == right : inRun) seeds.emplace_back(x, y);
        inRun = fillable;
    }
}

}
