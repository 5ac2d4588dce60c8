// What the three buttons under a photo do with the last screenshot: share it, mail it, or save it to the album.
#pragma once

#include <string_view>

namespace pellora {

/// `button` is the node's name: "button1", "button2" or "button3". Any other does nothing.
void sharePhotoByButton(std::string_view button);

struct PhotoCaption {
    const char* label;
    const char* message;
};

inline constexpr PhotoCaption kPhotoCaptions[] = {
    {"text1", "snapshot:share"}, {"text2", "snapshot:email"}, {"text3", "snapshot:photos"}};

}
