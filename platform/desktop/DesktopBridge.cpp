#include "platform/desktop/DesktopBridge.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/EndingSignals.h"

namespace pellora {
namespace {

constexpr char kTitle[] = "Pellora";
constexpr int kNoResult = -1;

struct PhotoNote {
    Language language;
    const char* saved;
    const char* notSaved;
    const char* button;
};

// A child is told only whether the photo is kept; the README says where, and the log why not.
constexpr PhotoNote kPhotoNotes[] = {
    {Language::English, "Your photo is saved!", "Your photo could not be saved.", "OK"},
    {Language::Chinese, "照片存好啦！", "照片没能存好。", "好的"},
    {Language::French, "Ta photo est gardée !", "Ta photo n’a pas pu être gardée.", "OK"},
    {Language::Korean, "사진을 저장했어요!", "사진을 저장하지 못했어요.", "좋아요"},
};

void ignoreAnswer(int) {}

const PhotoNote& photoNoteInGameLanguage() {
    const Language language = ConfigLanguageSetting::instance()->getCurLanguage();
    for (const PhotoNote& note : kPhotoNotes) {
        if (note.language == language) return note;
    }
    return kPhotoNotes[0];
}

/// One of the texts of a photo's note, in the game's language.
void showPhotoNote(const DesktopBridge::Options& options, const char* PhotoNote::*text) {
    const PhotoNote& note = photoNoteInGameLanguage();
    options.showMessageBox({kTitle, note.*text, {note.button}, true}, ignoreAnswer);
}

// Unlike `QoUtils::split`, keeps empty fields in their places.
std::vector<std::string> splitFields(const std::string& argument) {
    std::vector<std::string> fields(1);
    for (char character : argument) {
        if (character == '|') {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

std::optional<TemporaryFolder>& privateFolder() {
    static std::optional<TemporaryFolder> folder;
    return folder;
}

std::string fieldAt(const std::string& argument, size_t index) {
    const std::vector<std::string> fields = splitFields(argument);
    return index < fields.size() ? fields[index] : "";
}

// The argument is "text", "title|text" or "title|text|button|button...".
MessageBox parseMessageBox(const std::string& argument, std::vector<std::string> defaultButtons) {
    const std::vector<std::string> fields = splitFields(argument);
    if (fields.size() == 1) return {kTitle, argument, std::move(defaultButtons)};
    return {fields[0].empty() ? kTitle : fields[0], fields[1],
            fields.size() > 2 ? std::vector(fields.begin() + 2, fields.end()) : std::move(defaultButtons)};
}

// The folder that the user's desktop names in `user-dirs.dirs`, as "$HOME/..." or an absolute path, or else ~/Pictures.
std::string findPicturesFolder() {
    const std::string home = getAbsoluteFolder("HOME");
    if (home.empty()) return "";
    const std::string config = getAbsoluteFolder("XDG_CONFIG_HOME");
    std::ifstream file((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> pieces = QoUtils::split(line, "\"");
        if (pieces.size() < 2 || pieces[0] != "XDG_PICTURES_DIR=") continue;
        std::string folder = QoUtils::replace(pieces[1], "$HOME", home);
        if (std::filesystem::path(folder).is_absolute()) return folder;
    }
    return home + "/Pictures";
}

// The argument is "folder|suffix"; each name of the answer is followed by "|".
std::string listFolder(const std::string& argument) {
    std::string answer;
    if (const auto names = QoUtils::listFolder(fieldAt(argument, 0), fieldAt(argument, 1))) {
        for (const std::string& name : *names) answer += name + "|";
    }
    return answer;
}

}  // namespace

std::string getAbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::filesystem::path(value).is_absolute() ? value : "";
}

const std::string& getPrivateTemporaryFolder() {
    std::optional<TemporaryFolder>& folder = privateFolder();
    if (!folder) folder.emplace();
    return folder->path();
}

bool isInPrivateTemporaryFolder(const std::string& path) {
    const std::optional<TemporaryFolder>& folder = privateFolder();
    return folder && !folder->path().empty() && path.starts_with(folder->path() + "/");
}

DesktopBridge::DesktopBridge(Options options) : options_(std::move(options)) {
    QoUtils::setBridge(this);
}

DesktopBridge::~DesktopBridge() {
    QoUtils::setBridge(nullptr);
}

void DesktopBridge::send(BridgeAction action, const std::string& argument) {
    const auto answerWith = [](BridgeReport code, const char* data) { report(0, data, static_cast<int>(code)); };
    switch (action) {
        case BridgeAction::Quit: answerWith(BridgeReport::Quit, ""); break;
        // The loading screen waits for this ad to close.
        case BridgeAction::ShowCrossInterstitial: answerWith(BridgeReport::VideoClosed, ""); break;
        case BridgeAction::RequestPermission: answerWith(BridgeReport::PermissionAnswer, "Y"); break;
        case BridgeAction::PictureSaved: tellPhotoIsSaved(argument); break;
        case BridgeAction::PictureNotSaved: showPhotoNote(options_, &PhotoNote::notSaved); break;
        case BridgeAction::SharePhoto: keepInAlbum(fieldAt(argument, 1)); break;
        case BridgeAction::SendMail: keepInAlbum(fieldAt(argument, 3)); break;
        case BridgeAction::ShowAwardDialog:
            options_.showMessageBox(parseMessageBox(argument, {"OK"}), ignoreAnswer);
            break;
        default: break;
    }
}

void DesktopBridge::sendWithCallback(BridgeAction action, int param, const std::string& argument) {
    const auto answer = [action, param](int pressed) {
        report(pressed, std::to_string(param), static_cast<int>(action));
    };
    switch (action) {
        // The game has emptied the callback slot, and waits for no answer.
        case BridgeAction::Message: options_.showMessageBox(parseMessageBox(argument, {"OK"}), ignoreAnswer); break;
        case BridgeAction::MessageYesNo:
            options_.showMessageBox(parseMessageBox(argument, {"Yes", "No"}), answer);
            break;
        case BridgeAction::MessageThreeButtons:
            options_.showMessageBox(parseMessageBox(argument, {"Yes", "No", "Cancel"}), answer);
            break;
        default: answer(kNoResult); break;
    }
}

std::string DesktopBridge::ask(BridgeAction action, const std::string& argument) {
    switch (action) {
        case BridgeAction::StoreName: return options_.debugButtons ? "desktop" : "review";
        case BridgeAction::IsMoreGameEnabled: return options_.debugButtons ? "1" : "0";
        case BridgeAction::Channel: return "GOOGLE_PLAY";
        case BridgeAction::DeviceType: return "Desktop";
        case BridgeAction::AlbumFolder: return makeAlbumFolder();
        // The player's own folder: in a shared one, another user could plant a link under the screenshot's name.
        case BridgeAction::TemporaryFolder: return QoUtils::getWritableFolderPath("tmp");
        case BridgeAction::ListFolder: return listFolder(argument);
        case BridgeAction::LocalizedString: return argument;
        case BridgeAction::BannerSize: return "{0,0}";
        case BridgeAction::HasPermission: return "Y";
        case BridgeAction::IsBannerVisible:
        case BridgeAction::IsBannerReallyVisible:
        case BridgeAction::NativeVersion: return "N";
        default: return "";
    }
}

std::string DesktopBridge::makeAlbumFolder() const {
    std::string folder = options_.dataDir.empty() ? findPicturesFolder() : options_.dataDir + "/album";
    if (folder.empty()) {
        logError("no folder for photos: HOME names no absolute folder");
        return "";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return folder;
    logError("cannot make the folder for photos " + folder + ": " + error.message());
    return "";
}

// The desktop has nobody to share a photo with or mail it to: it keeps it in the album, as the album button does, and
// says so once it is there.
void DesktopBridge::keepInAlbum(const std::string& photo) {
    if (photo.empty()) return;
    std::optional<std::string> bytes = Files::instance().read(photo);
    if (!bytes) return logMissing("picture", photo);
    QoUtils::savePhotoToSystemAlbum(kTitle, std::move(*bytes), std::filesystem::path(photo).extension());
}

// What lies in the temporary folder goes as the game ends, so it is not called saved.
void DesktopBridge::tellPhotoIsSaved(const std::string& path) const {
    if (path.empty() || isInPrivateTemporaryFolder(path)) return;
    showPhotoNote(options_, &PhotoNote::saved);
}

}
