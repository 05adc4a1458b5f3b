#include "demos/RenderDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {
namespace {

// A cooked picture, or null when the art is not cooked (or lacks the name).
const eng::Sprite* cookedArt(const char* name) {
    return eng::SpriteAtlas::shared().loaded() ? eng::SpriteAtlas::get(name) : nullptr;
}

// A caption panel in screen pixels, as the interface toolkit would draw one.
class DemoCaption : public eng::Component, public eng::ScreenDrawer {
public:
    // The render system is handed a reference to this component, so onDisable() has to take it
    // back.
    void onEnable() override { scene().system<eng::RenderSystem>().addScreenDrawer(*this); }
    void onDisable() override {
        // Looks the system up with a null check, as a scene may have none at this point.
        if (auto* system = scene().findSystem<eng::RenderSystem>()) system->removeScreenDrawer(*this);
    }
    void submitScreen(eng::DrawList& list) override {
        float w = static_cast<float>(eng::Screen::width());
        float h = static_cast<float>(eng::Screen::height());
        // On a screen 812 pixels high the scale is 0.5: the panel is 98 high and its y is 812 -
        // 110 = 702.
        float scale = h / 1624.0f; // reference-screen pixels to screen pixels
        eng::Rect panel{24 * scale, h - 220 * scale, w - 48 * scale, 196 * scale};
        list.setKeys(eng::DrawSpace::Screen, 0, 0);
        if (const eng::Sprite* frame = cookedArt("ui_panel_dark"))
            list.addSpriteRect(*frame, panel, eng::Color::white(), scale);
        else
            list.addSolidRect(panel, eng::Color::hex(0x000000, 0.55f));
        eng::TextStyle title;
        title.fontSize = 48 * scale;
        title.bold = true;
        title.outlineWidth = 3 * scale;
        title.align = eng::TextAlign::Center;
        eng::Rect inner{panel.x + 16 * scale, panel.y + 12 * scale, panel.width - 32 * scale,
                        panel.height - 24 * scale};
        // Built again at each submit, since the box and the font sizes follow the current screen
        // size.
        _title.build("Cinderfallow renderer", title, inner);
        _title.appendTo(list);
        eng::TextStyle body;
        body.fontSize = 30 * scale;
        body.verticalAlign = eng::TextVerticalAlign::Bottom;
        body.align = eng::TextAlign::Center;
        // The literal is split after each \x80 because a hex escape takes in every hex digit
        // behind it: joined up, \x80at would be read as \x80a and then t.
        _body.build("Damage<color=#f8fc01>+5</color>\xef\xbc\x8cRange<color=#f8fc01>+10%</color>\n"
                    "Strikes\xe3\x80\x80"
                    "at\xe3\x80\x80"
                    "random\xe3\x80\x80"
                    "enemies.",
                    body, inner);
        _body.appendTo(list);
    }

private:
    eng::TextLayout _title;
    eng::TextLayout _body;
};

const eng::Sprite* art(const char* name) {
    const eng::Sprite* sprite = cookedArt(name);
    return sprite ? sprite : &eng::SpriteAtlas::white();
}

eng::SpriteRenderer* sprite(eng::Scene& scene, const eng::Sprite* picture, eng::Vec2 at, float size, eng::Color color,
                            int order) {
    auto* object = scene.createObject("sprite");
    object->transform().setPosition(at);
    // Stand-ins are one unit; scale drawn art to about the same size.
    float k = size / std::max(picture->worldSize().x, picture->worldSize().y);
    // The longer side decides, which keeps the proportions: a picture of 2 by 1 units at size 1.6
    // gets k = 0.8 and shows as 1.6 by 0.8.
    object->transform().setLocalScale({k, k, 1});
    auto* r = object->addComponent<eng::SpriteRenderer>();
    r->sprite = picture;
    // Drawn art shows its own colours; white stand-ins take the tint.
    r->color = picture == &eng::SpriteAtlas::white() ? color : eng::Color::white();
    r->sortingOrder = order;
    return r;
}

} // namespace

void buildRenderDemo(eng::Scene& scene) {
    auto* camera = scene.createObject("Main Camera")->addComponent<eng::Camera>();
    camera->transform().setPosition({0, 0, -10});
    camera->backgroundColor = eng::Color::hex(0x2a3b2c);

    // A ground of tinted tiles.
    for (int y = -5; y <= 5; ++y)
        for (int x = -3; x <= 3; ++x) {
            // The remainder takes the sign of the sum, so it runs from -2 to 2 and the shade from
            // 0.65 to 1.05. At x = -3, y = -5 the sum is -86, the remainder -2 and the shade 0.65.
            float shade = 0.85f + 0.1f * static_cast<float>((x * 7 + y * 13) % 3);
            sprite(scene, &eng::SpriteAtlas::white(), {static_cast<float>(x), static_cast<float>(y)}, 0.96f,
                   eng::Color{0.24f * shade, 0.32f * shade, 0.22f * shade, 1}, -100);
        }

    const eng::Sprite* hero = art("monster1");
    const eng::Sprite* gem = art("gem_large");
    const eng::Color warm = eng::Color::hex(0xe05a3a), cool = eng::Color::hex(0x3a8ee0);
    // Overlapping pair: the higher order is on top.
    sprite(scene, hero, {-1.2f, 1.6f}, 1.6f, warm, 2);
    // Created after the hero but with the lower order, so the overlap shows that the order decides
    // and not the creation.
    sprite(scene, gem, {-0.4f, 1.2f}, 1.0f, cool, 1);
    // Hit flash and dissolve.
    sprite(scene, hero, {1.2f, 1.4f}, 1.4f, warm, 0)->setFloat("_FillPhase", 0.8f);
    for (int i = 0; i < 3; ++i) {
        auto* r = sprite(scene, hero, {-1.3f + 1.3f * static_cast<float>(i), -0.6f}, 1.1f, cool, 0);
        // Gives 0.7, 0.4 and 0.1 from left to right.
        r->setFloat("_Fade", 1.0f - 0.3f * static_cast<float>(i + 1));
    }

    // A mesh of two parts, the second as triangles.
    auto* mesh = scene.createObject("mesh")->addComponent<eng::MeshRenderer>();
    mesh->transform().setPosition({0, -2.3f});
    eng::MeshPart body;
    body.sprite = &eng::SpriteAtlas::white();
    body.local = eng::Affine2D::trs({-0.5f, 0}, 15, {0.8f, 0.5f});
    body.color = eng::Color::hex(0xf0c040);
    // Starts as a copy of body and so keeps its sprite; placement, colour and geometry are then
    // set anew.
    eng::MeshPart fin = body;
    fin.local = eng::Affine2D::trs({0.4f, 0}, 0, {1, 1});
    fin.color = eng::Color::hex(0xf07040);
    fin.vertices = {{0, -0.4f}, {0.6f, 0}, {0, 0.4f}};
    fin.uvs = {{0, 0}, {1, 0.5f}, {0, 1}};
    // These index the vertices, which pair with the uvs by position, so the three lists change
    // together.
    fin.triangles = {0, 1, 2};
    mesh->parts = {body, fin};

    // A world-space polyline around the group.
    auto* line = scene.createObject("line")->addComponent<eng::LineRenderer>();
    line->points = {{-2, -3.2f}, {2, -3.2f}, {2, 2.6f}, {-2, 2.6f}};
    // Joins the last point to the first: four points give four sides.
    line->loop = true;
    line->width = 0.08f;
    line->color = eng::Color::hex(0xffffff, 0.8f);
    line->sortingOrder = 10;

    // Floating numbers.
    const char* numbers[] = {"12", "345", "6789"};
    for (int i = 0; i < 3; ++i) {
        auto* text = scene.createObject("number")->addComponent<eng::TextRenderer>();
        // The numbers step right and down as they grow: x is -1.4, 0, 1.4 and y is 2.9, 2.7, 2.5.
        text->transform().setPosition({-1.4f + 1.4f * static_cast<float>(i), 2.9f - 0.2f * static_cast<float>(i)});
        text->text = numbers[i];
        text->style.fontSize = 0.35f + 0.1f * static_cast<float>(i);
        text->style.bold = true;
        text->style.outlineWidth = 0.04f;
        text->style.color = i == 2 ? eng::Color::hex(0xffe040) : eng::Color::white();
        text->sortingOrder = 20;
    }
    scene.createObject("caption")->addComponent<DemoCaption>();
}

} // namespace app
