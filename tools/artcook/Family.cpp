#include "Family.h"

#include <algorithm>

namespace artcook {
namespace {

// A function-local list, so registrations from other files' static
// initialisers never run before it exists.
std::vector<Family>& families() {
    static std::vector<Family> list;
    return list;
}

} // namespace

std::vector<Family> registeredFamilies() {
    std::vector<Family> sorted = families();
    std::sort(sorted.begin(), sorted.end(), [](const Family& a, const Family& b) { return a.name < b.name; });
    return sorted;
}

RegisterFamily::RegisterFamily(const char* name, void (*draw)(SpriteBook&)) { families().push_back({name, draw}); }

} // namespace artcook
