/*
 * Runs the object world: it owns the game objects, their components and the subsystems, and drives
 * them one frame at a time through tick. Components pass through awake, onEnable, start, the
 * per-frame hooks, onDisable and onDestroy, with flags on each component guarding the one-time
 * steps. Destroying something runs its last callbacks at once but parks its memory in graveyards
 * until the frame ends, so loops over raw pointers survive callbacks that destroy things. The
 * lists keep their order and get holes rather than shifting, and tick closes the holes before it
 * frees the graveyards. Creation, cloning and loading set the active flags first and run callbacks
 * afterwards.
 */
#include "platform/Engine.h"

#include "platform/SimulatedAdsSdk.h"
#include "platform/AnimationSystem.h"
#include "platform/Application.h"
#include "platform/BuildInfo.h"
#include "platform/AudioLog.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/PhysicsWorld.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <unordered_map>

namespace vh {

namespace {
// The engine that static calls such as Object::instantiate and Debug::log reach. The constructor,
// tick and the destructor set it, and the latter two put back what they found.
Engine* g_current = nullptr;
// Incremented before use, so the first engine gets serial 1, and a later engine gets a new number
// even if it reuses an old one's address.
uint64_t g_lastSerial = 0;

// The configured folder wins, then a non-empty VARDENHALL_ASSETS_DIR, then the build's default. A
// variable set to the empty string counts as unset.
std::filesystem::path defaultAssetsDir(const std::string& configured) {
    if (!configured.empty()) return configured;
    if (const char* v = std::getenv("VARDENHALL_ASSETS_DIR"); v && *v) return v;
    return BuildInfo::defaultAssetsDir();
}

// Microseconds from an arbitrary origin, so only the difference of two readings of the same clock
// means something. For example 2 s and 500 ns read as 2000000.5. Where the thread CPU clock does
// not exist, ThreadCpu falls back to the steady clock and then includes time spent waiting.
double nowUs(ProfileClock clock) {
#ifdef CLOCK_THREAD_CPUTIME_ID
    if (clock == ProfileClock::ThreadCpu) {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
    }
#else
    (void)clock;
#endif
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Adds the lifetime of its scope to a slot. It adds rather than assigns because the fixed-step
// phases run several times in one frame and their times must sum up; tick zeroes the profile
// first.
class PhaseTimer {
public:
    PhaseTimer(ProfileClock clock, double& slot)
        : clock_(clock), slot_(slot), start_(clock == ProfileClock::Off ? 0 : nowUs(clock)) {}
    ~PhaseTimer() {
        if (clock_ != ProfileClock::Off) slot_ += nowUs(clock_) - start_;
    }

private:
    ProfileClock clock_;
    double& slot_;
    double start_;
};
} // namespace

// The engine makes itself current before it builds the subsystems, so code they run while being
// constructed already finds it through Engine::current(). The engine that was current is
// remembered for the destructor.
Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
    serial_ = ++g_lastSerial;
    previous_ = g_current;
    g_current = this;
    // Background hands saves to a writer whose results tick delivers; Immediate is the other mode,
    // chosen when backgroundWrites is off.
    files_ = std::make_unique<FileSystem>(
        config_.dataDir, config_.backgroundWrites ? WriteQueue::Mode::Background : WriteQueue::Mode::Immediate);
    clock_ = std::make_unique<Clock>();
    application_ = std::make_unique<Application>();
    resources_ = std::make_unique<Resources>(*this, defaultAssetsDir(config_.assetsDir));
    physics_ = std::make_unique<PhysicsWorld>(*this);
    animation_ = std::make_unique<AnimationSystem>(*this);
    input_ = std::make_unique<Input>(*this);
    audio_ = std::make_unique<AudioLog>();
    gui_ = std::make_unique<Gui>();
    scenes_ = std::make_unique<SceneManager>(*this);
    ads_ = std::make_unique<SimulatedAdsSdk>(*this);
}

Engine::~Engine() {
    Engine* saved = g_current;
    g_current = this; // callbacks during teardown see this engine
    tearingDown_ = true;
    // The last saves land, and a failure is logged, while the scene still stands.
    files_->writes().drain();
    destroyScene();
    // Templates have no lifecycle; drop them without callbacks.
    compactStore();
    // compactStore has just removed the null slots, so each entry can be dereferenced. The handles
    // of all objects and components are invalidated before the first one is freed, so a Ref
    // consulted by a destructor does not resolve to an object that is already gone.
    for (auto& go : store_) go->invalidateHandle();
    for (auto& go : store_)
        for (auto& c : go->components_) c->invalidateHandle();
    store_.clear();
    sceneRoots_.clear();
    assetRoots_.clear();
    graveyard_.clear();
    // The subsystems go after the objects and before the last drain. The file system is not reset
    // here because that drain still needs it.
    ads_.reset();
    scenes_.reset();
    input_.reset();
    animation_.reset();
    physics_.reset();
    resources_.reset();
    files_->writes().drain(); // saves made while the scene was torn down
    // If this engine was current, the one it displaced takes over again; if another was current,
    // that one stays.
    g_current = saved == this ? previous_ : saved;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

// For callers that can do without an engine: Debug, for instance, writes straight to standard
// error when this is null.
Engine* Engine::currentOrNull() { return g_current; }

// Takes ownership and frees the former SDK. It must not be null, since tick calls the SDK each
// frame without a test.
void Engine::setAds(std::unique_ptr<AdsSdk> ads) { ads_ = std::move(ads); }

// ----------------------------------------------------------------------------------------------------
// Objects

GameObject* Engine::createGameObject(std::string name, bool asset) {
    // The transform is put in by hand as component 0 and gets no lifecycle, which is why the
    // component loops in this file that run callbacks start at index 1. The new object has no
    // parent yet, so it is listed as a root, among the templates or in the scene.
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), asset));
    go->creationIndex_ = nextCreationIndex_++;
    go->storeIndex_ = static_cast<int32_t>(store_.size());
    auto transform = std::make_unique<Transform>();
    transform->owner_ = go.get();
    transform->ownerActive_ = go->activeInHierarchy_;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    (asset ? assetRoots_ : sceneRoots_).push_back(go->transform_);
    GameObject* raw = go.get();
    store_.push_back(std::move(go));
    return raw;
}

// Templates and objects already being destroyed are left out, as are the null slots of objects
// destroyed earlier in the frame. Inactive objects are included.
std::vector<GameObject*> Engine::liveObjects() const {
    std::vector<GameObject*> out;
    // The store is in creation order (objects are appended, and leave it without reordering it).
    out.reserve(store_.size() - storeHoles_);
    for (auto& go : store_)
        if (go && !go->asset_ && !go->destroying_) out.push_back(go.get());
    return out;
}

// Searches in the order components awoke and compares the exact type name. Components on objects
// that were never active have not awoken and are not found, and neither are transforms.
Component* Engine::firstComponentOfType(std::string_view typeName) const {
    for (Component* c : live_)
        if (c && !c->destroyed_ && typeName == c->typeName()) return c;
    return nullptr;
}

// The search before adding keeps a transform from being listed twice. Removal keeps the order of
// the others, and an object that becomes a root again goes to the end.
void Engine::rootChanged(Transform& t, bool isRoot) {
    auto& roots = t.gameObject().asset_ ? assetRoots_ : sceneRoots_;
    if (isRoot) {
        if (std::find(roots.begin(), roots.end(), &t) == roots.end()) roots.push_back(&t);
    } else {
        roots.erase(std::remove(roots.begin(), roots.end(), &t), roots.end());
    }
}

// Removing first means enabling a camera twice leaves one entry, and a camera enabled again moves
// to the end of the list.
void Engine::cameraEnabled(Camera& camera, bool enabled) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
    if (enabled) cameras_.push_back(&camera);
}

// ----------------------------------------------------------------------------------------------------
// Lifecycle

void Engine::reportException(const Component* c, const char* hook, const std::exception& ex) {
    // Gives, for example, Mover.update on "Player". A component without an owner shows a question
    // mark, and without a component the hook name stands alone.
    std::string where = c ? fmt::format("{}.{} on \"{}\"", c->typeName(), hook,
                                        c->hasOwner() ? c->gameObject().name() : std::string("?"))
                          : std::string(hook);
    log_.write(LogLevel::Error, fmt::format("exception in {}: {}", where, ex.what()));
}

// A component added to an inactive object stays asleep until hierarchyActiveChanged activates that
// object. Templates never run callbacks.
void Engine::componentAttached(Component& c) {
    if (c.owner_->asset_ || dynamic_cast<Transform*>(&c)) return;
    if (c.owner_->activeInHierarchy_) setActiveState(c, true);
}

// The one place that sends awake, onEnable and the onDisable of a component that lives on. It may
// be called repeatedly with the same state: awoken_ and enabledNotified_ turn the repeats into
// no-ops.
void Engine::setActiveState(Component& c, bool active) {
    if (c.destroyed_) return;
    if (active) {
        if (!c.awoken_) {
            // Set before the callback, so that an awake which toggles its own object does not
            // awaken the component a second time.
            c.awoken_ = true;
            // The component joins the lists before awake runs, so that an awake which destroys it
            // leaves retireComponent a valid index to clear. The list order, and with it the order
            // of the update passes, is therefore the order of awakening.
            c.liveIndex_ = static_cast<int32_t>(live_.size());
            live_.push_back(&c);
            const unsigned hooks = c.hooks();
            // The mask is read once and kept for sendTrigger and sendParticleCollision. It is
            // stored in eight bits, so a new hook flag must fit below 256.
            c.hookMask_ = static_cast<uint8_t>(hooks);
            if (hooks & kHookFixedUpdate) fixedList_.push_back(&c);
            if (hooks & kHookUpdate) updateList_.push_back(&c);
            if (hooks & kHookGui) guiList_.push_back(&c);
            // awake may destroy this component or its whole object; the handle then resolves to
            // nothing and the remaining steps are skipped.
            Ref<Component> self(&c);
            guarded(&c, "awake", [&] { c.awake(); });
            if (!self || c.destroyed_) return;
        }
        // Tested again after awake, which may have disabled the component, deactivated the object,
        // or already caused onEnable through a nested call.
        if (c.enabledSelf() && !c.enabledNotified_ && c.owner_->activeInHierarchy_) {
            c.enabledNotified_ = true;
            guarded(&c, "onEnable", [&] { c.onEnable(); });
            // The queued flag keeps a component that is disabled and enabled again before its
            // start from being queued twice.
            if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
                c.startQueued_ = true;
                startQueue_.push_back(Ref<Component>(&c));
            }
        }
    } else if (c.enabledNotified_) {
        // onDisable is sent only to a component that got onEnable, so the two stay paired.
        // Clearing the flag first stops a nested deactivation from sending it again.
        c.enabledNotified_ = false;
        guarded(&c, "onDisable", [&] { c.onDisable(); });
    }
}

// On an inactive object the change has no effect yet; setActiveState reads enabledSelf when the
// object becomes active.
void Engine::behaviourEnabledChanged(Component& c) {
    if (!c.owner_ || c.owner_->asset_ || !c.owner_->activeInHierarchy_) return;
    setActiveState(c, c.enabledSelf());
}

// An object is active in the hierarchy when its own flag is set and its parent is active there. If
// the result did not change, the children cannot change through it either and the walk stops. For
// example, reactivating a parent does not wake a child whose own flag is off, nor anything below
// that child.
void Engine::hierarchyActiveChanged(GameObject& go) {
    Transform* parent = go.transform_->parent_;
    bool now = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == go.activeInHierarchy_) return;
    go.setActiveInHierarchy(now);
    if (!go.asset_ && !go.destroying_) {
        // Walk by index: callbacks may add components to this object.
        for (size_t i = 1; i < go.components_.size(); ++i) {
            Component* c = go.components_[i].get();
            if (!c->destroyed_) setActiveState(*c, now);
            if (go.destroying_) break;
        }
    }
    // A copy, because the callbacks further down may add, remove or reparent children.
    std::vector<Transform*> children = go.transform_->children_;
    for (Transform* child : children) hierarchyActiveChanged(child->gameObject());
}

// ----------------------------------------------------------------------------------------------------
// Destruction

void Engine::scheduleDestroy(Object* target, float delay) {
    // A delay of zero or less means the next runDestroy. Otherwise the time is absolute: at 10 s
    // elapsed, a delay of 2.5 falls due at 12.5. The running number settles ties between equal
    // times.
    if (!target) return;
    if (delay <= 0) endOfFrame_.push_back(Ref<Object>(target));
    else delayed_.push_back({time_.elapsed + delay, delayedOrder_++, Ref<Object>(target)});
}

// Runs the last callbacks before it returns. An object takes its whole subtree with it; a single
// component stays in its owner's list, marked destroyed, until runDestroy sweeps it out.
void Engine::destroyNow(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        destroyObjectTree(*go);
        return;
    }
    auto* c = dynamic_cast<Component*>(target);
    if (!c || c->destroyed_) return;
    if (dynamic_cast<Transform*>(c)) {
        log_.write(LogLevel::Warning, "a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    retireComponent(*c);
    c->invalidateHandle();
    // Held as a handle because the owner may itself be destroyed before the sweep, in which case
    // its components go with it.
    pendingSweep_.push_back(Ref<GameObject>(c->owner_));
}

// The last callbacks of a component that is going away; it leaves the update list at once.
void Engine::retireComponent(Component& c) {
    // Marked first, so that a callback which destroys the same component again finds nothing to
    // do. A component that never awoke gets no onDestroy.
    c.destroyed_ = true;
    if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        guarded(&c, "onDisable", [&] { c.onDisable(); });
    }
    if (c.awoken_) guarded(&c, "onDestroy", [&] { c.onDestroy(); });
    if (c.liveIndex_ >= 0) {
        // The slot is emptied, not erased, so the indices of the other live components stay right
        // until compactLive renumbers them.
        live_[static_cast<size_t>(c.liveIndex_)] = nullptr;
        c.liveIndex_ = -1;
        liveHoles_ = true;
        hookHoles_ = true;
    }
}

void Engine::destroyObjectTree(GameObject& root) {
    if (root.destroying_) return;
    // Collect the subtree first; callbacks below may reshape the hierarchy.
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->destroying_) continue;
        // The mark makes a nested destroy of any object in this subtree return at once, so its
        // components are retired by the loop below and not twice.
        go->destroying_ = true;
        nodes.push_back(go);
        auto& ch = go->transform_->children_;
        // Pushed in reverse so that siblings come off the stack in order. A root with children A
        // and B, where A has a child A1, gives root, A, A1, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // Every callback runs while the subtree is still linked and its handles still resolve, so
    // onDestroy can reach parents, children and sibling components. Unlinking and invalidating
    // come only afterwards.
    for (GameObject* go : nodes) {
        for (size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->destroyed_) retireComponent(*c);
        }
    }
    root.transform_->detachFromParent();
    for (GameObject* go : nodes) {
        for (auto& c : go->components_) c->invalidateHandle();
        go->invalidateHandle();
        go->transform_->children_.clear();
        go->transform_->parent_ = nullptr;
        eraseObject(*go);
    }
}

void Engine::eraseObject(GameObject& go) {
    // Memory is reclaimed at the end of the frame, so raw pointers held by running code stay valid.
    int32_t i = go.storeIndex_;
    // A negative index means the object has already left the store.
    if (i < 0) return;
    // It leaves a hole, closed at the end of the frame, so the store keeps its creation order.
    auto owned = std::move(store_[static_cast<size_t>(i)]);
    ++storeHoles_;
    owned->storeIndex_ = -1;
    graveyard_.push_back(std::move(owned));
}

void Engine::destroyScene() {
    // A copy, since destroying a root changes the list. Templates are kept, while pending destroys
    // and starts of the old scene are dropped.
    std::vector<Transform*> roots = sceneRoots_;
    for (Transform* t : roots) {
        Ref<GameObject> go(&t->gameObject());
        if (go) destroyObjectTree(*go);
    }
    endOfFrame_.clear();
    delayed_.clear();
    startQueue_.clear();
}

void Engine::runDestroy() {
    // Due delayed destroys, in due order, then end-of-frame ones. Each handle is resolved again, so a
    // double destroy is harmless.
    std::vector<Delayed> due;
    // Moves the entries not yet due to the front and the due ones to the back. The tiny tolerance
    // lets an entry fall due in the frame that meets its time but for rounding. The partition does
    // not preserve order, hence the sort by time and then by number.
    auto keep = std::partition(delayed_.begin(), delayed_.end(),
                               [&](const Delayed& d) { return d.due > time_.elapsed + 1e-9; });
    due.assign(std::make_move_iterator(keep), std::make_move_iterator(delayed_.end()));
    delayed_.erase(keep, delayed_.end());
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& d : due)
        if (Object* o = d.target.get()) destroyNow(o);
    // onDestroy callbacks may destroy more; a few rounds settle it, the rest waits a frame.
    for (int round = 0; round < 8 && !endOfFrame_.empty(); ++round) {
        // Swapped out because onDestroy may schedule more destroys, which would otherwise grow the
        // list being walked; they form the next round.
        std::vector<Ref<Object>> batch;
        batch.swap(endOfFrame_);
        for (auto& r : batch)
            if (Object* o = r.get()) destroyNow(o);
    }
    // Moves destroyed components out of their surviving owners. Their memory lasts until the end
    // of tick, as code further up the stack may still hold pointers to them.
    for (auto& ref : pendingSweep_) {
        GameObject* go = ref.get();
        if (!go) continue;
        auto& comps = go->components_;
        for (auto it = comps.begin(); it != comps.end();) {
            if ((*it)->destroyed_) {
                graveyardComponents_.push_back(std::move(*it));
                it = comps.erase(it);
            } else {
                ++it;
            }
        }
    }
    pendingSweep_.clear();
}

// The hook lists drop destroyed components before their memory goes (the end of the frame), so a
// pass only ever reads live or retired-but-kept components.
void Engine::compactHookLists() {
    if (!hookHoles_) return;
    for (auto* list : {&fixedList_, &updateList_, &guiList_})
        list->erase(std::remove_if(list->begin(), list->end(), [](Component* c) { return c->destroyed_; }),
                    list->end());
    hookHoles_ = false;
}

void Engine::compactStore() {
    if (!storeHoles_) return;
    // Closes the gaps without reordering: slots a, empty, b become a, b, and the stored index of b
    // drops from 2 to 1. eraseObject relies on that index, so it must follow each move.
    size_t w = 0;
    for (size_t r = 0; r < store_.size(); ++r) {
        if (!store_[r]) continue;
        if (w != r) store_[w] = std::move(store_[r]);
        store_[w]->storeIndex_ = static_cast<int32_t>(w);
        ++w;
    }
    store_.resize(w);
    storeHoles_ = 0;
}

// Must not run during a pass over the live or hook lists, since it shifts their entries. tick
// calls it right after runDestroy.
void Engine::compactLive() {
    compactHookLists();
    if (!liveHoles_) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        if (!live_[r]) continue;
        live_[w] = live_[r];
        live_[w]->liveIndex_ = static_cast<int32_t>(w);
        ++w;
    }
    live_.resize(w);
    liveHoles_ = false;
}

// ----------------------------------------------------------------------------------------------------
// Instantiate

namespace {
// Copies names, local transforms and the hierarchy, but no components. The map leads from each
// original object and transform to its copy, and created lists the copies with parents before
// children. The copies are scene objects even when the original is a template.
void cloneNode(Engine& engine, const GameObject& src, Transform* parent, GameObject*& out,
               std::unordered_map<const Object*, Object*>& map, std::vector<GameObject*>& created) {
    GameObject* go = engine.createGameObject(src.name());
    created.push_back(go);
    map[&src] = go;
    map[&src.transform()] = &go->transform();
    go->transform().setLocalPosition(src.transform().localPosition());
    go->transform().setLocalRotation(src.transform().localRotation());
    go->transform().setLocalScale(src.transform().localScale());
    if (parent) go->transform().setParent(parent, false);
    out = go;
    for (Transform* child : src.transform().children()) {
        GameObject* c = nullptr;
        cloneNode(engine, child->gameObject(), &go->transform(), c, map, created);
    }
}
} // namespace

GameObject* Engine::instantiateTree(const GameObject& original, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<GameObject*> created;
    GameObject* root = nullptr;
    // Build the whole tree inactive so that no lifecycle runs before every component is in place.
    cloneNode(*this, original, parent, root, map, created);
    for (GameObject* go : created) go->setActiveInHierarchy(false);
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // Gathered first because the loop below adds components to the map, and inserting into an
    // unordered map while iterating over it can invalidate the iteration. The arbitrary order does
    // no harm, since no callback runs yet.
    for (auto& [src, dst] : map)
        if (auto* s = dynamic_cast<const GameObject*>(src)) pairs.push_back({s, static_cast<GameObject*>(dst)});
    for (auto& [src, dst] : pairs) {
        for (size_t i = 1; i < src->components_.size(); ++i) {
            const Component* c = src->components_[i].get();
            if (c->destroyed_) continue;
            std::unique_ptr<Component> copy = c->clone();
            copy->owner_ = dst;
            map[c] = copy.get();
            dst->components_.push_back(std::move(copy));
        }
        dst->activeSelf_ = src->activeSelf_;
    }
    // Done only once every component has its copy in the map: a component on the root may refer to
    // one on a child that is copied later.
    ReferenceMap refs(map);
    for (GameObject* go : created)
        for (size_t i = 1; i < go->components_.size(); ++i) go->components_[i]->remapReferences(refs);
    root->setName(original.name() + "(Clone)");
    // Applied after parenting and before any awake, so callbacks already see the final placement.
    if (position) root->transform().setPosition(*position);
    if (rotation) root->transform().setRotation(*rotation);
    // Now bring the tree to life, parents before children, components in order.
    for (GameObject* go : created) {
        Transform* p = go->transform_->parent_;
        go->setActiveInHierarchy(go->activeSelf_ && (!p || p->gameObject().activeInHierarchy_));
    }
    // A separate pass from the one that sets the flags, so the first awake already sees the whole
    // tree with its final active states. A callback may destroy a later object, whose memory stays
    // readable until the frame ends.
    for (GameObject* go : created) {
        if (go->destroying_ || !go->activeInHierarchy_) continue;
        for (size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->destroyed_) setActiveState(*c, true);
            if (go->destroying_) break;
        }
    }
    return root;
}

// Brings loaded trees to life in the same two passes as instantiateTree. Roots are switched on
// whatever their own flag said, while their descendants keep theirs. Null entries, templates,
// dying objects and objects with a parent are skipped.
void Engine::activateLoaded(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> order;
    for (GameObject* root : roots) {
        if (!root || root->asset_ || root->destroying_ || root->transform_->parent_) continue;
        root->activeSelf_ = true;
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            Transform* p = go->transform_->parent_;
            go->setActiveInHierarchy(go->activeSelf_ && (!p || p->gameObject().activeInHierarchy_));
            order.push_back(go);
            auto& ch = go->transform_->children_;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
        }
    }
    // Handles, because a callback may destroy objects that come later in the order.
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go || go->destroying_ || !go->activeInHierarchy_) continue;
        for (size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->destroyed_) setActiveState(*c, true);
            if (go->destroying_) break;
        }
    }
}

// Without a position and rotation the copy keeps the original's local ones.
GameObject* Object::instantiate(const GameObject& original, Transform* parent) {
    return Engine::current().instantiateTree(original, parent, nullptr, nullptr);
}

GameObject* Object::instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return Engine::current().instantiateTree(original, parent, &position, &rotation);
}

// ----------------------------------------------------------------------------------------------------
// The frame

void Engine::runStart() {
    std::vector<Ref<Component>> batch;
    // Components enabled by a start callback go into the emptied queue and start in the next
    // frame, so this loop ends.
    batch.swap(startQueue_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->destroyed_) continue;
        // Cleared before the checks below, so that a component skipped as inactive can be queued
        // again by its next onEnable.
        c->startQueued_ = false;
        if (c->started_) continue;
        // An object deactivated before its start is queued again when it is enabled.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guarded(c, "start", [&] { c->start(); });
    }
}

void Engine::runFixedSteps(float dt) {
    // Frame time is saved up and spent in whole steps. With a step of 0.02, for example, a frame
    // of 0.05 on an empty accumulator runs two steps and carries 0.01 over. A long frame runs all
    // the steps it owes.
    time_.fixedAccumulator += dt;
    constexpr double kStep = Time::kFixedDeltaTime;
    // The tolerance lets a step run when rounding leaves the sum a hair short; the accumulator
    // then dips slightly below zero and the next frame makes it up.
    while (time_.fixedAccumulator + 1e-7 >= kStep) {
        time_.fixedAccumulator -= kStep;
        time_.inFixedStep = true;
        {
            PhaseTimer t(profileClock_, profile_.fixedUs);
            // The count is fixed before the pass, so components that awake during it wait for the
            // next one. Access is by index because such additions may move the list's storage.
            const size_t n = fixedList_.size();
            for (size_t i = 0; i < n; ++i) {
                Component* c = fixedList_[i];
                if (c->started_ && c->isActiveAndEnabled()) guarded(c, "fixedUpdate", [&] { c->fixedUpdate(); });
            }
        }
        {
            PhaseTimer t(profileClock_, profile_.physicsUs);
            physics_->step(Time::kFixedDeltaTime);
        }
        time_.inFixedStep = false;
        ++profile_.fixedSteps;
    }
}

void Engine::runUpdate() {
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // An awoken component does not update until its start has run, and one destroyed or
        // disabled earlier in this pass is skipped by the same test.
        if (c->started_ && c->isActiveAndEnabled()) guarded(c, "update", [&] { c->update(); });
    }
}

void Engine::runGui() {
    gui_->beginFrame();
    const size_t n = guiList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = guiList_[i];
        if (c->started_ && c->isActiveAndEnabled()) guarded(c, "onGUI", [&] { c->onGUI(*gui_); });
    }
}

// The order of phases is part of the behaviour. Starts follow scene changes, so a component made
// by a scene change can start in the same frame; physics steps come before input and update;
// destruction comes before the GUI pass, which thus no longer meets what was due to go. A negative
// dt counts as zero.
void Engine::tick(float dt) {
    Engine* saved = g_current;
    g_current = this;
    profile_ = {};
    if (dt < 0) dt = 0;
    time_.frameDelta = dt;
    time_.elapsed += dt;
    ++time_.frames;
    {
        PhaseTimer t(profileClock_, profile_.sceneUs);
        scenes_->processPending();
    }
    {
        PhaseTimer t(profileClock_, profile_.startUs);
        runStart();
    }
    runFixedSteps(dt);
    {
        PhaseTimer t(profileClock_, profile_.inputUs);
        input_->process();
        ads_->deliverPending();
        files_->writes().deliver(); // how the saves handed to the writer ended
    }
    {
        PhaseTimer t(profileClock_, profile_.updateUs);
        runUpdate();
    }
    {
        PhaseTimer t(profileClock_, profile_.animateUs);
        animation_->advance(dt);
    }
    {
        PhaseTimer t(profileClock_, profile_.destroyUs);
        runDestroy();
        compactLive();
    }
    {
        PhaseTimer t(profileClock_, profile_.guiUs);
        runGui();
    }
    // Needed again because onGUI may have destroyed components since compactLive ran. It must come
    // before the graveyards are emptied, or the hook lists would keep pointers to freed memory.
    compactHookLists();
    compactStore();
    graveyardComponents_.clear();
    graveyard_.clear();
    g_current = saved;
}

// Dispatch of physics reports: every awoken component of an active receiver hears them, enabled or
// not, as the engine's message rules have it.
void Engine::sendTrigger(GameObject& receiver, Collider& other, TriggerPhase phase) {
    if (receiver.destroying_ || !receiver.activeInHierarchy_) return;
    Ref<GameObject> self(&receiver);
    const unsigned hook = phase == TriggerPhase::Enter  ? kHookTriggerEnter
                          : phase == TriggerPhase::Stay ? kHookTriggerStay
                                                        : kHookTriggerExit;
    for (size_t i = 1; i < receiver.components_.size(); ++i) {
        // Looked up by index each time, since a callback may add components and move the vector's
        // storage.
        Component* c = receiver.components_[i].get();
        // A component whose type does not handle the phase would return at once.
        if (c->destroyed_ || !c->awoken_ || !(c->hookMask_ & hook)) continue;
        switch (phase) {
        case TriggerPhase::Enter: guarded(c, "onTriggerEnter", [&] { c->onTriggerEnter(other); }); break;
        case TriggerPhase::Stay: guarded(c, "onTriggerStay", [&] { c->onTriggerStay(other); }); break;
        case TriggerPhase::Exit: guarded(c, "onTriggerExit", [&] { c->onTriggerExit(other); }); break;
        }
        // The callback may have destroyed the receiver, and the components after it then hear
        // nothing more.
        if (!self || receiver.destroying_) return;
    }
}

void Engine::sendParticleCollision(GameObject& receiver, GameObject& other) {
    if (receiver.destroying_ || !receiver.activeInHierarchy_) return;
    Ref<GameObject> self(&receiver);
    for (size_t i = 1; i < receiver.components_.size(); ++i) {
        Component* c = receiver.components_[i].get();
        // The mask is filled in when the component awakes, so it says nothing about one that has
        // not.
        if (c->destroyed_ || !c->awoken_ || !(c->hookMask_ & kHookParticle)) continue;
        guarded(c, "onParticleCollision", [&] { c->onParticleCollision(other); });
        if (!self || receiver.destroying_) return;
    }
}

} // namespace vh
