#include "actors/DamageText.h"

#include "profile/Settings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace cf {

std::vector<eng::Ref<DamageText>>& DamageText::pool() {
    static std::vector<eng::Ref<DamageText>> idle;
    return idle;
}

size_t DamageText::poolSize() {
    auto& idle = pool();
    // Refs whose object is gone may still sit in the list, so only live ones are counted.
    return static_cast<size_t>(std::count_if(idle.begin(), idle.end(), [](const auto& r) { return bool(r); }));
}

DamageText* DamageText::create(eng::Vec3 pos, int32_t amount, bool isDamage) {
    // The player may turn the hit numbers off (a setting); healing still shows.
    if (isDamage && !Settings::current().damageNumbers) return nullptr;
    DamageText* text = get();
    if (text) text->init(pos, amount, isDamage);
    return text;
}

DamageText* DamageText::get() {
    auto& idle = pool();
    // Numbers of a scene that has gone (tests make many) are dropped.
    while (!idle.empty()) {
        // Copied out first, because erasing destroys the slot at the front.
        eng::Ref<DamageText> first = idle.front();
        idle.erase(idle.begin());
        if (first) return first.get();
    }
    eng::Scene* scene = eng::Scene::active();
    if (!scene) return nullptr;
    // Looked up each time the pool runs dry (rarely): content may be
    // registered again, and a kept pointer would outlive it.
    eng::GameObject* object = scene->instantiate(eng::Resources::load(kTemplatePath), eng::Vec3{0, 0, 0});
    return object ? object->getComponent<DamageText>() : nullptr;
}

void DamageText::start() { transform().setLocalScale({0.7f, 0.7f, 0.0f}); }

void DamageText::init(eng::Vec3 pos, int32_t amount, bool isDamage) {
    transform().setPosition(pos);
    // The world position is read back as a local one, the base that show restores and update
    // measures the rise from.
    oriLocPos = transform().localPosition();
    show(amount);
    const eng::Color tint = isDamage ? eng::Color{1, 1, 1, 1} : eng::Color{0, 1, 0, 1};
    for (eng::SpriteRenderer* digit : iconList)
        if (digit) digit->color = tint;
}

void DamageText::show(int32_t v) {
    value = v;
    const std::string text = std::to_string(v);
    for (size_t i = 0; i < iconList.size(); ++i) {
        eng::SpriteRenderer* digit = iconList[i];
        if (!digit) continue;
        // Only digits are drawn; a sign has no picture.
        const bool has = i < text.size() && text[i] >= '0' && text[i] <= '9';
        // Digits fill from the left: 47 lights the first two renderers and switches the third off.
        digit->gameObject().setActive(has);
        if (has) digit->sprite = spList[static_cast<size_t>(text[i] - '0')];
    }
    showing = true;
    transform().setLocalPosition(oriLocPos);
    gameObject().setActive(true);
    // Drops a timer left from an earlier show, which would otherwise hide the new number too soon.
    cancelInvoke("hide");
    invoke("hide", 0.5f, [this] { hide(); });
}

void DamageText::update(float) {
    if (!showing) return;
    eng::Vec3 p = transform().localPosition();
    p.y += moveSpeed;
    transform().setLocalPosition(p);
    // Ends only the climb, after about 40 frames at 0.005; the timer does the hiding.
    if (p.y > oriLocPos.y + 0.2f) showing = false;
}

void DamageText::hide() {
    showing = false;
    gameObject().setActive(false);
    remove();
}

void DamageText::remove() {
    auto& idle = pool();
    eng::Ref<DamageText> self(this);
    // A second hide must not add the number twice, or get would hand one object to two callers.
    if (std::find(idle.begin(), idle.end(), self) == idle.end()) idle.push_back(self);
}

} // namespace cf
