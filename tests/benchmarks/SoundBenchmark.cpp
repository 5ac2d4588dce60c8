// Decodes each of the game's music tracks whole into the formats that sound cards ask for, as the sound card's
// decoding thread does when a track is played, and reads a track's length as the engine does before it is played.
// Then times quitting while the longest track is being decoded, on SDL's sound device that plays to nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr char kSounds[] = PELLORA_ASSET_DIR "/sound";
constexpr char kTrackPrefix[] = "BGM_";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void decodeTrack(benchmark::State& state, const std::string& bytes, int rate, int channels) {
    std::size_t samples = 0;
    for (auto _ : state) {
        samples = decodeSound(bytes, rate, channels).value_or(Samples()).size();
        benchmark::DoNotOptimize(samples);
    }
    if (samples == 0) state.SkipWithError("the track cannot be decoded");
    state.counters["seconds"] = static_cast<double>(samples) / channels / rate;
}

void measureTrack(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(measureSound(bytes));
}

std::atomic<bool> s_isDecoding{false};

void seeDecode(const std::string&, int chunk, const std::stop_token&) {
    if (chunk > 0) s_isDecoding = true;
}

void quitWhileDecoding(benchmark::State& state, const std::string& path) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    AudioEngine& audio = AudioEngine::instance();
    watchDecoding(seeDecode);
    for (auto _ : state) {
        state.PauseTiming();
        audio.openDevice();
        s_isDecoding = false;
        audio.play(path);
        while (!s_isDecoding) {
            audio.waitUntilMeasured();
            Scheduler::instance().beginFrame();
            Scheduler::instance().update(0);
        }
        state.ResumeTiming();
        audio.shutDown();
    }
    watchDecoding(nullptr);
}

/// One benchmark a track and card format, named after both.
void registerTracks() {
    const struct {
        const char* name;
        int rate;
        int channels;
    } cards[] = {{"44.1kHz_stereo", 44100, 2}, {"48kHz_stereo", 48000, 2}, {"48kHz_5.1", 48000, 6}};
    std::filesystem::path longest;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with(kTrackPrefix)) continue;
        if (longest.empty() || entry.file_size() > std::filesystem::file_size(longest)) longest = entry.path();
        const std::string bytes = readFile(entry.path());
        for (const auto& card : cards) {
            benchmark::RegisterBenchmark(("decode/" + file + "/" + card.name).c_str(), decodeTrack, bytes, card.rate,
                                         card.channels)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("length/" + file).c_str(), measureTrack, bytes)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("quit/" + longest.filename().string()).c_str(), quitWhileDecoding, longest.string())
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) {
    pellora::registerTracks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
