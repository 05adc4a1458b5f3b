#include "screens/ScreenRoot.h"

#include <algorithm>

namespace cf {

std::vector<ScreenRoot*>& ScreenRoot::live() {
    static std::vector<ScreenRoot*> roots;
    return roots;
}

ScreenRoot::ScreenRoot() { live().push_back(this); }

ScreenRoot::~ScreenRoot() {
    auto& roots = live();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

const std::vector<ScreenRoot*>& ScreenRoot::all() { return live(); }

} // namespace cf
