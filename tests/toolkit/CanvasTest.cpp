// The canvas and its pens, judged by the pixels that they leave.
#include "ZuFramework/toolkit/QoCanvas.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stamps are centred on their point: the 4 pixel pen at x 10 paints columns 8 to 11.
class CanvasTest : public EngineTest {
protected:
    // An odd size, so that a layer half a texel off would blur.
    CanvasTest() : canvas_(add(QoCanvas::create(101, 81))) { usePen(4, 4, kRedPixel); }
    // The mode is static and one test leaves it off.
    ~CanvasTest() override { QoCanvas::setUseRenderQueueMode(true); }

    QoPen* usePen(int width, int height, Rgba color) {
        canvas_->setPen(QoPen::create(writePicture("pen" + std::to_string(++pens_) + ".png", width, height, color)));
        return canvas_->getPen();
    }

    // y counts from the bottom.
    Rgba paintAt(int x, int y) const { return canvas_->getRender()->newImage(false)->getPixel(x, y); }

    std::vector<int> paintedColumns(int y) const {
        const Image* image = canvas_->getRender()->newImage(false);
        std::vector<int> columns;
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, y).a > 0) columns.push_back(x);
        }
        return columns;
    }

    void line(Vec2 from, Vec2 to) {
        canvas_->beginDraw();
        canvas_->drawLine(from, to);
        canvas_->endDraw();
    }

    // Leaves the finger down for the caller to lift; the first point is both pressed and moved to.
    static void drag(const std::vector<Vec2>& points) {
        press(points.front());
        for (Vec2 point : points) moveFinger(point);
    }

    QoCanvas* canvas_;
    int pens_ = 0;
};

// Stamps are spaced from the last one laid, not from each line's start: 28.5 is only 8 past the
// stamp at 20.5 and adds none, 33.5 brings 30.5, and 52.5 brings 40.5 and 50.5.
TEST_F(CanvasTest, StampsLieOneStepApartAndAStrokeGoesOnFromTheLast) {
    QoPen* pen = usePen(1, 1, kRedPixel);
    pen->setDrawStep(10);
    // A step of 0 must leave 10 in force.
    pen->setDrawStep(0);
    for (bool queued : {true, false}) {
        QoCanvas::setUseRenderQueueMode(queued);
        canvas_->clear(0, 0, 0, 0);
        canvas_->beginContinuousLine(true);
        line({0.5f, 5.5f}, {25.5f, 5.5f});
        for (float x : {28.5f, 33.5f, 52.5f}) line({x, 5.5f}, {x, 5.5f});
        canvas_->endContinuousLine(true);
        line({73.5f, 5.5f}, {85.5f, 5.5f});
        EXPECT_THAT(paintedColumns(5), ElementsAre(0, 10, 20, 30, 40, 50, 73, 83));
    }
}

// Size 5 makes the 4 pixel pen 20 wide, so the hole spans 10 to 29; the mask wipes the green
// wherever it is still painted, from 30 on.
TEST_F(CanvasTest, AnErasedMaskRevealsThePictureUnderIt) {
    QoPen* pen = usePen(4, 4, kWhitePixel);
    pen->setPenEraserMode(true);
    pen->setPenSize(5);
    canvas_->getCanvasSprite()->setBlendFunc(kBlendErase);
    canvas_->beginDrawWithClear(1, 1, 1, 1);
    canvas_->drawPoint({20, 20});
    canvas_->endDraw();

    auto* cream = make<RenderTexture>(101, 81);
    cream->beginWithClear(kGreenPixel);
    canvas_->getRender()->visit(Renderer::instance(), {});
    cream->end();
    EXPECT_EQ(cream->newImage(false)->getPixel(29, 29), kGreenPixel);
    EXPECT_EQ(cream->newImage(false)->getPixel(30, 29), kClearPixel);
}

TEST_F(CanvasTest, TouchesPaintInTheCanvasSpace) {
    canvas_->setPosition({200, 100});
    tap({250, 150});
    EXPECT_THAT(paintedColumns(50), IsEmpty());

    std::string calls;
    const auto note = [&](char letter) { return [&calls, letter](QoCanvas*, const Touch&) { calls += letter; }; };
    canvas_->setOnTouchDrawBegan(note('b'));
    canvas_->setOnTouchDrawBeganAfter(note('a'));
    canvas_->setOnTouchDrawing(note('m'));
    canvas_->setOnTouchDrawEnd(note('e'));
    canvas_->setTouchDrawEnabled(true);
    canvas_->setTouchDrawFlipY(true);
    canvas_->setTouchDrawOffset({10, 0}, true);
    tap({150, 110});
    // In the canvas this is 10, 10; the offset makes x 20 and the flip makes y 81 - 10 = 71.
    press({210, 110});
    press({280, 110}, 1);
    moveFinger({212, 110});
    // Ends the held stroke, and the later lift must not add a second 'e'.
    canvas_->setTouchDrawEnabled(false);
    lift({212, 110});
    EXPECT_THAT(paintedColumns(71), ElementsAre(18, 19, 20, 21, 22, 23));
    EXPECT_EQ(calls, "bame");
    EXPECT_FALSE(canvas_->isTouchDrawing());
}

// Two snapshots fit, so the third tap reports 3 instead of 1 and the tap at 10 can no longer be
// undone.
TEST_F(CanvasTest, UndoBringsBackTheNewestSnapshots) {
    std::vector<int> changes;
    canvas_->setOnUndoChanged([&](QoCanvas*, CanvasUndoType type) { changes.push_back(static_cast<int>(type)); });
    canvas_->setTouchDrawEnabled(true);
    canvas_->setEnableUndo(true, 2);
    for (float x : {10, 30, 50}) tap({x, 10});
    EXPECT_TRUE(canvas_->undo());
    EXPECT_THAT(paintedColumns(10), ElementsAre(8, 9, 10, 11, 28, 29, 30, 31));
    EXPECT_TRUE(canvas_->undo());
    EXPECT_FALSE(canvas_->undo());
    EXPECT_THAT(changes, ElementsAre(1, 1, 3, 2, 2));

    canvas_->setEnableUndo(true, 0);
    tap({70, 10});
    EXPECT_FALSE(canvas_->undo());
    EXPECT_THAT(paintedColumns(10), ElementsAre(8, 9, 10, 11, 68, 69, 70, 71));
}

TEST_F(CanvasTest, ResizingAndCloningKeepThePicture) {
    canvas_->setEnableUndo(true, 1);
    line({10, 10}, {10, 10});
    canvas_->pushUndo();
    line({50, 10}, {50, 10});
    // The picture stays centred: 20 more columns and 10 more rows shift it by 10 and 5, snapshots
    // included.
    canvas_->setCanvasSize(121, 91);
    EXPECT_THAT(paintedColumns(15), ElementsAre(18, 19, 20, 21, 58, 59, 60, 61));
    ASSERT_TRUE(canvas_->undo());

    canvas_->getPen()->setPenSize(0.5f);
    // Half of 4 pixels is 2, so the clone's stamp at 90 covers 89 and 90.
    canvas_ = dynamic_cast<QoCanvas*>(canvas_->clone(true, true));
    line({90, 15}, {90, 15});
    EXPECT_THAT(paintedColumns(15), ElementsAre(18, 19, 20, 21, 89, 90));
}

TEST_F(CanvasTest, APreviewStrokeShowsAndIsDropped) {
    canvas_->setTouchDrawEnabled(true, true);
    drag({{10, 10}, {50, 10}});
    EXPECT_EQ(pixelAt({30, 10}), kRedPixel);
    lift({50, 10});
    EXPECT_EQ(pixelAt({30, 10}), kBlackPixel);
}

TEST_F(CanvasTest, ASmoothStrokeIsRedrawnAsACurveThroughItsCorners) {
    canvas_->setTouchDrawEnabled(true, false, true);
    drag({{10, 20}, {12, 20}, {30, 20}, {50, 20}, {70, 20}, {70, 35}, {70, 50}, {70, 70}});
    EXPECT_EQ(pixelAt({50, 20}), kRedPixel);
    lift({70, 70});
    // The repeated first point and 12, 20, only 2 further on, are dropped; the smooth points keep
    // the ends and the corner.
    EXPECT_EQ(canvas_->getTouchDrawPoints().size(), 7);
    EXPECT_THAT(canvas_->getTouchDrawSmoothPoints(), ElementsAre(Vec2{10, 20}, Vec2{70, 20}, Vec2{70, 70}));
    EXPECT_EQ(paintAt(50, 20), kClearPixel);
    // The curve bows below the straight line it replaces.
    EXPECT_EQ(paintAt(47, 14), kRedPixel);
    EXPECT_EQ(paintAt(69, 20), kRedPixel);
}

TEST_F(CanvasTest, SmoothLinesCloseAndSurviveEqualPoints) {
    canvas_->beginDraw();
    canvas_->drawSmoothLine({{20, 20}, {60, 20}, {60, 60}, {20, 60}, {20, 20}}, 1.f / 3);
    canvas_->drawSmoothLine({{90, 70}, {90, 70}, {90, 70}}, 0.3f);
    canvas_->endDraw();
    // A straight side at y 20 would reach down only to 18, so paint at 15 shows the bow.
    for (Vec2 bulge : {Vec2{40, 15}, {65, 40}, {40, 65}, {15, 40}}) EXPECT_EQ(paintAt(bulge.x, bulge.y), kRedPixel);
    EXPECT_THAT(paintedColumns(70), ElementsAre(88, 89, 90, 91));
}

// The stroke crosses itself at 30, 40, where the later outer band covers columns 24 to 35; pixel
// 34 stays green only if the inner line lies over the whole outer one.
TEST_F(CanvasTest, ADoublePenKeepsItsInnerLineOnTop) {
    canvas_->setPen(QoPenDouble::create(writePicture("outer.png", 12, 12, kBluePixel), 255,
                                        writePicture("inner.png", 4, 4, kGreenPixel)));
    canvas_->setTouchDrawEnabled(true);
    drag({{10, 40}, {50, 40}, {50, 60}, {30, 60}, {30, 20}});
    EXPECT_EQ(pixelAt({34, 40}), kGreenPixel);
    lift({30, 20});
    EXPECT_EQ(paintAt(34, 41), kGreenPixel);
    EXPECT_EQ(paintAt(34, 42), kBluePixel);
    EXPECT_EQ(paintAt(20, 46), kClearPixel);
}

// Unturned, a stamp at y 20 would touch only rows 19 and 20; turned upwards it reaches from 10 to
// 29.
TEST_F(CanvasTest, AnAutoRotatingPenTurnsAlongThePathAndStampsATapOnce) {
    QoPen* pen = usePen(20, 2, {255, 0, 0, 128});
    pen->setPenAutoRotate(true);
    pen->setDrawStep(30);
    canvas_->setTouchDrawEnabled(true);
    drag({{20, 20}, {20, 55}});
    lift({20, 55});
    EXPECT_THAT(paintedColumns(12), ElementsAre(19, 20));
    EXPECT_THAT(paintedColumns(58), ElementsAre(19, 20));

    for (bool smooth : {false, true}) {
        canvas_->clear(0, 0, 0, 0);
        canvas_->setTouchDrawEnabled(true, false, smooth);
        tap({70.5f, 40.5f});
        // The pen is half transparent to show repeats: a second stamp would raise 128 to about
        // 192.
        EXPECT_THAT(paintAt(70, 40), IsNear({128, 0, 0, 128})) << smooth;
    }
}

TEST_F(CanvasTest, SmoothColoursRunRoundTheListAndCanBeRepeated) {
    QoPen* pen = usePen(1, 1, kWhitePixel);
    EXPECT_EQ(pen->getNextSmoothPenColor(), kWhite);
    pen->setPenColorArray({{0, 0, 0}, {200, 0, 0}, {0, 100, 0}});
    pen->setSmoothPenColorEveryPoint(true, 2);
    // From colour 1, three half steps end midway between colour 2 and colour 0, the list being a
    // ring.
    pen->setSmoothPenColor(1, 3);
    EXPECT_EQ(pen->getPenColor(), (Color{0, 50, 0}));
    // The backup holds the place in the list too, so both rows run half green, black, half red,
    // red.
    pen->backupPenColor();
    for (int y : {1, 2}) {
        pen->restorePenColor();
        line({0.5f, y + 0.5f}, {3.5f, y + 0.5f});
        EXPECT_EQ(paintAt(2, y), (Rgba{100, 0, 0, 255}));
        EXPECT_EQ(paintAt(3, y), (Rgba{200, 0, 0, 255}));
    }

    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->setSmoothPenColor(2, 0);
    // The place, 2, lies past the end of the new list, and no steps divide the colours.
    pen->setPenColorArray({{1, 2, 3}});
    EXPECT_EQ(pen->getNextSmoothPenColor(), (Color{1, 2, 3}));
}

}
}
