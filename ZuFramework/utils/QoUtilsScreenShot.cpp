// The one last screenshot: taking it, showing it as a texture, and saving it for sharing or into the album.
#include <cmath>

#include "ZuFramework/utils/QoGraphics.h"
#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr char kTextureKey[] = "_K_Qo_SC";

ScreenShot& last() {
    return utilsState().screenShot;
}

// "" when the platform named no folder, or nothing was saved.
std::string saveInFolder(std::string folder, const std::string& name, bool jpg, bool unpremultiply) {
    if (folder.empty()) return "";
    if (!folder.ends_with('/')) folder += '/';
    const std::string path = folder + name + (jpg ? ".jpg" : ".png");
    return QoUtils::saveLastScreenShot(path, jpg, unpremultiply) ? path : "";
}

/// The bytes of a file at `path`, whose ending says what it holds; a screenshot taken from a file is copied as it is
/// unless its alpha must go.
std::optional<std::string> encodeLastScreenShot(const std::string& path, bool toRGB, bool unpremultiply) {
    if (Image* image = last().image) {
        if (unpremultiply && image->hasPremultipliedAlpha()) QoGraphics::unblendAlpha(image);
        return image->encode(path, toRGB);
    }
    if (last().file.empty()) return std::nullopt;
    if (!toRGB || !last().file.ends_with(".png")) return Files::instance().read(last().file);
    const Image* image = Image::load(last().file);
    return image ? image->encode(path, true) : std::nullopt;
}

/// Where a photo named after `name` and the time goes in the album that the platform names; "" when it names none.
std::string pathInAlbum(const std::string& name, const std::string& extension) {
    std::string folder = QoUtils::callaction_retstr(BridgeAction::AlbumFolder, name);
    if (folder.empty()) return "";
    if (!folder.ends_with('/')) folder += '/';
    return folder + QoUtils::replaceAll(name, "/", "") + QoUtils::getSystemYMDHMS() + extension;
}

/// Tells the platform, on the frame, that a photo meant for `path` in the album cannot be there; false.
bool tellNotSaved(const std::string& path) {
    QoUtils::callaction_void(BridgeAction::PictureNotSaved, path);
    return false;
}

/// Writes the photo off the frame loop, under a name of its own, and tells the platform at a frame once it is there
/// or cannot be.
bool writeIntoAlbum(const std::string& path, std::string photo) {
    FileWriter::instance().add(path, std::move(photo), [path](const std::string& written) {
        if (written.empty()) {
            tellNotSaved(path);
            return;
        }
        QoUtils::callaction_void(BridgeAction::PictureSaved, written);
        QoUtils::callaction_void(BridgeAction::AlbumChanged);
    });
    return true;
}

}

Texture* QoUtils::captureScreen(Node* node, const Rect& rect, bool frameSize) {
    const bool isWholeScreen = rect.width == 0;
    const View& view = View::instance();
    // In pixels the whole screen is the picture, which fills the frame's width or height exactly; the visible area
    // can be wider by a fraction of a point.
    const Rect area = !isWholeScreen ? rect : frameSize ? view.getPictureRect() : view.getVisibleRect();
    const float scale = frameSize ? view.getScale() : 1;
    // The slack keeps a side that is a whole number of pixels from losing one to rounding.
    const auto pixels = [scale, isWholeScreen](float points) {
        return static_cast<int>(isWholeScreen ? std::round(points * scale) : points * scale + 0.01f);
    };
    auto* render = make<RenderTexture>(pixels(area.width), pixels(area.height));

    s_isCaptureScreen = true;
    s_isCaptureScreenFrameSize = frameSize;
    s_isCaptureScreenOffset = -area.origin() * scale;
    // The area is measured from the node's bottom left corner, wherever the node stands.
    const Vec2 corner = node->getNodeToParentTransform().origin;
    // The planes of a parallax node inside are placed as though the captured node stood at the origin.
    ParallaxNode::setVisitPositionOffset(-node->getPosition());
    render->beginWithClear();
    node->visit(Renderer::instance(), {{scale, 0}, {0, scale}, s_isCaptureScreenOffset - corner * scale});
    render->end();
    ParallaxNode::setVisitPositionOffset({0, 0});
    s_isCaptureScreen = false;
    return captureScreenFromRender(render);
}

Texture* QoUtils::captureScreen(Node* node, bool frameSize) {
    return captureScreen(node, Rect{}, frameSize);
}

Texture* QoUtils::captureScreenFromRender(RenderTexture* render) {
    releaseLastScreenShot();
    last().image = render->newImage();
    return getLastScreenShotTexture();
}

Texture* QoUtils::captureScreenFromFile(const std::string& file) {
    releaseLastScreenShot();
    last().file = file;
    return getLastScreenShotTexture();
}

// The cache may have been purged since the screenshot was taken.
Texture* QoUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    if (!last().file.empty()) return cache.addImage(last().file);
    if (!last().image) return nullptr;
    if (Texture* texture = cache.getTextureForKey(kTextureKey)) return texture;
    return cache.addImage(last().image, kTextureKey);
}

Image* QoUtils::getLastScreenShotImage() {
    return last().image;
}

void QoUtils::releaseLastScreenShot() {
    if (last().image) TextureCache::instance().removeTextureForKey(kTextureKey);
    if (!last().file.empty()) TextureCache::instance().removeTextureForKey(last().file);
    last() = {};
}

bool QoUtils::saveLastScreenShot(const std::string& path, bool toRGB, bool unpremultiply) {
    const std::optional<std::string> bytes = encodeLastScreenShot(path, toRGB, unpremultiply);
    return bytes && Files::writeWhole(path, *bytes);
}

std::string QoUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    return saveInFolder(getTemporaryFolderPath(), "screenshot", jpg, unpremultiply);
}

bool QoUtils::saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unpremultiply) {
    const std::string path = pathInAlbum(name, jpg ? ".jpg" : ".png");
    if (path.empty()) return tellNotSaved(path);
    std::optional<std::string> photo = encodeLastScreenShot(path, jpg, unpremultiply);
    return photo ? writeIntoAlbum(path, std::move(*photo)) : tellNotSaved(path);
}

bool QoUtils::savePhotoToSystemAlbum(const std::string& name, std::string photo, const std::string& extension) {
    const std::string path = pathInAlbum(name, extension);
    return path.empty() ? tellNotSaved(path) : writeIntoAlbum(path, std::move(photo));
}

}
