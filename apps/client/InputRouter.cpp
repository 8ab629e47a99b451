/*
 * Collects pointers, movement keys and pad sticks as they arrive and hands them to the engine's
 * input. Primary pointer events are queued at once, while stick values and button presses wait for
 * beforeFrame(), meant to run ahead of each engine frame. Positions come in design units with y
 * down; the engine's pointer and the sticks have y up.
 */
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
    // Half the shorter side counts as full deflection, and at least 1 so that an empty rect does
    // not divide by zero. On a 200 by 100 rect a touch 30 right of and 40 above the centre gives
    // (0.6, 0.8); anything further out is cut to length 1.
    float radius = std::max(1.0f, std::min(r.width, r.height) * 0.5f);
    Vector2 d{(at.x - (r.x + r.width * 0.5f)) / radius, -(at.y - (r.y + r.height * 0.5f)) / radius};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 1) d /= len;
    return d;
}

} // namespace

InputRouter::InputRouter(Engine& engine, CameraFn camera, Vector2 design)
    : engine_(engine), camera_(std::move(camera)), design_(design) {}

std::vector<Widget> InputRouter::widgets() const {
    // The boards of the world open below the battle screen's menu bar, whose bottom is 140 px down.
    constexpr float kMenuBarBottom = 145;
    return layoutWidgets(engine_, {design_.x, design_.y, camera_ ? camera_() : nullptr, kMenuBarBottom});
}

void InputRouter::queuePointer(Vector2 at, bool down) {
    engine_.input().queuePointer({at.x, design_.y - at.y}, down);
}

void InputRouter::pointerDown(int64_t id, Vector2 at, bool primary) {
    if (primary) queuePointer(at, true);
    Hit hit = hitTest(widgets(), at);
    Pointer p;
    // The rect is kept from the moment of the press, so a finger that slides off the stick is
    // still measured against it.
    p.rect = hit.rect;
    if (hit.joystick) {
        p.joystick = Ref<Joystick>(hit.joystick);
        p.value = stickVector(hit.rect, at);
    } else if (hit.pressable) {
        p.held = Ref<GameObject>(hit.object);
    }
    // Stored even when nothing was hit, because pointerMove() takes a known id to mean that the
    // pointer is down.
    pointers_[id] = p;
}

void InputRouter::pointerMove(int64_t id, Vector2 at, bool primary) {
    auto it = pointers_.find(id);
    if (primary) queuePointer(at, it != pointers_.end());
    if (it == pointers_.end()) return;
    if (it->second.joystick) it->second.value = stickVector(it->second.rect, at);
}

void InputRouter::pointerUp(int64_t id, Vector2 at, bool primary) {
    if (primary) queuePointer(at, false);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before press(), whose callback may call back into this router and change
    // the map.
    Pointer p = it->second;
    pointers_.erase(it);
    // A button answers when it is let go over it, as on the phone.
    if (GameObject* held = p.held.get())
        if (hitTest(widgets(), at).object == held) press(*held);
}

// Forgets held buttons without pressing them. sent_ is left alone, so the next beforeFrame() sees
// the sticks change and queues their return to rest. Presses already waiting stay queued.
void InputRouter::releaseAll() {
    pointers_.clear();
    std::fill(std::begin(keys_), std::end(keys_), false);
    padLeft_ = padRight_ = {0, 0};
}

void InputRouter::setMoveKey(int direction, bool down) {
    // 0 is up, 1 down, 2 left and 3 right, as beforeFrame() reads them; other numbers are ignored.
    if (direction >= 0 && direction < 4) keys_[direction] = down;
}

void InputRouter::setPadSticks(Vector2 left, Vector2 right) {
    padLeft_ = left;
    padRight_ = right;
}

std::optional<Vector2> InputRouter::fingerOn(int slot) const {
    for (auto& [id, p] : pointers_)
        if (Joystick* j = p.joystick.get(); j && j->slot == slot) return p.value;
    return std::nullopt;
}

void InputRouter::press(GameObject& object) {
    // The callback runs at once, but the object itself is pressed in a later beforeFrame().
    if (onPress) onPress(object);
    pendingPresses_.emplace_back(&object);
}

std::string InputRouter::tapName(const GameObject& object) const {
    // From the widget's own name up through its parents' names, the first name that reaches it.
    std::string name;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const std::string& part = t->gameObject().name();
        // The slash separates the parts of a path, so an empty name or one containing a slash
        // cannot be addressed.
        if (part.empty() || part.find('/') != std::string::npos) return {};
        name = name.empty() ? part : part + "/" + name;
        // For a button OK under Panel this tries "OK", then "Panel/OK". The target must be this
        // very object, since another of the same name may be found first.
        Component* target = engine_.input().tapTarget(name);
        if (target && &target->gameObject() == &object) return name;
    }
    return {};
}

bool InputRouter::pressAction(Action action) {
    std::string_view name = actionButtonObject(action);
    if (name.empty()) return false;
    for (const Widget& w : widgets())
        if (w.object->name() == name)
            if (auto* b = w.object->getComponent<Button>(); b && b->canBePressed()) {
                press(*w.object);
                // True means the press is queued; beforeFrame() may still drop it if the button
                // has gone by then.
                return true;
            }
    return false;
}

FrameInput InputRouter::beforeFrame() {
    FrameInput sent;
    Vector2 keys{static_cast<float>(keys_[3]) - static_cast<float>(keys_[2]),
                 static_cast<float>(keys_[0]) - static_cast<float>(keys_[1])};
    float len = std::sqrt(keys.x * keys.x + keys.y * keys.y);
    // Opposite keys cancel out, and a diagonal is shortened from (1, 1) to about (0.71, 0.71) so
    // that it is no faster than a straight move.
    if (len > 1) keys /= len;
    // A finger on a stick wins over the pad, which wins over the keys.
    Vector2 left = fingerOn(Joystick::kLeft).value_or((padLeft_.x != 0 || padLeft_.y != 0) ? padLeft_ : keys);
    Vector2 right = fingerOn(Joystick::kRight).value_or(padRight_);
    // Sticks are queued only when they change, so sent_ must match what the engine was last told.
    if (left != sent_[0]) {
        engine_.input().queueStick(Joystick::kLeft, left.x, left.y);
        sent_[0] = left;
        sent.leftStick = left;
    }
    if (right != sent_[1]) {
        engine_.input().queueStick(Joystick::kRight, right.x, right.y);
        sent_[1] = right;
    }
    while (!pendingPresses_.empty()) {
        GameObject* go = pendingPresses_.front().get();
        pendingPresses_.pop_front();
        // The object may have vanished or been hidden since it was pressed. Such entries are
        // dropped and the loop goes on; the first live one ends it, so at most one press is made
        // per call and the rest wait their turn.
        if (!go || !go->activeInHierarchy() || !pressableOn(*go)) continue;
        sent.tap = tapName(*go);
        if (!sent.tap.empty()) {
            engine_.input().queueTap(sent.tap);
        } else {
            // No name reaches it (a twin of the same name and parents comes first): pressed directly,
            // as the event system would.
            Component* c = pressableOn(*go);
            engine_.input().setSelectedGameObject(go);
            // The cast relies on pressableOn() returning either a Button or a Toggle; another kind
            // of pressable needs its own branch here.
            if (auto* b = dynamic_cast<Button*>(c))
                b->click();
            else
                static_cast<Toggle*>(c)->press();
            sent.unnamedPress = true;
        }
        break;
    }
    return sent;
}

const GameObject* InputRouter::held() const {
    for (auto& [id, p] : pointers_)
        if (GameObject* go = p.held.get()) return go;
    return nullptr;
}

} // namespace vh::client
