#pragma once
// The in-run screens: the heads-up display (under the menu, on its canvas)
// and the pop-ups over the run (level-up, treasure box, pause, results), in
// canvas units of the 750x1624 reference screen.
#include "authored/MenuScreens.h"
#include "engine/core/GameObject.h"

namespace cf {

// The cell templates of the pause and results screens.
void registerRunScreens();
// The treasure box's cell and spark templates.
void registerBoxScreen();

void buildGameHud(eng::GameObject& canvas, const MenuLayout& layout);
void buildUpgradeScreen(eng::GameObject& safeArea, const MenuLayout& layout);
void buildBoxScreen(eng::GameObject& safeArea, const MenuLayout& layout);
void buildPauseScreen(eng::GameObject& safeArea, const MenuLayout& layout);
void buildResultScreen(eng::GameObject& safeArea, const MenuLayout& layout);

// The pop-ups in their draw order (the results over everything).
inline void buildRunPopups(eng::GameObject& safeArea, const MenuLayout& layout) {
    buildUpgradeScreen(safeArea, layout);
    buildBoxScreen(safeArea, layout);
    buildPauseScreen(safeArea, layout);
    buildResultScreen(safeArea, layout);
}

} // namespace cf
