#pragma once
#include "engine/core/GraphicsHooks.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

// The OpenGL ES 2 backend (only calls that WebGL 1 also has). Needs a
// current GL context (the platform makes one) for its whole life. Textures
// are uploaded on first use and their changed rows again when they change;
// one vertex stream per frame, one draw call per batch (in pieces on
// llvmpipe), one shader program per material family.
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
    // The most quads one draw call takes (a batch may need several calls).
    uint32_t quadsPerCall() const { return _quadsPerCall; }
    // Shader programs: one per material family, then the untinted plain
    // program and its texel-for-pixel twin.
    static constexpr size_t programCount = materialFamilyCount + 2;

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
    // Slot: a material family, or after them the untinted plain program and
    // its texel-for-pixel twin.
    bool buildProgram(size_t slot, std::string* error);
    void bindTexture(const Texture* texture);
    // The GL format textures are stored in, and rows [begin, end) of a
    // texture in that format (a scratch copy when it is BGRA).
    unsigned uploadFormat() const;
    const uint8_t* uploadRows(const Texture& texture, int begin, int end);
    void streamVertices(const Batcher& frame);
    // Points the family's attributes at corner `firstVertex` of this frame's buffer.
    void pointAttributes(MaterialFamily family, uint32_t enabled, uint32_t firstVertex);

    Program _programs[programCount];
    uint32_t _vertexBuffers[vertexRingSize] = {};
    std::ptrdiff_t _ringCapacity[vertexRingSize] = {}; // bytes
    size_t _ringCursor = 0;
    uintptr_t _plainBase = 0; // byte offset of the plain corners in this frame's buffer
    uint32_t _indexBuffer = 0;
    uint32_t _noiseTexture = 0;
    std::unique_ptr<Texture> _white;
    std::unordered_set<const Texture*> _uploaded;
    int _drawCalls = 0;
    bool _bgraTextures = false;                         // GL_EXT_texture_format_BGRA8888
    uint32_t _quadsPerCall = Batcher::maxQuadsPerBatch; // quads per glDrawElements
    std::vector<uint8_t> _uploadScratch;
};

} // namespace eng
