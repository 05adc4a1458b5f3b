/*
 * Keeps build functions by path in the current engine context's map, which is looked up afresh on
 * each call, so switching context switches the set of templates.
 */
#include "engine/core/Resources.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <memory>

namespace eng {
namespace {

EngineContext::TemplateMap& templates() { return EngineContext::current().templates(); }

} // namespace

void Resources::add(std::string path, std::function<GameObject*(Scene&)> build) {
    // Copies the path, since the next line moves it into the key.
    auto entry = std::make_unique<Template>(Template{path, std::move(build)});
    templates()[std::move(path)] = std::move(entry);
}

const Template* Resources::load(std::string_view path) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        logError("Resources: no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second.get();
}

bool Resources::has(std::string_view path) { return templates().find(path) != templates().end(); }

void Resources::remove(std::string_view path) {
    auto it = templates().find(path);
    // Erasing deletes the Template, so pointers that load returned for this path end here.
    if (it != templates().end()) templates().erase(it);
}

} // namespace eng
