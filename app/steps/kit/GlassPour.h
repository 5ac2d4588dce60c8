// A bowl of fruit emptied into one of a machine's glasses, piece by piece. For glass n the layout has the markers
// "bowlPos<n>_1" (the bowl) and "bowlPos<n>_2" (the top of the pieces' jump), and "glass<n>", whose children are the
// places where pieces come to lie.
#pragma once

#include "app/steps/kit/Props.h"

namespace pellora {

/// The bowl is tagged with its fruit, has a copy showing instead of it, and stands tilted at "bowlPos<n>_1". `inside`
/// is the part of the machine in which bowl and pieces are drawn meanwhile. `done` comes when the bowl is back at
/// home, still disabled.
void pourIntoGlass(QoLayerJson* layout, QoSprite* bowl, int glass, Node* inside, props::Callback done);

}
