/*
 * Writes the scene as JSON in three views: a flat list of objects, a flat list of UI widgets and a
 * nested tree. Each view starts from the engine's scene roots and recurses through the transform
 * children. The flat lists append to one shared array, parent before children, and identify
 * objects by path; the tree nests each child in its parent. Nothing here filters out inactive
 * objects: their state is written as a field.
 */
#include "platform/SceneDump.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {
Json vector3(Vector3 v) {
    return Json::array({shortestDouble(v.x), shortestDouble(v.y), shortestDouble(v.z)});
}

void listObjects(const GameObject& go, Json& out) {
    Json components = Json::array();
    // The transform is left out of the component names; the object's position is written as a
    // field of its own.
    for (Component* c : go.getComponents<Component>())
        if (!dynamic_cast<Transform*>(c)) components.push_back(c->typeName());
    Json o = Json::object();
    o["path"] = SceneLoader::pathOf(go);
    o["name"] = go.name();
    o["active"] = go.activeSelf();
    o["activeInHierarchy"] = go.activeInHierarchy();
    // This is the position from position(), while the tree written by node uses the local one.
    o["position"] = vector3(go.transform().position());
    o["components"] = std::move(components);
    out.push_back(std::move(o));
    for (Transform* child : go.transform().children())
        listObjects(child->gameObject(), out);
}

// What a player sees of one object's widgets; none when it has none.
void listWidgets(const GameObject& go, Json& out) {
    const Text* text = go.getComponent<Text>();
    const Image* image = go.getComponent<Image>();
    const Button* button = go.getComponent<Button>();
    const Toggle* toggle = go.getComponent<Toggle>();
    // An object without widgets adds no entry, but its children are still visited below. The keys
    // that follow appear only for the widgets the object has.
    if (text || image || button || toggle) {
        Json o = Json::object();
        o["path"] = SceneLoader::pathOf(go);
        // Shown: the object is active in the hierarchy and the widget itself enabled.
        o["shown"] = go.activeInHierarchy();
        if (text) {
            o["text"] = text->text;
            o["textShown"] = text->isActiveAndEnabled();
        }
        if (image) {
            o["sprite"] = image->spritePath();
            o["imageShown"] = image->isActiveAndEnabled();
        }
        if (button) o["pressable"] = button->canBePressed();
        // Button and toggle share the key "pressable"; on an object with both, the toggle's answer
        // replaces the button's.
        if (toggle) {
            o["isOn"] = toggle->isOn;
            o["pressable"] = toggle->canBePressed();
        }
        out.push_back(std::move(o));
    }
    for (Transform* child : go.transform().children())
        listWidgets(child->gameObject(), out);
}

Json node(const GameObject& go) {
    Json components = Json::array();
    for (Component* c : go.getComponents<Component>()) {
        // Skipped because the transform is written on the object itself as position, rotation and
        // scale.
        if (dynamic_cast<Transform*>(c)) continue;
        Json comp = Json::object();
        comp["type"] = c->typeName();
        // Only a Behaviour can be switched on and off, so other components carry no "enabled" key.
        if (auto* b = dynamic_cast<Behaviour*>(c)) comp["enabled"] = b->enabled();
        // The fields are laid out beside "type" and "enabled", not nested, so a field with either
        // name would overwrite that entry.
        Json fields = TypeRegistry::writeFields(*c);
        for (auto& [key, value] : fields.items())
            comp[key] = std::move(value);
        components.push_back(std::move(comp));
    }
    // Children are built completely, depth first, before the parent's object is put together, and
    // are then moved into it.
    Json children = Json::array();
    for (Transform* child : go.transform().children())
        children.push_back(node(child->gameObject()));
    const Transform& t = go.transform();
    Json o = Json::object();
    o["name"] = go.name();
    o["active"] = go.activeSelf();
    o["position"] = vector3(t.localPosition());
    // Written as three Euler angles, not as the four parts of a quaternion.
    o["rotation"] = vector3(t.localEulerAngles());
    o["scale"] = vector3(t.localScale());
    o["components"] = std::move(components);
    o["children"] = std::move(children);
    return o;
}
} // namespace

Json SceneDump::objectsJson(Engine& engine) {
    Json out = Json::array();
    for (Transform* root : engine.sceneRoots())
        listObjects(root->gameObject(), out);
    return out;
}

Json SceneDump::uiJson(Engine& engine) {
    Json out = Json::array();
    for (Transform* root : engine.sceneRoots())
        listWidgets(root->gameObject(), out);
    return out;
}

Json SceneDump::sceneJson(Engine& engine) {
    Json objects = Json::array();
    for (Transform* root : engine.sceneRoots())
        objects.push_back(node(root->gameObject()));
    Json out = Json::object();
    out["name"] = engine.scenes().activeName();
    out["objects"] = std::move(objects);
    return out;
}

// The overloads without an argument dump whichever engine is current.
Json SceneDump::objectsJson() {
    return objectsJson(Engine::current());
}
Json SceneDump::sceneJson() {
    return sceneJson(Engine::current());
}

} // namespace vh
