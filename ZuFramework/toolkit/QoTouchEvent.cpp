#include "ZuFramework/toolkit/QoTouchEvent.h"

#include <cmath>

#include "ZuFramework/toolkit/QoBase.h"

namespace pellora {
namespace {

// `along` is positive in the direction asked for.
bool isDraggedOut(float along, float across, float maxAcross, float ratioLength, float crossLimit, float minDistance) {
    if (along <= minDistance || maxAcross >= crossLimit) return false;
    return across == 0 || std::abs(along / across) > ratioLength / crossLimit;
}

}

bool QoTouchEvent::isClick() const {
    return base->isClick();
}

void QoTouchEvent::setIsClick(bool click) {
    base->setIsClick(click);
}

bool QoTouchEvent::isDragOutLeft(float ratioLength, float crossLimit, float minDistance) const {
    return isDraggedOut(-worldOffsetX, worldOffsetY, maxWorldOffsetY, ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOutRight(float ratioLength, float crossLimit, float minDistance) const {
    return isDraggedOut(worldOffsetX, worldOffsetY, maxWorldOffsetY, ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOutLeftRight(float ratioLength, float crossLimit, float minDistance) const {
    return isDragOutLeft(ratioLength, crossLimit, minDistance) || isDragOutRight(ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOutUp(float ratioLength, float crossLimit, float minDistance) const {
    return isDraggedOut(worldOffsetY, worldOffsetX, maxWorldOffsetX, ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOutDown(float ratioLength, float crossLimit, float minDistance) const {
    return isDraggedOut(-worldOffsetY, worldOffsetX, maxWorldOffsetX, ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOutUpDown(float ratioLength, float crossLimit, float minDistance) const {
    return isDragOutUp(ratioLength, crossLimit, minDistance) || isDragOutDown(ratioLength, crossLimit, minDistance);
}

bool QoTouchEvent::isDragOut(float ratioLength, float crossLimit, float minDistance) const {
    return isDragOutLeftRight(ratioLength, crossLimit, minDistance) ||
           isDragOutUpDown(ratioLength, crossLimit, minDistance);
}

}
