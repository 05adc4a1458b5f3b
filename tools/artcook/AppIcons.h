#pragma once
// The icons a phone shows for the installed web game (its home-screen entry
// and splash): the menu's emblem flame on the menus' charcoal.

#include <filesystem>

namespace artcook {

// Writes icon-180.png (iOS home screen), icon-192.png and icon-512.png into
// `dir`. The flame keeps inside the middle 60 % and the charcoal fills every
// corner, so a launcher's mask (circle, squircle) cuts only background and
// the same files serve as "maskable". Throws std::runtime_error on a write
// failure.
void writeAppIcons(const std::filesystem::path& dir);

} // namespace artcook
