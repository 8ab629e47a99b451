#pragma once
// Puts the models of the equipped weapon and shield into the hero's hands, with per-hero placements,
// and dresses the store's display figure.
#include "platform/Math.h"

#include <cstdint>

namespace vh {

class GameObject;

class WeaponAssemblyUtil {
public:
    // Asks moduleFormat to keep the template's own offset from the holder.
    static constexpr Vector3 kTemplateOffset{-999, -999, -999};

    // Dresses the hero from the equipped set.
    static void assemble(GameObject* swordObject, GameObject* sheildObject);
    // One item's model on a display figure: slot 1 in the sword holder, slot 2 in the shield holder.
    static void exhibition(GameObject* swordObject, GameObject* sheildObject, int32_t itemId,
                           int32_t position, Vector3 positionOffset);
    // Creates the model of `itemId` at the holder; none when the item has no model.
    static GameObject* moduleFormat(GameObject* itemObject, int32_t itemId, Vector3 rotationOffset,
                                    Vector3 positionOffset);
};

} // namespace vh
