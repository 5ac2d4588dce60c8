// The one last screenshot: taking it, showing it as a texture, and saving it for sharing or into the album.
#include <cmath>

#include "ZuFramework/utils/QoGraphics.h"
#include "ZuFramework/utils/UtilsState.h"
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
    if (Image* image = last().image) {
        if (unpremultiply && image->hasPremultipliedAlpha()) QoGraphics::unblendAlpha(image);
        return image->saveToFile(path, toRGB);
    }
    if (last().file.empty()) return false;
    if (!toRGB || !last().file.ends_with(".png")) return copyFile(last().file, path);
    const Image* image = Image::load(last().file);
    return image && image->saveToFile(path, true);
}

std::string QoUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    return saveInFolder(getTemporaryFolderPath(), "screenshot", jpg, unpremultiply);
}

bool QoUtils::saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unpremultiply) {
    const std::string path = saveInFolder(callaction_retstr(BridgeAction::AlbumFolder, name),
                                          replaceAll(name, "/", "") + getSystemYMDHMS(), jpg, unpremultiply);
    if (path.empty()) return false;
    callaction_void(BridgeAction::PictureSaved, path);
    callaction_void(BridgeAction::AlbumChanged);
    return true;
}

}
