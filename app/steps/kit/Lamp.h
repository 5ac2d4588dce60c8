// A machine's lamp, lit by laying a picture over it.
#pragma once

#include <string>

namespace pellora {

class Node;

/// The picture goes into the layout, just in front of the lamp.
Node* lightLamp(Node* layout, const Node* lamp, const std::string& picture, const std::string& name);

}
