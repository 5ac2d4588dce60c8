/*
 * Shows a modal message box through SDL and turns the button that was pressed into its index among
 * the box's labels.
 */
#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopBridge.h"

namespace pellora {
namespace {

// The game's cream, ink and pink in place of the desktop's grey.
constexpr SDL_MessageBoxColorScheme kGameColours{{
    {255, 241, 224},  // background
    {74, 42, 34},     // text
    {231, 96, 136},   // button border
    {251, 135, 171},  // button background
    {255, 214, 227},  // selected button
}};

}

int showNativeMessageBox(const MessageBox& box) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : box.buttons) {
        // The list is empty only for the first label, so the Return key presses that one.
        const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // The id is the label's index, so what SDL reports can be returned as it stands. SDL gets
        // pointers into the strings of box, which must stay unchanged until the call returns.
        buttons.push_back({flags, static_cast<int>(buttons.size()), label.c_str()});
    }
    const SDL_MessageBoxData data{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  .window = SDL_GL_GetCurrentWindow(),
                                  .title = box.title.c_str(),
                                  .message = box.text.c_str(),
                                  .numbuttons = static_cast<int>(buttons.size()),
                                  .buttons = buttons.data(),
                                  .colorScheme = &kGameColours};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) == 0) return pressed;
    logError("no message box (" + std::string(SDL_GetError()) + ") for: " + box.text);
    // SDL also reports -1 when the box is closed without a button, so only the log tells a failure
    // from a dismissal.
    return -1;
}

}
