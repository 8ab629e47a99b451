/*
 * Creates, finds and activates game objects and hands them their components. Lookup starts from
 * the running engine's scene roots, while an activity change or a new component is recorded on the
 * object first and then reported to its own engine.
 */
#include "platform/Engine.h"

namespace vh {

GameObject::GameObject(Engine& engine, std::string name, bool asset)
    : engine_(&engine), name_(std::move(name)), asset_(asset) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) { return Engine::current().createGameObject(std::move(name)); }

namespace {
GameObject* findActive(Transform& t, std::string_view name) {
    GameObject& go = t.gameObject();
    // An inactive object ends the search of its whole branch.
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    for (Transform* c : t.children())
        if (GameObject* found = findActive(*c, name)) return found;
    return nullptr;
}
} // namespace

GameObject* GameObject::find(std::string_view name) {
    for (Transform* root : Engine::current().sceneRoots())
        if (GameObject* go = findActive(*root, name)) return go;
    return nullptr;
}

void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    engine_->hierarchyActiveChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    // The copy is set before the engine hears of the component; setActiveInHierarchy keeps it
    // current afterwards.
    c->ownerActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    engine_->componentAttached(*c);
    return c;
}

} // namespace vh
