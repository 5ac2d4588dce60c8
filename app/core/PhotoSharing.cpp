/*
 * Turns a tap on one of three named buttons into a saved screenshot that is shared, mailed or put
 * in the album.
 */
#include "app/core/PhotoSharing.h"

#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/Links.h"

namespace pellora {
namespace {

void share(const std::string& photo) {
    QoUtils::sharePhoto(photo, "", links::kPhotoSharingAppId);
}

void mail(const std::string& photo) {
    // The store address takes the place of "%s" in the letter, and the photo string is appended at
    // the very end.
    const std::string letter = QoUtils::replaceAll(Common::getStoreConstant("EMAIL_SHARE"), "%s",
                                                   Common::getStoreConstant("THIS_APP_STORE_URL_LONG"));
    QoUtils::callaction_void(BridgeAction::SendMail, letter + photo);
}

void saveAndSend(void (*send)(const std::string& photo)) {
    Common::sound.play("Common:button");
    const std::string photo = QoUtils::saveLastScreenShot(true, false);
    // An empty result means there is no photo to pass on, so the sender is not called.
    if (!photo.empty()) send(photo);
}

}

void sharePhotoByButton(std::string_view button) {
    if (button == "button1") saveAndSend(share);
    if (button == "button2") saveAndSend(mail);
    // The name is tested first, so the other buttons never reach this click check.
    if (button == "button3" && QoUtils::canClick("photos", 2000)) {
        Common::sound.play("Common:button");
        QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false);
    }
}

}
