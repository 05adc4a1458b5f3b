#pragma once

namespace eng {

// Process-wide settings the game asks of the engine.
class Application {
public:
    // Frames a second for a window whose display does not say its refresh
    // rate (Xvfb, some drivers); a display that does sets the pace itself.
    static int targetFrameRate() { return _targetFrameRate; }
    static void setTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // Whether the program may end itself (a desktop, not a browser tab or a
    // phone, where the system ends apps): the start screen then offers Quit.
    static bool quitOffered() { return _quitOffered; }
    static void setQuitOffered(bool offered) { _quitOffered = offered; }
    // At most this many frames a second whatever the display's rate (0: no
    // cap): the player's choice of 30 to save the battery.
    static int frameRateCap() { return _frameRateCap; }
    static void setFrameRateCap(int fps) { _frameRateCap = fps; }
    // A short buzz where the device has a vibrator (the web build); nothing elsewhere.
    using VibrateHook = void (*)(int milliseconds);
    static void setVibrateHook(VibrateHook hook) { _vibrate = hook; }
    static void vibrate(int milliseconds) {
        if (_vibrate) _vibrate(milliseconds);
    }
    static bool runInBackground() { return _runInBackground; }
    static void setRunInBackground(bool run) { _runInBackground = run; }
    // Asked by the loop: leave after this frame.
    static void quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }
    static void resetQuit() { _quitRequested = false; }

private:
    static inline int _targetFrameRate = 60;
    static inline int _frameRateCap = 0;
    static inline bool _quitOffered = false;
    static inline VibrateHook _vibrate = nullptr;
    static inline bool _runInBackground = false;
    static inline bool _quitRequested = false;
};

} // namespace eng
