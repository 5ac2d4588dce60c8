// The node's slots: their opacity, and the pictures that dress them up.
#include <algorithm>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Atlas.h"

namespace pellora {
namespace {

constexpr char kReplacementName[] = "qoattachment";
constexpr char kSlotTextureKey[] = "_slotTextureKey_";

float toAlpha(std::uint8_t opacity) {
    return static_cast<float>(opacity) / kOpaque;
}

/// An atlas of one region, which is the whole picture. Null when the picture cannot be loaded.
std::shared_ptr<Atlas> makeWholePictureAtlas(const std::string& imageFile, const std::string& pixelFormat, bool flip) {
    // The name may also be kSlotTextureKey, under which the Texture overload of setSlotTexture has
    // registered its picture.
    const Texture* texture = NamedTextures::findOrLoad(imageFile);
    if (!texture) return nullptr;
    const int width = texture->getWidth();
    const int height = texture->getHeight();
    // A negative original height, with the picture moved by as much, turns it upside down within the same box.
    const std::string text = format("\n%s\nformat: %s\n%s\n  size: %d, %d\n  orig: %d, %d\n  offset: 0, %d\n",
                                    imageFile.c_str(), pixelFormat.c_str(), kReplacementName, width, height, width,
                                    flip ? -height : height, flip ? -height : 0);
    // For a 100 x 64 picture the text holds size 100, 64 and, when flipped, orig 100, -64 with
    // offset 0, -64. Parsing only reads this text; the page still has to be loaded before the
    // atlas can be drawn from.
    std::shared_ptr<Atlas> atlas = Atlas::parse(text, "");
    return atlas && atlas->loadPages() ? atlas : nullptr;
}

// The image must be at least width x height, which the caller checks. With a null image no pixel
// is set, and the crop stays as it was constructed.
Image* cropTopLeft(const Image* image, int width, int height) {
    auto* crop = make<Image>(width, height);
    for (int y = 0; image && y < height; ++y) {
        for (int x = 0; x < width; ++x) crop->setPixel(x, y, image->getPixel(x, y));
    }
    return crop;
}

}

void QoSkeletonAnimation::setSlotOpacity(const std::string& slot, std::uint8_t opacity) {
    // A fade in progress is not cancelled: it goes on from this value towards its own target.
    if (Slot* found = findSlot(slot)) found->color.a = toAlpha(opacity);
}

std::uint8_t QoSkeletonAnimation::getSlotOpacity(const std::string& slot) {
    const Slot* found = findSlot(slot);
    // An unknown slot reports full opacity.
    return found ? static_cast<std::uint8_t>(found->color.a * kOpaque) : kOpaque;
}

void QoSkeletonAnimation::slotFadeTo(const std::string& slot, float duration, std::uint8_t opacity) {
    Slot* found = findSlot(slot);
    // A duration of 0 or less changes nothing, and is kept away from the division below.
    if (!found || duration <= 0 || getSlotOpacity(slot) == opacity) return;
    const float target = toAlpha(opacity);
    // Replaces a fade already running on the slot and starts from the alpha it has reached. From 1
    // to 0 in 2 seconds the speed is -0.5 per second.
    fades_[found] = {(target - found->color.a) / duration, target};
}

void QoSkeletonAnimation::updateFades(float dt) {
    for (const auto& [slot, fade] : fades_) {
        const float alpha = slot->color.a + fade.speed * dt;
        // The sign of the speed tells which side to clamp on. With alpha 0.2, speed -0.5 and a dt
        // of 1 the sum is -0.3, which becomes the target 0.
        slot->color.a = fade.speed > 0 ? std::min(alpha, fade.target) : std::max(alpha, fade.target);
    }
    // Comparing floats exactly works here because the clamp above stores the target itself on
    // arrival.
    std::erase_if(fades_, [](const auto& entry) { return entry.first->color.a == entry.second.target; });
}

void QoSkeletonAnimation::setSlotTexture(const std::string& slot, const std::string& imageFile,
                                         const std::string& pixelFormat, bool flip) {
    Slot* found = findSlot(slot);
    if (!found) return;
    // The setup attachment comes first, so that repeated replacements keep taking placement and
    // size from the skeleton's own design rather than from one another.
    const Attachment* model = getSkeleton().findSetupAttachment(*found);
    if (!model) model = found->attachment;
    if (!model || model->type != Attachment::Type::Region) return;
    // A picture on the skeleton's own page draws in one call with the rest of it.
    const std::shared_ptr<Atlas>& own = getSkeleton().getData()->atlas;
    // Here imageFile is tried as a region name in the skeleton's atlas. A flipped picture needs
    // the negative height that only makeWholePictureAtlas writes, so it skips this.
    const AtlasRegion* onPage = own && !flip ? own->findRegion(imageFile) : nullptr;
    std::shared_ptr<Atlas> atlas = onPage ? own : makeWholePictureAtlas(imageFile, pixelFormat, flip);
    // When the picture cannot be loaded, the slot keeps what it shows.
    if (!atlas) return;

    // The model may be the replacement that is about to go.
    const AtlasRegion& region = onPage ? *onPage : *atlas->findRegion(kReplacementName);
    Attachment attachment = Attachment::makeRegion(kReplacementName, region, model->placement, model->size);
    Replacement& replacement = replacements_[found];
    // The atlas is stored beside the attachment because the attachment is built on one of its
    // regions. The slot points into this map entry, so the entry must stay for as long as the slot
    // uses it.
    replacement = {std::move(atlas), std::move(attachment)};
    found->attachment = &replacement.attachment;
}

void QoSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flip) {
    if (!texture) return;
    // The name is needed only during the call below, where the picture is looked up by it.
    // Removing it afterwards frees the one fixed key for the next texture.
    NamedTextures::add(kSlotTextureKey, texture);
    setSlotTexture(slot, kSlotTextureKey, "RGBA8888", flip);
    NamedTextures::remove(kSlotTextureKey);
}

void QoSkeletonAnimation::clearSlotTexture(const std::string& slot) {
    Slot* found = findSlot(slot);
    if (!found) return;
    // Cleared before the erase, since the slot may point into the entry that goes. The slot is
    // left empty; its setup attachment does not come back.
    found->attachment = nullptr;
    replacements_.erase(found);
}

// Overwrites the region's pixels in the page texture itself, so whatever else draws from that part
// of the page changes too. A null image is accepted, and writes a crop into which nothing was
// copied.
bool QoSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const Image* image) {
    const Attachment* found = chooseAttachment(findSlot(slot), attachment);
    if (!found || !found->region) return false;
    const glm::ivec2 corner(found->region->pixels.origin());
    const glm::ivec2 size(found->region->pixels.size().toVec2());
    // A larger image is cut and a smaller one refused: a 64 x 32 region takes the corner of a 100
    // x 100 image, but not a 60 x 100 one.
    if (image && (image->getWidth() < size.x || image->getHeight() < size.y)) return false;
    return found->region->page->texture->writePixels(corner.x, corner.y, *cropTopLeft(image, size.x, size.y));
}

bool QoSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& imageFile) {
    const Image* image = Image::load(imageFile);
    // A failed load stops here, because the other overload would take null as a request to
    // overwrite the region.
    return image && setSlotAttachmentTexture(slot, attachment, image);
}

// Prefers the named attachment, then the one the slot shows, then the one from the setup. A null
// slot gives null, so the result of findSlot can be passed straight in.
const Attachment* QoSkeletonAnimation::chooseAttachment(const Slot* slot, const std::string& name) const {
    if (!slot) return nullptr;
    if (const Attachment* named = getSkeleton().findAttachment(*slot, name)) return named;
    return slot->attachment ? slot->attachment : getSkeleton().findSetupAttachment(*slot);
}

}
