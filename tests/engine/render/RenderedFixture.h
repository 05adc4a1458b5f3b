/*
 * Gives pixel tests a headless GL platform, a scene on a black background and a way to read back
 * what was drawn. SetUp creates the platform before the scene, the test then fills the scene, and
 * frame() ticks it and copies the screen into the buffer that at() and countWhere() read. Both
 * need a frame() first, since the buffer starts empty.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

using Rgb = std::array<int, 3>;

// A 100x100 offscreen screen and a scene whose camera sits at the origin:
// 10 world units high, so 10 pixels per unit and the origin at pixel (50, 50).
class RenderedFixture : public ::testing::Test {
protected:
    static constexpr int size = 100;

    void SetUp() override {
        eng::PlatformConfig config;
        config.kind = eng::PlatformKind::HeadlessRendered;
        config.graphics = eng::GlBackend::hooks();
        config.width = size;
        config.height = size;
        std::string error;
        platform = eng::Platform::create(config, error);
        if (!platform) GTEST_SKIP() << "no offscreen OpenGL ES context: " << error;
        scene = std::make_unique<eng::Scene>();
        camera = scene->createObject("camera")->addComponent<eng::Camera>();
        camera->backgroundColor = eng::Color::black();
    }

    // Also runs after SetUp has skipped, when both pointers are still null. The scene goes before
    // the platform it was built under.
    void TearDown() override {
        scene.reset();
        platform.reset();
        eng::Input::reset();
    }

    void frame() {
        platform->beginFrame();
        scene->tick(1.0f / 60.0f);
        eng::RenderBackend::current()->readPixels(0, 0, size, size, pixels);
    }

    // Pixel (x, y) of the last frame, origin bottom-left.
    Rgb at(int x, int y) const {
        // Four bytes per pixel, rows from the bottom: (30, 50) starts at byte (50 * 100 + 30) * 4
        // = 20120.
        const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * size + x) * 4;
        return {p[0], p[1], p[2]};
    }

    // The upper bounds x1 and y1 are excluded, so equal bounds count nothing.
    int countWhere(int x0, int y0, int x1, int y1, bool (*keep)(Rgb)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += keep(at(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<eng::Platform> platform;
    std::unique_ptr<eng::Scene> scene;
    eng::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

// Compares channel by channel; a difference of exactly the tolerance still passes.
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
        if (a[i] - b[i] > tolerance || b[i] - a[i] > tolerance) return false;
    return true;
}

} // namespace rendertest
