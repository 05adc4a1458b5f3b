/*
 * Picks the backend for a configuration: headless directly, otherwise the web or SDL one, chosen
 * at compile time.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/HeadlessPlatform.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPlatform.h"
#else
#include "engine/platform/SdlPlatform.h"
#endif

namespace eng {

std::unique_ptr<Platform> Platform::create(const PlatformConfig& config, std::string& error) {
    // Checked ahead of the choice, so every backend gets a size of at least 1x1; 0x975 fails here.
    if (config.width <= 0 || config.height <= 0) {
        error =
            "screen size must be positive, not " + std::to_string(config.width) + "x" + std::to_string(config.height);
        return nullptr;
    }
    if (config.kind == PlatformKind::Headless) return std::make_unique<HeadlessPlatform>(config);
#ifdef __EMSCRIPTEN__
    return WebPlatform::create(config, error);
#else
    return SdlPlatform::create(config, error);
#endif
}

} // namespace eng
