#pragma once
#include "content/MapId.h"
#include "core/Payload.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MenuScreen.h"

#include <vector>

namespace cf {

class MapGrid;

// The map screen: every map of the map table as a cell, the chosen map's
// picture, name and description, and the count of unlocked maps. Built on
// the first opening only; the choice goes into the run controller and the
// start button creates the run.
class MapUI : public MenuScreen<MapId> {
public:
    MapUI() : MenuScreen({GameEvent::OpenMapUI, GameEvent::CloseMapUI, GameEvent::MapUIChooseMap}) {}

    const eng::Template* gridTemplate = nullptr;
    std::vector<eng::Ref<MapGrid>> gridList;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Image> mapIcon;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> unlockText;
    MapId chosenId = MapId::Non;
    bool initShowed = false;

    void initShow() override;
    void setChoose(MapId id) override;
    // Bound to the start button.
    void next();
    // Bound to the back button: closes the map screen and reopens the tab bar
    // on the hero screen, so a player can change the hero again.
    void back();
};

} // namespace cf
