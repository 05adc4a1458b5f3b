#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace cf {

// A two-way coupling of two horizontal views and their scrollbars, kept for
// trying scroll behaviour out; the first view starts at its left end.
class TestScollView : public eng::Component {
public:
    eng::Ref<eng::ScrollRect> sr, sr2;
    eng::Ref<eng::Scrollbar> sb, sb2;

    void awake() override;
    void OnScrollRectValueChanged(eng::Vec2 position);
    void OnScrollbarValueChanged(float value);
    void OnScrollRectValueChanged2(eng::Vec2 position);
    void OnScrollbarValueChanged2(float value);
};

} // namespace cf
