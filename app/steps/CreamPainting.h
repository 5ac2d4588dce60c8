// Cream painted onto the donut. Each cream is a ready-made picture, hidden under a mask that the pen rubs away; when
// the cream changes, what shows of it is added to the creams before, and the mask is whole again.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class Node;
class QoCanvas;
class RenderTexture;
class Sprite;

class CreamPainting {
public:
    /// The painting shows over `place`, in its parent and at its size. That node is anchored at its middle.
    CreamPainting(Node* place, const std::string& creamPicture);
    ~CreamPainting();

    void changeCream(const std::string& creamPicture);

    void beginStroke();
    /// Carries the stroke on to that point, and answers whether it lies within the painting.
    bool paintAt(Vec2 world);
    void endStroke();

    /// Writes all the creams into that file of the writable folder. They stay on the donut, but take no more paint.
    void finish(const std::string& file);

private:
    RenderTexture* addSheet(int zOffset) const;
    void compose();
    void keepCurrentCream();

    RefPtr<Node> place_;
    RefPtr<RenderTexture> earlierCreams_;
    RefPtr<RenderTexture> currentCream_;
    // Neither of these is in the scene.
    RefPtr<Sprite> wholeCream_;
    RefPtr<QoCanvas> mask_;
};

}
