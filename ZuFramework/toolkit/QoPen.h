// A pen paints by stamping one small picture at even distances along a path, into the render texture that is open at
// the time: a canvas opens and closes it. The pen decides where the stamps land, and their colour, turn and size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/RenderTexture.h"

namespace pellora {

/// The renderer takes a sprite's state at each visit, so one plain sprite makes every stamp, queued or not.
using QoPenSprite = Sprite;

class QoPen : public Node {
public:
    explicit QoPen(const std::string& file);
    static QoPen* create(const std::string& file) { return make<QoPen>(file); }

    /// A single pen with this one's picture, look and step, but without its colour and rotation modes.
    virtual QoPen* clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return file_; }

    // The stamp's look

    /// The stamp's scale.
    virtual void setPenSize(float size);
    virtual float getPenSize() const { return stamp_->getScaleX(); }
    void setRandomPenSize(float min, float max);
    /// The stamp's longer side as it lands.
    int getPenTextureSize() const;
    void setPenColor(Color color) { stamp_->setColor(color); }
    Color getPenColor() const { return stamp_->getColor(); }
    void setPenOpacity(std::uint8_t opacity) { stamp_->setOpacity(opacity); }
    std::uint8_t getPenOpacity() const { return stamp_->getOpacity(); }
    void setPenRotate(float degrees) { stamp_->setRotation(degrees); }
    float getPenRotation() const { return stamp_->getRotation(); }
    void setPenBlendMode(BlendFunc blend) { stamp_->setBlendFunc(blend); }
    BlendFunc getPenBlendMode() const { return stamp_->getBlendFunc(); }
    void setPenEraserMode(bool erases) { setPenBlendMode(erases ? kBlendErase : kBlendPremultiplied); }
    void setAntiAliasTexParameters() {
        if (Texture* texture = stamp_->getTexture()) texture->setAntiAliasTexParameters();
    }

    // A colour of its own for each stamp: at random, or running smoothly round the list

    void setPenColorArray(std::vector<Color> colors) { colors_ = std::move(colors); }
    void setRandomPenColorEveryPoint(bool on) { randomColor_ = on; }
    bool isRandomPenColorEveryPoint() const { return randomColor_; }
    /// `steps` stamps lead from one colour of the list to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColor_; }
    void setSmoothPenColor(long long index, long long step);
    void randomSmoothPenColor();
    Color getNextSmoothPenColor();
    Color getPenRandomColor() const;
    virtual void randomPenColor();
    /// With the place in the smooth run, so that a stroke can be drawn again in the same colours.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // A turn of its own for each stamp: at random, up to `range` degrees either way, or along the path

    void setRandomPenRotate(bool on, int range);
    void setPenAutoRotate(bool on) { autoRotate_ = on; }
    bool isPenAutoRotate() const { return autoRotate_; }

    // Drawing. Inside a stroke each call goes on from the last stamp; outside, from its own start.

    /// The distance between stamps; 0 or less is ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return drawStep_; }

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return strokeOpen_; }
    /// A target that the pen opens by itself during a stroke; null for none.
    void setDrawContinuousLineRender(RenderTexture* render) { lineRender_ = render; }

    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3);
    void drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2);
    /// A curve through the points, closed when the last is the first. Tension 0 suits itself to each corner.
    void drawSmoothLine(const std::vector<Vec2>& points, float tension);

private:
    struct SmoothPlace {
        int index = 0;
        int step = 0;
    };

    void stampTowards(Vec2 from, Vec2 to);
    void _visitSprite(Vec2 position, Vec2 heading);
    Color getSmoothColor() const;

    std::string file_;
    RefPtr<QoPenSprite> stamp_;
    RefPtr<RenderTexture> lineRender_;

    int drawStep_ = 1;
    int openSteps_ = 0;
    bool strokeOpen_ = false;
    /// Unset until a run of stamps has begun.
    std::optional<Vec2> lastStamp_;
    /// A stroke that turns along its path cannot place its first stamp until it knows the way.
    bool awaitsHeading_ = false;

    std::vector<Color> colors_;
    bool randomColor_ = false;
    bool smoothColor_ = false;
    int smoothSteps_ = 1;
    SmoothPlace smooth_;
    SmoothPlace savedSmooth_;
    Color savedColor_;

    std::optional<int> randomRotateRange_;
    bool autoRotate_ = false;
    float minSize_ = 1;
    float maxSize_ = 1;
};

/// Draws an outer and an inner line at once, each into a layer of its own, so that the outer never covers the inner.
/// Only size and step reach the inner pen.
class QoPenDouble : public QoPen {
public:
    QoPenDouble(const std::string& outerFile, std::uint8_t outerOpacity, const std::string& innerFile);
    static QoPenDouble* create(const std::string& outerFile, std::uint8_t outerOpacity, const std::string& innerFile) {
        return make<QoPenDouble>(outerFile, outerOpacity, innerFile);
    }

    bool isDoublePen() const override { return true; }
    void setPenRender(RenderTexture* outer, RenderTexture* inner);

    void setPenSize(float size) override;
    void setDrawStep(int step) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) override;

private:
    RefPtr<QoPen> inner_;
};

}
