/*
 * Places map markers from world coordinates, using scale and offset constants chosen by
 * BattleCache::scenceId. The full map moves one clamped marker; the mini-map shifts its image
 * against the player's movement, moves the player marker and then updates one marker per
 * registered enemy. Enemy markers persist between calls in BattleCache::enemiesMiniTarget, keyed
 * by the same ids as enemiesAnimator.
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

// Image and marker move by opposite amounts, so their sum is constant. In chapter 2 it is -72 + 73
// = 1 across and 43 - 30.7 = 12.3 up, whatever x and z are. Changing k or an offset on one side
// only breaks this balance.
struct MiniMapLayout {
    float imageX, imageY; // image position = (imageX - k * x, imageY - k * z)
    float k, ox, oy;      // markers at (k * x + ox, k * z + oy)
};

const MiniMapLayout* miniMapLayout(int32_t scenceId) {
    static const MiniMapLayout kLayouts[] = {
        {0, 5, 2, 0, 5},
        {-72, 43, 2, 73, -30.7f},
        {9.95f, 107.25f, 1.28f, -9.45f, -105.75f},
        {-50.72f, 102.1f, 2, 48.72f, -102.8f},
        {-0.66f, 183.3f, 2, 0.86f, -190.9f},
    };
    // Rows are in chapter order from 1. For other ids drawMiniMap moves nothing and only turns the
    // player marker.
    if (scenceId < 1 || scenceId > 5) return nullptr;
    return &kLayouts[scenceId - 1];
}

} // namespace

void MapController::drawMap(Transform* playerTarget, float x, float /*y*/, float z, float eulerAnglesY) {
    if (!playerTarget) return;
    float X, Y, L;
    switch (BattleCache::scenceId) {
    case 2:
        X = 2 * (x + 38), Y = 2 * (z - 12), L = 100;
        break;
    case 3:
        X = 1.28f * (x - 7), Y = 1.28f * (z - 75), L = 200;
        break;
    case 4:
        X = 2 * (x + 23), Y = 2 * (z - 53), L = 200;
        break;
    case 5:
        X = 2 * x, Y = 2 * (z - 95), L = 200;
        break;
    default:
        X = 2 * x, Y = 2 * z, L = 200;
        break;
    }
    // Keeps the marker within the map's limits. In chapter 2, x = 0 gives 76 and is kept, while x
    // = 20 gives 116 and is held at 100.
    playerTarget->setLocalPosition({std::clamp(X, -L, L), std::clamp(Y, -L, L), 0});
    turnMarker(playerTarget, eulerAnglesY);
}

void MapController::drawMiniMap(Transform* miniMap, Transform* miniMapTarget, float x, float /*y*/, float z,
                                float eulerAnglesY) {
    if (const MiniMapLayout* m = miniMapLayout(BattleCache::scenceId)) {
        if (miniMap) miniMap->setLocalPosition({m->imageX - m->k * x, m->imageY - m->k * z, 0});
        if (miniMapTarget) miniMapTarget->setLocalPosition({m->k * x + m->ox, m->k * z + m->oy, 0});
        drawEnemiesMiniMap(miniMap, m->k, m->k, m->ox, m->oy);
    }
    if (miniMapTarget) turnMarker(miniMapTarget, eulerAnglesY);
}

void MapController::drawEnemiesMiniMap(Transform* miniMap, float xFactor, float yFactor, float xOffset,
                                       float yOffset) {
    // Markers are created and forgotten while the registry is walked; walk its ids, not the map.
    for (int32_t id : BattleCache::enemiesAnimator.keys()) {
        const Ref<Animator>* animator = BattleCache::enemiesAnimator.find(id);
        Animator* enemy = animator ? animator->get() : nullptr;
        // The enemy no longer has an animator, so its id is passed on for marker clean-up and gets
        // no new marker.
        if (!enemy) {
            BattleCache::clearMiniTargetByEnemyId(id);
            continue;
        }
        // An id with an entry never gets a second marker, even if the object behind the entry is
        // gone.
        if (Ref<GameObject>* marker = BattleCache::enemiesMiniTarget.find(id)) {
            if (GameObject* m = marker->get()) {
                Vector3 p = enemy->transform().position();
                m->transform().setLocalPosition({p.x * xFactor + xOffset, p.z * yFactor + yOffset, 0});
            }
            continue;
        }
        // Tested only here because existing markers can still be moved without a panel; just
        // creating one needs a parent.
        if (!miniMap) continue;
        GameObject* m = GameObject::create("Minimap_Target_" + enemy->gameObject().name());
        m->addComponent<RectTransform>();
        m->addComponent<Image>()->sprite = Resources::loadSprite("Sprite/Cristalred");
        m->transform().setParent(miniMap, false);
        m->transform().setLocalScale({0.5f, 0.5f, 0});
        // The new marker has no map position yet; the next call finds this entry and places it.
        BattleCache::enemiesMiniTarget.set(id, Ref<GameObject>(m));
    }
}

} // namespace vh
