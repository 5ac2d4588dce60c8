// A layer that holds a picture and paints into it with a pen: under the finger, or where game code says.
// A stroke can be held apart from the picture until it ends, to be smoothed or dropped; snapshots give undo.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ZuFramework/toolkit/QoLayer.h"
#include "ZuFramework/toolkit/QoPen.h"

namespace pellora {

enum class CanvasUndoType { Cleared, Pushed, Undone, PushedAndDroppedOldest };

class QoCanvas : public QoLayer {
public:
    using DrawCallback = std::function<void(QoCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(QoCanvas*, CanvasUndoType)>;
    /// Oldest first; each image has its bottom row first.
    using History = std::vector<RefPtr<Image>>;

    QoCanvas(int width, int height);
    static QoCanvas* create(float width, float height);

    /// The picture stays, centred.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Null for none; without a pen nothing is drawn.
    void setPen(QoPen* pen);
    QoPen* getPen() const { return pen_; }

    // Drawing, in the canvas's space. The four pen calls belong between `beginDraw` and `endDraw`.
    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3);
    void drawSmoothLine(const std::vector<Vec2>& points, float tension);

    /// All that is drawn between the two is one unbroken line. Only a stroke `asTouch` is smoothed or dropped.
    void beginContinuousLine(bool asTouch);
    void endContinuousLine(bool asTouch);

    /// Channels from 0 to 1.
    void clear(float r, float g, float b, float a);
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color> colors) { randomColors_ = std::move(colors); }
    void drawSprite(Sprite* sprite, Vec2 position);
    /// Nodes visited between the two are drawn into the picture.
    void beginRenderVisit() { render_->begin(); }
    void endRenderVisit() { render_->end(); }

    // Drawing by touch.
    /// A `previewOnly` stroke vanishes when the finger lifts, and a `smooth` one is drawn again as a curve.
    void setTouchDrawEnabled(bool enabled, bool previewOnly = false, bool smooth = false,
                             bool stampOnTouchOnly = false);
    bool isTouchDrawEnabled() const { return options_.enabled; }
    bool isTouchDrawing() const { return touchDrawing_; }
    void setTouchDrawOffset(Vec2 offset, bool inNodeSpace);
    Vec2 getTouchDrawOffset() const { return options_.offset; }
    void setTouchDrawFlipY(bool flip) { options_.flipY = flip; }
    bool isTouchDrawFlipY() const { return options_.flipY; }
    void setTouchDrawOutside(bool allowed) { options_.mayStartOutside = allowed; }
    /// Where a stroke may start. A change of size makes it the whole canvas again.
    void setCustomizeTouchRect(const Rect& rect) { options_.startArea = rect; }

    void setOnTouchDrawBegan(DrawCallback callback) { drawCallbacks_.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(DrawCallback callback) { drawCallbacks_.beganAfter = std::move(callback); }
    void setOnTouchDrawing(DrawCallback callback) { drawCallbacks_.drawing = std::move(callback); }
    void setOnTouchDrawEnd(DrawCallback callback) { drawCallbacks_.ended = std::move(callback); }
    void setOnUndoChanged(UndoCallback callback) { drawCallbacks_.undoChanged = std::move(callback); }

    /// The last smooth stroke as the finger drew it, and the points that its curve runs through.
    const std::vector<Vec2>& getTouchDrawPoints() const { return touchPoints_; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return smoothPoints_; }
    /// Keeps the ends of a line and the points where it bends.
    static std::vector<Vec2> computeBezierCurveKeyPoint(const std::vector<Vec2>& points);

    // Undo. A snapshot is taken at every touch-down, and the newest `depth` are kept.
    void setEnableUndo(bool enable, long depth, History history = {});
    bool isEnableUndo() const { return history_.has_value(); }
    bool isUndoAble() const { return getUndoSize() > 0; }
    long getUndoSize() const { return history_ ? std::ssize(*history_) : 0; }
    void pushUndo();
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures() { history_.reset(); }
    virtual void doEventUndoChanged(CanvasUndoType type);

    // The picture.
    RenderTexture* getRender() const { return render_; }
    Sprite* getCanvasSprite() const { return render_->getSprite(); }
    /// Top row first.
    Image* getCanvasImageNew() const { return render_->newImage(); }
    /// Bottom row first, into an image of the canvas's size.
    void readCanvasImage(Image& image) const { render_->readImage(image); }

    /// Gives the other canvas this picture, centred, and a copy of the pen.
    void cloneTo(QoCanvas* other) const;
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;

    /// For all canvases and pens: whether stamps are batched, or go out one by one. The picture is the same.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    /// Open and close a render texture in that mode.
    static void beginRender(RenderTexture& render);
    static void endRender(RenderTexture& render);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct TouchOptions {
        bool enabled = false;
        bool previewOnly = false;
        bool smooth = false;
        bool stampOnTouchOnly = false;
        bool mayStartOutside = false;
        bool flipY = false;
        bool offsetInNodeSpace = true;
        Vec2 offset;
        Rect startArea;
    };
    struct DrawCallbacks {
        DrawCallback began, beganAfter, drawing, ended;
        UndoCallback undoChanged;
    };

    /// Replaces the render texture in `slot`, if any, by a blank one that covers the canvas.
    void _createRender(RefPtr<RenderTexture>& slot, int zOrder, bool visible);
    /// Both make theirs on first need: most canvases never hold a stroke apart.
    void createTempRender();
    void createPenRender();
    void recreateRender();
    void recreateTempRender();
    void recreatePenRender();
    void drawCentred(RenderTexture& picture);

    bool holdsStrokeApart() const { return options_.smooth || options_.previewOnly; }
    bool isStrokeShown() const { return strokeRender_ && strokeRender_->isVisible(); }
    bool isDrawingInLayers() const;
    void clearStroke();
    void finishPenStroke();
    void redrawStrokeSmoothly();

    Vec2 toCanvasPoint(const Touch& touch) const;
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    void drawStep(Vec2 to);
    void notify(const DrawCallback& callback, const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    int width_ = 0;
    int height_ = 0;
    RefPtr<RenderTexture> render_;
    /// Shown only while it holds a stroke.
    RefPtr<RenderTexture> strokeRender_;
    /// A double pen's two layers, never shown themselves.
    RefPtr<RenderTexture> outerRender_;
    RefPtr<RenderTexture> innerRender_;
    /// What `beginDraw` opened: a render texture, or the double pen's layers.
    RefPtr<RenderTexture> openRender_;
    bool layersOpen_ = false;
    RefPtr<QoPen> pen_;
    std::vector<Color> randomColors_;

    TouchOptions options_;
    DrawCallbacks drawCallbacks_;
    bool touchDrawing_ = false;
    Vec2 lastDrawPoint_;
    std::vector<Vec2> touchPoints_;
    std::vector<Vec2> smoothPoints_;

    /// Unset while undo is off.
    std::optional<History> history_;
    long undoDepth_ = 0;
};

}
