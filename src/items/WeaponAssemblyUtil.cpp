/*
 * Attaches item models to a character's sword and shield holders. Both assemble, which goes
 * through the equipped items, and exhibition, which handles a single item, choose a holder and a
 * placement by slot and leave the creation of the model to moduleFormat. The hero chosen in
 * PlayerSelectController decides the placements in assemble and, for the Stalker's charges, also
 * how moduleFormat names, scales and parents the copy.
 */
#include "items/WeaponAssemblyUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "platform/MeshRenderer.h"
#include "state/BattleCache.h"

#include <string>
#include <string_view>
#include <vector>

namespace vh {

namespace {

constexpr int32_t kWizard = 2;
constexpr int32_t kStalker = 3;
constexpr std::string_view kStalkerSword = "Stalker_Sword_";

// The holder's own model: the first mesh below it, switched off ones included.
MeshRenderer* firstMesh(GameObject* holder) {
    return holder ? holder->getComponentInChildren<MeshRenderer>(true) : nullptr;
}

bool shown(const MeshRenderer* mesh) {
    return mesh && mesh->enabled() && mesh->gameObject().activeInHierarchy();
}

// Switching on also activates the mesh's own object, though not its parents; switching off
// disables only the renderer and leaves the object active.
void show(MeshRenderer* mesh, bool on) {
    if (!mesh) return;
    mesh->setEnabled(on);
    if (on && !mesh->gameObject().activeSelf()) mesh->gameObject().setActive(true);
}

// The Wizard's skill 1 gift 3 brings its own shield model.
bool wizardGiftShield() {
    const std::string* entry = BattleCache::skillLv.find(1);
    // The colon is part of the test: "3:1" matches, "30:1" does not.
    return entry && entry->starts_with("3:");
}

} // namespace

GameObject* WeaponAssemblyUtil::moduleFormat(GameObject* itemObject, int32_t itemId, Vector3 rotationOffset,
                                             Vector3 positionOffset) {
    if (!itemObject) return nullptr;
    std::optional<ItemVO> item = EnemyTextModuleCache::getCommonTextById(itemId);
    if (!item || item->animator.empty()) return nullptr;
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(item->animator);
    if (!tmpl) return nullptr;
    GameObject* copy = Object::instantiate(*tmpl);
    Transform& t = copy->transform();
    Transform& holder = itemObject->transform();
    // kTemplateOffset is a marker, not a distance: it selects the position the copy was created
    // with, which has to be read before setPosition replaces it.
    Vector3 offset = positionOffset == kTemplateOffset ? t.position() : positionOffset;
    t.setPosition(holder.position() + offset);

    // The copy becomes the charge's sibling, not its child, because assemble destroys the charge
    // right afterwards. Its rotation leaves out the holder's own angles.
    if (PlayerSelectController::roleId == kStalker && itemObject->name().starts_with(kStalkerSword)) {
        copy->setName(itemObject->name());
        t.setRotation(Quat::euler(rotationOffset));
        t.setLocalScale(tmpl->transform().localScale() * 0.6f);
        t.setParent(holder.parent());
        return copy;
    }
    copy->setName("Player_" + item->name);
    // Angles are added axis by axis: a holder at (0, 90, 0) with the offset (0, -90, 90) gives (0,
    // 0, 90).
    t.setRotation(Quat::euler(rotationOffset + holder.eulerAngles()));
    t.setParent(&holder);
    return copy;
}

void WeaponAssemblyUtil::assemble(GameObject* swordObject, GameObject* sheildObject) {
    const int32_t role = PlayerSelectController::roleId;
    // Has to come before the loop: the shield branch there skips the equipped shield's model when
    // it finds this mesh shown.
    if (role == kWizard && wizardGiftShield()) show(firstMesh(sheildObject), true);

    for (const LoadItemVO& equipped : BattleCache::current_item.values()) {
        const int32_t id = equipped.itemId;
        if (equipped.position == 1) {
            if (role == kStalker) {
                if (!swordObject) continue;
                // Snapshot: each copy joins the holder under the name of the charge it replaces.
                std::vector<Ref<GameObject>> charges;
                for (Transform* child : swordObject->transform().children())
                    if (child->gameObject().name().starts_with(kStalkerSword))
                        charges.emplace_back(&child->gameObject());
                for (const Ref<GameObject>& charge : charges) {
                    if (!charge) continue;
                    // The charge must still exist here, as moduleFormat reads its name, position
                    // and parent.
                    moduleFormat(charge.get(), id, {-90, -90, -90}, {0, 0, -0.61f});
                    Object::destroy(charge);
                }
            } else if (role == kWizard) {
                // firstMesh searches below the holder, so it runs before the new model is added
                // there.
                show(firstMesh(swordObject), false);
                moduleFormat(swordObject, id, {-385.3f, -265, -394.8f}, {-0.037f, -0.029f, 0.001f});
            } else {
                moduleFormat(swordObject, id, {0, -90, 90}, {0, 0, -0.48f});
            }
        } else if (equipped.position == 2) {
            if (role == kStalker) {
                moduleFormat(sheildObject, id, {0, 180, 0}, {0, 0.2f, 0.2f});
            } else if (role == kWizard) {
                MeshRenderer* mesh = firstMesh(sheildObject);
                if (shown(mesh)) continue;
                Vector3 angles = mesh ? mesh->transform().eulerAngles() : Vec3::zero;
                moduleFormat(sheildObject, id, angles, kTemplateOffset);
            } else {
                moduleFormat(sheildObject, id, {0, -90, 0}, {0, 0, 0});
            }
        }
    }
}

// Uses one fixed set of angles for every hero, and does nothing for slots other than 1 and 2.
void WeaponAssemblyUtil::exhibition(GameObject* swordObject, GameObject* sheildObject, int32_t itemId,
                                    int32_t position, Vector3 positionOffset) {
    if (position == 2)
        moduleFormat(sheildObject, itemId, {0, -90, 0}, positionOffset);
    else if (position == 1)
        moduleFormat(swordObject, itemId, {0, -90, -90}, positionOffset);
}

} // namespace vh
