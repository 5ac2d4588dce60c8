#include "engine/audio/SoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Files.h"

namespace pellora {
namespace {

/// Every sound of the game lies well within these; a header outside them is damage, and decoding it as it says could
/// ask for terabytes.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
constexpr int kMostChannels = 8;
constexpr double kLongestSeconds = 300;
/// The game's longest track decodes to about 11 MB; a file that claims more samples than this is damaged, and no decode
/// grows beyond it.
constexpr std::size_t kMostDecodedBytes = std::size_t{64} << 20;
/// Bytes of a file handed at a time to the check of its pages.
constexpr std::size_t kPageCheckBytes = 65536;
/// Bytes asked of the decoder at a time, between which a decode can be given up.
constexpr int kChunkBytes = 16384;
constexpr int kWordSize = 2;
constexpr int kSigned = 1;

std::atomic<DecodeWatch> s_watch{nullptr};

/// What a file's headers say it holds, before it is brought to the card's format.
struct Format {
    SDL_AudioFormat format;
    int channels;
    int rate;
    std::uint64_t frames;

    bool isSane() const {
        return rate >= kLowestRate && rate <= kHighestRate && channels >= 1 && channels <= kMostChannels &&
               frames > 0 && static_cast<double>(frames) <= kLongestSeconds * rate && countBytes() <= kMostDecodedBytes;
    }
    std::size_t countBytes() const {
        return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
    }
    double seconds() const { return static_cast<double>(frames) / rate; }
};

struct Decoded {
    Format format;
    std::vector<Uint8> bytes;
};

/// The pages of an Ogg stream, one after another as a whole file holds them.
class PageWalk {
public:
    /// False when the page is out of sequence.
    bool take(const ogg_page& page) {
        const bool follows = !nextPage_ || ogg_page_pageno(&page) == *nextPage_;
        nextPage_ = ogg_page_pageno(&page) + 1;
        isEnded_ = ogg_page_eos(&page) != 0;
        return follows;
    }
    bool isEnded() const { return isEnded_; }

private:
    std::optional<long> nextPage_;
    bool isEnded_ = false;
};

/// True when every byte of an Ogg file belongs to a page whose checksum holds, all in sequence, the last one ending it.
/// libvorbisfile plays what it finds of a file cut anywhere, overwritten in part or with a page lost, and says nothing
/// of it; such a file is not whole.
bool isWholeStream(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    PageWalk walk;
    std::size_t given = 0;
    std::size_t paged = 0;
    bool isWhole = true;
    while (isWhole && given < bytes.size()) {
        const std::size_t part = std::min(kPageCheckBytes, bytes.size() - given);
        std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(part)), bytes.data() + given, part);
        ogg_sync_wrote(&sync, static_cast<long>(part));
        given += part;
        ogg_page page;
        // A negative count is of bytes skipped that are no page, or of a page whose checksum fails.
        for (long found = 0; isWhole && (found = ogg_sync_pageseek(&sync, &page)) != 0;) {
            isWhole = found > 0 && walk.take(page);
            paged += static_cast<std::size_t>(std::max(found, 0L));
        }
    }
    ogg_sync_clear(&sync);
    return isWhole && walk.isEnded() && paged == bytes.size();
}

/// The file's bytes as the decoder reads them.
struct OggSource {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t readOgg(void* into, std::size_t size, std::size_t count, void* source) {
    auto& ogg = *static_cast<OggSource*>(source);
    const std::size_t length = std::min(size * count, ogg.bytes.size() - ogg.at);
    std::memcpy(into, ogg.bytes.data() + ogg.at, length);
    ogg.at += length;
    return size == 0 ? 0 : length / size;
}

int seekOgg(void* source, ogg_int64_t offset, int whence) {
    auto& ogg = *static_cast<OggSource*>(source);
    const auto size = static_cast<ogg_int64_t>(ogg.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(ogg.at) : size;
    if (base + offset < 0 || base + offset > size) return -1;
    ogg.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellOgg(void* source) {
    return static_cast<long>(static_cast<OggSource*>(source)->at);
}

/// An open Ogg Vorbis stream whose headers are sane.
class OggFile {
public:
    explicit OggFile(std::string_view bytes) : source_{bytes} {
        if (!isWholeStream(bytes)) return;
        isOpen_ = ov_open_callbacks(&source_, &file_, nullptr, 0, {readOgg, seekOgg, nullptr, tellOgg}) == 0;
        if (!isOpen_) return;
        const vorbis_info* info = ov_info(&file_, -1);
        const ogg_int64_t frames = ov_pcm_total(&file_, -1);
        // The header's rate has 32 bits: those past an int's range come out negative, and as odd.
        if (info && frames > 0) {
            format_ = {AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), static_cast<std::uint64_t>(frames)};
        }
    }
    ~OggFile() {
        if (isOpen_) ov_clear(&file_);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    std::optional<Format> getFormat() const { return format_ && format_->isSane() ? format_ : std::nullopt; }

    /// The stream's samples, decoded into a buffer that grows with them: nothing when the stream is damaged, or its
    /// samples are more or fewer than its headers said, or `goOn` gave it up.
    std::optional<std::vector<Uint8>> read(const GoOn& goOn) {
        const std::size_t claimed = format_->countBytes();
        std::vector<Uint8> bytes;
        for (int chunk = 0;; ++chunk) {
            if (goOn && !goOn(chunk)) return std::nullopt;
            // Never more than a chunk past the claim, which the format has kept within the budget: reading stops as
            // soon as a stream turns out longer than it says.
            const std::size_t filled = bytes.size();
            bytes.resize(filled + kChunkBytes);
            int section = 0;
            const long read =
                ov_read(&file_, reinterpret_cast<char*>(bytes.data() + filled), static_cast<int>(bytes.size() - filled),
                        SDL_BYTEORDER == SDL_BIG_ENDIAN, kWordSize, kSigned, &section);
            if (read < 0) return std::nullopt;
            bytes.resize(filled + static_cast<std::size_t>(read));
            if (read == 0 || bytes.size() > claimed) break;
        }
        if (bytes.size() != claimed) return std::nullopt;
        return bytes;
    }

private:
    OggSource source_;
    OggVorbis_File file_{};
    bool isOpen_ = false;
    std::optional<Format> format_;
};

std::optional<Decoded> loadWave(std::string_view bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &buffer, &length))
        return std::nullopt;
    const std::size_t frameBytes = std::max<std::size_t>(spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8, 1);
    Decoded decoded{{spec.format, spec.channels, spec.freq, length / frameBytes},
                    std::vector<Uint8>(buffer, buffer + length)};
    SDL_FreeWAV(buffer);
    if (!decoded.format.isSane()) return std::nullopt;
    return decoded;
}

bool isWave(std::string_view bytes) {
    return bytes.starts_with("RIFF");
}

/// A sound far larger than any that the game installs is refused before any of it is read, so that no search through it
/// (libvorbisfile's for the last page, say) runs on: by the bound that reading a sound file from the install has.
bool isTooLarge(std::string_view bytes) {
    return bytes.size() > Files::mostBytes("sound.ogg");
}

/// Brings the file's samples to the card's format in place; `bytes` has room for what that makes.
std::optional<Samples> convert(std::vector<Uint8>& bytes, std::size_t filled, SDL_AudioCVT& conversion) {
    conversion.len = static_cast<int>(filled);
    conversion.buf = bytes.data();
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
    const std::size_t length = conversion.needed ? static_cast<std::size_t>(conversion.len_cvt) : filled;
    Samples samples(length / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

bool buildConversion(SDL_AudioCVT& conversion, const Format& from, int rate, int channels) {
    return SDL_BuildAudioCVT(&conversion, from.format, static_cast<Uint8>(from.channels), from.rate, AUDIO_S16SYS,
                             static_cast<Uint8>(channels), rate) >= 0;
}

std::optional<Samples> decodeOgg(std::string_view bytes, int rate, int channels, const GoOn& goOn) {
    OggFile file(bytes);
    const std::optional<Format> format = file.getFormat();
    SDL_AudioCVT conversion;
    if (!format || !buildConversion(conversion, *format, rate, channels)) return std::nullopt;
    std::optional<std::vector<Uint8>> decoded = file.read(goOn);
    if (!decoded) return std::nullopt;
    const std::size_t filled = decoded->size();
    decoded->resize(filled * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
    return convert(*decoded, filled, conversion);
}

std::optional<Samples> decodeWave(std::string_view bytes, int rate, int channels, const GoOn& goOn) {
    std::optional<Decoded> decoded = loadWave(bytes);
    SDL_AudioCVT conversion;
    if (!decoded || !buildConversion(conversion, decoded->format, rate, channels) || (goOn && !goOn(0)))
        return std::nullopt;
    const std::size_t filled = decoded->bytes.size();
    decoded->bytes.resize(filled * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
    return convert(decoded->bytes, filled, conversion);
}

}  // namespace

std::optional<double> measureSound(std::string_view bytes) {
    if (isTooLarge(bytes)) return std::nullopt;
    if (isWave(bytes)) {
        const std::optional<Decoded> decoded = loadWave(bytes);
        return decoded ? std::optional(decoded->format.seconds()) : std::nullopt;
    }
    const std::optional<Format> format = OggFile(bytes).getFormat();
    return format ? std::optional(format->seconds()) : std::nullopt;
}

std::optional<Samples> decodeSound(std::string_view bytes, int rate, int channels, const GoOn& goOn) {
    if (isTooLarge(bytes)) return std::nullopt;
    return isWave(bytes) ? decodeWave(bytes, rate, channels, goOn) : decodeOgg(bytes, rate, channels, goOn);
}

void watchDecoding(DecodeWatch watch) {
    s_watch.store(watch);
}

DecodeQueue::DecodeQueue(Work work) : work_(std::move(work)) {}

void DecodeQueue::push(const std::string& path, bool urgent) {
    worker_.add(
        path, [this, path](const std::stop_token& giveUp) { return load(path, giveUp); }, urgent);
}

void DecodeQueue::forget(const std::string& path) {
    worker_.forget(path);
}

void DecodeQueue::waitUntilIdle() {
    worker_.waitUntilIdle();
}

std::vector<DecodeQueue::Loaded> DecodeQueue::takeDecoded() {
    std::vector<Loaded> decoded;
    // A load that threw made nothing, as one of a file that cannot be read.
    for (auto& [path, loaded] : worker_.takeDone())
        decoded.emplace_back(std::move(path), loaded.value_or(std::nullopt));
    return decoded;
}

void DecodeQueue::stop() {
    worker_.stop();
}

std::optional<LoadedSound> DecodeQueue::load(const std::string& path, const std::stop_token& stop) const {
    const GoOn goOn = [&](int chunk) {
        if (const DecodeWatch watch = s_watch.load()) watch(path, chunk, stop);
        return !stop.stop_requested();
    };
    const std::optional<std::string> bytes = Files::instance().read(path);
    return bytes ? work_(*bytes, goOn) : std::nullopt;
}

}  // namespace pellora
