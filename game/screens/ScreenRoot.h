#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace cf {

// Marks the root object of a screen. The state dump lists every active
// screen root by its object's name, with the texts and controls below it
// (down to the next screen root, which is listed as a screen of its own).
// Every screen root alive is kept in a list, so that the dump finds the
// few it lists without walking the whole scene (the world's crowd with
// it).
class ScreenRoot : public eng::Component {
public:
    ScreenRoot();
    ~ScreenRoot() override;
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;

    // Every screen root alive, of every scene, switched on or not, in no
    // particular order.
    static const std::vector<ScreenRoot*>& all();

private:
    static std::vector<ScreenRoot*>& live();
};

} // namespace cf
