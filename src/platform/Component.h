#pragma once
// Components: the behaviour attached to game objects, with the engine's lifecycle hooks.
#include "platform/Object.h"
#include "platform/ReferenceMap.h"

#include <memory>
#include <vector>

namespace vh {

class Collider;
class Gui;

// Declares the boilerplate every concrete component type needs: its type name and a copy operation
// used by instantiate.
#define VH_COMPONENT(T)                                                                                      \
public:                                                                                                      \
    static constexpr const char* staticTypeName() { return #T; }                                             \
    const char* typeName() const override { return #T; }                                                     \
    std::unique_ptr<::vh::Component> clone() const override { return std::make_unique<T>(*this); }           \
                                                                                                             \
private:

// For abstract component bases that data may name (Collider, Renderer): the type name only.
#define VH_ABSTRACT_COMPONENT(T)                                                                             \
public:                                                                                                      \
    static constexpr const char* staticTypeName() { return #T; }                                             \
                                                                                                             \
private:

class Component : public Object {
public:
    Component() = default;
    // A copied component belongs to no object until it is attached.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    virtual const char* typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool hasOwner() const { return owner_ != nullptr; }

    // True when the component runs: its object is active in the hierarchy and, for behaviours,
    // it is enabled.
    bool isActiveAndEnabled() const;
    // Components have no switch of their own; behaviours do.
    virtual bool enabledSelf() const { return true; }

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;

    // Lifecycle hooks, called by the engine. See the frame order in Engine.h.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onParticleCollision(GameObject&) {}
    virtual void onGUI(Gui&) {}
    virtual void onDestroy() {}

    // After instantiate copied this component: point references into the original hierarchy at the
    // copy. The default handles the reflected fields of registered types; override for others.
    virtual void remapReferences(const ReferenceMap& map) {
        if (auto hook = ReferenceMap::defaultHook()) hook(*this, map);
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    // Engine bookkeeping.
    int32_t liveIndex_ = -1;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false; // onEnable has been called without a matching onDisable
    bool destroyed_ = false;
    bool startQueued_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool enabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

} // namespace vh

// Component's templates are defined in GameObject.h, once GameObject is complete; include that header
// to use them.
