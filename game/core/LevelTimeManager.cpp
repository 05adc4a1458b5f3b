/*
 * Counts the seconds of a run and turns them into a clock text and a minute tick. StartGame lets
 * update advance the time, GameOver stops and zeroes it, and a paused GameManager holds it still.
 * When the whole minute rises, it is passed to analytics, the survival statistic and the wave
 * manager.
 */
#include "core/LevelTimeManager.h"

#include "core/Analytics.h"
#include "core/BuildFlags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "world/MonsterWaveManager.h"

#include <cmath>
#include <cstdio>

namespace cf {

// Registered at creation (not at the first update) so that a run started in
// the very frame the clock was made is still seen.
void LevelTimeManager::awake() {
    _instance = this;
    _subscriptions.add<&LevelTimeManager::startGame>(GameEvent::StartGame, this);
    _subscriptions.add<&LevelTimeManager::overGame>(GameEvent::GameOver, this);
    showTime();
}

void LevelTimeManager::startGame(const Payload&) {
    // The time is not reset here: it goes on from what overGame, resetTime or resumeAt left.
    inGame = true;
    if (kDebugBuild) {
        // With m still 0, an override of 300 makes the first unpaused update report minute 5.
        if (GameManager* gm = GameManager::instance(); gm && gm->time != 0) time = static_cast<float>(gm->time);
    }
}

void LevelTimeManager::overGame(const Payload&) {
    time = 0.0f;
    inGame = false;
    m = 0;
    showTime();
}

void LevelTimeManager::resetTime() {
    m = 0;
    time = 0.0f;
    showTime();
}

void LevelTimeManager::resumeAt(float seconds) {
    time = seconds;
    // Set without reporting, so minutes already played are not announced again: 754.6 seconds
    // gives m = 12, and the next report comes at 780.
    m = static_cast<int32_t>(std::floor(time)) / 60;
    showTime();
}

void LevelTimeManager::update(float dt) {
    GameManager* gm = GameManager::instance();
    if (!inGame || (gm && gm->isPause())) return;
    time += dt;
    int32_t wholeMinutes = static_cast<int32_t>(std::floor(time)) / 60;
    // Reports a minute once; a step that crosses two boundaries reports only the later one.
    if (m < wholeMinutes) {
        m = wholeMinutes;
        reportMinute();
    }
    showTime();
}

void LevelTimeManager::reportMinute() {
    Analytics::event("PlayMinute" + std::to_string(m), 0);
    GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().setSurvivalTime(m);
    if (MonsterWaveManager* waves = MonsterWaveManager::instance()) waves->setMinute(m);
}

void LevelTimeManager::showTime() {
    // The text changes once a second; rebuilding it every frame would only
    // allocate.
    if (!_clockText.empty() && std::floor(time) == _shownSeconds) return;
    _shownSeconds = std::floor(time);
    _clockText = formatTime(time);
    if (txt) txt(_clockText);
}

std::string LevelTimeManager::formatTime(float v) {
    auto twoDigits = [](int n) {
        if (n <= 0) return std::string("00");
        char text[16];
        std::snprintf(text, sizeof text, "%02d", n); // a leading 0 for 1 to 9 only
        return std::string(text);
    };
    // For 754.6 seconds this gives 12 minutes and 34 seconds, shown as "12:34".
    int minutes = static_cast<int>(std::floor(v / 60.0f)) % 60;
    int seconds = static_cast<int>(std::floor(v)) % 60;
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

} // namespace cf
