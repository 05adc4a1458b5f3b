#pragma once
#include "content/MonsterId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {
class Collider2D;
struct Template;
} // namespace eng

namespace cf {

class Monster;

// The template of one monster kind, as the editor lists it.
struct MonsterTemplate {
    MonsterId id = MonsterId::Non;
    const eng::Template* tmpl = nullptr;
};

// The run's one registry of monsters: creates them from their templates,
// keeps the walking and dying ones in registration order, pools the cleared
// ones per kind, answers the weapons' spatial queries, keeps the draw order
// by height, and once a second brings monsters the hero has outrun back in
// front of it. Its object is the parent of monsters and gems.
//
// Screen tests project with the main camera, in pixels (W x H the screen):
// on screen 0 <= x <= W and 0 < y <= H; inner screen 50 px further in; far
// off screen more than 150 px outside.
class MonsterManager : public eng::Component {
public:
    static MonsterManager* instance() { return _instance.get(); }

    // Editor-set.
    std::vector<MonsterTemplate> monsterTemplateList;
    // canCreate() holds while the registry has at most this many monsters
    // (the stress benchmark lifts it).
    int32_t maxMonsterAmount = 120;

    std::vector<Monster*> list;
    std::unordered_map<MonsterId, std::vector<Monster*>> monsterDic;
    std::unordered_map<MonsterId, const eng::Template*> monsterTemplateDic;
    bool inited = false;
    float time = 0.0f;
    int32_t addDestroyMonsterAmount = 0;
    int32_t tmpAmount = 0;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // From the kind's pool, else a new one; null without a template. The
    // caller places, resumes, activates and registers it.
    Monster* getMonsterById(MonsterId id);
    void addMonster(Monster& m);
    // Off the list and into its kind's pool.
    void remove(Monster& m);
    bool canCreate() const { return static_cast<int32_t>(list.size()) <= maxMonsterAmount; }
    int32_t getCurMonsterTotal() const { return static_cast<int32_t>(list.size()); }

    // Queries skip dying monsters.
    Monster* getNearest() const;
    std::vector<Monster*> getInScreenMonsterList() const;
    std::vector<Monster*> getInScreen2MonsterList() const;
    Monster* getInScreenNearestMonster() const;
    Monster* getInScreen2NearestMonster() const;
    std::vector<Monster*> getMonsterByPosInRadius(eng::Vec2 pos, float radius) const;
    std::vector<Monster*> getOutScreenMonster() const;
    static bool monsterIsInScreen(const Monster& m);

    // Every living monster on screen takes its whole health (no knockback).
    void destroyAllInScreenMonster();
    void delayDestroyAllInScreenMonster(float delayTime);

    void updateMonsterIndex();
    void resetMonsterPosToPlayerFaceWave();

private:
    Monster* createMonster(MonsterId id);
    void addDestroyMonster(Monster& m);
    enum class Area { Screen, InnerScreen, FarOff };
    static bool isIn(const Monster& m, Area area);
    // Living, and reported when it has no health component.
    static bool isLiving(const Monster* m);
    std::vector<Monster*> living(Area area) const;
    static Monster* nearestTo(const std::vector<Monster*>& candidates, eng::Vec2 from);

    static inline eng::Ref<MonsterManager> _instance;
};

} // namespace cf
