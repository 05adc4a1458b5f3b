#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace cf {

// A horizontal view of images kept in step with its scrollbar. Unlike
// ScrollViewControl it keeps no list: clearContent destroys every object with
// an image in the content's hierarchy, the content itself included when it
// has one.
class ScrollViewH : public eng::Component {
public:
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Scrollbar> scrollbar;

    void awake() override;
    void onDestroy() override;
    void add(eng::GameObject* image);
    void clearContent();
    void OnScrollRectValueChanged(eng::Vec2 position);
    void OnScrollbarValueChanged(float value);

private:
    uint64_t _listener = 0;
};

} // namespace cf
