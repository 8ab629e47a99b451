#pragma once
// Where the screen widgets are: every active object with a RectTransform, in drawing order (hierarchy
// order, so later widgets lie on top), with its rectangle on the design screen in pixels from the
// top-left.
//
// A widget is placed as the game's engine places it: its anchors span part of the parent's rectangle
// (the screen for a root widget), the size adds sizeDelta to that span, the pivot sits at the anchor
// point plus anchoredPosition (plus the local position the game moves markers by), and the local
// scale shrinks it about the pivot, for it and its children (that is how bars fill and cooldown
// overlays drain). A widget hung under a thing of the world (a model, a body) is shown at its
// projection through the camera, at its own size.
#include "platform/Math.h"

#include <vector>

namespace vh {
class Camera;
class Engine;
class GameObject;
class Joystick;
class Component;
} // namespace vh

namespace vh::client {

struct Widget {
    GameObject* object = nullptr;
    Rect rect; // design pixels from the top-left
};

struct ScreenSpace {
    float width = 1280;
    float height = 720;
    const Camera* camera = nullptr; // for widgets under 3D objects; none hides them
};

std::vector<Widget> layoutWidgets(const Engine& engine, const ScreenSpace& screen);

inline bool contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// What a finger or the mouse at `point` (design pixels from the top-left) lands on: the topmost
// image or text under it, and the button, toggle or joystick it belongs to (itself or an ancestor).
struct Hit {
    GameObject* object = nullptr;   // the object carrying the pressable component
    Component* pressable = nullptr; // Button or Toggle that can be pressed
    Joystick* joystick = nullptr;
    Rect rect; // the pressable's rectangle
};
Hit hitTest(const std::vector<Widget>& widgets, Vector2 point);

} // namespace vh::client
