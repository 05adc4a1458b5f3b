#include "PilotSteering.h"

#include "actors/EmbraceMonster.h"
#include "actors/HpManager.h"
#include "actors/LinearMoveOutScreenFadeOutMonster.h"
#include "actors/Monster.h"
#include "actors/PhysicsLayers.h"
#include "actors/Player.h"
#include "actors/Wall.h"
#include "content/MonsterInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/FireManagerInfo.h"
#include "run/PlayerInfo.h"
#include "run/PropertyManager.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"
#include "weapons/WeaponHero.h"
#include "world/ExpEntity.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MapPickItem.h"
#include "world/MonsterManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app {
namespace {

constexpr long long kFramesPerSecond = 60;
// A fresh plan every this many frames (a player's glance is slower).
constexpr long long kPlanFrames = 3;
constexpr int kHeadings = 24;
// Monsters nearer than kSense are weighed, the nearest kMaxThreats of them.
constexpr float kSense = 6.5f;
constexpr size_t kMaxThreats = 48;
// The look ahead, seconds, and how much each moment counts.
constexpr float kSteps[] = {0.2f, 0.45f, 0.8f, 1.2f};
constexpr float kStepWeight[] = {1.0f, 0.8f, 0.55f, 0.35f};
// Walls are looked for this far ahead (world units); a heading that meets
// one nearer costs up to kWallCost.
constexpr float kWallLook = 2.5f;
constexpr float kWallCost = 6.0f;
// Open ground is looked for further: a heading towards a wall or into a
// corner within kOpenLook costs up to kClosedCost, so the hero keeps room
// to walk away in.
constexpr float kOpenLook = 8.0f;
constexpr float kClosedCost = 4.0f;
// Keeping the last heading: no dithering between near-equal ones.
constexpr float kKeep = 0.6f;
// Pull towards the target, per world unit of progress in 0.45 s.
constexpr float kTargetPull = 2.5f;
constexpr float kRingPull = 6.0f;
// The run starts in the middle of the map: further than kRoam from there
// the hero is drawn back, by kHomePull per unit of progress for each
// kRoam/2 beyond, so that it circles the open middle instead of being
// walked into an edge by what follows it.
constexpr float kRoam = 8.0f;
constexpr float kHomePull = 5.0f;
// Targets further than this are not fetched.
constexpr float kReach = 10.0f;
// A ring monster's worth as a target (a treasure box is 12), and how far
// beside it the hero stands: its box and the hero's stay 0.6 apart while
// the slash, the coil from its second level and the field's orbit reach it.
constexpr float kRingPrey = 12.0f;
constexpr float kBesideRing = 1.1f;
// A harmless monster (armour covers its touch) still counts this much: it
// hides what walks behind it.
constexpr float kHarmless = 0.03f;

eng::Vec2 flat(const eng::Vec3& p) { return {p.x, p.y}; }

// The headings' unit vectors, counter-clockwise from +x, worked out once
// (they were worked out in every plan, by these same expressions: the
// same bits; their sines and cosines were 1 % of a whole run).
const std::array<eng::Vec2, kHeadings>& headingDirs() {
    static const std::array<eng::Vec2, kHeadings> dirs = [] {
        std::array<eng::Vec2, kHeadings> d;
        for (int i = 0; i < kHeadings; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kHeadings;
            d[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        return d;
    }();
    return dirs;
}

// Nearness of two boxes: the gap between them, negative when they overlap.
float boxGap(eng::Vec2 delta, eng::Vec2 reach) {
    const float gx = std::fabs(delta.x) - reach.x;
    const float gy = std::fabs(delta.y) - reach.y;
    if (gx > 0 && gy > 0) return std::sqrt(gx * gx + gy * gy);
    return std::max(gx, gy);
}

bool sweeps(const cf::Monster& m) {
    return dynamic_cast<const cf::EmbraceMonster*>(&m) ||
           dynamic_cast<const cf::LinearMoveOutScreenFadeOutMonster*>(&m);
}

bool ringKind(cf::MonsterId id) { return id == cf::MonsterId::Monster20 || id == cf::MonsterId::Monster21; }

void boxOf(const eng::BoxCollider2D* box, eng::Vec2& half, eng::Vec2& offset, eng::Vec2 fallback) {
    if (box) {
        half = box->size() * 0.5f;
        offset = box->offset();
    } else {
        half = fallback;
        offset = {};
    }
}

const cf::FireManager* heldKnife() {
    const cf::FireManagerControl* slots = cf::FireManagerControl::instance();
    if (!slots) return nullptr;
    for (const eng::Ref<cf::FireManager>& fm : slots->getFireManagerList())
        if (fm && fm->type == cf::FireManagerType::DamascusKnife) return fm.get();
    return nullptr;
}

} // namespace

PilotSteering::PilotSteering() {
    _threats.reserve(256);
    _picks.reserve(64);
    _ringAt.reserve(256);
}

void PilotSteering::reset() {
    _homeKnown = false;
    _held = {};
    _lastDir = {};
    _blockedUntil = 0;
}

eng::Vec2 PilotSteering::direction(long long frame) {
    _frame = frame;
    const cf::Player* hero = cf::Player::instance();
    if (!hero || !hero->playerInfo().isInitialised()) return {};
    const eng::Vec2 at = flat(hero->transform().position());
    if (!_homeKnown) {
        _home = at;
        _homeKnown = true;
    }
    // A heading held for a second that moved the hero less than a fifth of
    // the way is avoided for the next second (a corner the lines missed).
    if (frame % kFramesPerSecond == 0) {
        if (_held != eng::Vec2{} && eng::Vec2::distance(at, _lastCheck) < 0.2f * _heroSpeed) {
            _blockedDir = _held;
            _blockedUntil = frame + kFramesPerSecond;
        }
        _lastCheck = at;
    }
    if (frame % kPlanFrames == 0) {
        const cf::PropertyManager& stats = hero->playerInfo().propertyManager();
        _heroSpeed = hero->moveSpeedMu() * (1.0f + stats.moveSpeedPercentIncrease());
        _armour = static_cast<int>(stats.def());
        _hpMissing = static_cast<float>(hero->playerInfo().maxHp() - hero->playerInfo().hp());
        boxOf(hero->boxCollider2D, _heroHalf, _heroOffset, {0.2f, 0.35f});
        _held = plan(at);
    }
    return _held;
}

void PilotSteering::gatherThreats(eng::Vec2 hero) {
    _threats.clear();
    const cf::MonsterManager* registry = cf::MonsterManager::instance();
    const cf::Player* player = cf::Player::instance();
    if (!registry || !player) return;
    const float dooms = player->playerInfo().propertyManager().doomsMoveSpeed();
    for (const cf::Monster* m : registry->list) {
        if (m->hpManager && m->hpManager->isDead()) continue;
        const eng::Vec2 at = flat(m->transform().position());
        // Far beyond kSense by its square alone (the root of anything over
        // 42.26 is over 6.5 by thousands of its last bits): most of the
        // crowd is skipped without the root.
        const eng::Vec2 to = at - hero;
        if (to.sqrLength() > 42.26f) continue;
        static_assert(kSense == 6.5f);
        const float d = to.length();
        if (d > kSense) continue;
        Threat t;
        t.who = m;
        t.at = at;
        eng::Vec2 half, offset;
        boxOf(m->boxCollider2D, half, offset, {0.25f, 0.25f});
        t.offset = offset - _heroOffset;
        t.reach = half + _heroHalf;
        t.speed = m->moveSpeedMu() * (1.0f + dooms);
        const cf::MonsterInfo* row = m->info();
        const int damage = row ? row->damageAmount : 1;
        t.weight = damage > _armour ? static_cast<float>(damage - _armour) : kHarmless;
        t.rank = d - 0.08f * t.weight;
        _threats.push_back(t);
    }
    if (_threats.size() > kMaxThreats) {
        std::nth_element(_threats.begin(), _threats.begin() + kMaxThreats, _threats.end(),
                         [](const Threat& a, const Threat& b) { return a.rank < b.rank; });
        _threats.resize(kMaxThreats);
    }
    // Sweepers told apart only among the threats kept (two casts a monster).
    for (Threat& t : _threats) {
        t.sweep = {};
        if (sweeps(*t.who)) t.sweep = t.who->moveDirInitialised ? t.who->alwaysMoveDir : (hero - t.at).normalized();
    }
}

void PilotSteering::findRing() {
    _ring = {};
    _ringAt.clear();
    const cf::MonsterManager* registry = cf::MonsterManager::instance();
    if (!registry) return;
    for (const cf::Monster* m : registry->list)
        if (ringKind(m->id) && !(m->hpManager && m->hpManager->isDead()))
            _ringAt.push_back(flat(m->transform().position()));
    // A ring is worth walking out of while most of it stands.
    if (_ringAt.size() < 12) return;
    _ring.count = static_cast<int>(_ringAt.size());
    eng::Vec2 sum;
    for (eng::Vec2 at : _ringAt) sum += at;
    _ring.centre = sum / static_cast<float>(_ring.count);
    float r = 0;
    for (eng::Vec2 at : _ringAt) r += eng::Vec2::distance(at, _ring.centre);
    _ring.radius = r / static_cast<float>(_ring.count);
}

// The way out of the ring: of kHeadings points just beyond it, the one
// with the fewest ring monsters near it and the least else in the way.
bool PilotSteering::ringExit(eng::Vec2 hero, eng::Vec2& exit) const {
    if (_ring.count == 0 || _ring.radius < 2.0f) return false;
    if (eng::Vec2::distance(hero, _ring.centre) > _ring.radius - 0.3f) return false;
    float best = 1e30f;
    for (const eng::Vec2 dir : headingDirs()) {
        const eng::Vec2 gate = _ring.centre + dir * _ring.radius;
        float crowd = 0;
        for (eng::Vec2 at : _ringAt) {
            const float d = eng::Vec2::distance(at, gate);
            crowd += 1.0f / (0.2f + d * d);
        }
        // Walls beyond the gate close it; the far side costs walking.
        const float open = wallReach(gate, dir, 3.0f);
        const float score =
            crowd + 0.15f * eng::Vec2::distance(hero, gate) + dangerNear(gate) * 0.2f + (3.0f - open) * 2.0f;
        if (score < best) {
            best = score;
            exit = gate + dir * 2.0f;
        }
    }
    return true;
}

float PilotSteering::dangerNear(eng::Vec2 at, float near, float best) const {
    float sum = 0;
    size_t added = 0;
    for (const Threat& t : _threats) {
        if (t.weight <= kHarmless) continue;
        const float d = eng::Vec2::distance(t.at, at);
        sum += t.weight / (1.0f + d * d);
        // Each threat adds zero or more, so the sum only grows, and a
        // target's score (near / (1 + 0.15 sum)) only falls as it grows:
        // once the score by the sum so far is no more than `best`, the
        // whole sum's is not either. Looked at every eighth threat.
        if (++added % 8 == 0 && near / (1.0f + 0.15f * sum) <= best) return sum;
    }
    return sum;
}

bool PilotSteering::findTarget(eng::Vec2 hero, eng::Vec2& target) const {
    float best = 0;
    auto consider = [&](eng::Vec2 at, float value) {
        const float d = eng::Vec2::distance(hero, at);
        if (d > kReach || value <= 0) return;
        // Inside a ring the hero is walking out: nothing across it pulls.
        if (_ring.count > 0 && (eng::Vec2::distance(at, _ring.centre) < _ring.radius + 0.5f) !=
                                   (eng::Vec2::distance(hero, _ring.centre) < _ring.radius + 0.5f))
            return;
        // The danger near it only divides by one or more: a target whose
        // nearness alone does not beat the best cannot win, and its danger
        // is not worked out.
        const float near = value / (d + 1.5f);
        if (near <= best) return;
        const float score = near / (1.0f + 0.15f * dangerNear(at, near, best));
        if (score > best) {
            best = score;
            target = at;
        }
    };
    const float hurtShare = std::min(_hpMissing / 30.0f, 1.0f);
    // Where the hero stands to hit `at` with the knife: level with it, `gap`
    // units to the side it comes from (the slash reaches 0.75 to 1.45 of
    // the knife's range out, 0.35 up).
    auto besideFor = [&](eng::Vec2 at, float gap) { return at + eng::Vec2{hero.x < at.x ? -gap : gap, -0.3f}; };
    if (const cf::MapItemManager* items = cf::MapItemManager::instance()) {
        if (items->pickItemContent) {
            _picks.clear();
            items->pickItemContent->getComponentsInChildren<cf::MapPickItem>(_picks);
            for (const cf::MapPickItem* pick : _picks) {
                if (pick->flight.startMove || pick->flight.moveToTarget) continue;
                float value = 1.0f;
                switch (pick->id) {
                case cf::MapPickItemID::Box:
                    value = 12.0f;
                    break;
                case cf::MapPickItemID::JiTui:
                    value = 0.5f + 9.0f * hurtShare;
                    break;
                case cf::MapPickItemID::XiYinQi:
                    value = 5.0f;
                    break;
                case cf::MapPickItemID::XiangLian:
                    value = 5.0f;
                    break;
                default:
                    value = 1.0f;
                    break;
                }
                consider(flat(pick->transform().position()), value);
            }
        }
        // A firepit is broken from beside it, where the knife slashes.
        for (const cf::MapItem* pit : items->list)
            if (!pit->destroyed) consider(besideFor(flat(pit->transform().position()), 0.8f), 2.0f + 2.0f * hurtShare);
    }
    // A ring monster walks a twentieth of the hero's pace and stays for the
    // rest of the run: the rings pile up into a crowd that fills the
    // registry's cap, and then nothing else spawns. So once out of the ring
    // the hero cuts them down from beside them, where the knife, the coil
    // and the field reach without a touch.
    for (eng::Vec2 at : _ringAt) consider(besideFor(at, kBesideRing), kRingPrey);
    for (const cf::ExpEntity* gem : cf::ExpEntity::list()) {
        if (gem->flight.startMove || gem->flight.moveToTarget) continue;
        consider(flat(gem->transform().position()), 1.0f + 0.1f * static_cast<float>(gem->amount()));
    }
    return best > 0;
}

int PilotSteering::knifeSide(eng::Vec2 hero) const {
    const cf::FireManager* knife = heldKnife();
    if (!knife || knife->level() >= 2 || !knife->finished) return 0;
    const cf::FireManagerInfo* record = knife->info();
    if (!record) return 0;
    // Only just before the slash: the rest of the time the feet are free.
    if (record->cd() - knife->time > 4.0f / kFramesPerSecond) return 0;
    const float r = record->attackRange();
    const eng::Vec2 half{0.7f * r, 0.35f * r};
    float left = 0, right = 0;
    auto count = [&](eng::Vec2 at, eng::Vec2 reach, float value) {
        for (float side : {-1.0f, 1.0f}) {
            const eng::Vec2 centre = hero + eng::Vec2{side * 0.75f * r, 0.35f};
            if (boxGap(at - centre, reach + half) < 0) (side < 0 ? left : right) += value;
        }
    };
    for (const Threat& t : _threats) count(t.at + t.offset + _heroOffset, t.reach - _heroHalf, 1.0f);
    if (const cf::MapItemManager* items = cf::MapItemManager::instance())
        for (const cf::MapItem* pit : items->list)
            if (!pit->destroyed) count(flat(pit->transform().position()), {0.3f, 0.3f}, 2.0f);
    const bool facingLeft = cf::WeaponHero::displayScaleX() > 0;
    if (facingLeft && right > left) return 1;
    if (!facingLeft && left > right) return -1;
    return 0;
}

float PilotSteering::wallReach(eng::Vec2 from, eng::Vec2 dir, float look) const {
    const cf::Player* hero = cf::Player::instance();
    if (!hero) return look;
    const auto hit = _walls.lineCast(hero->scene().system<eng::PhysicsWorld>(), from, from + dir * look);
    return hit ? eng::Vec2::distance(from, hit->point) : look;
}

void PilotSteering::splitThreats() {
    ThreatColumns& c = _columns;
    c.reset(_threats.size());
    for (size_t i = 0; i < _threats.size(); ++i) {
        const Threat& t = _threats[i];
        c.set(i, t.at, t.offset, t.reach, t.sweep, t.speed, t.weight);
    }
    _hurts.resize(c.rows() * std::size(kSteps));
}

// The sum, over the look-ahead moments, of how near each threat would come
// to a hero walking `dir` (at most `travel` units). The hurts of a moment
// come from weighedHurts, several threats at a time; they are then added
// in the threats' order, as one at a time would (the weightless rows after
// them add +0). The moments' sums are separate chains of additions, so
// they are added side by side: each still in the threats' order, but not
// each waiting for the one before.
float PilotSteering::danger(eng::Vec2 hero, eng::Vec2 dir, float travel) const {
    constexpr size_t kMoments = std::size(kSteps);
    const size_t n = _columns.rows();
    for (size_t k = 0; k < kMoments; ++k) {
        const float t = kSteps[k];
        weighedHurts(_columns, hero + dir * std::min(_heroSpeed * t, travel), t, _hurts.data() + k * n, _kernel);
    }
    std::array<float, kMoments> sums{};
    const float* hurts = _hurts.data();
    for (size_t j = 0; j < n; ++j)
        for (size_t k = 0; k < kMoments; ++k) sums[k] += hurts[k * n + j];
    float cost = 0;
    for (size_t k = 0; k < kMoments; ++k) cost += kStepWeight[k] * sums[k];
    return cost;
}

eng::Vec2 PilotSteering::plan(eng::Vec2 hero) {
    // Every heading's two wall lines start at the hero and reach this far.
    const float look = _heroSpeed * kSteps[std::size(kSteps) - 1];
    _walls.gather(hero, std::max({kOpenLook, kWallLook, look + 0.5f}), cf::PhysicsLayers::blocking);
    gatherThreats(hero);
    splitThreats();
    findRing();
    eng::Vec2 target;
    eng::Vec2 exit;
    const bool leaving = ringExit(hero, exit);
    const bool hasTarget = !leaving && findTarget(hero, target);
    const int side = knifeSide(hero);
    const bool inRing = _ring.count > 0 && eng::Vec2::distance(hero, _ring.centre) < _ring.radius + 0.3f;

    eng::Vec2 bestDir, bestSided;
    float best = 1e30f, bestSidedCost = 1e30f;
    for (int i = 0; i <= kHeadings; ++i) {
        eng::Vec2 dir; // i == kHeadings: stand still
        if (i < kHeadings) dir = headingDirs()[static_cast<size_t>(i)];
        float travel = 0;
        float cost = 0;
        if (i < kHeadings) {
            const float reach = wallReach(hero, dir, std::max(kWallLook, look + 0.5f));
            travel = std::max(reach - 0.35f, 0.0f);
            if (reach < kWallLook) {
                const float closed = 1.0f - reach / kWallLook;
                cost += kWallCost * closed * closed;
            }
            const float open = reach < kWallLook ? reach : wallReach(hero, dir, kOpenLook);
            const float shut = 1.0f - open / kOpenLook;
            cost += kClosedCost * shut * shut;
            if (_frame < _blockedUntil && eng::Vec2::dot(dir, _blockedDir) > 0.7f) cost += kWallCost;
        }
        cost += danger(hero, dir, travel);
        cost += kKeep * (1.0f - eng::Vec2::dot(dir, _lastDir));
        const eng::Vec2 soon = hero + dir * std::min(_heroSpeed * kSteps[1], travel);
        if (leaving)
            cost += kRingPull * (eng::Vec2::distance(soon, exit) - eng::Vec2::distance(hero, exit));
        else if (hasTarget)
            cost += kTargetPull * (eng::Vec2::distance(soon, target) - eng::Vec2::distance(hero, target));
        const float away = eng::Vec2::distance(hero, _home) - kRoam;
        if (away > 0)
            cost += kHomePull * (away / (0.5f * kRoam)) *
                    (eng::Vec2::distance(soon, _home) - eng::Vec2::distance(hero, _home));
        // Out of a ring, stepping back into it costs like a monster's touch.
        if (_ring.count > 0 && !inRing && eng::Vec2::distance(soon, _ring.centre) < _ring.radius + 0.3f) cost += 5.0f;
        if (cost < best) {
            best = cost;
            bestDir = dir;
        }
        if (side != 0 && dir.x * static_cast<float>(side) > 0.1f && cost < bestSidedCost) {
            bestSidedCost = cost;
            bestSided = dir;
        }
    }
    // Turning for the slash is worth a little danger, not much.
    if (side != 0 && bestSidedCost < best + 2.0f) bestDir = bestSided;
    _lastDir = bestDir;
    return bestDir;
}

} // namespace app
