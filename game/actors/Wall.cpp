#include "actors/Wall.h"

#include "actors/PhysicsLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace cf {

std::vector<Wall::Entry>& Wall::index() {
    static std::vector<Entry> walls;
    return walls;
}

Wall::Grid& Wall::grid() {
    static Grid cells;
    return cells;
}

uint32_t Wall::indexedLayers() { return PhysicsLayers::blocking | PhysicsLayers::blocking2; }

void Wall::onEnable() {
    index().push_back({this, {}, 0, false, {}, 0});
    grid().stale = true;
    ++grid().version;
}

void Wall::measure(Entry& e) {
    // Set first, so a wall without a collider isn't looked at again until it is switched off and
    // on.
    e.measured = true;
    e.layer = e.wall->gameObject().layer();
    auto* box = e.wall->gameObject().getComponent<eng::BoxCollider2D>();
    e.collider = box;
    if (!box) {
        e.box = {0, 0, -1, -1}; // meets nothing
        return;
    }
    // The box's four corners in the world; its bounds, a little wider than
    // Box2D's skin so that the index never misses a touching probe.
    const eng::Affine2D toWorld = e.wall->transform().localToWorld();
    const eng::Vec2 c = box->offset(), h = box->size() * 0.5f;
    const eng::Vec2 corners[] = {toWorld.apply({c.x - h.x, c.y - h.y}), toWorld.apply({c.x + h.x, c.y - h.y}),
                                 toWorld.apply({c.x + h.x, c.y + h.y}), toWorld.apply({c.x - h.x, c.y + h.y})};
    // All four corners are needed, since a turned box can reach beyond any two of them.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const eng::Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    constexpr float kMargin = 0.05f;
    e.box = {x0 - kMargin, y0 - kMargin, x1 - x0 + 2 * kMargin, y1 - y0 + 2 * kMargin};
    if (!std::isfinite(e.box.xMax()) || !std::isfinite(e.box.yMax()))
        e.box = {0, 0, -1, -1}; // not a number: meets nothing
}

void Wall::onDisable() {
    auto& walls = index();
    walls.erase(std::remove_if(walls.begin(), walls.end(), [this](const Entry& e) { return e.wall == this; }),
                walls.end());
    grid().stale = true;
    ++grid().version;
}

namespace {

constexpr float kCell = 2.0f;  // world units
constexpr int kMaxCells = 256; // along each axis

} // namespace

// The cells a box covers, clamped to the grid.
void Wall::cellRange(const Grid& g, float x0, float y0, float x1, float y1, int& cx0, int& cy0, int& cx1, int& cy1) {
    // Clamped below first, so that truncation is the floor (no libm call):
    // every probe of every body asks this.
    auto cell = [](float v, float origin, int count) {
        // From an origin of -25.5, -3.2 falls in cell 11 (22.3 / 2 = 11.15); values beyond the far
        // edge go to the last cell.
        return static_cast<int>(std::min(std::max(v - origin, 0.0f) * (1.0f / kCell), static_cast<float>(count - 1)));
    };
    cx0 = cell(x0, g.x0, g.cols);
    cx1 = cell(x1, g.x0, g.cols);
    cy0 = cell(y0, g.y0, g.rows);
    cy1 = cell(y1, g.y0, g.rows);
}

void Wall::rebuild() {
    auto& walls = index();
    Grid& g = grid();
    g.stale = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (Entry& e : walls) {
        if (!e.measured) measure(e);
        if (e.box.width < 0) continue;
        x0 = any ? std::min(x0, e.box.x) : e.box.x;
        y0 = any ? std::min(y0, e.box.y) : e.box.y;
        x1 = any ? std::max(x1, e.box.xMax()) : e.box.xMax();
        y1 = any ? std::max(y1, e.box.yMax()) : e.box.yMax();
        any = true;
    }
    g.x0 = x0;
    g.y0 = y0;
    g.x1 = x1;
    g.y1 = y1;
    g.cols = any ? std::clamp(static_cast<int>(std::ceil((x1 - x0) / kCell)), 1, kMaxCells) : 0;
    g.rows = any ? std::clamp(static_cast<int>(std::ceil((y1 - y0) / kCell)), 1, kMaxCells) : 0;
    g.start.assign(static_cast<size_t>(g.cols * g.rows) + 1, 0);
    g.items.clear();
    // Two passes: count per cell, then fill.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> fill(g.start.begin(), g.start.end() - 1);
        for (uint32_t i = 0; i < walls.size(); ++i) {
            const Entry& e = walls[i];
            if (e.box.width < 0) continue;
            int cx0, cy0, cx1, cy1;
            cellRange(g, e.box.x, e.box.y, e.box.xMax(), e.box.yMax(), cx0, cy0, cx1, cy1);
            for (int cy = cy0; cy <= cy1; ++cy)
                for (int cx = cx0; cx <= cx1; ++cx) {
                    size_t cell = static_cast<size_t>(cy * g.cols + cx);
                    if (pass == 0)
                        ++g.start[cell + 1];
                    else
                        g.items[fill[cell]++] = i;
                }
        }
        if (pass == 0) {
            for (size_t c = 1; c < g.start.size(); ++c) g.start[c] += g.start[c - 1];
            g.items.resize(g.start.back());
        }
    }
    // A wall listed in none of the nine cells around one is about a cell's
    // width away from all of it (half of it is taken, for the rounding of
    // the cells' edges).
    g.clearance.assign(static_cast<size_t>(g.cols * g.rows), 0.5f * kCell);
    for (int cy = 0; cy < g.rows; ++cy)
        for (int cx = 0; cx < g.cols; ++cx) {
            const float left = g.x0 + static_cast<float>(cx) * kCell, bottom = g.y0 + static_cast<float>(cy) * kCell;
            float& clear = g.clearance[static_cast<size_t>(cy * g.cols + cx)];
            for (int ny = std::max(cy - 1, 0); ny <= std::min(cy + 1, g.rows - 1); ++ny)
                for (int nx = std::max(cx - 1, 0); nx <= std::min(cx + 1, g.cols - 1); ++nx) {
                    const size_t cell = static_cast<size_t>(ny * g.cols + nx);
                    for (uint32_t k = g.start[cell]; k < g.start[cell + 1]; ++k) {
                        const eng::Rect& box = walls[g.items[k]].box;
                        const float dx = std::max({box.x - (left + kCell), left - box.xMax(), 0.0f});
                        const float dy = std::max({box.y - (bottom + kCell), bottom - box.yMax(), 0.0f});
                        clear = std::min(clear, std::sqrt(dx * dx + dy * dy));
                    }
                }
        }
}

bool Wall::nothingWithin(eng::Vec2 point, float radius, uint32_t mask) {
    if ((mask & ~indexedLayers()) != 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    Grid& g = grid();
    if (g.stale) rebuild();
    if (g.cols == 0) return true;
    // Outside the walls' bounds: every wall is at least that far.
    const float outX = std::max(g.x0 - point.x, point.x - g.x1), outY = std::max(g.y0 - point.y, point.y - g.y1);
    if (outX > 0.0f || outY > 0.0f) return std::max(outX, outY) > radius;
    // Inside them; the grid's cells may stop short of the bounds where
    // their number is capped, and there nothing is known.
    const auto cx = static_cast<int>((point.x - g.x0) * (1.0f / kCell));
    const auto cy = static_cast<int>((point.y - g.y0) * (1.0f / kCell));
    if (cx >= g.cols || cy >= g.rows) return false;
    return g.clearance[static_cast<size_t>(cy * g.cols + cx)] > radius;
}

void Wall::castAgainst(const Entry& e, const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to, uint32_t mask,
                       float x0, float y0, float x1, float y1, std::optional<eng::RaycastHit2D>& nearest) {
    if (!eng::LayerMask::contains(mask, e.layer)) return;
    if (!(x1 >= e.box.x && x0 <= e.box.xMax() && y1 >= e.box.y && y0 <= e.box.yMax())) return;
    const eng::BoxCollider2D* box = e.collider.get();
    if (!box) return;
    std::optional<eng::RaycastHit2D> hit = physics.lineCast(*box, from, to, mask);
    if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
}

std::optional<eng::RaycastHit2D> Wall::lineCast(const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to,
                                                uint32_t mask) {
    if ((mask & ~indexedLayers()) != 0) return physics.lineCast(from, to, mask);
    Grid& g = grid();
    if (g.stale) rebuild();
    if (g.cols == 0) return std::nullopt;
    const float x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
    const float y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
    if (!(x1 >= g.x0 && y1 >= g.y0 && x0 <= g.x1 && y0 <= g.y1))
        return std::nullopt; // wholly outside every wall's box (or not a number)
    auto& walls = index();
    if (++g.lookups == 0) { // wrapped: forget every visit
        for (Entry& e : walls) e.seen = 0;
        g.lookups = 1;
    }
    const uint32_t lookup = g.lookups;
    std::optional<eng::RaycastHit2D> nearest;
    auto consider = [&](Entry& e) {
        if (e.seen == lookup) return; // met in an earlier cell
        e.seen = lookup;
        castAgainst(e, physics, from, to, mask, x0, y0, x1, y1, nearest);
    };
    int cx0, cy0, cx1, cy1;
    cellRange(g, x0, y0, x1, y1, cx0, cy0, cx1, cy1);
    if (static_cast<size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1)) > walls.size()) {
        for (Entry& e : walls) consider(e); // a long line: fewer walls than cells
        return nearest;
    }
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            size_t cell = static_cast<size_t>(cy * g.cols + cx);
            for (uint32_t k = g.start[cell]; k < g.start[cell + 1]; ++k) consider(walls[g.items[k]]);
        }
    return nearest;
}

void Wall::Fan::gather(eng::Vec2 centre, float reach, uint32_t mask) {
    _near.clear();
    _mask = mask;
    _x0 = centre.x - reach;
    _x1 = centre.x + reach;
    _y0 = centre.y - reach;
    _y1 = centre.y + reach;
    if ((mask & ~indexedLayers()) != 0) return; // cast by the world, line by line
    Grid& g = grid();
    if (g.stale) rebuild();
    _walls = g.version;
    const auto& walls = index();
    // Every wall a line inside the square may enter: lineCast's candidates
    // for any such line are among these (a wall's box has to meet the
    // line's bounds), here in the index's order.
    for (uint32_t i = 0; i < walls.size(); ++i) {
        const Entry& e = walls[i];
        if (eng::LayerMask::contains(mask, e.layer) && _x1 >= e.box.x && _x0 <= e.box.xMax() && _y1 >= e.box.y &&
            _y0 <= e.box.yMax())
            _near.push_back(i);
    }
}

std::optional<eng::RaycastHit2D> Wall::Fan::lineCast(const eng::PhysicsWorld& physics, eng::Vec2 from,
                                                     eng::Vec2 to) const {
    const float x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
    const float y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
    const Grid& g = grid();
    if ((_mask & ~indexedLayers()) != 0 || g.stale || g.version != _walls ||
        !(x0 >= _x0 && x1 <= _x1 && y0 >= _y0 && y1 <= _y1))
        return Wall::lineCast(physics, from, to, _mask);
    // Of two walls entered at exactly the same point either may be named,
    // as by lineCast (which meets them in the cells' order).
    std::optional<eng::RaycastHit2D> nearest;
    const auto& walls = index();
    for (uint32_t i : _near) castAgainst(walls[i], physics, from, to, _mask, x0, y0, x1, y1, nearest);
    return nearest;
}

} // namespace cf
