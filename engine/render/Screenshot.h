#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Frame captures as PNG files.
class Screenshot {
public:
    // Writes the frame just drawn by the current render backend (call it
    // after the scene's tick and before the platform presents). False with
    // a reason in `error` when nothing is rendered or the file cannot be
    // written.
    static bool capture(const std::string& path, std::string* error = nullptr);
    // Writes RGBA pixels with rows bottom-up (as read back from the GPU).
    static bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp,
                         std::string* error = nullptr);
};

} // namespace eng
