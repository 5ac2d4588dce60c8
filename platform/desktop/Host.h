// The program `pellora`, less its `main`: opens the window, the assets, the saved progress and the sound card,
// runs the game until it or the player ends it, and closes all of that again.
#pragma once

#include <span>
#include <string>

namespace pellora {

class Application;

/// Returns the exit status: 0, 1 when the game cannot start, 2 for a bad command line. Says why on standard error.
int runHost(Application& application, std::span<const std::string> arguments, const std::string& assetFolder);

/// Lets a scene's pictures reuse the memory of the last scene's: pages fresh from the system cost more than decoding
/// into them does. Call it before any thread starts.
void keepFreedMemory();

/// In `dataDir`, or the user's own data folder when that is empty.
void openSavedProgress(const std::string& dataDir);

/// "assets" beside the program, wherever it was started from.
std::string findAssetFolder();

}
