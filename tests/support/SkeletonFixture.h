// A small skeleton among the assets: a red body, and an arm whose hand holds a blue hat. Its other hat is green.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {

// Both coordinates must be less than 0.05 away, which leaves room for float error in bone
// transforms.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

// Writes the skeleton, its atlas and both pictures in the constructor, so a test can load
// `kJsonFile` and `kAtlasFile` at once. The base class has by then made `assets_` the asset root.
class SkeletonFixture : public EngineTest {
protected:
    static constexpr char kJsonFile[] = "fox/fox.json";
    static constexpr char kAtlasFile[] = "fox/fox.atlas";

    // Two pages, named without the folder since the pictures lie beside this file. "hat" gives no
    // `xy` and "cap" starts at x 10, so they must match the blue and green halves that the
    // constructor paints.
    static constexpr char kAtlas[] = R"(
body.png
body
  size: 40, 60

hats.png
filter: Linear,Linear
hat
  size: 10, 10
cap
  xy: 10, 0
  size: 10, 10
)";

    // At rest the hand is at x 150: 100 for the arm and 50 for itself. The "green" skin swaps the
    // hat's region for "cap" at the same place and size, while "Empty" has no attachments. The
    // cape's slot starts bare and is filled only by "dress". "droop" has a single key at time 0,
    // so it states its duration; "raise" fires "give" twice, the second time with a text.
    static constexpr char kJson[] = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "hand", "parent": "arm", "x": 50}],
"slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hat", "bone": "hand", "attachment": "hat"},
    {"name": "cape", "bone": "root"},
    {"name": "clickBox", "bone": "arm", "attachment": "box"}],
"skins": ["green", "Empty"],
"attachments": [
    {"slot": "body", "name": "body"},
    {"slot": "hat", "name": "hat", "y": 30, "width": 20, "height": 40},
    {"slot": "hat", "name": "cap"},
    {"slot": "hat", "name": "hat", "skin": "green", "region": "cap", "y": 30, "width": 20, "height": 40},
    {"slot": "cape", "name": "cape", "type": "mesh", "region": "cap",
     "vertices": [[-100, 0, 0, 1], [-40, 0, 1, 1], [-100, 60, 0, 0]], "triangles": [[0, 1, 2]]},
    {"slot": "clickBox", "name": "box", "type": "polygon", "points": [[0, 0], [400, 0], [0, 400]]}],
"animations": [
    {"name": "raise", "timelines": [
        {"type": "rotation", "bone": "arm", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"type": "event", "keys": [{"time": 0, "name": "first"}, {"time": 0.25, "name": "give"},
                                   {"time": 0.75, "name": "give", "text": "heart"}, {"time": 1, "name": "last"}]}]},
    {"name": "droop", "duration": 1, "timelines": [
        {"type": "rotation", "bone": "arm", "keys": [{"time": 0, "value": -90}]}]},
    {"name": "slide", "timelines": [
        {"type": "position", "bone": "arm", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [60, 0]}]}]},
    {"name": "dress", "timelines": [
        {"type": "attachment", "slot": "hat", "keys": [{"time": 0.25, "name": "cap"}, {"time": 0.75, "name": ""}]},
        {"type": "attachment", "slot": "cape", "keys": [{"time": 0, "name": "cape"}]},
        {"type": "color", "slot": "body", "keys": [
            {"time": 0, "value": [1, 1, 1, 1], "ease": "step"}, {"time": 1, "value": [1, 1, 1, 0.5]}]},
        {"type": "scale", "bone": "hand", "keys": [
            {"time": 0, "value": [1, 1], "ease": [0.42, 0, 1, 1]}, {"time": 1, "value": [2, 1]}]}]}]
})";

    SkeletonFixture() {
        assets_.write(kJsonFile, kJson);
        assets_.write(kAtlasFile, kAtlas);
        writePicture("fox/body.png", 40, 60, kRedPixel);
        // 20 pixels wide, so columns 0 to 9 are blue for "hat" and 10 to 19 green for "cap".
        writePicture("fox/hats.png", *makeHalves(20, 10, kBluePixel, kGreenPixel, /*sideBySide=*/true));
    }

    /// The first colour is on the left, or at the top.
    static Image* makeHalves(int width, int height, Rgba first, Rgba second, bool sideBySide) {
        auto* image = make<Image>(width, height, first);
        // The image starts filled with `first`, and only the second half is painted over: from the
        // middle column in every row, or from the middle row across the full width. With an odd
        // size the second colour gets the extra line, so a width of 5 splits into 2 and 3.
        for (int y = sideBySide ? 0 : height / 2; y < height; ++y) {
            for (int x = sideBySide ? width / 2 : 0; x < width; ++x) image->setPixel(x, y, second);
        }
        return image;
    }
};

}
