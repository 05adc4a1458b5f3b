#pragma once
#include "engine/platform/Platform.h"

namespace eng {

// No window and no drawing: Screen reports the configured window (or its
// portrait column, as a window would) at the density its shape stands for;
// input comes only from scripts.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const PlatformConfig& config);
    PlatformKind kind() const override { return PlatformKind::Headless; }
    void beginFrame() override;
    void present() override {}
    double seconds() const override;
};

} // namespace eng
