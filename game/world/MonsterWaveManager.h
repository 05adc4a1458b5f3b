#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace cf {

class MonsterCreateManager;
struct GenMonsterInfo;
struct MinuteGenMonsterInfo;

// Runs the map's spawn schedule minute by minute: keeps the spawn points in
// a ring just outside the screen as the camera follows the hero, marks
// which may spawn (off screen, and no wall between them and the hero), and
// on each entry's timer asks a random usable point for that entry's
// monsters. Regular entries top the field up to ten monsters; the cap of
// the registry holds them back (counted in waitCreate); bosses and rings
// spawn regardless.
class MonsterWaveManager : public eng::Component {
public:
    static MonsterWaveManager* instance() { return _instance.get(); }

    // Every spawn point under the scheduler's object.
    std::vector<MonsterCreateManager*> list;
    // Editor-set: the points of each side of the screen, in order along it.
    std::vector<MonsterCreateManager*> topMCList;
    std::vector<MonsterCreateManager*> bottomMCList;
    std::vector<MonsterCreateManager*> leftMCList;
    std::vector<MonsterCreateManager*> rightMCList;
    // Editor-set: what separates the map from the outside.
    uint32_t blockingLayer = 0;

    const MinuteGenMonsterInfo* minuteGenMonsterInfo = nullptr;
    int32_t minute = 0;
    bool minuteInitialised = false;
    float time = 0.0f;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // Takes up position v of the run's schedule; past its end the entry in
    // force stays.
    void setMinute(int32_t v);
    void setMinuteGenMonsterInfo(const MinuteGenMonsterInfo* info);

    void checkWave();
    void updateMCPos();
    void updateTimeForGenMonsterInfo(float dt);

private:
    void initMinute();
    // A spawn at a random usable point; false when there is none.
    bool spawnAtRandomPoint(const GenMonsterInfo& entry, int32_t amount);

    static inline eng::Ref<MonsterWaveManager> _instance;
    bool _pointsChecked = false; // checkWave has marked the points once
    // Scratch lists reused every frame.
    std::vector<MonsterCreateManager*> _usable;
    std::vector<const GenMonsterInfo*> _reordered;
};

} // namespace cf
