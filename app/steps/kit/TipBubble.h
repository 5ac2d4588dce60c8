// The bobbing bubble that points out where the prop in hand may go.
#pragma once

namespace pellora {

class Node;

/// Does nothing while the bubble shows or is fading away.
void showTipBubble(Node* bubble);
void stopTipBubble(Node* bubble);

}
