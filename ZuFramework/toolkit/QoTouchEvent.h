// The record that every touch callback receives: where the finger is and how it got there.
// It lives only for the call, so a callback must not hold on to it.
#pragma once

#include <cstdint>

#include "engine/input/Touch.h"

namespace pellora {

class QoBase;

struct QoTouchEvent {
    // The touch in the parent's space; in a will-move or moving call, the target of the drag,
    // which a will-move callback may change.
    float x, y;
    float offsetX, offsetY;                  // since the touch began, in the parent's space
    float worldOffsetX, worldOffsetY;        // since the touch began
    float maxWorldOffsetX, maxWorldOffsetY;  // the largest absolute world offsets so far
    float moveOffsetX, moveOffsetY;          // since the previous move
    float turnOffsetX, turnOffsetY;          // since the drag last changed direction
    std::int64_t elapsed;                    // milliseconds since the touch began
    const Touch& touch;
    QoBase* base;

    bool isClick() const;
    void setIsClick(bool click);

    // Whether the finger has gone more than minDistance along the axis, never crossLimit or more
    // across it, and at a slope along/across above ratioLength / crossLimit.
    bool isDragOutLeft(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOutRight(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOutLeftRight(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOutUp(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOutDown(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOutUpDown(float ratioLength, float crossLimit, float minDistance) const;
    bool isDragOut(float ratioLength, float crossLimit, float minDistance) const;
};

}
