#include "engine/core/Object.h"

#include <vector>

namespace pellora {
namespace {

// Never destroyed: statics may let go of their objects while the process ends.
std::vector<Object*>& unheld() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}

Object::~Object() {
    if (weakCell_) *weakCell_ = nullptr;
}

void Object::markUnheld() {
    if (!std::exchange(marked_, true)) unheld().push_back(this);
}

const std::shared_ptr<Object*>& Object::getWeakCell() {
    if (!weakCell_) weakCell_ = std::make_shared<Object*>(this);
    return weakCell_;
}

void Object::deleteUnheld() {
    while (!unheld().empty()) {
        for (Object* object : std::exchange(unheld(), {})) {
            if (object->references_ > 0) {
                object->marked_ = false;
                continue;
            }
            // Weak pointers must not reach an object whose destructors have begun.
            if (object->weakCell_) *object->weakCell_ = nullptr;
            delete object;
        }
    }
}

}
