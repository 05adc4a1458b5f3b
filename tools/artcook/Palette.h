#pragma once
// The game's colours. Warm cinder/ember for the interface, with teal as the
// cool counterpoint; every family picks from here so the pieces match.

#include "Color.h"

namespace artcook::palette {

// Ink: the dark outline every shape carries.
inline constexpr Color ink = Color::hex(0x241714);
inline constexpr Color inkSoft = Color::hex(0x3a2723);

// Charcoal panels.
inline constexpr Color charcoalDeep = Color::hex(0x231c1c);
inline constexpr Color charcoal = Color::hex(0x362c2b);
inline constexpr Color charcoalLight = Color::hex(0x4d403c);
inline constexpr Color ash = Color::hex(0x6e605a);

// Ember accents.
inline constexpr Color emberDeep = Color::hex(0xc2461b);
inline constexpr Color ember = Color::hex(0xf27a24);
inline constexpr Color emberLight = Color::hex(0xffb24a);
inline constexpr Color flame = Color::hex(0xffd66b);

// Cream text areas.
inline constexpr Color cream = Color::hex(0xf8ebcf);
inline constexpr Color creamShade = Color::hex(0xe2cba3);
inline constexpr Color tan = Color::hex(0xa8845d);

// Secondary and neutral buttons.
inline constexpr Color tealDeep = Color::hex(0x16756f);
inline constexpr Color teal = Color::hex(0x23a596);
inline constexpr Color tealLight = Color::hex(0x5fdcc8);
inline constexpr Color greyDeep = Color::hex(0x5c5957);
inline constexpr Color grey = Color::hex(0x8d8985);
inline constexpr Color greyLight = Color::hex(0xbdb8b2);

// Bars, coins and gems.
inline constexpr Color gold = Color::hex(0xffc531);
inline constexpr Color goldDeep = Color::hex(0xd98a0b);
inline constexpr Color goldLight = Color::hex(0xfff08a);
inline constexpr Color expBlue = Color::hex(0x2fb4f0);
inline constexpr Color expCyan = Color::hex(0x7cf0ff);
inline constexpr Color healthRed = Color::hex(0xe83b3b);
inline constexpr Color healthPink = Color::hex(0xff7a6e);
inline constexpr Color gemBlue = Color::hex(0x3d8bff);
inline constexpr Color gemGreen = Color::hex(0x3ed46a);
inline constexpr Color gemPurple = Color::hex(0xb548e8);

inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color black = Color::hex(0x000000);

} // namespace artcook::palette
