#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <vector>

namespace cf {

// A horizontal list view kept in step with its scrollbar, remembering the
// objects added to it so that clearContent can destroy them (the results
// screen fills its weapon and achievement rows through it).
class ScrollViewControl : public eng::Component {
public:
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Scrollbar> scrollbar;
    std::vector<eng::Ref<eng::GameObject>> list;

    void awake() override;
    void onDestroy() override;
    // Puts the object under the view's content (keeping its local values) and
    // scrolls back to the start.
    void add(eng::GameObject* object);
    void clearContent();
    void OnScrollRectValueChanged(eng::Vec2 position);
    void OnScrollbarValueChanged(float value);

private:
    uint64_t _listener = 0;
};

} // namespace cf
