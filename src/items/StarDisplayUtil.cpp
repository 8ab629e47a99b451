/*
 * Builds and removes the row of star icons below an item image. The name prefix "icon_star_" links
 * the two halves: display gives it to each star, and clear finds them by it.
 */
#include "items/StarDisplayUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

#include <string>
#include <vector>

namespace vh {

void StarDisplayUtil::display(int32_t star, GameObject* icon) {
    if (star <= 0 || !icon) return;
    const Sprite* sprite = EnemyTextModuleCache::getCommonSpriteByPath(kStarSprite);
    const Vector3 origin = icon->transform().position();
    for (int32_t n = 1; n <= star; ++n) {
        GameObject* go = GameObject::create("icon_star_" + std::to_string(n));
        go->addComponent<RectTransform>()->sizeDelta = {0.3f, 0.3f};
        go->addComponent<Image>()->sprite = sprite;
        Transform& t = go->transform();
        t.setParent(&icon->transform());
        t.setLocalScale({1, 1, 0});
        // Stars stand 0.2 apart, starting 0.5 left of the icon's position: the first three are at
        // -0.5, -0.3 and -0.1.
        t.setPosition({origin.x + static_cast<float>(n - 1) * 0.2f - 0.5f, origin.y - 0.5f, 0});
    }
}

void StarDisplayUtil::clear(GameObject* icon) {
    if (!icon) return;
    std::vector<Transform*> stars;
    for (Transform* child : icon->transform().children())
        if (child->gameObject().name().rfind("icon_star_", 0) == 0) stars.push_back(child);
    // Destroyed in a second pass, so the list of children is not changed while it is being walked.
    for (Transform* star : stars)
        Object::destroy(&star->gameObject());
}

} // namespace vh
