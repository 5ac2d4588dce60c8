/*
 * Reads an atlas's text into pages and named regions, and later ties each page to a texture.
 * `parse` takes one line at a time, with the current page and region as its state, and gives up at
 * the first broken rule. Until `loadPages` has succeeded, pages may hold no more than file names,
 * so nothing can be drawn from them. The named textures are one map for the whole program, asked
 * before the texture cache.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"

namespace pellora {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For blanks alone the search gives npos, so the min cuts off everything; below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Cuts off and trims what comes before the first `separator`; all of the text when there is none.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trim(head);
}

bool parseNumber(std::string_view text, float& number) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // `from_chars` also accepts "inf" and "nan", and stops early in "12px"; all three are refused
    // here.
    return error == std::errc() && end == last && std::isfinite(number);
}

bool parsePair(std::string_view text, float& first, float& second) {
    return parseNumber(takeUntil(text, ','), first) && parseNumber(trim(text), second);
}

bool parseProperty(std::string_view line, AtlasRegion& region) {
    const std::string_view key = takeUntil(line, ':');
    if (key == "xy") return parsePair(line, region.pixels.x, region.pixels.y);
    if (key == "size") return parsePair(line, region.pixels.width, region.pixels.height);
    if (key == "orig") return parsePair(line, region.original.width, region.original.height);
    if (key == "offset") return parsePair(line, region.offset.x, region.offset.y);
    // Any other value makes `parse` give null, whereas a key not listed here is skipped.
    if (key == "rotate") return trim(line) == "false";
    return true;
}

/// A side of a region lies within the picture that was trimmed to it, which runs from 0 to `original` either way
/// (a negative one turns the picture over) and is no larger than a page can be.
bool liesWithin(float offset, float size, float original) {
    constexpr float kLargestSide = 4096;
    // With `original` -100, offset -90 and size 80 pass, as they span -90 to -10; offset 10 would
    // fail.
    return size > 0 && std::abs(original) <= kLargestSide && std::min(0.f, original) <= offset &&
           offset + size <= std::max(0.f, original);
}

bool isWhole(const AtlasRegion& region) {
    return liesWithin(region.offset.x, region.pixels.width, region.original.width) &&
           liesWithin(region.offset.y, region.pixels.height, region.original.height);
}

std::map<std::string, WeakPtr<Texture>>& namedTextures() {
    static std::map<std::string, WeakPtr<Texture>> textures;
    return textures;
}

}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& file) {
    auto atlas = std::make_shared<Atlas>();
    const AtlasPage* page = nullptr;
    AtlasRegion* region = nullptr;
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line.empty()) {
            page = nullptr;
            region = nullptr;
        } else if (!page) {
            std::optional<std::string> pageFile = Files::siblingOf(file, line);
            if (!pageFile) return nullptr;
            // Regions keep pointers to their pages, and adding at the end of a deque moves none of
            // its items.
            page = &atlas->pages_.emplace_back(AtlasPage{std::move(*pageFile), nullptr});
        } else if (line.find(':') == std::string_view::npos) {
            region = &atlas->regions_[std::string(line)];
            // A region that already has a page is a name used twice.
            if (std::exchange(region->page, page)) return nullptr;
        } else if (region && !parseProperty(line, *region)) {
            return nullptr;
        }
    }

    for (auto& [name, each] : atlas->regions_) {
        // If either side is zero, the region counts as untrimmed: size 40, 20 with orig 0, 0
        // becomes 40 by 20, and then only offset 0, 0 passes.
        if (each.original.width == 0 || each.original.height == 0) each.original = each.pixels.size();
        if (!isWhole(each)) return nullptr;
    }
    return atlas->regions_.empty() ? nullptr : atlas;
}

std::shared_ptr<Atlas> Atlas::read(const std::string& file) {
    const std::optional<std::string> text = Files::instance().read(file);
    return text ? parse(*text, file) : nullptr;
}

bool Atlas::loadPages() {
    for (AtlasPage& page : pages_) {
        // A texture in memory is found only under the path that `siblingOf` made of the page's
        // name. Pages that have a texture are skipped, so a call after a failed one loads just the
        // rest.
        if (!page.texture) page.texture = NamedTextures::findOrLoad(page.file);
        if (!page.texture) return false;
    }
    return std::ranges::all_of(regions_, [](const auto& entry) {
        const AtlasRegion& region = entry.second;
        const Rect page = Rect::of({}, region.page->texture->getContentSize());
        // `parse` could not check this, as it knows no page's size. It left only positive sides,
        // so two opposite corners are enough.
        return page.contains(region.pixels.origin()) && page.contains({region.pixels.right(), region.pixels.top()});
    });
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

void NamedTextures::add(const std::string& name, Texture* texture) {
    if (!find(name)) namedTextures()[name] = texture;
}

Texture* NamedTextures::find(const std::string& name) {
    const auto found = namedTextures().find(name);
    return found == namedTextures().end() ? nullptr : found->second.get();
}

void NamedTextures::remove(const std::string& name) {
    namedTextures().erase(name);
}

void NamedTextures::clear() {
    namedTextures().clear();
}

RefPtr<Texture> NamedTextures::findOrLoad(const std::string& name) {
    if (Texture* texture = find(name)) return texture;
    return TextureCache::instance().addImage(name);
}

}
