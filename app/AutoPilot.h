#pragma once
#include "FrameTimes.h"
#include "PilotSteering.h"
#include "Script.h"

#include "engine/core/Vec2.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class InputScript;
class Scene;
} // namespace eng

namespace app {

// How the pilot plays. Skilled: the plan of PilotSteering, followed at
// once, and awards weighed by AwardChoice. Novice: a new player's first
// runs: the stick follows the plan a reaction late and a little off its
// line, and awards are taken as they come, without a plan.
enum class PilotStyle { Skilled, Novice };

// What --autoplay is asked to play.
struct AutoplayOptions {
    std::string hero = "Hero1";
    std::string map = "Grassland";
    uint32_t seed = 0;
    std::optional<double> runSeconds; // stop the run after this much game time
    PilotStyle style = PilotStyle::Skilled;
    // `override` lines of the debug program, run just before the run starts.
    std::vector<ScriptCommand> overrides;
};

// "skilled" / "novice", as the command line and the summary write them.
const char* pilotStyleName(PilotStyle style);
std::optional<PilotStyle> pilotStyleNamed(std::string_view name);

// The autoplay pilot: plays one run as a player would, through the same
// input a finger gives and the screens' own named buttons, and reads only
// what the state dump reads (the registries, the run, the profile, the
// screens), never pixels.
//
// Each frame, before the tick: while the menu loads it waits, then starts
// the run as the script's `start` does; while a screen with controls is up
// (the first pick, a level-up, a treasure box, the results) it lets the
// joystick go and taps the control the press table names, or the award
// AwardChoice weighs best; otherwise it holds the floating joystick and
// pulls it the way PilotSteering plans. Once a minute of the run's clock
// it notes the run's figures for the summary's timeline. Cost:
// PilotSteering's plan every third frame, and a screen dump every tenth of
// a second while paused.
class AutoPilot {
public:
    AutoPilot(AutoplayOptions options, eng::Scene& scene, eng::InputScript& input);

    // Reads the state and feeds this frame's input; call before the tick.
    void beforeFrame();
    // The tick's cost in milliseconds; call after the tick.
    void afterFrame(double updateMs);
    // The run ended, or its game time ran out.
    bool finished() const { return _phase == Phase::Done; }

    // The summary: the run's figures and the screens' buttons pressed, with
    // the time figures under "timing" alone (everything else is the same
    // for the same seed).
    nlohmann::json summary() const;

private:
    enum class Phase { Menu, Run, Ending, Done };

    void startRun();
    // Taps one control of a visible screen when one wants pressing; true
    // while the pilot is busy with screens this frame.
    bool pressScreens();
    void steer();
    void releaseJoystick();
    void snapshotRun();
    void noteMinute();
    void noteDeath();
    void finish(const char* cause);
    // The novice's stick: this frame's plan, a reaction late and off its line.
    eng::Vec2 noviceDirection(eng::Vec2 planned);
    // Uniform in [0, 1) from the pilot's own source (the game's random
    // source is the game's: the pilot's draws must not move it).
    double noise();

    AutoplayOptions _options;
    eng::Scene& _scene;
    eng::InputScript& _input;
    Phase _phase = Phase::Menu;
    long long _frame = 0;
    long long _phaseFrame = 0; // frames in this phase
    long long _screenWait = 0; // frames before the next look at the screens
    bool _holding = false;     // the joystick finger is down
    eng::Vec2 _base;           // where it went down, screen pixels
    PilotSteering _steering;
    double _clock = 0; // the run's clock when last seen, seconds
    std::string _cause;
    nlohmann::json _run;            // the run's dump part: at its end, else at the last minute
    nlohmann::json _achievedBefore; // the profile's achievements at the start
    nlohmann::json _achievedAfter;
    std::string _lastTap; // the screens and controls that asked at the last tap
    long long _sameTaps = 0;
    std::map<std::string, std::map<std::string, int>> _pressed; // screen -> button -> taps
    nlohmann::json _timeline = nlohmann::json::array();         // one entry a minute of the clock
    nlohmann::json _death;                                      // null while alive
    uint64_t _noise;                                            // the pilot's own random state
    // The novice's plans of the last frames (its reaction delay) and the
    // angle its thumb is off the plan, radians, redrawn now and then.
    std::array<eng::Vec2, 32> _plans{};
    float _aimError = 0;
    FrameTimes _times;
};

} // namespace app
