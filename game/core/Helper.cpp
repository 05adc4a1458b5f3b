#include "core/Helper.h"

#include "engine/core/Screen.h"

#include <cmath>
#include <cstdlib>

namespace cf {

float Helper::objectToFloat(const Payload& value) {
    std::string text = value.toText();
    if (text.empty()) return 0.0f;
    char* end = nullptr;
    float parsed = std::strtof(text.c_str(), &end);
    return (end && *end == '\0') ? parsed : 0.0f;
}

bool Helper::isShortScene() {
    return static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width()) < 2.1111f;
}

int Helper::getSafeAreaOffset() {
    return static_cast<int>(static_cast<float>(eng::Screen::height()) - eng::Screen::safeArea().yMax());
}

bool Helper::isPad() {
    int w = eng::Screen::width();
    int h = eng::Screen::height();
    float diagonalPixels = std::sqrt(static_cast<float>(w * w + h * h));
    if (diagonalPixels / eng::Screen::dpi() >= 7.0f) return true;
    return static_cast<float>(w) / static_cast<float>(h) >= 1.3333f;
}

std::string Helper::oneDecimalString(float v) {
    // Cut to hundredths, then round up to tenths.
    int n = static_cast<int>(std::ceil(std::floor(v * 100.0f) / 10.0f));
    // The point goes before the last digit of |n|, the sign in front: walking
    // the signed text would turn -15 into "-10.5".
    long long magnitude = std::llabs(static_cast<long long>(n));
    std::string digits = std::to_string(magnitude);
    std::string out = n < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i + 1 == digits.size()) out += magnitude < 10 ? "0." : ".";
        out += digits[i];
    }
    return out;
}

} // namespace cf
