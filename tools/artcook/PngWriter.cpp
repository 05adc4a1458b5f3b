/*
 * Writes a tightly packed RGBA buffer as a PNG, turning a size mismatch or failed write into an
 * exception.
 */
#include "PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace artcook {

void writePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // stb reads height rows of width * 4 bytes without checking.
    if (rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::runtime_error("image buffer does not match its size: " + path.string());
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace artcook
