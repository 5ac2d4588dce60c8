// The perspective in which models are drawn and touched. Flat nodes need none.
#pragma once

#include "engine/core/Object.h"
#include "engine/model/Geometry3D.h"

namespace pellora {

class Camera : public Object {
public:
    /// Looks from `eye` at `target`, upright, through the whole window; `fieldOfView` is its height in degrees.
    Camera(Vec3 eye, Vec3 target, float fieldOfView, float nearest, float farthest);

    /// The running scene's, which shows the plane z = 0 just as flat nodes are shown. Null without a scene.
    static Camera* getDefault();

    /// To the window's points, with the depth from -1 at the nearest to 1 at the farthest.
    Mat4 getWorldToWindow() const;
    /// All that is seen at a point of the window, from the nearest on.
    Ray castRay(Vec2 point) const;

private:
    Mat4 view_;
    float fieldOfView_;
    float nearest_;
    float farthest_;
};

}
