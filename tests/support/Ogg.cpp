/*
 * Encodes a steady level with libvorbis and wraps the packets in Ogg pages, all in memory.
 * `makeOgg` writes the three header packets, feeds the samples block by block, and moves finished
 * pages to the string through `takePages`. Damage to the rate and channels is done to the first
 * packet before it is paged, but the last page's sample count can only be changed in the finished
 * file.
 */
#include "tests/support/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace pellora {
namespace {

constexpr float kQuality = 0.4f;
constexpr double kRiseSeconds = 0.1;
constexpr int kBlock = 1024;
// Scales a 16-bit level to the encoder's range of -1 to 1: 1000 becomes about 0.03.
constexpr float kFullScale = 32768;
/// Where the first packet keeps the channels (one byte) and the rate (four, little-endian).
constexpr int kChannelsAt = 11;
constexpr int kRateAt = 12;

/// Where a page's header keeps the count of samples up to the page's end (eight bytes, little-endian).
constexpr std::size_t kPageSamplesAt = 6;
constexpr std::size_t kPageSegmentsAt = 26;
// The fixed part of the header; a table with one byte for each segment follows it, so a page of 5
// segments has a header of 32 bytes.
constexpr std::size_t kPageHeaderSize = 27;

void setLastSample(std::string& file, std::int64_t sample) {
    const std::size_t at = file.rfind("OggS");
    auto* header = reinterpret_cast<unsigned char*>(file.data() + at);
    for (std::size_t i = 0; i < 8; ++i) header[kPageSamplesAt + i] = static_cast<unsigned char>(sample >> 8 * i);
    const long headerLength = static_cast<long>(kPageHeaderSize) + header[kPageSegmentsAt];
    ogg_page page{header, headerLength, header + headerLength, static_cast<long>(file.size() - at) - headerLength};
    // The checksum covers the header, so without a new one a reader would drop the page as corrupt
    // instead of meeting the false count.
    ogg_page_checksum_set(&page);
}

void damageHeader(ogg_packet& header, const OggDamage& damage) {
    // Done before the packet goes into the stream, which copies it. The page's checksum is made
    // later, over the damaged bytes, and so is valid.
    if (damage.channels) header.packet[kChannelsAt] = *damage.channels;
    for (int i = 0; i < 4 && damage.rate; ++i)
        header.packet[kRateAt + i] = static_cast<unsigned char>(*damage.rate >> 8 * i);
}

/// Takes the pages that the stream has ready; all of them once it has ended.
void takePages(ogg_stream_state& stream, std::string& file, bool all) {
    ogg_page page;
    // `ogg_stream_pageout` gives a page only once enough data has gathered; `ogg_stream_flush`
    // also gives a part-filled one.
    while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        file.append(reinterpret_cast<const char*>(page.header), page.header_len);
        file.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

std::string makeOgg(double seconds, std::int16_t level, int rate, const OggDamage& damage) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, kQuality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    damageHeader(headers[0], damage);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushed so that the audio begins on a page of its own, as Vorbis in Ogg requires.
    takePages(stream, file, true);

    const long frames = static_cast<long>(seconds * rate);
    const double riseFrames = kRiseSeconds * rate;
    // Runs one round more than there are samples: 2500 frames go in as 1024, 1024, 452 and 0. With
    // no frames at all, the first round already ends the stream.
    for (long at = 0, count = 1; count > 0; at += kBlock) {
        count = std::clamp<long>(frames - at, 0, kBlock);
        float* channel = vorbis_analysis_buffer(&dsp, kBlock)[0];
        for (int i = 0; i < count; ++i) {
            // At a rate of 44100 the rise takes 4410 frames, so frame 2205 holds half the level. A
            // file shorter than the rise never reaches the full level.
            channel[i] =
                static_cast<float>(std::min(1.0, static_cast<double>(at + i) / riseFrames)) * level / kFullScale;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 ends the stream
        // The encoder holds samples back until it has enough for a block, so a round may yield
        // none or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                takePages(stream, file, false);
            }
        }
    }
    takePages(stream, file, true);
    if (damage.lastSample) setLastSample(file, *damage.lastSample);

    // Cleared in reverse order of setup, as the block and the analysis state refer to `info`.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace pellora
