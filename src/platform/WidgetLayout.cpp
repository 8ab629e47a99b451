#include "platform/WidgetLayout.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Look.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <algorithm>
#include <unordered_map>

namespace vh {

namespace {

// Maps a widget's own coordinates (y up) to the screen (y up).
struct Frame {
    Vector2 origin{0, 0};
    Vector2 scale{1, 1};
};

struct Placed {
    Rect local; // in the widget's own coordinates
    Frame frame;
};

// What a walk down the hierarchy carries from a parent to its children.
struct Context {
    const Placed* parent = nullptr; // the placed parent widget; none when the parent is not a widget
    // A non-widget ancestor is a thing in the world (a model, a body, a collider), as opposed to the
    // plain grouping objects scenes hang their canvases under.
    bool underWorld = false;
    std::optional<Rect> clip;
    bool parentInWorld = false; // the parent widget is shown at its projection
};

struct Walker {
    const ScreenSpace& screen;
    // What counts as a panel among the widgets shown at a world point, in design pixels a side.
    static constexpr float kPanelSide = 100;

    Rect toScreen(const Placed& p) const {
        float x0 = p.frame.origin.x + p.frame.scale.x * p.local.x;
        float x1 = p.frame.origin.x + p.frame.scale.x * (p.local.x + p.local.width);
        float y0 = p.frame.origin.y + p.frame.scale.y * p.local.y;
        float y1 = p.frame.origin.y + p.frame.scale.y * (p.local.y + p.local.height);
        float left = std::min(x0, x1), right = std::max(x0, x1);
        float bottom = std::min(y0, y1), top = std::max(y0, y1);
        return {left, screen.height - top, right - left, top - bottom};
    }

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
        p.frame.origin = parent.frame.origin + parent.frame.scale * (pivotPos * (Vector2{1, 1} - s));
        p.frame.scale = parent.frame.scale * s;
        return p;
    }

    // Places one active object under its context; fills `widget` when it is a widget, and the
    // context its children are walked in.
    void step(const GameObject& go, const Context& at, Placed& placed, std::optional<Widget>& widget,
              Context& children) const {
        const RectTransform* rt = go.getComponent<RectTransform>();
        bool isWidget = false;
        bool projected = false;
        if (rt) {
            if (at.parent) {
                placed = place(*rt, *at.parent);
                isWidget = true;
            } else if (!at.underWorld) {
                Placed screenRect;
                screenRect.local = {0, 0, screen.width, screen.height};
                placed = place(*rt, screenRect);
                isWidget = true;
            } else if (screen.camera) {
                Vector3 p = screen.camera->worldToScreenPoint(go.transform().position());
                if (p.z > 0) {
                    // Screen-sized at the projected point: world-space texts stay readable.
                    Vector2 size = rt->sizeDelta;
                    placed.local = {p.x - rt->pivot.x * size.x, p.y - rt->pivot.y * size.y, size.x, size.y};
                    // A panel (not a marker or label) whose point is in view is kept whole on the screen,
                    // clear of its top band (y is up here); the top wins when it is too tall.
                    bool panel = size.x >= kPanelSide && size.y >= kPanelSide;
                    bool inView = p.x >= 0 && p.x <= screen.width && p.y >= 0 && p.y <= screen.height;
                    if (panel && inView) {
                        placed.local.x = std::clamp(placed.local.x, 0.0f, std::max(0.0f, screen.width - size.x));
                        placed.local.y = std::max(placed.local.y, 0.0f);
                        placed.local.y = std::min(placed.local.y, screen.height - screen.projectedTop - size.y);
                    }
                    isWidget = projected = true;
                }
            }
        }
        children = {};
        children.clip = at.clip;
        if (isWidget) {
            Widget w{const_cast<GameObject*>(&go), toScreen(placed), at.clip, projected || at.parentInWorld,
                     glm::abs(placed.frame.scale)};
            const Mask* mask = go.getComponent<Mask>();
            if (mask && mask->isActiveAndEnabled())
                children.clip = at.clip ? intersect(*at.clip, w.rect) : w.rect;
            widget = w;
            children.parent = &placed;
            children.parentInWorld = w.world;
        }
        bool thing =
            !rt && (go.getComponent<Look>() || go.getComponent<Renderer>() || go.getComponent<Animator>() ||
                    go.getComponent<Rigidbody>() || go.getComponent<Collider>());
        children.underWorld = at.underWorld || thing;
    }

    void visit(GameObject& go, const Context& at, std::vector<Widget>& out) const {
        if (!go.activeInHierarchy()) return;
        Placed placed;
        std::optional<Widget> widget;
        Context children;
        step(go, at, placed, widget, children);
        if (widget) out.push_back(*widget);
        for (Transform* child : go.transform().children())
            visit(child->gameObject(), children, out);
    }
};

} // namespace

Rect Widget::visibleRect() const {
    return clip ? intersect(rect, *clip) : rect;
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<Widget> layoutWidgets(const Engine& engine, const ScreenSpace& screen) {
    std::vector<Widget> out;
    Walker walker{screen};
    for (Transform* root : engine.sceneRoots())
        walker.visit(root->gameObject(), {}, out);
    return out;
}

std::optional<Widget> layoutWidget(const GameObject& object, const ScreenSpace& screen) {
    if (!object.activeInHierarchy()) return std::nullopt;
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        chain.push_back(&t->gameObject());
    Walker walker{screen};
    // Each step's placement must outlive the next step, whose context points at it.
    std::vector<Placed> placed(chain.size());
    Context at;
    std::optional<Widget> widget;
    for (size_t i = chain.size(); i-- > 0;) {
        widget.reset();
        Context children;
        walker.step(*chain[i], at, placed[i], widget, children);
        at = children;
    }
    return widget;
}

Component* pressableOn(GameObject& go) {
    for (auto& c : go.components()) {
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->canBePressed()) return b;
        if (auto* t = dynamic_cast<Toggle*>(c.get()); t && t->canBePressed()) return t;
    }
    return nullptr;
}

Hit hitTest(const std::vector<Widget>& widgets, Vector2 point) {
    std::unordered_map<const GameObject*, const Widget*> byObject;
    for (const Widget& w : widgets)
        byObject[w.object] = &w;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!contains(it->rect, point) || (it->clip && !contains(*it->clip, point))) continue;
        const Image* image = it->object->getComponent<Image>();
        const Text* text = it->object->getComponent<Text>();
        bool graphic = (image && image->isActiveAndEnabled()) || (text && text->isActiveAndEnabled());
        if (!graphic) continue;
        // The topmost graphic takes the touch, whether or not anything under it answers.
        Hit hit;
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
                hit.rect = w != byObject.end() ? w->second->rect : it->rect;
                return hit;
            }
        }
        return hit;
    }
    return {};
}

} // namespace vh
