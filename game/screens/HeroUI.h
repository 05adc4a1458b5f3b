#pragma once
#include "content/HeroId.h"
#include "core/Payload.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MenuScreen.h"

#include <vector>

namespace cf {

class HeroGrid;

// The hero screen: every hero of the hero table as a cell, the chosen hero's
// portrait, name and description, and the count of unlocked heroes. The
// choice goes straight into the run controller; next goes on to the maps.
class HeroUI : public MenuScreen<HeroId> {
public:
    HeroUI() : MenuScreen({GameEvent::OpenHeroUI, GameEvent::CloseHeroUI, GameEvent::HeroUIChooseHero}) {}

    const eng::Template* gridTemplate = nullptr;
    std::vector<eng::Ref<HeroGrid>> gridList; // hero-table order
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Image> heroIcon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> unlockText;
    HeroId chosenId = HeroId::Non;
    bool initShowed = false;

    void initShow() override;
    void setChoose(HeroId id) override;
    // A locked hero tapped: its name, and the achievement that unlocks it
    // in place of the description; the choice stays as it was.
    void showLocked(HeroId id);
    // The line a locked hero shows: the goal that unlocks it.
    static std::string unlockedBy(HeroId id);
    // Bound to the next button: on to the map screen.
    void next();
};

} // namespace cf
