#pragma once
#include "engine/core/Template.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Templates by resource path ("Map/map1"), registered once by the content
// code at start-up and instantiated through Scene::instantiate. They are kept
// in the current engine context (a test's own context starts with none).
class Resources {
public:
    // Registers or replaces the template at `path`.
    static void add(std::string path, std::function<GameObject*(Scene&)> build);
    // The template at `path`, or null (logged) when none is registered.
    static const Template* load(std::string_view path);
    static bool has(std::string_view path);
    static void remove(std::string_view path);
};

} // namespace eng
