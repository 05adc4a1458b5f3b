#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace cf {

struct TalentInfo;
class PropertyManager;

// One statistic row of the pause screen: a talent row's name and icon with
// the run's current total of that statistic.
class PausePropertyGrid : public eng::Component {
public:
    const TalentInfo* info = nullptr;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Image> icon;

    void start() override;
    void init(const TalentInfo& talent);
    void updateValue();
    std::string getProValue() const;
    // The text of the total for the talent row: "-" for 0 (and for talents
    // the screen has no total for), percentages as whole numbers where they
    // are whole, armour as a plain number, the projectile count as an integer.
    static std::string proValue(const TalentInfo& talent, const PropertyManager& totals);
};

} // namespace cf
