#pragma once
// The engine: owns every game object, runs the frame, and hands out the services (time, random,
// log, physics, animation, input, audio log, immediate GUI, resources, scenes, files, advertising).
//
// One tick(dt), in this fixed order of named phases:
//   1. scene     a scene load requested last frame happens now
//   2. start     `start` for components that have not started yet (active and enabled ones)
//   3. fixed     while fixed time is owed, steps of 0.02 s: `fixedUpdate`, physics, then trigger
//                and particle callbacks
//   4. input     queued taps and joystick moves, then advertising reports, then finished saves
//   5. update    `update` in creation order
//   6. animate   animators advance
//   7. destroy   due delayed destroys and end-of-frame destruction
//   8. gui       `onGUI` records the frame's draw list
// Components added during a phase first run in a later phase; loops walk a stable snapshot.
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Threads.h"
#include "platform/Time.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vh {

class PhysicsWorld;
class AnimationSystem;
class AudioLog;
class Input;
class Gui;
class Resources;
class SceneManager;
class AdsSdk;
class Application;
class Clock;
class Camera;
class Collider;
class FileSystem;

enum class TriggerPhase { Enter, Stay, Exit };

struct EngineConfig {
    uint32_t seed = 1;
    // Folder with prefabs/, scenes/, resources.json; empty means the built-in default (or the
    // environment variable VARDENHALL_ASSETS_DIR).
    std::string assetsDir;
    // Per-user data folder; empty means the default (see FileSystem).
    std::string dataDir;
    // Saves are written on a writer thread (see WriteQueue); off, each is written at once on the frame
    // thread, as the headless runner does so that a script's output never depends on the disk.
    bool backgroundWrites = kThreadsAvailable;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// What the frame's phases are timed with: nothing (the default: a game that wants speed reads no
// clock), the wall clock (cheap natively; in the browser each reading is a call out to JavaScript),
// or the thread's CPU time (preemption on a busy machine does not enter, but each reading is a
// system call: for benchmarks that want the split). The steps are counted whatever the clock.
enum class ProfileClock { Off, Wall, ThreadCpu };

struct FrameProfile {
    double sceneUs = 0, startUs = 0, fixedUs = 0, physicsUs = 0, inputUs = 0, updateUs = 0, animateUs = 0,
           destroyUs = 0, guiUs = 0;
    int fixedSteps = 0;
    double totalUs() const {
        return sceneUs + startUs + fixedUs + physicsUs + inputUs + updateUs + animateUs + destroyUs + guiUs;
    }
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades forward to: the most recently constructed one still alive.
    static Engine& current();
    static Engine* currentOrNull();

    void tick(float dt);
    const FrameProfile& profile() const { return profile_; }
    void setProfileClock(ProfileClock clock) { profileClock_ = clock; }
    const EngineConfig& config() const { return config_; }
    // Unique among the engines of one process, never reused: what a cache of things an engine owns
    // checks before it trusts its entries (an address may be reused by the next engine).
    uint64_t serial() const { return serial_; }

    Time& time() { return time_; }
    RandomGenerator& random() { return random_; }
    Log& log() { return log_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    Input& input() { return *input_; }
    AudioLog& audio() { return *audio_; }
    Gui& gui() { return *gui_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }
    AdsSdk& ads() { return *ads_; }
    void setAds(std::unique_ptr<AdsSdk> ads);
    Application& application() { return *application_; }
    Clock& clock() { return *clock_; }
    FileSystem& files() { return *files_; }

    GameObject* createGameObject(std::string name, bool asset = false);
    // Root objects of the live scene, in hierarchy order.
    const std::vector<Transform*>& sceneRoots() const { return sceneRoots_; }
    // Every live (non-template) object, in creation order.
    std::vector<GameObject*> liveObjects() const;
    size_t objectCount() const { return store_.size() - storeHoles_; }
    // Live components of one type name, in creation order (console `call`, handler lookup).
    Component* firstComponentOfType(std::string_view typeName) const;
    // Enabled cameras on active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void cameraEnabled(Camera& camera, bool enabled);
    // Destroys every live scene object now, with their onDestroy callbacks (scene change).
    void destroyScene();

    // Runs `fn` as a component callback: an exception is logged with the component and hook name
    // instead of ending the frame. A template, so the callback is called directly.
    template <class F> void guarded(const Component* c, const char* hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& ex) {
            reportException(c, hook, ex);
        }
    }

    // --- used by GameObject, Behaviour and Object ---
    void componentAttached(Component& c);
    void behaviourEnabledChanged(Component& c);
    void hierarchyActiveChanged(GameObject& go);
    void scheduleDestroy(Object* target, float delay);
    void destroyNow(Object* target);
    void rootChanged(Transform& t, bool isRoot);
    GameObject* instantiateTree(const GameObject& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);
    // Switches on freshly built inactive scene roots at once (scene loading): every object that is to
    // be active is marked so first, so lookups by name see the whole scene, then awake and onEnable run
    // in hierarchy order.
    void activateLoaded(const std::vector<GameObject*>& roots);
    // Physics reports: every awoken component of an active receiver hears them.
    void sendTrigger(GameObject& receiver, Collider& other, TriggerPhase phase);
    void sendParticleCollision(GameObject& receiver, GameObject& other);

private:
    uint64_t serial_ = 0;
    void setActiveState(Component& c, bool active);
    void runStart();
    void runFixedSteps(float dt);
    void runUpdate();
    void runDestroy();
    void runGui();
    void compactLive();
    void compactHookLists();
    void compactStore();
    void reportException(const Component* c, const char* hook, const std::exception& ex);
    void destroyObjectTree(GameObject& go);
    void retireComponent(Component& c);
    void eraseObject(GameObject& go);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    Time time_;
    RandomGenerator random_;
    Log log_;
    FrameProfile profile_;
    ProfileClock profileClock_ = ProfileClock::Off;

    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioLog> audio_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<AdsSdk> ads_;

    std::vector<std::unique_ptr<GameObject>> store_; // creation order; null where an object left
    size_t storeHoles_ = 0;
    std::vector<Transform*> sceneRoots_;
    std::vector<Transform*> assetRoots_;
    uint64_t nextCreationIndex_ = 1;

    std::vector<Component*> live_;   // awoken components in creation order; null when gone
    // The awoken components that override each per-frame hook, in creation order; destroyed ones
    // leave at the next compaction.
    std::vector<Component*> fixedList_, updateList_, guiList_;
    std::vector<Ref<Component>> startQueue_;
    bool liveHoles_ = false;
    bool hookHoles_ = false;
    std::vector<Camera*> cameras_;

    struct Delayed {
        double due;
        uint64_t order;
        Ref<Object> target;
    };
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<Ref<GameObject>> pendingSweep_;
    std::vector<Ref<Object>> endOfFrame_;
    std::vector<Delayed> delayed_;
    uint64_t delayedOrder_ = 0;
    bool tearingDown_ = false;
};

} // namespace vh
