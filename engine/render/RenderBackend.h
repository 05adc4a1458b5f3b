#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <vector>

namespace eng {

class Batcher;
class Texture;

// What one frame is drawn into: the camera's view of the world (world
// units), the screen size in pixels and the colour behind everything; the
// screen stands `left` pixels into a window of windowWidth x height pixels
// (wider only for a desktop window's column: the sides are cleared black).
struct FrameView {
    Rect world;
    int width = 0;
    int height = 0;
    int left = 0;
    int windowWidth = 0;
    Color clearColor = Color::black();
};

// A GPU drawing backend (OpenGL ES 2 today, WebGL later). The platform that
// owns the graphics context creates it and makes it current; with none
// current nothing is drawn.
class RenderBackend {
public:
    virtual ~RenderBackend();

    static RenderBackend* current() { return _current; }
    // The platform attaches its backend (null detaches it).
    static void setCurrent(RenderBackend* backend) { _current = backend; }

    // Clears to the view's colour and draws the batches in order.
    virtual void drawFrame(const Batcher& frame, const FrameView& view) = 0;
    // RGBA pixels of the frame just drawn, rows bottom-up from (x, y).
    virtual bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) = 0;
    // Called by a dying texture that this backend uploaded.
    virtual void releaseTexture(const Texture& texture) = 0;
    // Draw calls issued by the last drawFrame.
    virtual int drawCallsLastFrame() const = 0;

private:
    static inline RenderBackend* _current = nullptr;
};

} // namespace eng
