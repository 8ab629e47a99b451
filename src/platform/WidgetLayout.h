#pragma once
// Where the screen widgets are: every active object with a RectTransform, in drawing order (hierarchy
// order, so later widgets lie on top), with its rectangle on the design screen in pixels from the
// top-left, and the part of the screen its masks let it show in.
//
// A widget is placed as the game's engine places it: its anchors span part of the parent's rectangle
// (the screen for a root widget), the size adds sizeDelta to that span, the pivot sits at the anchor
// point plus anchoredPosition (plus the local position the game moves markers by), and the local
// scale shrinks it about the pivot, for it and its children (that is how bars fill and cooldown
// overlays drain). A widget hung under a thing of the world (a model, a body) is shown at its
// projection through the camera, at its own size.
//
// A widget with an enabled Mask clips its descendants to its rectangle (Mask.h): their `clip` is the
// intersection of every masking ancestor's rectangle, and a touch outside it does not reach them.
#include "platform/Math.h"

#include <optional>
#include <vector>

namespace vh {

class Camera;
class Component;
class Engine;
class GameObject;
class Joystick;

struct Widget {
    GameObject* object = nullptr;
    Rect rect;                        // design pixels from the top-left
    std::optional<Rect> clip;         // where masks let it show; none: anywhere
    bool world = false;               // hung under a thing of the world (drawn at its projection)
    Vector2 scale{1, 1};              // the scale its ancestors' and its own transforms give it on screen

    // The part of the widget that can be seen; empty (zero width or height) when masked away.
    Rect visibleRect() const;
};

struct ScreenSpace {
    float width = 1280;
    float height = 720;
    const Camera* camera = nullptr; // for widgets under 3D objects; none hides them
    // A panel shown at a point of the world that is in view is kept whole on the screen, its top at
    // least this far below the screen's top edge (a window keeps them clear of its menu bar).
    float projectedTop = 0;
};

std::vector<Widget> layoutWidgets(const Engine& engine, const ScreenSpace& screen);
// The one object's widget as layoutWidgets would place it; none when it is not laid out (inactive,
// no RectTransform, or on a thing of the world with no camera).
std::optional<Widget> layoutWidget(const GameObject& object, const ScreenSpace& screen);

inline bool contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}
// The overlap of two rectangles; zero width or height when they do not meet.
Rect intersect(const Rect& a, const Rect& b);

// What a finger or the mouse at `point` (design pixels from the top-left) lands on: the topmost
// image or text under it, and the button, toggle or joystick it belongs to (itself or an ancestor).
struct Hit {
    GameObject* object = nullptr;   // the object carrying the pressable component
    Component* pressable = nullptr; // Button or Toggle that can be pressed
    Joystick* joystick = nullptr;
    Rect rect; // the pressable's rectangle
};
Hit hitTest(const std::vector<Widget>& widgets, Vector2 point);

// The Button or Toggle on an object that a press would reach, or none.
Component* pressableOn(GameObject& object);

} // namespace vh
