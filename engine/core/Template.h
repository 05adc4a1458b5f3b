#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;
class Scene;

// An authored object tree: a factory that builds a fresh copy in a scene and
// returns its root. The factory sets the "editor" fields; awake runs after it
// returns.
struct Template {
    std::string path;
    std::function<GameObject*(Scene&)> build;
};

} // namespace eng
