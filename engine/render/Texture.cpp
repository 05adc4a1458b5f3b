/*
 * Builds pictures in premultiplied form and tracks what the render backend still has to upload.
 * Pixels are either converted at construction or, for a deferred texture, on the first access that
 * finds _unread set. Edits are reported through markDirtyRows, which widens one pending row range
 * and renews the version.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace eng {
namespace {

// Versions for every texture of the process, so that none repeats.
uint64_t nextVersion() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// Straight alpha in, premultiplied out, `count` RGBA texels.
void premultiply(const uint8_t* rgba, size_t count, uint8_t* premultiplied) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* in = rgba + i * 4;
        uint8_t* out = premultiplied + i * 4;
        unsigned a = in[3];
        // Premultiplied so that filtering never pulls in the colour of
        // transparent texels (no dark fringes around sprites).
        out[0] = static_cast<uint8_t>((in[0] * a + 127) / 255);
        // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51, where
        // plain division would give 50.
        out[1] = static_cast<uint8_t>((in[1] * a + 127) / 255);
        out[2] = static_cast<uint8_t>((in[2] * a + 127) / 255);
        out[3] = static_cast<uint8_t>(a);
    }
}

} // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * _height * 4, 0), _version(nextVersion()) {
    _dirtyEnd = _height;
}

std::unique_ptr<Texture> Texture::fromStraightRgba(std::string name, int width, int height, const uint8_t* rgba) {
    auto texture = std::make_unique<Texture>(std::move(name), width, height);
    // Tests the caller's sizes, not the clamped ones: a width of 0 has become 1 by now, and
    // converting would read a texel the caller never supplied. The texture stays transparent
    // black.
    if (width <= 0 || height <= 0 || !rgba) return texture;
    premultiply(rgba, static_cast<size_t>(texture->_width) * texture->_height, texture->_pixels.data());
    return texture;
}

Texture::Texture(Deferred, std::string name, int width, int height, PixelSource source)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)), _source(std::move(source)),
      _unread(true), _version(nextVersion()) {
    _dirtyEnd = _height;
}

std::unique_ptr<Texture> Texture::deferred(std::string name, int width, int height, PixelSource source) {
    if (!source) return std::make_unique<Texture>(std::move(name), width, height);
    return std::unique_ptr<Texture>(new Texture(Deferred{}, std::move(name), width, height, std::move(source)));
}

void Texture::readSource() const {
    std::call_once(_read, [this] {
        const size_t count = static_cast<size_t>(_width) * _height;
        std::vector<uint8_t> straight;
        // White goes in first, so a source that succeeds with the wrong byte count is also left
        // white; premultiply checks no lengths.
        _pixels.assign(count * 4, 255);
        if (_source(straight) && straight.size() == count * 4) premultiply(straight.data(), count, _pixels.data());
        _source = nullptr;
        // Stored last: a thread that loads false with acquire also sees the finished pixels.
        _unread.store(false, std::memory_order_release);
    });
}

Texture::~Texture() {
    if (_gpuHandle == 0) return;
    if (RenderBackend* backend = RenderBackend::current()) backend->releaseTexture(*this);
}

void Texture::markDirtyRows(int firstRow, int rowCount) {
    int begin = std::clamp(firstRow, 0, _height);
    int end = std::clamp(firstRow + rowCount, 0, _height);
    if (begin >= end) return;
    _version = nextVersion();
    // An empty range is replaced, not merged: after an upload leaves 0, 0, marking rows 40 to 49
    // gives [40, 50) instead of [0, 50).
    if (_dirtyBegin == _dirtyEnd) {
        _dirtyBegin = begin;
        _dirtyEnd = end;
    } else {
        _dirtyBegin = std::min(_dirtyBegin, begin);
        _dirtyEnd = std::max(_dirtyEnd, end);
    }
}

} // namespace eng
