#include "engine/audio/SoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Files.h"

namespace pellora {
namespace {

/// What a file holds before it is brought to the card's format.
struct Decoded {
    SDL_AudioFormat format;
    int channels;
    int rate;
    std::vector<Uint8> bytes;
};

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

std::optional<Decoded> decodeOgg(std::string_view bytes) {
    OggSource source{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, {readOgg, seekOgg, nullptr, tellOgg}) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&file, -1);
    Decoded decoded{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), {}};
    constexpr int kWordSize = 2;
    constexpr int kSigned = 1;
    constexpr std::size_t kBlock = 16384;
    long read = 0;
    do {
        const std::size_t end = decoded.bytes.size();
        decoded.bytes.resize(end + kBlock);
        int section = 0;
        read = ov_read(&file, reinterpret_cast<char*>(decoded.bytes.data() + end), kBlock,
                       SDL_BYTEORDER == SDL_BIG_ENDIAN, kWordSize, kSigned, &section);
        decoded.bytes.resize(end + static_cast<std::size_t>(std::max(read, 0L)));
    } while (read > 0 || read == OV_HOLE);
    ov_clear(&file);
    if (read < 0 || decoded.bytes.empty()) return std::nullopt;
    return decoded;
}

std::optional<Decoded> decodeWave(std::string_view bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &buffer, &length))
        return std::nullopt;
    Decoded decoded{spec.format, spec.channels, spec.freq, std::vector<Uint8>(buffer, buffer + length)};
    SDL_FreeWAV(buffer);
    return decoded;
}

}  // namespace

std::optional<Samples> decodeSound(std::string_view bytes, int rate, int channels) {
    std::optional<Decoded> decoded = bytes.starts_with("RIFF") ? decodeWave(bytes) : decodeOgg(bytes);
    SDL_AudioCVT convert;
    if (!decoded || SDL_BuildAudioCVT(&convert, decoded->format, static_cast<Uint8>(decoded->channels), decoded->rate,
                                      AUDIO_S16SYS, static_cast<Uint8>(channels), rate) < 0) {
        return std::nullopt;
    }
    std::vector<Uint8>& buffer = decoded->bytes;
    convert.len = static_cast<int>(buffer.size());
    buffer.resize(buffer.size() * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    convert.buf = buffer.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return std::nullopt;
    const std::size_t length = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : buffer.size();
    Samples samples(length / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

DecodeQueue::DecodeQueue(int rate, int channels)
    : rate_(rate), channels_(channels), thread_([this](std::stop_token stop) { decodeQueued(stop); }) {}

void DecodeQueue::push(const std::string& path, bool urgent) {
    {
        const std::scoped_lock lock(mutex_);
        std::erase(queue_, path);
        urgent ? queue_.push_front(path) : queue_.push_back(path);
    }
    changed_.notify_one();
}

void DecodeQueue::forget(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    std::erase(queue_, path);
}

std::vector<std::pair<std::string, SharedSamples>> DecodeQueue::takeDecoded() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
}

void DecodeQueue::decodeQueued(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        std::string path = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        SharedSamples samples;
        if (const std::optional<std::string> bytes = Files::instance().read(path)) {
            if (std::optional<Samples> decoded = decodeSound(*bytes, rate_, channels_)) {
                samples = std::make_shared<const Samples>(std::move(*decoded));
            }
        }
        lock.lock();
        done_.emplace_back(std::move(path), std::move(samples));
    }
}

}  // namespace pellora
