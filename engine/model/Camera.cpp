/*
 * Keeps a fixed view and combines it with the current window size whenever a transform or a ray is
 * asked for, so a resized window needs no new projection.
 */
#include "engine/model/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Director.h"

namespace pellora {

Camera::Camera(Vec3 eye, Vec3 target, float fieldOfView, float nearest, float farthest)
    : view_(glm::lookAt(eye, target, Vec3(0, 1, 0))),
      fieldOfView_(fieldOfView),
      nearest_(nearest),
      farthest_(farthest) {}

// The distance makes half the window's height span half the field of view. For a height of 640 it
// is 320 / tan 30°, about 554, with depth kept from about 35 to 2217.
Camera* Camera::getDefault() {
    if (!Director::instance().getRunningScene()) return nullptr;
    constexpr float kFieldOfView = 60;
    const Vec2 centre = View::instance().getWinSize().center();
    const float distance = centre.y / std::tan(toRadians(kFieldOfView / 2));
    return make<Camera>(Vec3(centre, distance), Vec3(centre, 0), kFieldOfView, distance / 16, distance * 4);
}

Mat4 Camera::getWorldToWindow() const {
    const Vec2 centre = View::instance().getWinSize().center();
    // Clip space runs from -1 to 1, so half the window's size scales it and then shifts it: in a
    // window 960 wide, x = 0.5 lands at 720.
    const Mat4 clipToWindow = glm::scale(glm::translate(Mat4(1), Vec3(centre, 0)), Vec3(centre, 1));
    return clipToWindow * glm::perspective(toRadians(fieldOfView_), centre.x / centre.y, nearest_, farthest_) * view_;
}

Ray Camera::castRay(Vec2 point) const {
    const Mat4 toWorld = glm::inverse(getWorldToWindow());
    const Vec3 nearest = transformPoint(toWorld, {point, -1});
    return {nearest, glm::normalize(transformPoint(toWorld, {point, 1}) - nearest)};
}

}
