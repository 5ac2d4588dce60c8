// Telling how alike two pictures are.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "app/characters/HyUtils.h"
#include "engine/render/Image.h"

namespace pellora {
namespace {

// Steps per colour channel, which makes 4 * 4 * 4 = 64 bins.
constexpr int kBins = 4;
constexpr int kPrintSide = 8;

using Histogram = std::array<float, kBins * kBins * kBins>;

// The limit is for the top value: 255 * 4 / 255 is 4, one past the last bin, and becomes 3. A
// channel of 63 falls in bin 0 and one of 64 in bin 1.
int getBinIndex(int bins, int value, int max) {
    return std::min(bins - 1, value * bins / max);
}

Histogram generateHistogram(const Image& image) {
    const auto bin = [](int channel) { return getBinIndex(kBins, channel, 255); };
    Histogram shares{};
    for (const Rgba pixel : image.getPixels()) ++shares[bin(pixel.r) + kBins * (bin(pixel.g) + kBins * bin(pixel.b))];
    // Shares instead of counts let pictures of different sizes be compared; they add up to 1.
    // Alpha plays no part.
    for (float& share : shares) share /= static_cast<float>(image.getPixels().size());
    return shares;
}

std::vector<Rgba> _resizeNeighbor(const Image& image, int width, int height) {
    // Steps in 16.16 fixed point.
    const int stepX = (image.getWidth() << 16) / width + 1;
    const int stepY = (image.getHeight() << 16) / height + 1;
    std::vector<Rgba> cells;
    for (int y = 0; y < height; ++y) {
        // Takes one pixel for each cell, without averaging. In a picture 100 wide the step to 8
        // cells is 12.5 pixels, so the last cell reads column 87.
        for (int x = 0; x < width; ++x) cells.push_back(image.getPixel(x * stepX >> 16, y * stepY >> 16));
    }
    return cells;
}

int _rgbToGray(Rgba pixel) {
    // The weights add up to 1, so the result stays on the scale of the channels; fractions are cut
    // off.
    return static_cast<int>(pixel.r * 0.3 + pixel.g * 0.59 + pixel.b * 0.11);
}

/// "1" for each cell that is at least as bright as the mean, from the last cell to the first.
std::string _generatePrintStr(const Image* image) {
    if (!image) return {};
    std::vector<int> grays;
    for (const Rgba cell : _resizeNeighbor(*image, kPrintSide, kPrintSide)) grays.push_back(_rgbToGray(cell));
    const int mean = std::reduce(grays.begin(), grays.end()) / (kPrintSide * kPrintSide);

    std::string print;
    // Equal counts as bright, so a picture of one plain colour gives 64 times "1".
    for (auto gray = grays.rbegin(); gray != grays.rend(); ++gray) print += *gray >= mean ? '1' : '0';
    return print;
}

int _HanmingDistance(const std::string& a, const std::string& b) {
    int distance = 0;
    // Compares as far as the shorter text goes, so an empty one gives 0.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) distance += a[i] != b[i];
    return distance;
}

}

float HyUtils::compareImageWithHistogram(const std::string& file, const Image* picture) {
    // This is a shared setting, switched off so that the file's colours are not darkened by their
    // alpha, and back on straight after the load for whatever is loaded next.
    Image::setPremultiplyAlphaOff();
    const Image* loaded = Image::load(file);
    Image::setPremultiplyAlphaOn();
    return compareImageWithHistogram(loaded, picture);
}

float HyUtils::compareImageWithHistogram(const Image* a, const Image* b) {
    if (!a || !b) return 0;
    const Histogram first = generateHistogram(*a);
    const Histogram second = generateHistogram(*b);
    double coefficient = 0;
    // Sums the root of the product of matching shares. Equal histograms give the sum of their
    // shares, 1; a plain picture against one with half its pixels in that bin gives the root of
    // 0.5, about 0.71.
    for (std::size_t i = 0; i < first.size(); ++i) coefficient += std::sqrt(double{first[i]} * second[i]);
    return static_cast<float>(coefficient);
}

float HyUtils::compareImageWithPrint(const std::string& file, const Image* picture) {
    return compareImageWithPrint(Image::load(file), picture);
}

float HyUtils::compareImageWithPrint(const Image* a, const Image* b) {
    return static_cast<float>(_HanmingDistance(_generatePrintStr(a), _generatePrintStr(b)));
}

float HyUtils::compareImageWithSpace(const Image* picture) {
    // A null picture has an empty print and gives 0.
    return static_cast<float>(std::ranges::count(_generatePrintStr(picture), '1'));
}

}
