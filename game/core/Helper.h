#pragma once
#include "core/Payload.h"

#include <string>

namespace cf {

// Small static utilities shared by the screens and the HUD.
class Helper {
public:
    // The payload's text parsed as a float; 0 when that text is not a number.
    static float objectToFloat(const Payload& value);
    // A screen whose height over width is below 2.1111 (shorter than a modern phone).
    static bool isShortScene();
    // Pixels between the top of the safe area and the top of the screen.
    static int getSafeAreaOffset();
    // A tablet-sized screen: 7 inches of diagonal or more, or a landscape-ish shape.
    static bool isPad();
    // The value rounded up to tenths after its hundredths are cut off: 1.23 -> "1.3".
    static std::string oneDecimalString(float v);
};

} // namespace cf
