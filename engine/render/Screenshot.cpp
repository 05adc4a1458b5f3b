#include "engine/render/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"
#include "engine/render/RenderBackend.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <filesystem>

namespace eng {
namespace {

// The constant false lets a caller set the message and leave in one statement.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

} // namespace

bool Screenshot::capture(const std::string& path, std::string* error) {
    RenderBackend* backend = RenderBackend::current();
    if (!backend) return fail(error, "screenshot: nothing is rendered in this mode (use --render or a window)");
    std::vector<uint8_t> pixels;
    // The whole window, as the player sees it (a wide window's sides too).
    int w = Screen::windowWidth(), h = Screen::windowHeight();
    if (!backend->readPixels(0, 0, w, h, pixels)) return fail(error, "screenshot: cannot read the frame back");
    return writePng(path, w, h, pixels, error);
}

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string* error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return fail(error, "screenshot: no pixels to write");
    // Opaque RGB: the frame's alpha channel means nothing to a viewer.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* out = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            out[x * 3 + 0] = in[x * 4 + 0];
            out[x * 3 + 1] = in[x * 4 + 1];
            out[x * 3 + 2] = in[x * 4 + 2];
        }
    }
    std::filesystem::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Encoded in memory, then written as any output is: whole or not at all,
    // in place onto a device, every write checked.
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3))
        return fail(error, "screenshot: cannot encode " + excerpt(path, 200));
    std::string why;
    if (!FileIO::writeAllTextAtomic(file, png, &why))
        return fail(error, "screenshot: cannot write " + excerpt(path, 200) + ": " + why);
    return true;
}

} // namespace eng
