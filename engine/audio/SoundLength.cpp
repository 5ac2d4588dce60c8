/*
 * Picks the WAVE or the Ogg walk by the leading bytes, then steps over chunks or pages by their
 * stated sizes. Both end in `divide`, where a rate still at zero gives nothing.
 */
#include "engine/audio/SoundLength.h"

#include <cstdint>

namespace pellora {
namespace {

/// Little-endian; bytes past the end count as 0.
uint64_t readUnsigned(std::string_view bytes, size_t offset, size_t count) {
    uint64_t number = 0;
    for (size_t i = 0; i < count && offset + i < bytes.size(); ++i) {
        // Without the unsigned cast, a byte from 0x80 up could spread its sign over the higher
        // bits. Bytes 44 AC 00 00 give 0xAC44, or 44100.
        number |= uint64_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    }
    return number;
}

std::optional<double> divide(uint64_t amount, uint64_t amountPerSecond) {
    if (amountPerSecond == 0) return std::nullopt;
    return static_cast<double>(amount) / static_cast<double>(amountPerSecond);
}

/// The first packet gives the sample rate, and the last page the number of samples up to its end.
std::optional<double> measureOgg(std::string_view bytes) {
    constexpr size_t kPageSamplesAt = 6;
    constexpr size_t kPageSegmentCountAt = 26;
    constexpr size_t kPageHeaderSize = 27;
    constexpr size_t kPacketRateAt = 12;

    uint64_t rate = 0;
    uint64_t samples = 0;
    while (bytes.starts_with("OggS")) {
        const size_t bodyAt = kPageHeaderSize + readUnsigned(bytes, kPageSegmentCountAt, 1);
        size_t pageSize = bodyAt;
        for (size_t i = kPageHeaderSize; i < bodyAt; ++i) pageSize += readUnsigned(bytes, i, 1);
        // Must come before the body is touched: `substr` throws past the end, and `remove_prefix`
        // may not pass it.
        if (pageSize > bytes.size()) return std::nullopt;
        if (rate == 0 && bytes.substr(bodyAt).starts_with("\1vorbis")) {
            rate = readUnsigned(bytes, bodyAt + kPacketRateAt, 4);
        }
        // Each page overwrites the count, so the last one stands: 88200 at a rate of 44100 gives 2
        // seconds.
        samples = readUnsigned(bytes, kPageSamplesAt, 8);
        bytes.remove_prefix(pageSize);
    }
    // All bits set marks a page on which no packet ends.
    return samples == UINT64_MAX ? std::nullopt : divide(samples, rate);
}

std::optional<double> measureWave(std::string_view bytes) {
    constexpr size_t kFirstChunkAt = 12;
    constexpr size_t kChunkHeaderSize = 8;
    constexpr size_t kFormatByteRateAt = 16;

    uint64_t byteRate = 0;
    for (size_t at = kFirstChunkAt; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = readUnsigned(bytes, at + id.size(), 4);
        if (id == "fmt ") byteRate = readUnsigned(bytes, at + kFormatByteRateAt, 4);
        // `substr` cuts the claimed size to the bytes present.
        if (id == "data") return divide(bytes.substr(at + kChunkHeaderSize, size).size(), byteRate);
        // Odd chunks are padded: 5 bytes move on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> measureSoundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? measureWave(bytes) : measureOgg(bytes);
}

}  // namespace pellora
