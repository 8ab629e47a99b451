/*
 * Builds a separate text object when the component starts, then lowers its opacity each frame
 * until its time is up. The fields are read once in start(), except DURATION, which update() also
 * uses for the fade.
 */
#include "activities/FadingMessageUtil.h"

#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <algorithm>

namespace vh {

void FadingMessageUtil::start() {
    GameObject* go = GameObject::create("notice");
    go->addComponent<RectTransform>()->sizeDelta = {600, 80};
    auto* text = go->addComponent<Text>();
    text->text = content;
    text->font = font;
    text->fontSize = 40;
    text->color = content_color;
    text->alignment = TextAnchor::MiddleCenter;
    if (Transform* target = targetTransform.get()) {
        go->transform().setPosition(target->position());
        go->transform().setParent(target, true);
    }
    Object::destroy(go, DURATION);
    displayObject = go;
    shownAt_ = Time::time();
}

void FadingMessageUtil::update() {
    GameObject* go = displayObject.get();
    if (!go) return;
    float t = Time::time() - shownAt_;
    if (t > DURATION) {
        Object::destroy(go);
        return;
    }
    // Opacity falls in a straight line: with 6 s, 1.5 s after the start gives 0.75. It replaces
    // the alpha of content_color, and a zero DURATION gives 0 instead of a division by zero.
    if (auto* text = go->getComponent<Text>())
        text->color.a = std::clamp(DURATION > 0 ? 1 - t / DURATION : 0.0f, 0.0f, 1.0f);
}

} // namespace vh
