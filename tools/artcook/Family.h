#pragma once
// Families of pictures register themselves at start-up; the cooker runs them
// in name order so the atlases come out the same on every build.
//
//   namespace { const artcook::RegisterFamily registered("ui_skin", &drawUiSkin); }

#include "SpriteBook.h"

#include <string>
#include <vector>

namespace artcook {

struct Family {
    std::string name;
    void (*draw)(SpriteBook&);
};

// Every registered family, sorted by name.
std::vector<Family> registeredFamilies();

struct RegisterFamily {
    RegisterFamily(const char* name, void (*draw)(SpriteBook&));
};

} // namespace artcook
