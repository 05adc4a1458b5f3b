// Our renderer against SDL's own sprite test (testsprite2 from Debian's
// libsdl2-tests) on the same driver, size and sprite counts: SDL's
// offscreen video driver with GLES2 (llvmpipe on a machine without a GPU),
// 640x480, 32x32 blended sprites (SDL's icon.bmp, colour-keyed as
// testsprite2 keys it) that all move every frame and bounce off the edges.
//
// Each benchmark takes turns: three seconds of our frames, then a run of
// testsprite2 (it prints its frame rate when it is interrupted), three times, so that both see the same load on a
// shared machine. Counters are medians of the turns: fps (ours), testsprite2_fps, ratio (ours / theirs, the median of
// the turns' ratios); the time is our median frame time.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr const char* kSdlTests = "/usr/libexec/installed-tests/SDL2";
constexpr int kTurns = 3;
constexpr double kTurnSeconds = 3.0;
// testsprite2 takes seconds to start on a loaded machine (and as long to
// quit), and an interrupt before its loop kills it silently; the rate it
// prints covers its loop only, so a generous run costs time, not accuracy.
constexpr double kSdlRunSeconds = 15.0;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string testsprite2() { return std::string(kSdlTests) + "/testsprite2"; }
std::string iconPath() { return std::string(kSdlTests) + "/icon.bmp"; }

// SDL's icon as testsprite2 draws it: the top-left pixel's colour is the
// transparent key. Null when the file is missing.
std::unique_ptr<eng::Texture> loadIcon() {
    SDL_Surface* loaded = SDL_LoadBMP(iconPath().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.data() + static_cast<size_t>(y) * rgba->w * 4);
    }
    const uint8_t key[3] = {pixels[0], pixels[1], pixels[2]};
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] == key[0] && pixels[i + 1] == key[1] && pixels[i + 2] == key[2]) pixels[i + 3] = 0;
    auto texture = eng::Texture::fromStraightRgba("icon", rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return texture;
}

// Moves its sprite by a fixed number of pixels per frame and bounces off
// the screen's edges (testsprite2's MoveSprites).
class Bouncer : public eng::Component {
public:
    eng::Vec2 velocity;
    void update(float) override {
        eng::Vec3 p = transform().localPosition();
        p.x += velocity.x;
        p.y += velocity.y;
        if (p.x < 0 || p.x >= kWidth - 32) {
            velocity.x = -velocity.x;
            p.x += 2 * velocity.x;
        }
        if (p.y < 0 || p.y >= kHeight - 32) {
            velocity.y = -velocity.y;
            p.y += 2 * velocity.y;
        }
        transform().setLocalPosition(p);
    }
};

// testsprite2's frame rate over about `seconds`, or a negative number.
double runTestsprite2(int sprites, double seconds) {
    char command[512];
    std::snprintf(command, sizeof command,
                  "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2 timeout -s INT %.1f %s --geometry %dx%d "
                  "%d %s 2>&1",
                  seconds, testsprite2().c_str(), kWidth, kHeight, sprites, iconPath().c_str());
    FILE* pipe = popen(command, "r");
    if (!pipe) return -1.0;
    double fps = -1.0;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        double value = 0.0;
        if (std::sscanf(line, "INFO: %lf frames per second", &value) == 1) fps = value;
    }
    pclose(pipe);
    return fps;
}

void BM_SpritesAgainstTestsprite2(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    if (access(testsprite2().c_str(), X_OK) != 0) {
        state.SkipWithError("testsprite2 is missing: scripts/setup installs libsdl2-tests");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "opengles2", 1);
    eng::PlatformConfig config;
    config.kind = eng::PlatformKind::HeadlessRendered;
    config.graphics = eng::GlBackend::hooks();
    config.width = kWidth;
    config.height = kHeight;
    // As testsprite2 runs: the driver queues what it will, and each turn
    // ends by waiting for the queue to empty.
    config.offscreenFramesInFlight = 0;
    std::string error;
    auto platform = eng::Platform::create(config, error);
    if (!platform) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    std::unique_ptr<eng::Texture> icon = loadIcon();
    if (!icon) {
        state.SkipWithError("cannot read SDL's icon.bmp");
        return;
    }
    eng::Sprite sprite;
    sprite.texture = icon.get();
    sprite.pixels = {0, 0, 32, 32};
    sprite.pivot = {0, 0};
    sprite.ppu = 1.0f; // one world unit per pixel
    {
        eng::Scene scene;
        // A camera whose view is the screen: pixels from the bottom-left.
        auto* camera = scene.createObject("camera")->addComponent<eng::Camera>();
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = eng::Color::hex(0xa0a0a0);
        camera->transform().setPosition({kWidth / 2.0f, kHeight / 2.0f, -10.0f});
        eng::Random::seed(7);
        for (int i = 0; i < sprites; ++i) {
            auto* object = scene.createObject("sprite");
            // Whole pixels, as testsprite2 places its sprites.
            object->transform().setPosition({static_cast<float>(eng::Random::range(0, kWidth - 32)),
                                             static_cast<float>(eng::Random::range(0, kHeight - 32)), 0.0f});
            object->addComponent<eng::SpriteRenderer>()->sprite = &sprite;
            auto* bouncer = object->addComponent<Bouncer>();
            do {
                bouncer->velocity = {static_cast<float>(eng::Random::range(-1, 1)),
                                     static_cast<float>(eng::Random::range(-1, 1))};
            } while (bouncer->velocity.x == 0 && bouncer->velocity.y == 0);
        }
        scene.tick(1.0f / 60.0f);
        platform->present();

        std::vector<double> ours, theirs, ratios;
        for (auto _ : state) {
            for (int turn = 0; turn < kTurns; ++turn) {
                using Clock = std::chrono::steady_clock;
                auto start = Clock::now();
                int64_t frames = 0;
                double seconds = 0.0;
                while (seconds < kTurnSeconds) {
                    platform->beginFrame();
                    scene.tick(1.0f / 60.0f);
                    platform->present();
                    ++frames;
                    seconds = std::chrono::duration<double>(Clock::now() - start).count();
                }
                // Offscreen, presenting waits for nothing: llvmpipe queues
                // frames and draws them behind us (up to 64 scenes). A pixel
                // read waits until every frame queued is drawn, so the turn
                // counts only frames finished inside it.
                std::vector<uint8_t> pixel;
                if (auto* backend = eng::RenderBackend::current()) backend->readPixels(0, 0, 1, 1, pixel);
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                double fps = static_cast<double>(frames) / seconds;
                double sdl = runTestsprite2(sprites, kSdlRunSeconds);
                if (sdl <= 0) sdl = runTestsprite2(sprites, 2 * kSdlRunSeconds); // a slower start
                if (sdl <= 0) {
                    state.SkipWithError("testsprite2 printed no frame rate");
                    return;
                }
                ours.push_back(fps);
                theirs.push_back(sdl);
                ratios.push_back(fps / sdl);
            }
            state.SetIterationTime(1.0 / median(ours));
        }
        state.counters["fps"] = median(ours);
        state.counters["testsprite2_fps"] = median(theirs);
        state.counters["ratio"] = median(ratios);
        if (auto* backend = eng::RenderBackend::current()) state.counters["drawCalls"] = backend->drawCallsLastFrame();
    }
}
BENCHMARK(BM_SpritesAgainstTestsprite2)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
