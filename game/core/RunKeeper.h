#pragma once
#include "content/HeroId.h"
#include "content/MapId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace cf {

// Keeps the run in progress in the run file (profile/RunFile) so that it
// outlives the process, and brings a kept run back.
//
// A snapshot is written at every new minute of the clock, after every award
// or box taken (the screens ask with requestKeep; it is written at the end
// of that frame, when the award has fully taken effect), when the window
// loses focus or the page is hidden, and when the program is asked to end
// (keepNow from the app: a signal, the window closed). A run that ends
// removes it as its gold is banked.
//
// At start-up a kept run is offered on the start screen. Continuing makes
// the run again for its hero and map and, once the hero is set up, puts
// back the clock, level, experience (with what was pending or lying on the
// field as pending experience), health, gold, kills, weapons and items with
// their levels and evolutions, the run's statistics, the minute's schedule
// with the bosses and rings already met, a level-up being chosen (and
// whether its reroll was spent), and a treasure box not yet opened at the
// hero; the run then waits on the pause screen. Declining banks it as
// leaving does. Starting a new run banks a kept one first.
class RunKeeper : public eng::Component {
public:
    static RunKeeper* instance() { return _instance.get(); }

    bool hasKept() const { return _kept.has_value(); }
    // What the start screen shows of a kept run.
    struct Offer {
        HeroId hero = HeroId::Hero1;
        MapId map = MapId::Grassland;
        float clock = 0.0f; // seconds
        int32_t level = 1;
        int32_t gold = 0;
    };

    void awake() override;
    void start() override;
    void lateUpdate(float dt) override;
    void onDestroy() override;

    // The kept run waiting for the player's answer, if any.
    std::optional<Offer> offer() const;
    // Makes the kept run again; false when there is none or it cannot be made.
    bool continueKept();
    // Ends the kept run as leaving it does: achievements met, gold banked.
    void declineKept();
    // The profile was reset: a kept run goes with it, unbanked.
    void forgetKept();
    // Called before a new run is made: a kept run still waiting is banked.
    void beforeNewRun();

    // Writes the snapshot at the end of this frame.
    static void requestKeep();
    // Writes the snapshot now, if a run is on (the program is ending).
    static void keepNow();

    // The live run as a snapshot record; null between runs.
    static nlohmann::json capture();

private:
    void loadKept();
    void restore(const nlohmann::json& kept);
    bool runIsLive() const;

    static inline eng::Ref<RunKeeper> _instance;
    std::optional<nlohmann::json> _kept;      // waiting for the player's answer
    std::optional<nlohmann::json> _restoring; // continued, waiting for the hero
    bool _keepRequested = false;
    int32_t _keptMinute = -1; // the clock's minute of the last snapshot
    bool _loaded = false;
};

} // namespace cf
