#include "MenuFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

namespace cf::menutest {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

class TitleFitTest : public MenuTest, public ::testing::WithParamInterface<Shape> {};

// The game's name on the loading screen and the menu's header is one word,
// never broken; its box must hold it whole on every window shape, or it
// spills past the box (over the gold purse in the header).
TEST_P(TitleFitTest, TheGamesNameFitsItsBoxOnOneLine) {
    ScreenGuard guard;
    eng::Screen::set(GetParam().width, GetParam().height, 326.0f);
    std::set<const eng::Text*> titles;
    auto check = [&] {
        for (eng::GameObject* root : scene.rootObjects()) {
            std::vector<eng::Text*> texts;
            root->getComponentsInChildren<eng::Text>(texts, true);
            for (const eng::Text* t : texts) {
                if (t->text != "CINDERFALLOW") continue;
                titles.insert(t);
                const auto* rt = t->gameObject().getComponent<eng::RectTransform>();
                ASSERT_NE(rt, nullptr);
                EXPECT_FALSE(t->wrap) << t->gameObject().name();
                EXPECT_LE(t->preferredSize().x, rt->rect().width) << t->gameObject().name();
            }
        }
    };
    launch(0.5f); // the loading screen up
    check();
    tickSeconds(4.0f); // the menu open
    check();
    EXPECT_GE(titles.size(), 2u) << "the loading screen's and the header's";
}

const Shape kShapes[] = {
    {"ReferencePhone", 750, 1624},
    {"WiderTallPhone", 780, 1688}, // where the name once broke as CINDERFALLO / W
    {"Tablet", 768, 1024},         // the short layout
    {"DefaultWindow", 450, 975},
};
INSTANTIATE_TEST_SUITE_P(Shapes, TitleFitTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace cf::menutest
