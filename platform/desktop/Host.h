// The program `pellora`, less its `main`: opens the window, the assets, the saved progress and the sound card,
// runs the game until it or the player ends it, and closes all of that again.
#pragma once

#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pellora {

class Application;

/// Returns the exit status: 0, 1 when the game cannot start, 2 for a bad command line. Says why on standard error.
int runHost(Application& application, std::span<const std::string> arguments, const std::string& assetFolder);

/// Lets a scene's pictures reuse the memory of the last scene's: pages fresh from the system cost more than decoding
/// into them does. Call it before any thread starts.
void keepFreedMemory();

/// The game is made for shapes from 4:3 to 2.4:1: its picture is the largest of them that the window holds, in whole
/// pixels. The rest of the window is a border.
Size fitPicture(Size windowPixels);

/// Gives the game that picture of the window, and fills the border with a quiet colour.
void openView(Size windowPixels);
inline constexpr Color kBorderColor{70, 62, 68};

/// In `dataDir`, or the user's own data folder when that is empty.
void openSavedProgress(const std::string& dataDir);

/// "assets" beside the program, wherever it was started from.
std::string findAssetFolder();

}
