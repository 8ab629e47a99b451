/*
 * Turns world positions into map positions using a layout per chapter, taken from
 * BattleCache::scenceId. The full map moves just the player's marker, while the mini-map also
 * moves its image and the enemy markers. Enemy markers are created on demand from the registry in
 * BattleCache, kept there by enemy id and reused by later calls.
 */
#include "content/MapController.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "state/BattleCache.h"

#include <algorithm>

namespace vh {

namespace {

// Keeps the marker's own x and y angles and turns it about the screen axis against the heading.
void turnMarker(Transform* marker, float eulerAnglesY) {
    Vector3 angles = marker->localEulerAngles();
    marker->setLocalEulerAngles({angles.x, angles.y, -eulerAnglesY});
}

} // namespace

const MapController::MapLayout& MapController::mapLayout(int32_t scenceId) {
    // Rows run from chapter 1 to 5, each as k, centerX, centerZ, limit.
    static const MapLayout kLayouts[] = {
        {2, 0, 0, 200}, {2, -38, 12, 100}, {1.28f, 7, 75, 200}, {2, -23, 53, 200}, {2, 0, 95, 200},
    };
    // Chapter 1, the ending and any other share the town's.
    return scenceId >= 2 && scenceId <= 5 ? kLayouts[scenceId - 1] : kLayouts[0];
}

// Callers must expect null. A returned pointer stays valid because the table is static.
const MapController::MiniMapLayout* MapController::miniMapLayout(int32_t scenceId) {
    static const MiniMapLayout kLayouts[] = {
        {0, 5, 2, 0, 5},
        {-72, 43, 2, 73, -30.7f},
        {9.95f, 107.25f, 1.28f, -9.45f, -105.75f},
        {-50.72f, 102.1f, 2, 48.72f, -102.8f},
        {-0.66f, 183.3f, 2, 0.86f, -190.9f},
    };
    if (scenceId < 1 || scenceId > 5) return nullptr;
    return &kLayouts[scenceId - 1];
}

void MapController::drawMap(Transform* playerTarget, float x, float /*y*/, float z, float eulerAnglesY) {
    if (!playerTarget) return;
    const MapLayout& m = mapLayout(BattleCache::scenceId);
    // In chapter 2, world (22, 12) gives X = 2 * (22 + 38) = 120, clamped to 100, and Y = 2 * (12
    // - 12) = 0, so a player beyond the edge stays visible at the border.
    float X = m.k * (x - m.centerX), Y = m.k * (z - m.centerZ);
    playerTarget->setLocalPosition({std::clamp(X, -m.limit, m.limit), std::clamp(Y, -m.limit, m.limit), 0});
    turnMarker(playerTarget, eulerAnglesY);
}

void MapController::drawMiniMap(Transform* miniMap, Transform* miniMapTarget, float x, float /*y*/, float z,
                                float eulerAnglesY) {
    if (const MiniMapLayout* m = miniMapLayout(BattleCache::scenceId)) {
        // Image and marker move by equal and opposite amounts. In chapter 1 at x = 10 the image
        // goes to -20 and the marker to 20; their sum is imageX + ox for any x.
        if (miniMap) miniMap->setLocalPosition({m->imageX - m->k * x, m->imageY - m->k * z, 0});
        if (miniMapTarget) miniMapTarget->setLocalPosition({m->k * x + m->ox, m->k * z + m->oy, 0});
        drawEnemiesMiniMap(miniMap, m->k, m->k, m->ox, m->oy);
    }
    // The heading is updated even in a chapter without a mini-map layout.
    if (miniMapTarget) turnMarker(miniMapTarget, eulerAnglesY);
}

void MapController::drawEnemiesMiniMap(Transform* miniMap, float xFactor, float yFactor, float xOffset,
                                       float yOffset) {
    // Markers are created and forgotten while the registry is walked; walk its ids, not the map.
    for (int32_t id : BattleCache::enemiesAnimator.keys()) {
        const Ref<Animator>* animator = BattleCache::enemiesAnimator.find(id);
        Animator* enemy = animator ? animator->get() : nullptr;
        // An enemy that is gone has its marker cleared, so no marker outlives its enemy on the
        // map.
        if (!enemy) {
            BattleCache::clearMiniTargetByEnemyId(id);
            continue;
        }
        // An entry whose marker object is gone is skipped, not rebuilt; a new marker is made just
        // for ids without an entry.
        if (Ref<GameObject>* marker = BattleCache::enemiesMiniTarget.find(id)) {
            if (GameObject* m = marker->get()) {
                Vector3 p = enemy->transform().position();
                m->transform().setLocalPosition({p.x * xFactor + xOffset, p.z * yFactor + yOffset, 0});
            }
            continue;
        }
        // Without a panel nothing is created, though existing markers have still been moved above.
        if (!miniMap) continue;
        GameObject* m = GameObject::create("Minimap_Target_" + enemy->gameObject().name());
        m->addComponent<RectTransform>();
        m->addComponent<Image>()->sprite = Resources::loadSprite("Sprite/Cristalred");
        m->transform().setParent(miniMap, false);
        m->transform().setLocalScale({0.5f, 0.5f, 0});
        // Storing the marker under the enemy's id makes the next call move it instead of creating
        // another. Its position is first set by that next call.
        BattleCache::enemiesMiniTarget.set(id, Ref<GameObject>(m));
    }
}

} // namespace vh
