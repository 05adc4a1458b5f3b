#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace cf {

// Marks the root object of a screen. The state dump lists every active
// screen root by its object's name, with the texts and controls below it
// (down to the next screen root, which is listed as a screen of its own).
// Every screen root alive is kept in a list of its engine context, so
// that the dump finds the few it lists without walking the whole scene
// (the world's crowd with it).
class ScreenRoot : public eng::Component {
public:
    ScreenRoot();
    ~ScreenRoot() override;
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;

    // Every screen root alive in the current context's scenes, switched on
    // or not, in no particular order.
    static const std::vector<ScreenRoot*>& all();

private:
    std::vector<ScreenRoot*>& _live; // the list of the context it was made in
};

} // namespace cf
