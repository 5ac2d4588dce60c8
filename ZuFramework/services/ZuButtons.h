// What toolbars and dialogs agree on about their buttons: the tags that have a meaning, and how a click is reported.
#pragma once

#include <functional>

namespace pellora {

class Node;
struct QoTouchEvent;

inline constexpr int kMainButtonTag = 3101;
inline constexpr int kMusicButtonTag = 3102;
inline constexpr int kBackButtonTag = 3103;
inline constexpr int kCloseButtonTag = 3104;
inline constexpr int kHomeButtonTag = 3105;

/// The event is null when a key or the code pressed the button.
using ButtonCallback = std::function<void(Node* button, QoTouchEvent* event)>;

}
