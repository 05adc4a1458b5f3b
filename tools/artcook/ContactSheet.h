#pragma once
// A PNG for people, not for the game: the previews, then every sprite on a
// mid-grey and on a dark ground with its name and size (nine-slice sprites
// also stretched), so the whole art set can be judged at a glance.

#include "SpriteBook.h"

#include <filesystem>

namespace artcook {

void writeContactSheet(const SpriteBook& book, const std::filesystem::path& path);

} // namespace artcook
