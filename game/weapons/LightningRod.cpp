/*
 * Draws the bolt as a two-point line whose lower end drops a fixed distance each physics step
 * until it reaches the struck point. updateLine has to run after onResume, since it sets the end
 * points that fixedUpdate works with. Landing switches on the trigger and the flash, and a timer
 * then ends the bolt.
 */
#include "weapons/LightningRod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "weapons/WeaponLook.h"
#include "weapons/WeaponTargets.h"

namespace cf {

void LightningRod::init() {
    setTriggerEnabled(false);
    if (flash) flash->setActive(false);
}

void LightningRod::onResume() {
    needDestroy = false;
    setTriggerEnabled(false);
    if (flash) flash->setActive(false);
}

void LightningRod::updateLine(eng::Vec3 pos) {
    transform().setPosition(pos);
    eng::Vec3 top = pos;
    if (const eng::Camera* camera = eng::Camera::main()) {
        eng::Vec2 screen = camera->worldToScreen(pos);
        eng::Vec2 world = camera->screenToWorld({screen.x, static_cast<float>(eng::Screen::height())});
        // Reusing the struck point's screen x puts the top end directly above it on screen.
        // Without a camera the line starts just one unit above the target.
        top = {world.x, world.y, pos.z};
    }
    targetStartPos = curEndPos = {top.x, top.y + 1.0f, top.z};
    targetEndPos = pos;
    if (lineRenderer) {
        lineRenderer->sprite = WeaponLook::sprite("weapon_bolt", weaponLevel());
        lineRenderer->width = 0.22f + 0.06f * static_cast<float>(WeaponLook::tier(weaponLevel()));
    }
    // Both points start at the top, so a reused bolt does not show its previous line before the
    // first step.
    setLine(targetStartPos, targetStartPos);
}

void LightningRod::fixedUpdate(float) {
    // Once landed, the steps stop; otherwise the landing block would run again and schedule
    // destroySelf anew.
    if (needDestroy || inPool()) return;
    curEndPos.y -= dropPerStep;
    if (curEndPos.y <= targetEndPos.y) {
        setTriggerEnabled(true);
        needDestroy = true;
        // The last drop can overshoot: from 1.5 units above the target it ends 0.5 below, and this
        // pulls the end back to the point.
        curEndPos = targetEndPos;
        if (flash) flash->setActive(true);
        invoke("destroySelf", landedSeconds, [this] { destroySelf(); });
    }
    setLine(targetStartPos, curEndPos);
}

void LightningRod::setLine(eng::Vec3 from, eng::Vec3 to) {
    if (!lineRenderer) return;
    lineRenderer->points.resize(2);
    lineRenderer->points[0] = from.xy();
    lineRenderer->points[1] = to.xy();
}

void LightningRod::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        WeaponTargets::hit(*m, damage(), true, {});
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        WeaponTargets::breakMapItem(*item);
    }
}

} // namespace cf
