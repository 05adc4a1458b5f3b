#include "engine/render/gl/GlBackend.h"

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace eng {
namespace {

enum Attribute : GLuint { Position = 0, Uv = 1, Tint = 2, Edge = 3, Params = 4, Noise = 5 };

const char* vertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
#if TINT
attribute vec4 a_color;
#endif
attribute vec4 a_edge;
attribute vec4 a_params;
attribute vec2 a_noise;
uniform vec4 u_transform; // xy: scale to clip space, zw: offset
varying vec2 v_uv;
#if TINT
varying vec4 v_color;
#endif
varying vec4 v_edge;
varying vec2 v_params;
varying vec2 v_noise;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_uv = a_uv;
#if TINT
    // Premultiplied here, once a corner instead of once a pixel: a quad has
    // one tint, so every pixel gets exactly this value.
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
#endif
    v_edge = a_edge;
    v_params = a_params.xy;
    v_noise = a_noise;
}
)";

// Textures hold premultiplied alpha. The tint multiplies; _FillPhase blends
// towards white; _Fade below 1 discards texels whose noise reaches it and
// lights those just short of it with the edge colour. One program per
// material family (the defines below), so that a plain sprite pays neither
// for the blend nor for the noise fetch of the dissolve.
//
// The texel-for-pixel program samples at high precision. A sampler's
// default precision is low, and Mesa's llvmpipe then fetches 16-bit texels
// and widens them, which keeps a program off its 8-bit span path; at high
// precision the untinted program goes on it, and draws a frame of sprites
// several times faster. That path filters with coarser weights than the
// general one (up to 4 steps of 255 apart where texels blend), so only
// batches whose quads show their texture texel for pixel use it: there it
// reads texels unfiltered and draws the very pixels the general path draws.
// (Tinted programs stay off it: on it llvmpipe drew a tinted sprite in the
// wrong colour.)
const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#if TEXEL_FOR_PIXEL
precision highp sampler2D;
#endif
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
#if TINT
varying vec4 v_color;
#endif
#if FILL
varying vec2 v_params;
#endif
#if DISSOLVE
uniform sampler2D u_noise;
varying vec4 v_edge;
varying vec2 v_noise;
#endif
void main() {
#if TINT
    vec4 c = texture2D(u_texture, v_uv) * v_color;
#else
    vec4 c = texture2D(u_texture, v_uv);
#endif
#if FILL
    c.rgb = mix(c.rgb, vec3(c.a), v_params.x);
#endif
#if DISSOLVE
    float fade = v_params.y;
    float n = texture2D(u_noise, v_noise).r;
    if (n >= fade) discard;
    float edge = 1.0 - smoothstep(0.0, 0.08, fade - n);
    c.rgb = mix(c.rgb, v_edge.rgb * c.a, edge);
#endif
    gl_FragColor = c;
}
)";

// The vertex attributes each program reads (bits of Attribute), and its
// defines: one program per material family, then the plain family without
// a tint for batches whose every corner is opaque white (a tint of 1
// multiplies nothing, so the pixels are the same; the driver interpolates
// one varying fewer per pixel and carries one attribute fewer per corner),
// and that one again for batches drawn texel for pixel (see above).
constexpr uint32_t bit(Attribute a) { return 1u << a; }
constexpr size_t untintedProgram = materialFamilyCount;
constexpr size_t texelForPixelProgram = materialFamilyCount + 1;
static_assert(GlBackend::programCount == materialFamilyCount + 2);
constexpr uint32_t programAttributes[GlBackend::programCount] = {
    bit(Position) | bit(Uv) | bit(Tint),
    bit(Position) | bit(Uv) | bit(Tint) | bit(Params),
    bit(Position) | bit(Uv) | bit(Tint) | bit(Params) | bit(Edge) | bit(Noise),
    bit(Position) | bit(Uv),
    bit(Position) | bit(Uv),
};
constexpr const char* programDefines[GlBackend::programCount] = {
    "#define TINT 1\n#define FILL 0\n#define DISSOLVE 0\n#define TEXEL_FOR_PIXEL 0\n",
    "#define TINT 1\n#define FILL 1\n#define DISSOLVE 0\n#define TEXEL_FOR_PIXEL 0\n",
    "#define TINT 1\n#define FILL 1\n#define DISSOLVE 1\n#define TEXEL_FOR_PIXEL 0\n",
    "#define TINT 0\n#define FILL 0\n#define DISSOLVE 0\n#define TEXEL_FOR_PIXEL 0\n",
    "#define TINT 0\n#define FILL 0\n#define DISSOLVE 0\n#define TEXEL_FOR_PIXEL 1\n",
};

constexpr int noiseSize = 64;

// Whole words of a space-separated extension list.
bool hasExtension(const char* list, const char* name) {
    size_t length = std::strlen(name);
    for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
        bool starts = at == list || at[-1] == ' ';
        bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

GLuint compile(GLenum type, const char* defines, const char* source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* parts[2] = {defines, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (error) *error = std::string("renderer: shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

// Tiling value noise, equalised so that every threshold between 0 and 1
// removes the same share of texels: a fade from 1 to 0 dissolves evenly.
std::vector<uint8_t> makeNoise() {
    uint32_t state = 0x9e3779b9u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xffffff) / static_cast<float>(0xffffff);
    };
    auto octave = [&](int cells) {
        std::vector<float> lattice(static_cast<size_t>(cells * cells));
        for (float& v : lattice) v = next();
        std::vector<float> out(noiseSize * noiseSize);
        float cell = static_cast<float>(noiseSize) / static_cast<float>(cells);
        for (int y = 0; y < noiseSize; ++y)
            for (int x = 0; x < noiseSize; ++x) {
                float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
                int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
                float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                auto at = [&](int cx, int cy) {
                    return lattice[static_cast<size_t>((cy % cells) * cells + cx % cells)];
                };
                float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
                float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
                out[static_cast<size_t>(y * noiseSize + x)] = top + (bottom - top) * ty;
            }
        return out;
    };
    std::vector<float> coarse = octave(8);
    std::vector<float> fine = octave(16);
    std::vector<float> value(coarse.size());
    for (size_t i = 0; i < value.size(); ++i) value[i] = coarse[i] + 0.5f * fine[i];
    std::vector<size_t> rank(value.size());
    std::iota(rank.begin(), rank.end(), size_t{0});
    std::sort(rank.begin(), rank.end(), [&](size_t a, size_t b) { return value[a] < value[b]; });
    std::vector<uint8_t> rgba(value.size() * 4);
    for (size_t r = 0; r < rank.size(); ++r) {
        // 0..254: the largest noise stays below a fade of 1.
        auto v = static_cast<uint8_t>(r * 255 / rank.size());
        uint8_t* px = rgba.data() + rank[r] * 4;
        px[0] = px[1] = px[2] = v;
        px[3] = 255;
    }
    return rgba;
}

} // namespace

std::unique_ptr<GlBackend> GlBackend::create(std::string* error) {
    std::unique_ptr<GlBackend> backend(new GlBackend());
    if (!backend->init(error)) return nullptr;
    return backend;
}

GraphicsHooks GlBackend::hooks() {
    auto backend = std::make_shared<std::unique_ptr<GlBackend>>();
    GraphicsHooks hooks;
    hooks.open = [backend](std::string& error) {
        *backend = create(&error);
        if (!*backend) return false;
        RenderBackend::setCurrent(backend->get());
        return true;
    };
    hooks.close = [backend] {
        if (RenderBackend::current() == backend->get()) RenderBackend::setCurrent(nullptr);
        backend->reset();
    };
    hooks.finish = [] { glFinish(); };
    return hooks;
}

bool GlBackend::buildProgram(size_t slot, std::string* error) {
    const char* defines = programDefines[slot];
    GLuint vs = compile(GL_VERTEX_SHADER, defines, vertexShader, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    Program& p = _programs[slot];
    p.name = glCreateProgram();
    glAttachShader(p.name, vs);
    glAttachShader(p.name, fs);
    glBindAttribLocation(p.name, Position, "a_position");
    glBindAttribLocation(p.name, Uv, "a_uv");
    glBindAttribLocation(p.name, Tint, "a_color");
    glBindAttribLocation(p.name, Edge, "a_edge");
    glBindAttribLocation(p.name, Params, "a_params");
    glBindAttribLocation(p.name, Noise, "a_noise");
    glLinkProgram(p.name);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(p.name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(p.name, sizeof log, nullptr, log);
        if (error) *error = std::string("renderer: shaders do not link: ") + log;
        return false;
    }
    glUseProgram(p.name);
    p.transformLocation = glGetUniformLocation(p.name, "u_transform");
    glUniform1i(glGetUniformLocation(p.name, "u_texture"), 0);
    if (GLint noise = glGetUniformLocation(p.name, "u_noise"); noise >= 0) glUniform1i(noise, 1);
    p.attributes = programAttributes[slot];
    return true;
}

bool GlBackend::init(std::string* error) {
    // Mesa's llvmpipe draws a texture-times-colour sprite on its fast 8-bit
    // span path only when the texture is stored as BGRA, like its colour
    // buffer; the extension lets ES 2 keep textures that way (WebGL has no
    // such extension: RGBA there).
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    _bgraTextures = extensions && hasExtension(extensions, "GL_EXT_texture_format_BGRA8888");
    // Mesa's llvmpipe hands an indexed draw to its rasterizer in runs of
    // 1,023 indices (170.5 quads); it looks for rectangles only in a run of
    // whole quads, so every quad of a larger draw is drawn as two triangles.
    // A draw of at most 170 quads (1,020 indices) arrives whole, each quad
    // is seen as one rectangle and shaded on llvmpipe's 8-bit span path
    // (half the CPU time of 10,000 sprites in a bare GL program, the same
    // pixels). Other drivers take a batch in one call.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::strstr(renderer, "llvmpipe")) _quadsPerCall = 170;
    for (size_t slot = 0; slot < programCount; ++slot)
        if (!buildProgram(slot, error)) return false;

    // Two triangles per quad, the same pattern for every batch.
    std::vector<uint16_t> indices(Batcher::maxQuadsPerBatch * 6);
    for (uint32_t q = 0; q < Batcher::maxQuadsPerBatch; ++q) {
        auto base = static_cast<uint16_t>(q * 4);
        uint16_t* i = indices.data() + q * 6;
        i[0] = base;
        i[1] = static_cast<uint16_t>(base + 1);
        i[2] = static_cast<uint16_t>(base + 2);
        i[3] = base;
        i[4] = static_cast<uint16_t>(base + 2);
        i[5] = static_cast<uint16_t>(base + 3);
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(static_cast<GLsizei>(vertexRingSize), _vertexBuffers);

    std::vector<uint8_t> noise = makeNoise();
    glGenTextures(1, &_noiseTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _noiseTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, noiseSize, noiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise.data());
    glActiveTexture(GL_TEXTURE0);

    static const uint8_t white[4] = {255, 255, 255, 255};
    _white = Texture::fromStraightRgba("solid", 1, 1, white);
    GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        if (error) *error = "renderer: OpenGL error " + std::to_string(status) + " while setting up";
        return false;
    }
    return true;
}

GlBackend::~GlBackend() {
    // The context goes away with us: textures must upload again elsewhere.
    for (const Texture* t : _uploaded) {
        GLuint name = t->gpuHandle();
        glDeleteTextures(1, &name);
        t->setGpuHandle(0);
    }
    _uploaded.clear();
    if (_white && _white->gpuHandle()) {
        GLuint name = _white->gpuHandle();
        glDeleteTextures(1, &name);
        _white->setGpuHandle(0);
    }
    if (_noiseTexture) glDeleteTextures(1, &_noiseTexture);
    if (_vertexBuffers[0]) glDeleteBuffers(static_cast<GLsizei>(vertexRingSize), _vertexBuffers);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
    for (const Program& p : _programs)
        if (p.name) glDeleteProgram(p.name);
}

void GlBackend::releaseTexture(const Texture& texture) {
    if (_uploaded.erase(&texture) == 0) return;
    GLuint name = texture.gpuHandle();
    glDeleteTextures(1, &name);
    texture.setGpuHandle(0);
}

unsigned GlBackend::uploadFormat() const { return _bgraTextures ? GL_BGRA_EXT : GL_RGBA; }

const uint8_t* GlBackend::uploadRows(const Texture& texture, int begin, int end) {
    const uint8_t* rgba = texture.pixels().data() + static_cast<size_t>(begin) * texture.width() * 4;
    if (!_bgraTextures) return rgba;
    // Red and blue swapped once per upload (the atlas pages at load, the
    // glyph atlas's new rows when it grows), never per frame.
    size_t bytes = static_cast<size_t>(end - begin) * texture.width() * 4;
    _uploadScratch.resize(bytes);
    uint8_t* out = _uploadScratch.data();
    for (size_t i = 0; i < bytes; i += 4) {
        out[i] = rgba[i + 2];
        out[i + 1] = rgba[i + 1];
        out[i + 2] = rgba[i];
        out[i + 3] = rgba[i + 3];
    }
    return out;
}

void GlBackend::bindTexture(const Texture* texture) {
    const Texture& t = texture ? *texture : *_white;
    if (t.gpuHandle() == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Pictures of any size: no mipmaps, clamped edges (ES 2 rules).
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLenum format = uploadFormat();
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), t.width(), t.height(), 0, format, GL_UNSIGNED_BYTE,
                     uploadRows(t, 0, t.height()));
        t.setGpuHandle(name);
        t.markUploaded();
        if (&t != _white.get()) _uploaded.insert(&t);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuHandle());
    if (t.dirtyEnd() > t.dirtyBegin()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, t.dirtyBegin(), t.width(), t.dirtyEnd() - t.dirtyBegin(), uploadFormat(),
                        GL_UNSIGNED_BYTE, uploadRows(t, t.dirtyBegin(), t.dirtyEnd()));
        t.markUploaded();
    }
}

void GlBackend::streamVertices(const Batcher& frame) {
    // A ring of buffers, each orphaned before it is written: the driver
    // hands out fresh storage instead of waiting for the GPU to finish
    // reading what the frame before last drew from it. The plain corners
    // follow the others in the same buffer (36-byte steps keep them aligned).
    _ringCursor = (_ringCursor + 1) % vertexRingSize;
    auto fullBytes = static_cast<GLsizeiptr>(frame.vertices().size() * sizeof(Vertex));
    auto plainBytes = static_cast<GLsizeiptr>(frame.plainVertices().size() * sizeof(PlainVertex));
    GLsizeiptr bytes = fullBytes + plainBytes;
    std::ptrdiff_t& capacity = _ringCapacity[_ringCursor];
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers[_ringCursor]);
    if (bytes > capacity) capacity = std::max<std::ptrdiff_t>(bytes, capacity + capacity / 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (fullBytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, fullBytes, frame.vertices().data());
    if (plainBytes > 0) glBufferSubData(GL_ARRAY_BUFFER, fullBytes, plainBytes, frame.plainVertices().data());
    _plainBase = static_cast<uintptr_t>(fullBytes);
}

void GlBackend::pointAttributes(MaterialFamily family, uint32_t enabled, uint32_t firstVertex) {
    // Offsets into the bound buffer, passed as GL wants them: as pointers.
    // Worked out as integers, since arithmetic on a null pointer is
    // undefined.
    auto at = [](uintptr_t offset) { return reinterpret_cast<const void*>(offset); };
    if (family == MaterialFamily::Plain) {
        const uintptr_t base = _plainBase + static_cast<uintptr_t>(firstVertex) * sizeof(PlainVertex);
        constexpr GLsizei stride = sizeof(PlainVertex);
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(PlainVertex, x)));
        glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(PlainVertex, u)));
        glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(base + offsetof(PlainVertex, color)));
        return;
    }
    const uintptr_t base = static_cast<uintptr_t>(firstVertex) * sizeof(Vertex);
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(Vertex, x)));
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(Vertex, u)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(base + offsetof(Vertex, color)));
    if (enabled & bit(Params))
        glVertexAttribPointer(Params, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(base + offsetof(Vertex, params)));
    if (enabled & bit(Noise)) {
        glVertexAttribPointer(Noise, 2, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(Vertex, noiseX)));
        glVertexAttribPointer(Edge, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(base + offsetof(Vertex, edgeColor)));
    }
}

void GlBackend::drawFrame(const Batcher& frame, const FrameView& view) {
    _drawCalls = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const bool column = view.windowWidth > view.width;
    if (column) {
        // The window's sides, then the column alone gets the scene's colour.
        glViewport(0, 0, view.windowWidth, view.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.left, 0, view.width, view.height);
    }
    glViewport(view.left, 0, view.width, view.height);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (column) glDisable(GL_SCISSOR_TEST);
    if (frame.batches().empty() || (frame.vertices().empty() && frame.plainVertices().empty())) return;

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    streamVertices(frame);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _noiseTexture);
    glActiveTexture(GL_TEXTURE0);

    float ww = std::max(view.world.width, 1e-6f), wh = std::max(view.world.height, 1e-6f);
    float sw = static_cast<float>(std::max(view.width, 1)), sh = static_cast<float>(std::max(view.height, 1));
    const float world[4] = {2.0f / ww, 2.0f / wh, -(view.world.x + ww * 0.5f) * 2.0f / ww,
                            -(view.world.y + wh * 0.5f) * 2.0f / wh};
    const float screen[4] = {2.0f / sw, 2.0f / sh, -1.0f, -1.0f};
    // The transform each program holds for this frame (-1: not set yet).
    int programSpace[programCount];
    std::fill(std::begin(programSpace), std::end(programSpace), -1);
    const Program* program = nullptr;
    uint32_t enabled = 0;
    for (GLuint a = 0; a < 6; ++a) glDisableVertexAttribArray(a);
    bool clipped = false;
    for (const Batch& b : frame.batches()) {
        size_t slot = static_cast<size_t>(b.family);
        if (b.untinted) slot = b.texelForPixel ? texelForPixelProgram : untintedProgram;
        const Program& wanted = _programs[slot];
        if (&wanted != program) {
            program = &wanted;
            glUseProgram(program->name);
            for (GLuint a = 0; a < 6; ++a) {
                bool want = (program->attributes >> a) & 1u, has = (enabled >> a) & 1u;
                if (want && !has) glEnableVertexAttribArray(a);
                if (!want && has) glDisableVertexAttribArray(a);
            }
            enabled = program->attributes;
        }
        int space = b.space == DrawSpace::World ? 0 : 1;
        if (programSpace[slot] != space) {
            const float* t = space == 0 ? world : screen;
            glUniform4f(program->transformLocation, t[0], t[1], t[2], t[3]);
            programSpace[slot] = space;
        }
        if (b.clipped) {
            if (!clipped) glEnable(GL_SCISSOR_TEST);
            glScissor(view.left + static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                      static_cast<GLsizei>(b.clip.width), static_cast<GLsizei>(b.clip.height));
        } else if (clipped) {
            glDisable(GL_SCISSOR_TEST);
        }
        clipped = b.clipped;
        bindTexture(b.texture);
        // A batch goes out in pieces of at most _quadsPerCall quads, each
        // with its attributes pointed at its first corner so that its
        // indices start at 0 (see init()).
        for (uint32_t done = 0; done < b.quadCount; done += _quadsPerCall) {
            uint32_t quads = std::min(_quadsPerCall, b.quadCount - done);
            pointAttributes(b.family, enabled, b.firstVertex + done * 4);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
            ++_drawCalls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

bool GlBackend::readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace eng
