/*
 * Checks a payload's kind before handing out its value, and writes any kind as text. The text of
 * an enum or object is a plain word, so Helper::ObjectToFloat turns it into 0.
 */
#include "core/Payload.h"

#include "engine/core/Assert.h"

#include <charconv>

namespace cf {

int32_t Payload::asInt() const {
    ENG_ASSERT((_kind == Kind::Int || _kind == Kind::Enum), "payload is not an integer");
    return _int;
}

float Payload::asFloat() const {
    ENG_ASSERT(_kind == Kind::Float, "payload is not a float");
    return _float;
}

void Payload::assertEnum([[maybe_unused]] const void* tag) const {
    ENG_ASSERT(_kind == Kind::Enum && _enumType == tag, "payload is not that enumeration");
}

std::string Payload::toText() const {
    char buffer[32];
    switch (_kind) {
    case Kind::Int: {
        // to_chars writes no terminating zero, so the string is bounded by the end pointer.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, _int).ptr;
        return std::string(buffer, end);
    }
    case Kind::Float: {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, _float).ptr;
        return std::string(buffer, end);
    }
    case Kind::Enum:
        return "Enum";
    case Kind::Object:
        return "Object";
    default:
        return "";
    }
}

} // namespace cf
