#include "engine/platform/Platform.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"

namespace eng {

std::unique_ptr<Platform> Platform::create(const PlatformConfig& config, std::string& error) {
    if (config.width <= 0 || config.height <= 0) {
        error =
            "screen size must be positive, not " + std::to_string(config.width) + "x" + std::to_string(config.height);
        return nullptr;
    }
    if (config.kind == PlatformKind::Headless) return std::make_unique<HeadlessPlatform>(config);
    return SdlPlatform::create(config, error);
}

} // namespace eng
