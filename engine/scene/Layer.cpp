/*
 * Takes the window size once, in the constructor, and centres the anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace pellora {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(View::instance().getWinSize());
}

}
