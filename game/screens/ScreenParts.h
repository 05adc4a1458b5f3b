#pragma once
#include "core/EventManager.h"
#include "core/GameEvent.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace cf::screenParts {

// Small writers for the editor-set parts of screens and cells. Every part may
// be missing (a template that leaves it out): writing to it does nothing.

inline void setText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.get()) t->text = value;
}

inline void setTextColor(const eng::Ref<eng::Text>& text, eng::Color color) {
    if (eng::Text* t = text.get()) t->color = color;
}

inline void setOutlineColor(const eng::Ref<eng::Text>& text, eng::Color color) {
    if (eng::Text* t = text.get()) t->outlineColor = color;
}

// Shows the picture, or no picture at all when there is none (an image
// without a sprite would draw a solid box instead).
inline void setSprite(const eng::Ref<eng::Image>& image, const eng::Sprite* sprite) {
    if (eng::Image* i = image.get()) {
        i->sprite = sprite;
        i->setEnabled(sprite != nullptr);
    }
}

// Look `index` of a state list (normal, chosen, locked ...), if the list has it.
template <class List>
void setLook(const eng::Ref<eng::Image>& image, const List& looks, size_t index) {
    if (eng::Image* i = image.get())
        if (index < looks.size() && looks[index]) i->sprite = looks[index];
}

template <class T>
void setActive(const eng::Ref<T>& part, bool active) {
    if (T* p = part.get()) {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            p->setActive(active);
        else
            p->gameObject().setActive(active);
    }
}

inline void raise(GameEvent event, const Payload& payload = {}) {
    EventManager::instance().triggerEvent(event, payload);
}

// A cell of a screen's list, built from its template under `content` at
// local scale 1 (a layout group places it); null when either is missing.
template <class Cell>
Cell* createCell(eng::Scene& scene, const eng::Template* cellTemplate, const eng::Ref<eng::GameObject>& content) {
    eng::GameObject* parent = content.get();
    if (!cellTemplate || !parent) return nullptr;
    eng::GameObject* object = scene.instantiate(cellTemplate, &parent->transform());
    if (!object) return nullptr;
    object->transform().setLocalScale({1, 1, 1});
    return object->getComponent<Cell>();
}

// The cell with `id` setSelect(true), every other setSelect(false).
template <class Cell, class Id>
void selectOnly(const std::vector<eng::Ref<Cell>>& cells, Id id) {
    for (const eng::Ref<Cell>& cell : cells)
        if (Cell* c = cell.get()) c->setSelect(c->id == id);
}

} // namespace cf::screenParts
