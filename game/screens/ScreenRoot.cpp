#include "screens/ScreenRoot.h"

#include <algorithm>

namespace cf {

std::vector<ScreenRoot*>& ScreenRoot::live() {
    // Never destroyed: a scene torn down while the program exits still
    // takes its screen roots out of it.
    static auto* roots = new std::vector<ScreenRoot*>();
    return *roots;
}

ScreenRoot::ScreenRoot() { live().push_back(this); }

ScreenRoot::~ScreenRoot() {
    auto& roots = live();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

const std::vector<ScreenRoot*>& ScreenRoot::all() { return live(); }

} // namespace cf
