/*
 * Collects taps, stick moves and pointer events in one queue and applies them in order when
 * process() runs. A tap goes through tapTarget, which walks the scene with a TapSearch and yields
 * either a component to press or the reason there is none. Stick moves go to the registered
 * joysticks, and pointer events update the position and the button flags.
 */
#include "platform/Input.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Joystick.h"
#include "platform/Toggle.h"
#include "platform/WidgetLayout.h"

#include <algorithm>

namespace vh {

Input& Input::current() {
    return Engine::current().input();
}

GameObject* Input::currentSelected() {
    // Asks for the engine without requiring one, so this gives none when no engine is running.
    Engine* e = Engine::currentOrNull();
    return e ? e->input().currentSelectedGameObject() : nullptr;
}

void Input::setSelectedGameObject(GameObject* go) {
    selected_ = Ref<GameObject>(go);
}

void Input::queueTap(std::string objectName) {
    queue_.push_back(Tap{std::move(objectName)});
}
void Input::queueStick(int slot, float x, float y) {
    queue_.push_back(Stick{slot, {x, y}});
}
void Input::queuePointer(Vector2 screenPos, bool down) {
    queue_.push_back(Pointer{screenPos, down});
}

void Input::process() {
    // Cleared even when nothing is queued, which limits both flags to a single frame.
    pressedThisFrame_ = releasedThisFrame_ = false;
    // Handlers run from here may queue more input; that waits for the next frame.
    std::vector<Event> batch;
    batch.swap(queue_);
    for (const Event& e : batch) {
        if (auto* t = std::get_if<Tap>(&e))
            tap(t->name);
        else if (auto* s = std::get_if<Stick>(&e))
            stick(s->slot, s->value);
        else
            pointer(std::get<Pointer>(e));
    }
}

namespace {

// Walks the scene in hierarchy order, inactive branches included so that a failure can say why.
// "Lot2/Choose" names the "Choose" whose parent is "Lot2" (any depth of such a path), so that one of
// several buttons of the same name can be pressed, as a finger picks one line of a list.
bool matchesPath(GameObject& go, std::string_view path) {
    // Compares from the right: for "Lot2/Choose" the object must be called "Choose", then the path
    // shrinks to "Lot2" and its parent is compared. Running out of parents before names is a
    // mismatch.
    Transform* at = &go.transform();
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->gameObject().name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->parent();
    }
}

// State of one search, shared by the visits to every scene root. The saw flags record how far any
// matching object got, which lets tapTarget explain a failure.
struct TapSearch {
    const std::string& name;
    ScreenSpace screen;
    bool sawName = false;
    bool sawActive = false;
    bool sawMasked = false;
    Component* pressable = nullptr;

    // A widget its panel's mask hides entirely cannot be touched, so it cannot be tapped.
    bool maskedAway(const GameObject& go) {
        std::optional<Widget> w = layoutWidget(go, screen);
        // A widget without a layout or a clip counts as visible.
        if (!w || !w->clip) return false;
        Rect seen = w->visibleRect();
        return seen.width <= 0 || seen.height <= 0;
    }

    void visit(GameObject& go) {
        // Once a widget is found, the remaining siblings and roots return at once, so the first in
        // hierarchy order wins.
        if (pressable) return;
        if (go.name() == name || (name.find('/') != std::string::npos && matchesPath(go, name))) {
            sawName = true;
            if (go.activeInHierarchy()) {
                sawActive = true;
                // The first pressable widget in attach order answers, as the topmost one would.
                for (auto& c : go.components()) {
                    auto* b = dynamic_cast<Button*>(c.get());
                    auto* t = dynamic_cast<Toggle*>(c.get());
                    if ((b && b->canBePressed()) || (t && t->canBePressed())) {
                        if (maskedAway(go)) {
                            sawMasked = true;
                            // Gives up on this object only; its children and later objects of the
                            // same name are still tried.
                            break;
                        }
                        pressable = c.get();
                        return;
                    }
                }
            }
        }
        for (Transform* child : go.transform().children())
            visit(child->gameObject());
    }
};

} // namespace

Component* Input::tapTarget(const std::string& name, std::string* why) const {
    TapSearch search{name, {static_cast<float>(engine_.config().screenWidth),
                            static_cast<float>(engine_.config().screenHeight), nullptr}};
    for (Transform* root : engine_.sceneRoots())
        search.visit(root->gameObject());
    // The furthest stage reached by any match decides the message. With one inactive match and one
    // active match that has no button, the text complains of the missing button, not of
    // inactivity.
    if (!search.pressable && why)
        *why = !search.sawName     ? "tap \"" + name + "\": no object of that name"
               : !search.sawActive ? "tap \"" + name + "\": the object is inactive"
               : search.sawMasked  ? "tap \"" + name + "\": the object is hidden by its panel's mask"
                                   : "tap \"" + name + "\": no interactable button or toggle on it";
    return search.pressable;
}

void Input::tap(const std::string& name) {
    std::string why;
    Component* pressable = tapTarget(name, &why);
    if (!pressable) {
        lastTapFailed_ = true;
        lastTapError_ = why;
        engine_.log().write(LogLevel::Error, lastTapError_);
        return;
    }
    lastTapFailed_ = false;
    lastTapError_.clear();
    // Selected before the press, so that code run by the press already sees this object as the
    // current selection.
    selected_ = Ref<GameObject>(&pressable->gameObject());
    // TapSearch accepts only these two types, so whatever is not a Button can be cast to Toggle
    // unchecked.
    if (auto* b = dynamic_cast<Button*>(pressable))
        b->click();
    else
        static_cast<Toggle*>(pressable)->press();
}

void Input::stick(int slot, Vector2 value) {
    // setDirection can notify subscribers, and these may enable or disable joysticks and so change
    // joysticks_. The targets are therefore gathered first, and each reference is checked again
    // before use.
    std::vector<Ref<Joystick>> targets;
    for (Joystick* j : joysticks_)
        if (j->slot == slot) targets.emplace_back(j);
    for (auto& j : targets)
        if (j) j->setDirection(value);
}

void Input::pointer(const Pointer& p) {
    pointer_ = p.position;
    // Only a change of state raises a flag; a repeated down just moves the pointer. A press and
    // release in the same batch raise both flags and leave held_ false.
    if (p.down && !held_) {
        held_ = true;
        pressedThisFrame_ = true;
    } else if (!p.down && held_) {
        held_ = false;
        releasedThisFrame_ = true;
    }
}

void Input::addJoystick(Joystick& joystick) {
    // A joystick registered twice keeps a single entry.
    if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end())
        joysticks_.push_back(&joystick);
}

void Input::removeJoystick(Joystick& joystick) {
    joysticks_.erase(std::remove(joysticks_.begin(), joysticks_.end(), &joystick), joysticks_.end());
}

} // namespace vh
