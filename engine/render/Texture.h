#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// An RGBA8 picture kept in memory with premultiplied alpha, uploaded by the
// render backend the first time it is drawn and again after it changes (the
// glyph atlas grows on demand). Rows go top to bottom. Without a backend a
// texture is only its pixels.
class Texture {
public:
    Texture(std::string name, int width, int height);
    // Takes straight-alpha RGBA rows (top row first) and premultiplies them.
    static std::unique_ptr<Texture> fromStraightRgba(std::string name, int width, int height, const uint8_t* rgba);

    // Fills `straight` with width x height straight-alpha RGBA texels, top
    // row first; false when the pixels cannot be had.
    using PixelSource = std::function<bool(std::vector<uint8_t>& straight)>;
    // A texture of a known size whose pixels are read from `source` only
    // when first asked for (pixels(), row(), an upload): a headless run
    // that never draws needs an atlas page's size, never its texels. A
    // source that fails leaves the texture opaque white, the way a missing
    // page draws.
    static std::unique_ptr<Texture> deferred(std::string name, int width, int height, PixelSource source);
    ~Texture();
    // Fixed in memory: the backend keeps track of the textures it uploaded.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<uint8_t>& pixels() const {
        if (_unread.load(std::memory_order_acquire)) readSource();
        return _pixels;
    }

    // Writes premultiplied RGBA pixels and marks the rows for re-upload.
    uint8_t* row(int y) {
        if (_unread.load(std::memory_order_acquire)) readSource();
        return _pixels.data() + static_cast<size_t>(y) * _width * 4;
    }
    void markDirtyRows(int firstRow, int rowCount);

    // Changes whenever the pixels may have changed (markDirtyRows), and is
    // never shared by two textures, even one made where another died: what
    // is worked out from the pixels (a sprite's drawn part) is kept with it.
    uint64_t version() const { return _version; }

    // Rows changed since the last upload, [dirtyBegin, dirtyEnd); empty when clean.
    int dirtyBegin() const { return _dirtyBegin; }
    int dirtyEnd() const { return _dirtyEnd; }
    void markUploaded() const { _dirtyBegin = _dirtyEnd = 0; }

    // The backend's name for this texture (0 until uploaded). Owned by the
    // backend: the texture tells the backend when it dies, and a backend
    // that goes away resets the handles of the textures it uploaded.
    uint32_t gpuHandle() const { return _gpuHandle; }
    void setGpuHandle(uint32_t handle) const { _gpuHandle = handle; }

private:
    struct Deferred {};
    Texture(Deferred, std::string name, int width, int height, PixelSource source);
    void readSource() const;

    std::string _name;
    int _width;
    int _height;
    // Empty until a deferred texture's source has been read.
    mutable std::vector<uint8_t> _pixels;
    // A deferred texture's source, read once; _unread until then.
    mutable PixelSource _source;
    mutable std::atomic<bool> _unread{false};
    mutable std::once_flag _read;
    uint64_t _version;
    // GPU-side state: a cache of the pixels, so it changes on const textures.
    mutable int _dirtyBegin = 0;
    mutable int _dirtyEnd = 0;
    mutable uint32_t _gpuHandle = 0;
};

} // namespace eng
