#pragma once
#include "content/FireManagerType.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace cf {

class FireManager;

// The hero's weapon slots (one per run, on the hero). Gaining a weapon
// (GameEvent::AddWeapon) creates its behaviour from the template of its
// type as a child of this object, once; levelling it creates nothing. Both
// raise UpdateWeapon for the HUD. Slots are not limited here: the award
// choice stops offering new weapons once six are held.
class FireManagerControl : public eng::Component {
public:
    static FireManagerControl* instance() { return _instance.get(); }

    // Editor-set: the nine behaviour templates in FireManagerType order
    // (DamascusKnife first); an entry may be null.
    std::vector<const eng::Template*> fireManagerTemplateList;
    eng::Ref<eng::GameObject> player;
    int32_t fireManagerMaxAmount = 6;
    std::array<FireManagerType, 9> randomFireManagerType{
        FireManagerType::DamascusKnife, FireManagerType::TeslaCoil,
        FireManagerType::LightningRod,  FireManagerType::MagneticFieldGenerator,
        FireManagerType::M1911,         FireManagerType::Type70Bazooka,
        FireManagerType::Intercoms,     FireManagerType::AK47,
        FireManagerType::HandGrenade};

    std::map<FireManagerType, const eng::Template*> fireManagerTemplateDic;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // Listener of AddWeapon; the payload is the boxed FireManagerType.
    void addFireManagerByType(const Payload& v);
    // Debug build: the run controller's start-up weapon list, each type
    // added as many times as its level says.
    void addDefault(const Payload& o);

    const std::vector<eng::Ref<FireManager>>& getFireManagerList() const { return _fireManagers; }
    bool hasFireManagerByType(FireManagerType type) const { return getFireManagerByType(type) != nullptr; }
    FireManager* getFireManagerByType(FireManagerType type) const;

private:
    static inline eng::Ref<FireManagerControl> _instance;
    std::vector<eng::Ref<FireManager>> _fireManagers; // in the order gained
    bool _defaultPending = false;                     // waiting for the run state to exist

    Subscriptions _subscriptions;
};

} // namespace cf
