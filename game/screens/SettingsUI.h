#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cf {

struct Settings;

// The settings screen, opened from the start screen and from the pause
// screen: music and effects volume in tenths, damage numbers, the joystick
// (floating or fixed, three sizes), vibration, 30 or 60 frames a second, and
// (between runs only) a reset of the profile behind a confirmation. Each
// row's button shows its value and steps it on; every change is saved and
// applied at once. Lives for the whole process; it also buzzes the device
// (when vibration is on) as the hero is hurt and at each level-up.
class SettingsUI : public eng::Component {
public:
    static SettingsUI* instance() { return _instance.get(); }

    // Editor-set.
    eng::Ref<eng::Text> musicText, effectsText, damageNumbersText, joystickText, joystickSizeText, vibrationText,
        frameRateText;
    eng::Ref<eng::GameObject> resetRow;     // shown between runs only
    eng::Ref<eng::GameObject> resetConfirm; // asks before the profile goes

    void awake() override;
    void start() override;
    void onDestroy() override;

    void open();
    void close();
    bool isOpen() const { return _open; }

    void musicDown() { stepVolume(true, -1); }
    void musicUp() { stepVolume(true, +1); }
    void effectsDown() { stepVolume(false, -1); }
    void effectsUp() { stepVolume(false, +1); }
    void toggleDamageNumbers();
    void toggleJoystick();
    void stepJoystickSize();
    void toggleVibration();
    void toggleFrameRate();
    void askReset();
    void cancelReset();
    void confirmReset();

    // The texts the rows show for the current settings.
    static std::string percent(float volume);

private:
    // The settings changed by `change`, saved, applied and shown.
    template <class Change>
    void edit(Change&& change);
    void stepVolume(bool music, int tenths);
    void refresh();
    void onHurt(const Payload&);
    void onLevel(const Payload&);

    static inline eng::Ref<SettingsUI> _instance;
    Subscriptions _subscriptions;
    bool _open = false;
};

} // namespace cf
