// Ten thousand small moving sprites of one texture: a frame of ours beside a frame of SDL's own renderer on the
// same GL. Both draw offscreen and read one pixel back, so that the time includes the painting.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 16;
constexpr int kWidth = 1363;
constexpr int kHeight = 768;
// The alpha of 200 leaves the sprites translucent, so where they overlap their colours have to be
// blended.
constexpr Rgba kColor{120, 60, 30, 200};

/// The sprites' lower left corners, bouncing inside the screen alike in both runs.
class Swarm {
public:
    // The fixed seed gives both runs the same swarm, and the braces draw x before y. The range is
    // [0, 1), so a corner starts with x below 1363 - 16 = 1347 and y below 752, and a speed lies
    // from -2 up to 2 pixels a frame on each axis.
    Swarm() {
        std::mt19937 generator(1);
        std::uniform_real_distribution<float> unit;
        for (int i = 0; i < kSprites; ++i) {
            positions.push_back({unit(generator) * (kWidth - kSide), unit(generator) * (kHeight - kSide)});
            speeds_.push_back({unit(generator) * 4 - 2, unit(generator) * 4 - 2});
        }
    }

    // A step that would leave the rectangle is not taken: the sprite stands still for that frame
    // and turns back on both axes. At x 1346 with speed 2, the next x would be 1348, past 1347, so
    // it stays at 1346 and is at 1344 a frame later.
    void move() {
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 next = positions[i] + speeds_[i];
            if (Rect{0, 0, kWidth - kSide, kHeight - kSide}.contains(next)) {
                positions[i] = next;
            } else {
                speeds_[i] = -speeds_[i];
            }
        }
    }

    std::vector<Vec2> positions;

private:
    std::vector<Vec2> speeds_;
};

/// Gives the thread its GL context back, which SDL's renderer replaces by its own.
struct KeptContext {
    // Runs on each way out of the function, the early return with an error included.
    ~KeptContext() { SDL_GL_MakeCurrent(window, context); }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
};

void ourRenderer(benchmark::State& state) {
    View::instance().open({kWidth, kHeight});
    auto* scene = make<Scene>();
    auto* texture = make<Texture>(make<Image>(kSide, kSide, kColor));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        sprites.push_back(Sprite::createWithTexture(texture));
        // Makes a sprite's position its lower left corner, which is what the swarm keeps.
        sprites.back()->setAnchorPoint({0, 0});
        scene->addChild(sprites.back());
    }
    Director::instance().replaceScene(scene);
    // One frame ahead of the loop keeps the new scene's first frame out of the measured time.
    Director::instance().runFrame(false);

    Swarm swarm;
    Image pixel(1, 1);
    for ([[maybe_unused]] auto frame : state) {
        swarm.move();
        for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(swarm.positions[i]);
        Director::instance().runFrame(true);
        Renderer::instance().readPixels(pixel);
    }
    state.counters["draw calls"] = Renderer::instance().getDrawCallCount();
    Director::instance().reset();
}

void sdlRenderer(benchmark::State& state) {
    GlContext::instance().require();
    // Has to stand before SDL_CreateRenderer, since it records whichever context is current at
    // this moment.
    const KeptContext kept;
    // SDL reads both hints while it creates the renderer, so they are set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver switches it off otherwise
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info{};
    // The hint is a preference: SDL may pick another driver, or give no renderer at all, for which
    // the info call fails.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengles2") {
        return state.SkipWithError("SDL has no opengles2 renderer here");
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, Image(kSide, kSide, kColor).getData(), kSide * Image::kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    Swarm swarm;
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    for ([[maybe_unused]] auto frame : state) {
        swarm.move();
        SDL_RenderClear(renderer);
        for (const Vec2& position : swarm.positions) {
            // SDL counts y downwards, so the corner becomes the upper left one: the picture is
            // mirrored, but as many pixels are painted.
            const SDL_FRect place{position.x, position.y, kSide, kSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
        // SDL queues the copies while it batches, and reading a pixel makes it draw them first.
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    // The textures go with their renderer, and the renderer goes before its window.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

/// Four screen-filling pictures of the given alpha, one over another: what a scene's backdrops cost.
void backdrops(benchmark::State& state) {
    View::instance().open({kWidth, kHeight});
    const auto alpha = static_cast<uint8_t>(state.range());
    const Material material{make<Texture>(make<Image>(kWidth, kHeight, Rgba{90, 60, 30, alpha}))};
    const Quad screen = makeQuad({0, 0, kWidth, kHeight}, vertexColor(kWhite, kOpaque));
    Renderer& renderer = Renderer::instance();
    Image pixel(1, 1);
    for ([[maybe_unused]] auto frame : state) {
        renderer.beginFrame(View::instance());
        // Four layers of 1363 x 768 come to 4,187,136 pixels painted a frame.
        for (int layer = 0; layer < 4; ++layer) renderer.drawQuad(material, screen, {});
        renderer.readPixels(pixel);
    }
}

void timeWholeFrames(benchmark::internal::Benchmark* run) {
    // Wall time decides how many frames are run, and the CPU time shown counts the whole process,
    // with threads that a GL driver may start.
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinWarmUpTime(0.5);
}

// The two runs differ by one step of alpha, so a gap between their times shows what an opaque
// layer saves over a translucent one.
BENCHMARK(backdrops)->Arg(kOpaque)->Arg(kOpaque - 1)->Apply(timeWholeFrames);
BENCHMARK(ourRenderer)->Apply(timeWholeFrames);
BENCHMARK(sdlRenderer)->Apply(timeWholeFrames);

}
}
