/*
 * Creates a short-lived line of bold red text below a given transform. The object is scheduled for
 * destruction after `lifetime`, so a caller must not rely on the returned pointer beyond that;
 * without a parent nothing is created and the result is null.
 */
#include "activities/NoticeUtil.h"

#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace vh {

GameObject* NoticeUtil::notice(const std::string& objectname, const std::string& content, const Font* font,
                               Transform* parentTr, float lifetime) {
    if (!parentTr) return nullptr;
    GameObject* go = GameObject::create(objectname);
    go->addComponent<RectTransform>()->sizeDelta = {300, 60};
    auto* text = go->addComponent<Text>();
    text->text = content;
    text->font = font;
    text->fontSize = 20;
    text->fontStyle = FontStyle::Bold;
    text->color = Color::red();
    text->alignment = TextAnchor::MiddleCenter;
    go->transform().setParent(parentTr, false);
    // At this scale the 300 by 60 rectangle measures 9 by 1.8 in the parent's units.
    go->transform().setLocalScale({0.03f, 0.03f, 0.03f});
    go->transform().setPosition(parentTr->position() + Vector3{0, -2, 0});
    Object::destroy(go, lifetime);
    return go;
}

} // namespace vh
