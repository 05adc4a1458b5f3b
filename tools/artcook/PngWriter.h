#pragma once
// PNG files for the atlases: straight-alpha RGBA through stb_image_write.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artcook {

// Throws std::runtime_error when the file cannot be written.
void writePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace artcook
