#pragma once
#include "engine/core/GraphicsHooks.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>

namespace eng {

// The OpenGL ES 2 backend (only calls that WebGL 1 also has). Needs a
// current GL context (the platform makes one) for its whole life. Textures
// are uploaded on first use and their changed rows again when they change;
// one vertex stream per frame, one draw call per batch, one shader program
// per material family.
class GlBackend : public RenderBackend {
public:
    // Null with the reason in `error` when the shaders do not build.
    static std::unique_ptr<GlBackend> create(std::string* error);
    // Hooks for a platform's GL context: a backend made current while the
    // context lives (PlatformConfig::graphics).
    static GraphicsHooks hooks();
    ~GlBackend() override;

    void drawFrame(const Batcher& frame, const FrameView& view) override;
    bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;
    void releaseTexture(const Texture& texture) override;
    int drawCallsLastFrame() const override { return _drawCalls; }

private:
    struct Program {
        uint32_t name = 0;
        int transformLocation = -1;
        uint32_t attributes = 0; // bits of the vertex attributes it reads
    };
    // Vertex buffers written in turn, one per frame.
    static constexpr size_t vertexRingSize = 3;

    GlBackend() = default;
    bool init(std::string* error);
    bool buildProgram(MaterialFamily family, std::string* error);
    void bindTexture(const Texture* texture);
    void streamVertices(const Batcher& frame);

    Program _programs[materialFamilyCount];
    uint32_t _vertexBuffers[vertexRingSize] = {};
    std::ptrdiff_t _ringCapacity[vertexRingSize] = {}; // bytes
    size_t _ringCursor = 0;
    uintptr_t _plainBase = 0; // byte offset of the plain corners in this frame's buffer
    uint32_t _indexBuffer = 0;
    uint32_t _noiseTexture = 0;
    std::unique_ptr<Texture> _white;
    std::unordered_set<const Texture*> _uploaded;
    int _drawCalls = 0;
};

} // namespace eng
