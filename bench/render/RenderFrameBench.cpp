// The cost of drawing a busy frame: 2,000 (or 10,000) sprites collected from
// the scene, sorted, batched, and (when an offscreen GL context exists) drawn.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A scene of `spriteCount` sprites spread over the camera's view, with a
// handful of sorting orders, drawn from `pages` atlas textures.
struct BusyScene {
    explicit BusyScene(int pages, int spriteCount = 2000) {
        eng::Random::seed(11);
        for (int i = 0; i < pages; ++i) {
            textures.push_back(std::make_unique<eng::Texture>("page" + std::to_string(i), 256, 256));
            // Opaque texels: a sprite draws its whole rectangle, as a
            // picture with nothing clear at its edges does.
            eng::Texture& t = *textures.back();
            for (int y = 0; y < t.height(); ++y) std::fill_n(t.row(y), t.width() * 4, uint8_t{255});
            eng::Sprite s;
            s.texture = textures.back().get();
            s.pixels = {0, 0, 48, 48};
            sprites.push_back(s);
        }
        scene.createObject("camera")->addComponent<eng::Camera>();
        for (int i = 0; i < spriteCount; ++i) {
            auto* object = scene.createObject("sprite");
            object->transform().setPosition({eng::Random::range(-2.3f, 2.3f), eng::Random::range(-5.0f, 5.0f)});
            objects.push_back(object);
            auto* r = object->addComponent<eng::SpriteRenderer>();
            r->sprite = &sprites[static_cast<size_t>(i % pages)];
            r->sortingOrder = eng::Random::range(0, 4);
        }
        scene.tick(1.0f / 60.0f); // registration and start, outside the timing
    }
    std::vector<std::unique_ptr<eng::Texture>> textures;
    std::vector<eng::Sprite> sprites;
    eng::Scene scene;
    std::vector<eng::GameObject*> objects; // the sprites' objects, in creation order
};

void setCounters(benchmark::State& state, const eng::RenderSystem& system) {
    state.counters["batches"] = static_cast<double>(system.batches().batches().size());
    state.counters["quads"] = static_cast<double>(system.drawList().size());
    if (eng::RenderBackend* backend = eng::RenderBackend::current())
        state.counters["drawCalls"] = backend->drawCallsLastFrame();
}

// Submit + sort + batch only: what a frame costs on the CPU.
void BM_Frame2000Sprites_BuildOnly(benchmark::State& state) {
    eng::Screen::set(450, 975, 163.0f);
    BusyScene busy(static_cast<int>(state.range(0)));
    auto& system = busy.scene.system<eng::RenderSystem>();
    for (auto _ : state) {
        system.buildFrame();
        benchmark::DoNotOptimize(system.batches().vertices().data());
    }
    setCounters(state, system);
}
BENCHMARK(BM_Frame2000Sprites_BuildOnly)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same for 10,000 sprites of one atlas page (the goal: under 200 us).
// Nothing moves between frames: see the next benchmark for a crowd that does.
void BM_Frame10000Sprites_BuildOnly(benchmark::State& state) {
    eng::Screen::set(450, 975, 163.0f);
    BusyScene busy(1, 10000);
    auto& system = busy.scene.system<eng::RenderSystem>();
    for (auto _ : state) {
        system.buildFrame();
        benchmark::DoNotOptimize(system.batches().vertices().data());
    }
    setCounters(state, system);
}
BENCHMARK(BM_Frame10000Sprites_BuildOnly)->Unit(benchmark::kMicrosecond);

// The same 10,000 sprites, every one moved a little between frames (outside
// the timing), as a game moves its crowd: the build finds each transform
// freshly written, and nothing it kept from the last frame can stand in for
// the work.
void BM_Frame10000MovingSprites_BuildOnly(benchmark::State& state) {
    eng::Screen::set(450, 975, 163.0f);
    BusyScene busy(1, 10000);
    auto& system = busy.scene.system<eng::RenderSystem>();
    float step = 0.001f; // world units: a sprite swings by a pixel's fraction
    for (auto _ : state) {
        state.PauseTiming();
        for (eng::GameObject* object : busy.objects) {
            eng::Vec3 p = object->transform().localPosition();
            p.x += step;
            object->transform().setLocalPosition(p);
        }
        step = -step;
        state.ResumeTiming();
        system.buildFrame();
        benchmark::DoNotOptimize(system.batches().vertices().data());
    }
    setCounters(state, system);
}
BENCHMARK(BM_Frame10000MovingSprites_BuildOnly)->Unit(benchmark::kMicrosecond);

// The whole render hook through the offscreen GLES backend (llvmpipe here),
// waiting for the GPU each frame by reading a pixel back. The time is wall
// time: the work is on the GPU's threads, not this one's CPU time.
void BM_Frame2000Sprites_Offscreen(benchmark::State& state) {
    eng::PlatformConfig config;
    config.kind = eng::PlatformKind::HeadlessRendered;
    config.graphics = eng::GlBackend::hooks();
    std::string error;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto platform = eng::Platform::create(config, error);
    if (!platform) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    BusyScene busy(static_cast<int>(state.range(0)));
    auto& system = busy.scene.system<eng::RenderSystem>();
    std::vector<uint8_t> pixel;
    for (auto _ : state) {
        system.render();
        eng::RenderBackend::current()->readPixels(0, 0, 1, 1, pixel);
        platform->present();
    }
    setCounters(state, system);
}
BENCHMARK(BM_Frame2000Sprites_Offscreen)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Laying out a changing two-line description (a text whose content changes
// every frame; a still text costs nothing after its first layout).
void BM_TextLayoutChangingText(benchmark::State& state) {
    eng::TextLayout layout;
    eng::TextStyle style;
    style.fontSize = 28;
    style.outlineWidth = 2;
    const std::string texts[2] = {"Damage<color=#f8fc01>+5</color>\xef\xbc\x8cRange<color=#f8fc01>+10%</color>",
                                  "Fires at a random enemy\xef\xbc\x8c"
                                  "deals heavy damage."};
    size_t i = 0;
    for (auto _ : state) {
        layout.build(texts[i++ & 1], style, {0, 0, 300, 200});
        benchmark::DoNotOptimize(layout.glyphs().data());
    }
}
BENCHMARK(BM_TextLayoutChangingText)->Unit(benchmark::kMicrosecond);

} // namespace
