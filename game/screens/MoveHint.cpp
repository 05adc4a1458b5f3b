/*
 * Works out at each update whether the hint is wanted, and switches the panel only when that
 * answer changes.
 */
#include "screens/MoveHint.h"

#include "actors/Rocker.h"
#include "profile/Settings.h"
#include "run/PlayerInfo.h"
#include "screens/ScreenParts.h"

namespace cf {

void MoveHint::update(float) {
    const PlayerInfo* run = PlayerInfo::current();
    bool wanted = !Settings::current().moveHintSeen && run && run->isInitialised() && !run->runEnded();
    const Rocker* joystick = Rocker::instance();
    // The first joystick movement is saved to the settings, and clearing wanted hides the hint in
    // this same update.
    if (wanted && joystick && joystick->getCurDir() != eng::Vec2{}) {
        Settings seen = Settings::current();
        seen.moveHintSeen = true;
        Settings::change(seen);
        wanted = false;
    }
    if (wanted == _shown) return;
    _shown = wanted;
    screenParts::setActive(hint, wanted);
}

} // namespace cf
