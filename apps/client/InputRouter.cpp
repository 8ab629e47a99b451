#include "InputRouter.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Joystick.h"
#include "platform/Toggle.h"

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

Vector2 stickVector(const Rect& r, Vector2 at) {
    float radius = std::max(1.0f, std::min(r.width, r.height) * 0.5f);
    Vector2 d{(at.x - (r.x + r.width * 0.5f)) / radius, -(at.y - (r.y + r.height * 0.5f)) / radius};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 1) d /= len;
    return d;
}

int slotIndex(int slot) {
    return slot == Joystick::kRight ? 1 : 0;
}

} // namespace

InputRouter::InputRouter(Engine& engine, CameraFn camera, Vector2 design)
    : engine_(engine), camera_(std::move(camera)), design_(design) {}

std::vector<Widget> InputRouter::widgets() const {
    return layoutWidgets(engine_, {design_.x, design_.y, camera_ ? camera_() : nullptr});
}

void InputRouter::queuePointer(Vector2 at, bool down) {
    engine_.input().queuePointer({at.x, design_.y - at.y}, down);
}

void InputRouter::moveStick(Joystick& stick, Vector2 value) {
    engine_.input().queueStick(stick.slot, value.x, value.y);
    sent_[slotIndex(stick.slot)] = value;
}

void InputRouter::pointerDown(int64_t id, Vector2 at, bool primary) {
    if (primary) queuePointer(at, true);
    Hit hit = hitTest(widgets(), at);
    Pointer p;
    p.rect = hit.rect;
    if (hit.joystick) {
        p.joystick = Ref<Joystick>(hit.joystick);
        moveStick(*hit.joystick, stickVector(hit.rect, at));
    } else if (hit.pressable) {
        p.held = Ref<GameObject>(hit.object);
    }
    pointers_[id] = p;
}

void InputRouter::pointerMove(int64_t id, Vector2 at, bool primary) {
    auto it = pointers_.find(id);
    if (primary) queuePointer(at, it != pointers_.end());
    if (it == pointers_.end()) return;
    if (Joystick* j = it->second.joystick.get()) moveStick(*j, stickVector(it->second.rect, at));
}

void InputRouter::pointerUp(int64_t id, Vector2 at, bool primary) {
    if (primary) queuePointer(at, false);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);
    if (Joystick* j = p.joystick.get()) moveStick(*j, {0, 0});
    // A button answers when it is let go over it, as on the phone.
    if (GameObject* held = p.held.get())
        if (hitTest(widgets(), at).object == held) press(*held);
}

void InputRouter::releaseAll() {
    for (auto& [id, p] : pointers_)
        if (Joystick* j = p.joystick.get()) moveStick(*j, {0, 0});
    pointers_.clear();
    std::fill(std::begin(keys_), std::end(keys_), false);
    padLeft_ = padRight_ = {0, 0};
    for (int slot : {Joystick::kLeft, Joystick::kRight})
        if (sent_[slotIndex(slot)] != Vector2{0, 0}) {
            engine_.input().queueStick(slot, 0, 0);
            sent_[slotIndex(slot)] = {0, 0};
        }
}

void InputRouter::setMoveKey(int direction, bool down) {
    if (direction >= 0 && direction < 4) keys_[direction] = down;
}

void InputRouter::setPadSticks(Vector2 left, Vector2 right) {
    padLeft_ = left;
    padRight_ = right;
}

bool InputRouter::fingerOn(int slot) const {
    for (auto& [id, p] : pointers_)
        if (Joystick* j = p.joystick.get(); j && j->slot == slot) return true;
    return false;
}

void InputRouter::press(GameObject& object) {
    // A tap goes through the engine's input by name. Where another pressable widget of the same name
    // comes first, a tap by name would reach that one, so this one is pressed directly, just before
    // the next frame, as the event system would.
    for (const Widget& w : widgets()) {
        if (w.object->name() != object.name() || !pressableOn(*w.object)) continue;
        if (w.object == &object)
            engine_.input().queueTap(object.name());
        else
            pendingPresses_.emplace_back(&object);
        return;
    }
}

bool InputRouter::pressAction(Action action) {
    std::string_view name = actionButtonObject(action);
    if (name.empty()) return false;
    for (const Widget& w : widgets())
        if (w.object->name() == name)
            if (auto* b = w.object->getComponent<Button>(); b && b->canBePressed()) {
                press(*w.object);
                return true;
            }
    return false;
}

void InputRouter::beforeFrame() {
    if (!fingerOn(Joystick::kLeft)) {
        Vector2 keys{static_cast<float>(keys_[3]) - static_cast<float>(keys_[2]),
                     static_cast<float>(keys_[0]) - static_cast<float>(keys_[1])};
        float len = std::sqrt(keys.x * keys.x + keys.y * keys.y);
        if (len > 1) keys /= len;
        Vector2 left = (padLeft_.x != 0 || padLeft_.y != 0) ? padLeft_ : keys;
        if (left != sent_[0]) {
            engine_.input().queueStick(Joystick::kLeft, left.x, left.y);
            sent_[0] = left;
        }
    }
    if (!fingerOn(Joystick::kRight) && padRight_ != sent_[1]) {
        engine_.input().queueStick(Joystick::kRight, padRight_.x, padRight_.y);
        sent_[1] = padRight_;
    }
    std::vector<Ref<GameObject>> presses;
    presses.swap(pendingPresses_);
    for (auto& ref : presses) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        Component* c = pressableOn(*go);
        if (!c) continue;
        engine_.input().setSelectedGameObject(go);
        if (auto* b = dynamic_cast<Button*>(c))
            b->click();
        else
            static_cast<Toggle*>(c)->press();
    }
}

const GameObject* InputRouter::held() const {
    for (auto& [id, p] : pointers_)
        if (GameObject* go = p.held.get()) return go;
    return nullptr;
}

} // namespace vh::client
