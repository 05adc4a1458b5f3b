#pragma once
#include "content/EnumTable.h"
#include "content/FireManagerType.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <cstdint>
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

    // Editor-set: the behaviour template of each weapon; a weapon without
    // one is gained without a behaviour.
    EnumTable<FireManagerType, const eng::Template*> fireManagerTemplates;
    eng::Ref<eng::GameObject> player;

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
