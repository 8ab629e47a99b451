/*
 * Works out where widgets lie and what a touch lands on. layoutWidgets walks the scene depth
 * first, and Walker hands each placed rectangle down to the children and stores a parent before
 * them, which gives the drawing order. Positions are computed with y up and flipped only when a
 * widget is stored. hitTest reads the finished list from its end to find the topmost graphic, then
 * climbs the hierarchy for something to press. The list holds bare object pointers, so it is good
 * only while the objects live.
 */
#include "UiLayout.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Look.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <algorithm>
#include <unordered_map>

namespace vh::client {

namespace {

// Maps a widget's own coordinates (y up) to the screen (y up).
struct Frame {
    // A point p in the widget's coordinates lies at origin + scale * p on the screen.
    Vector2 origin{0, 0};
    Vector2 scale{1, 1};
};

// Children measure their anchors against the unscaled local rectangle; the scale gathered from the
// ancestors is applied through the frame.
struct Placed {
    Rect local; // in the widget's own coordinates
    Frame frame;
};

struct Walker {
    const ScreenSpace& screen;
    std::vector<Widget>& out;

    Rect toScreen(const Placed& p) const {
        float x0 = p.frame.origin.x + p.frame.scale.x * p.local.x;
        float x1 = p.frame.origin.x + p.frame.scale.x * (p.local.x + p.local.width);
        float y0 = p.frame.origin.y + p.frame.scale.y * p.local.y;
        float y1 = p.frame.origin.y + p.frame.scale.y * (p.local.y + p.local.height);
        // A negative scale swaps the edges; sorting them keeps width and height from turning
        // negative.
        float left = std::min(x0, x1), right = std::max(x0, x1);
        float bottom = std::min(y0, y1), top = std::max(y0, y1);
        // On a screen 720 high, a widget from y 100 to 150 gets 720 - 150 = 570 as its top.
        return {left, screen.height - top, right - left, top - bottom};
    }

    // Along one axis: a parent from 0 to 200, both anchors and the pivot at 0.5, sizeDelta 50 and
    // anchoredPosition 10 give a span of 0, a size of 50, the pivot at 110 and the left edge at
    // 85.
    Placed place(const RectTransform& rt, const Placed& parent) const {
        const Rect& P = parent.local;
        Vector2 pmin{P.x, P.y}, psize{P.width, P.height};
        Vector2 aMin = pmin + rt.anchorMin * psize;
        Vector2 aMax = pmin + rt.anchorMax * psize;
        Vector2 size = (aMax - aMin) + rt.sizeDelta;
        Vector3 lp = rt.transform().localPosition();
        Vector2 pivotPos = aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition + Vector2{lp.x, lp.y};
        Vector2 min = pivotPos - rt.pivot * size;
        Vector3 ls = rt.transform().localScale();
        Vector2 s{ls.x, ls.y};
        Placed p;
        p.local = {min.x, min.y, size.x, size.y};
        // Shifts the origin so that the pivot maps to itself: with the pivot at 110 and a scale of
        // 0.5 the origin moves to 55, and 55 + 0.5 * 110 is 110 again.
        p.frame.origin = parent.frame.origin + parent.frame.scale * (pivotPos * (Vector2{1, 1} - s));
        p.frame.scale = parent.frame.scale * s;
        return p;
    }

    // `parent` is the placed parent widget, or none when the parent is not a widget; `underWorld`
    // says a non-widget ancestor is a thing in the world (a model, a body, a collider), as opposed
    // to the plain grouping objects scenes hang their canvases under.
    void visit(GameObject& go, const Placed* parent, bool underWorld) {
        if (!go.activeInHierarchy()) return;
        const RectTransform* rt = go.getComponent<RectTransform>();
        Placed placed;
        bool isWidget = false;
        if (rt) {
            if (parent) {
                placed = place(*rt, *parent);
                isWidget = true;
            } else if (!underWorld) {
                Placed screenRect;
                screenRect.local = {0, 0, screen.width, screen.height};
                placed = place(*rt, screenRect);
                isWidget = true;
            } else if (screen.camera) {
                // The projected point is used as it is, so the camera must answer in the same
                // pixels as the screen space, with y up.
                Vector3 at = screen.camera->worldToScreenPoint(go.transform().position());
                if (at.z > 0) {
                    // Screen-sized at the projected point: world-space texts stay readable.
                    Vector2 size = rt->sizeDelta;
                    // The frame stays at identity, so the object's own scale has no effect here;
                    // its children are placed inside this rectangle as usual.
                    placed.local = {at.x - rt->pivot.x * size.x, at.y - rt->pivot.y * size.y, size.x, size.y};
                    isWidget = true;
                }
            }
            if (isWidget) out.push_back({&go, toScreen(placed)});
        }
        bool thing =
            !rt && (go.getComponent<Look>() || go.getComponent<Renderer>() || go.getComponent<Animator>() ||
                    go.getComponent<Rigidbody>() || go.getComponent<Collider>());
        // An object that is no widget passes on no parent, which breaks the chain: widgets below
        // it are placed against the screen, or projected when under a thing of the world.
        for (Transform* child : go.transform().children())
            visit(child->gameObject(), isWidget ? &placed : nullptr, underWorld || thing);
    }
};

} // namespace

std::vector<Widget> layoutWidgets(const Engine& engine, const ScreenSpace& screen) {
    std::vector<Widget> out;
    Walker walker{screen, out};
    for (Transform* root : engine.sceneRoots())
        walker.visit(root->gameObject(), nullptr, false);
    return out;
}

// A miss and a graphic with nothing to press on it or above it both give a Hit of nulls.
Hit hitTest(const std::vector<Widget>& widgets, Vector2 point) {
    std::unordered_map<const GameObject*, const Widget*> byObject;
    for (const Widget& w : widgets)
        byObject[w.object] = &w;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!contains(it->rect, point)) continue;
        const Image* image = it->object->getComponent<Image>();
        const Text* text = it->object->getComponent<Text>();
        bool graphic = (image && image->isActiveAndEnabled()) || (text && text->isActiveAndEnabled());
        // A widget without an active image or text lets the touch through to what lies beneath.
        if (!graphic) continue;
        // The topmost graphic takes the touch, whether or not anything under it answers.
        Hit hit;
        // The climb starts at the graphic itself, so the nearest answer wins. A button that cannot
        // be pressed now is passed over and the climb goes on to its parents.
        for (Transform* t = &it->object->transform(); t; t = t->parent()) {
            GameObject& go = t->gameObject();
            for (auto& c : go.components()) {
                if (auto* b = dynamic_cast<Button*>(c.get()); b && b->canBePressed()) hit.pressable = b;
                if (auto* g = dynamic_cast<Toggle*>(c.get()); g && g->canBePressed()) hit.pressable = g;
                if (auto* j = dynamic_cast<Joystick*>(c.get()); j && j->isActiveAndEnabled())
                    hit.joystick = j;
                if (hit.pressable || hit.joystick) break;
            }
            if (hit.pressable || hit.joystick) {
                hit.object = &go;
                auto w = byObject.find(&go);
                // An ancestor that is not in the widget list has no rectangle of its own and
                // borrows the graphic's.
                hit.rect = w != byObject.end() ? w->second->rect : it->rect;
                return hit;
            }
        }
        return hit;
    }
    return {};
}

} // namespace vh::client
