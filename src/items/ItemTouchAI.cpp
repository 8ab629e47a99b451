/*
 * Labels a dropped item on screen and hands it over when the object named Player enters its
 * trigger. onGUI only draws, while onTriggerEnter branches on dropItemId: stone and healing drops
 * act on BattleCache directly, and other items must pass the pickup filters and find room in the
 * package. A refused drop stays on the ground; a granted one destroys its object.
 */
#include "items/ItemTouchAI.h"

#include "content/Constant.h"
#include "items/ItemDropUtil.h"
#include "items/PackageUtil.h"
#include "items/Star2ColorUtil.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Gui.h"
#include "state/BattleCache.h"
#include "state/DisplayGetItem.h"

#include <algorithm>

namespace vh {

namespace {

// A listed name means refuse: finding the toggle makes the caller leave the drop.
bool filtered(const std::string& toggleName) {
    const auto& list = BattleCache::pickup_filter_list;
    return std::find(list.begin(), list.end(), toggleName) != list.end();
}

void showGot(GameObject& player, const std::string& name, int32_t level) {
    auto* text = player.addComponent<DisplayGetItem>();
    text->itemName = name;
    text->itemLevel = level;
}

} // namespace

void ItemTouchAI::onGUI(Gui& gui) {
    if (dropItemName.empty()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    // Only x and z are used below: z is the depth, so a drop 10 units away is labelled at height
    // 570 and one 20 away at 440.
    const Vector3 screen = camera->worldToScreenPoint(transform().position());
    GuiStyle style;
    style.fontSize = 30;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = Star2ColorUtil::convert(dropItemLevel);
    // The height follows the distance from the camera, so nearer drops label lower on screen.
    gui.label({screen.x - 45, 700 - 13 * screen.z, 100, 20}, dropItemName, style);
}

void ItemTouchAI::onTriggerEnter(Collider& other) {
    if (taken_) return;
    GameObject& player = other.gameObject();
    if (player.name() != "Player") return;

    if (dropItemId == ItemDropUtil::kStoneId) {
        BattleCache::stone = BattleCache::saturatingAdd(BattleCache::stone, 1);
        showGot(player, dropItemName, 6);
    } else if (dropItemId == ItemDropUtil::kHealId) {
        // A fifth of the maximum with the fraction cut off: a limitHP of 1234 heals 246.
        const int32_t heal = static_cast<int32_t>(0.2f * static_cast<float>(BattleCache::player.limitHP));
        BattleCache::healthRecovery(&player, 1, heal);
    } else {
        if (filtered(Constant::PICKUP_LEVEL_FILTER_PREFIX + std::to_string(dropItemLevel))) return;
        if (filtered(Constant::PICKUP_POSITION_FILTER_PREFIX + std::to_string(dropItemPosition))) return;
        const int32_t uid = PackageUtil::getPackageListIdleUid();
        // The second test covers an idle uid that is already in use, so add never runs on an
        // occupied key.
        if (BattleCache::package_list.size() >= Constant::PACK_FULL_NUM ||
            BattleCache::package_list.contains(uid)) {
            showGot(player, Constant::PACK_FULL_TAG, 0);
            return;
        }
        BattleCache::package_list.add(uid, {uid, dropItemId, 1, dropItemPosition, dropItemLevel});
        showGot(player, dropItemName, dropItemLevel);
        if (GameObject* dot = BattleCache::redPoint_package.get(); dot && !dot->activeSelf())
            dot->setActive(true);
    }
    // Reached just when something was granted; the filter and full-package returns come earlier
    // and leave the flag clear, so a later touch can try again.
    taken_ = true;
    Object::destroy(&gameObject());
}

} // namespace vh
