#pragma once
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace eng {

// The OpenGL ES 2 backend. Needs a current GL context (the platform makes
// one) for its whole life. Textures are uploaded on first use and their
// changed rows again when they change; one vertex stream per frame, one
// draw call per batch.
class GlBackend : public RenderBackend {
public:
    // Null with the reason in `error` when the shaders do not build.
    static std::unique_ptr<GlBackend> create(std::string* error);
    ~GlBackend() override;

    void drawFrame(const Batcher& frame, const FrameView& view) override;
    bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;
    void releaseTexture(const Texture& texture) override;
    int drawCallsLastFrame() const override { return _drawCalls; }

private:
    GlBackend() = default;
    bool init(std::string* error);
    void bindTexture(const Texture* texture);

    uint32_t _program = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    uint32_t _noiseTexture = 0;
    int _transformLocation = -1;
    std::unique_ptr<Texture> _white;
    std::unordered_set<const Texture*> _uploaded;
    int _drawCalls = 0;
};

} // namespace eng
