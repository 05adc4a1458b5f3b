#pragma once
// The authored menu: the loading canvas, the two canvas families (short
// phones and tablets, tall phones) and the screens, cells and the icon
// registry they hold. Registered by resource path; the main scene holds the
// loading screen and the registry, the loading screen creates the canvases.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace cf {

// The menu's permanent objects, instantiated beside the main scene: the icon
// registry and the loading screen (which makes the menu canvases).
inline constexpr const char* kMenuScenePath = "Scene/Menu";
inline constexpr const char* kLoadingCanvasPath = "UI/LoadingCanvas";
inline constexpr const char* kTurnCanvasPath = "UI/TurnCanvas";
inline constexpr const char* kSpriteManagerPath = "UI/SpriteManager";
inline constexpr const char* kShortPhoneCanvas1Path = "UI/ShortPhoneCanvas1";
inline constexpr const char* kShortPhoneCanvas2Path = "UI/ShortPhoneCanvas2";
inline constexpr const char* kNormalPhoneCanvas1Path = "UI/NormalPhoneCanvas1";
inline constexpr const char* kNormalPhoneCanvas2Path = "UI/NormalPhoneCanvas2";
inline constexpr const char* kHeroGridPath = "UI/HeroGrid";
inline constexpr const char* kMapGridPath = "UI/MapGrid";
inline constexpr const char* kTalentGridPath = "UI/TalentGrid";
inline constexpr const char* kAchievementGridPath = "UI/AchievementGrid";
inline constexpr const char* kBookGridPath = "UI/BookGrid";

// What differs between the two canvas families, in canvas units: short
// screens (a tablet's canvas is about 1270 units tall) get lower detail
// panels and tab bar, so every list keeps room for two rows or more. The
// header's controls take its whole height, and a 360 x 640 phone (the
// smallest kept, 0.87 screen pixels a unit at 320 dpi) needs 100 units for
// 44 points: so the short header is 100 units, no lower than the tall one.
struct MenuLayout {
    float headerHeight;
    float tabBarHeight;
    float ribbonHeight;
    float panelHeight;
    float gap;
};
inline constexpr MenuLayout kTallPhoneLayout{96, 150, 104, 330, 20};
inline constexpr MenuLayout kShortPhoneLayout{100, 136, 84, 250, 12};

// The screens, each built under `area` (the room between the header and the
// tab bar).
void buildHeroScreen(eng::GameObject& area, const MenuLayout& layout);
void buildMapScreen(eng::GameObject& area, const MenuLayout& layout);
void buildTalentScreen(eng::GameObject& area, const MenuLayout& layout);
void buildAchievementScreen(eng::GameObject& area, const MenuLayout& layout);
void buildBookScreen(eng::GameObject& area, const MenuLayout& layout);
void buildTabBar(eng::GameObject& safeArea, const MenuLayout& layout);
void buildFirstChooseScreen(eng::GameObject& safeArea, const MenuLayout& layout);
// The settings screen (over everything) and the round button that opens it.
void buildSettingsScreen(eng::GameObject& safeArea, const MenuLayout& layout);
void settingsButton(eng::RectTransform& rt, float glyph);
// The offer of a run kept from an earlier session, over the menu.
void buildContinueScreen(eng::GameObject& safeArea, const MenuLayout& layout);

// Registration, one call per file.
void registerMenuCanvases();
void registerHeroScreens();
void registerCollectionScreens();
void registerLoadingScreen();
void registerTurnScreen();
void registerMenuSprites();

// Everything above.
void registerMenuScreens();

} // namespace cf
