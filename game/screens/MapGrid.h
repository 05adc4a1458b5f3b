#pragma once
#include "content/MapId.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

class MapInfo;

// One map on the map screen: its small picture, normal, chosen or locked
// (picture hidden, button not interactable). Tapping an unlocked map chooses it.
class MapGrid : public eng::Component {
public:
    eng::Ref<eng::Button> clickBtn;
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Image> mapIcon;
    eng::Ref<eng::GameObject> lockIcon;                // shown on a locked map in place of its picture
    std::vector<const eng::Sprite*> bgStateSpriteList; // 0 normal, 1 chosen, 2 locked
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> nameTextOutLine;
    eng::Color nameNormalColor, nameLineOutNormalColor, nameChooseColor, nameLineOutChooseColor, nameNormalLockColor,
        nameLineOutNormalLockColor;
    MapId id = MapId::Non;
    const MapInfo* info = nullptr;

    void init(MapId mapId);
    void click();
    void setSelect(bool v);
    bool isUnlocked() const;
};

} // namespace cf
