// The desktop's answers to the game's platform actions. It shows no ads and opens no connection, and describes itself
// so that the game hides the buttons that would lead nowhere. It is the game's bridge for as long as it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZuFramework/utils/Bridge.h"

namespace pellora {

struct MessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    /// Shows the last screenshot, which has just been kept.
    bool showsPhoto = false;
};

/// Tells the index of the button pressed; -1 when the note was closed otherwise or cannot be shown.
using NoteAnswer = std::function<void(int pressed)>;

/// Shows the note on top of the running scene and returns at once: the game goes on beneath it. Escape or a tap
/// beside the card closes it. `answer` is called once, also when the scene ends under the note.
void showNoteCard(const MessageBox& box, NoteAnswer answer);

/// The folder that an environment variable names, or "" when it is unset, empty or relative: the desktop's rules pass
/// over those, which would put the folder at the root or make it depend on where the game was started.
std::string getAbsoluteFolder(const char* variable);

/// A folder of the game's own, which no other user may enter, in the system's temporary folder: made on first use and
/// removed as the program ends. "" when it cannot be made. It holds what the game writes when it has no data folder.
const std::string& getPrivateTemporaryFolder();
/// Whether `path` lies in that folder. Asking does not make it.
bool isInPrivateTemporaryFolder(const std::string& path);

class DesktopBridge : public Bridge {
public:
    struct Options {
        /// When set, the album lies in it and not in the user's pictures folder.
        std::string dataDir;
        /// Shows the buttons behind which a debug build has its menus.
        bool debugButtons = false;
        std::function<void(const MessageBox&, NoteAnswer)> showMessageBox = showNoteCard;
    };

    explicit DesktopBridge(Options options);
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;
    ~DesktopBridge() override;

    void send(BridgeAction action, const std::string& argument) override;
    /// A dialog's result is the index of the button pressed, "Yes" being 0. What a desktop cannot do (camera, voice,
    /// video) ends at once with -1. The data is `param`.
    void sendWithCallback(BridgeAction action, int param, const std::string& argument) override;
    std::string ask(BridgeAction action, const std::string& argument) override;

private:
    std::string makeAlbumFolder() const;
    static void keepInAlbum(const std::string& photo);
    void tellPhotoIsSaved(const std::string& path) const;

    Options options_;
};

}
