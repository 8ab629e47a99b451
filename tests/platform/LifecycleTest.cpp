/*
 * Pins down when the engine calls the lifecycle hooks and when destroyed objects go away. Probes
 * append "tag.hook" to one shared list, and the tests mostly compare the whole list, so a wrong
 * order or an extra call fails as surely as a missing one. Adding a component to an active object
 * runs awake and onEnable at once; start and update wait for a tick, and Object::destroy waits for
 * the end of one. Tests clear the list between phases to look at one stretch of time alone.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vh;

namespace {
// Shared by all probes, so it shows the order of calls between objects and not just within one.
std::vector<std::string> g_events;

class Probe : public Behaviour {
    VH_COMPONENT(Probe)
public:
    // On a freshly added component, awake and onEnable run inside addComponent, before a test can
    // set the tag, so they are logged as "p". Later hooks use the tag set by the test.
    std::string tag = "p";
    void awake() override { g_events.push_back(tag + ".awake"); }
    void onEnable() override { g_events.push_back(tag + ".onEnable"); }
    void onDisable() override { g_events.push_back(tag + ".onDisable"); }
    void start() override { g_events.push_back(tag + ".start"); }
    void update() override { g_events.push_back(tag + ".update"); }
    void onDestroy() override { g_events.push_back(tag + ".onDestroy"); }
};

// Adds an object in the middle of the update pass. The done flag keeps it to one, or every frame
// would spawn another.
class Spawner : public Behaviour {
    VH_COMPONENT(Spawner)
public:
    void update() override {
        if (done) return;
        done = true;
        auto* go = GameObject::create("spawned");
        go->addComponent<Probe>()->tag = "late"; // awake runs with the default tag
    }
    bool done = false;
};

class Thrower : public Behaviour {
    VH_COMPONENT(Thrower)
public:
    void update() override { throw std::runtime_error("boom"); }
};

class Holder : public Behaviour {
    VH_COMPONENT(Holder)
public:
    Ref<GameObject> target;
    // A plain copy of target would still point into the template. This hook lets the copy's
    // reference be turned to the matching object inside the copy.
    void remapReferences(const ReferenceMap& map) override { map.remap(target); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives each test, so it has to be emptied before the next one.
    void SetUp() override { g_events.clear(); }
    Engine engine;
    void frame() { engine.tick(1.0f / 60); }
};
} // namespace

// All starts come before the first update: a.start, b.start, a.update, b.update, not object by
// object. The second frame has no start, since it runs once per component.
TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdateUpdatesInCreationOrder) {
    auto* a = GameObject::create("a")->addComponent<Probe>();
    a->tag = "a";
    auto* b = GameObject::create("b")->addComponent<Probe>();
    b->tag = "b";
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.awake", "p.onEnable", "p.awake", "p.onEnable"}));
    g_events.clear();
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
    g_events.clear();
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.update", "b.update"}));
}

// In the first frame the new probe gets awake and onEnable from inside the spawner's update, but
// joins neither the start nor the update pass of that frame.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject::create("s")->addComponent<Spawner>();
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.awake", "p.onEnable"}));
    g_events.clear();
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.start", "late.update"}));
}

// A component on an inactive object gets no hook at all, not even awake, until the object is
// activated. One disabled before its first frame still has its start to come: enabling it again
// repeats onEnable but not awake, and start runs in the next frame.
TEST_F(LifecycleTest, InactiveObjectsDeferAwakeAndDisabledBehavioursDeferStart) {
    auto* go = GameObject::create("x");
    go->setActive(false);
    auto* p = go->addComponent<Probe>();
    frame();
    EXPECT_TRUE(g_events.empty());
    go->setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.awake", "p.onEnable"}));
    p->setEnabled(false);
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.awake", "p.onEnable", "p.onDisable"}));
    g_events.clear();
    p->setEnabled(true);
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.onEnable", "p.start", "p.update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesGoDead) {
    auto* go = GameObject::create("victim");
    auto* child = GameObject::create("child");
    // The child must go down with its parent; childRef checks that.
    child->transform().setParent(&go->transform());
    Ref<GameObject> ref(go), childRef(child);
    Ref<Probe> probe(go->addComponent<Probe>());
    frame();
    g_events.clear();
    Object::destroy(go);
    Object::destroy(go); // twice is harmless
    EXPECT_TRUE(ref);    // still alive until the end of the frame
    // The doomed object still gets its update in this frame, then onDisable and onDestroy. Two
    // destroy calls lead to a single onDestroy.
    frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.update", "p.onDisable", "p.onDestroy"}));
    // Using a dead handle throws, where a plain pointer would read freed memory.
    EXPECT_THROW((void)probe->tag, DeadReference);

    // A reused slot never revives an old handle.
    auto* fresh = GameObject::create("fresh");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsTime) {
    // Held as a Ref, since a plain pointer could not tell whether the object is still alive.
    Ref<GameObject> ref(GameObject::create("later"));
    Object::destroy(ref.get(), 0.5f);
    for (int i = 0; i < 29; ++i) frame(); // 29/60 s
    EXPECT_TRUE(ref);
    frame(); // 30/60 s
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesItOnly) {
    auto* go = GameObject::create("x");
    auto* p = go->addComponent<Probe>();
    Ref<Probe> ref(p);
    Object::destroy(p);
    // The component can still be found until the frame ends, just as a destroyed object stays
    // alive until then.
    EXPECT_EQ(go->getComponent<Probe>(), p);
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_EQ(go->components().size(), 1u); // the transform stays
}

TEST_F(LifecycleTest, SeveralComponentsOfOneTypeKeepAttachOrder) {
    auto* go = GameObject::create("x");
    auto* first = go->addComponent<Probe>();
    auto* second = go->addComponent<Probe>();
    EXPECT_EQ(go->getComponent<Probe>(), first);
    EXPECT_EQ(go->getComponents<Probe>(), (std::vector<Probe*>{first, second}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject::create("bad")->addComponent<Thrower>();
    auto* p = GameObject::create("good")->addComponent<Probe>();
    p->tag = "good";
    frame();
    EXPECT_TRUE(engine.log().contains("exception in Thrower.update on \"bad\": boom"));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "good.update"), g_events.end());
}

TEST_F(LifecycleTest, InstantiateDeepCopiesWithComponentsAndRemapsInnerReferences) {
    auto* tmpl = engine.createGameObject("Orc", /*asset=*/true);
    auto* hand = engine.createGameObject("Hand", true);
    // Being a child of the template, the hand is copied along with it, and the holder's reference
    // to it counts as an inner one.
    hand->transform().setParent(&tmpl->transform());
    hand->transform().setLocalPosition({1, 2, 3});
    auto* holder = tmpl->addComponent<Holder>();
    holder->target = Ref<GameObject>(hand);
    tmpl->addComponent<Probe>()->tag = "orc";
    EXPECT_TRUE(g_events.empty()); // templates have no lifecycle

    auto* parent = GameObject::create("parent");
    parent->transform().setPosition({10, 0, 0});
    GameObject* copy = Object::instantiate(*tmpl, &parent->transform());
    // Only the root of the copy gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->name(), "Orc(Clone)");
    EXPECT_FALSE(copy->isAsset());
    Transform* copyHand = copy->transform().find("Hand");
    ASSERT_NE(copyHand, nullptr);
    EXPECT_EQ(copyHand->gameObject().name(), "Hand");
    // The parent stands at x = 10 and the hand sits at local x = 1, which makes 11.
    EXPECT_NEAR(copyHand->position().x, 11, 1e-5);
    EXPECT_EQ(copy->getComponent<Holder>()->target.get(), &copyHand->gameObject());
    EXPECT_EQ(copy->getComponent<Probe>()->tag, "orc");
    // Fields are copied before awake runs, so the clone logs "orc.awake", where a freshly added
    // probe would log "p.awake".
    EXPECT_EQ(g_events, (std::vector<std::string>{"orc.awake", "orc.onEnable"}));
}

namespace {
// A base between the concrete type and Behaviour declares the hooks; the concrete type only inherits
// them. The engine must still call them.
class PassBase : public Behaviour {
public:
    std::string tag = "b";
    void fixedUpdate() override { g_events.push_back(tag + ".fixedUpdate"); }
    void onGUI(Gui&) override { g_events.push_back(tag + ".onGUI"); }
};

// Has no hooks of its own, so calls can reach it only through PassBase.
class Derived final : public PassBase {
    VH_COMPONENT(Derived)
};

// Destroys an object from the last pass of the frame, after the end-of-frame destruction has run.
class GuiKiller : public Behaviour {
    VH_COMPONENT(GuiKiller)
public:
    Ref<GameObject> victim;
    void onGUI(Gui&) override {
        // Once the victim is gone the reference is false, so in later frames this does nothing.
        if (victim) Object::destroyImmediate(victim.get());
    }
};
} // namespace

TEST_F(LifecycleTest, InheritedHooksRunAndAnObjectDestroyedInTheLastPassIsNeverVisitedAgain) {
    auto* d = GameObject::create("d")->addComponent<Derived>();
    d->tag = "d";
    // A tick of exactly one fixed step gives one fixedUpdate, followed by onGUI.
    engine.tick(Time::kFixedDeltaTime);
    EXPECT_EQ(g_events, (std::vector<std::string>{"d.fixedUpdate", "d.onGUI"}));

    g_events.clear();
    GameObject* victim = GameObject::create("victim");
    victim->addComponent<Probe>()->tag = "v";
    victim->addComponent<Derived>()->tag = "vd";
    GameObject::create("killer")->addComponent<GuiKiller>()->victim = victim;
    engine.tick(Time::kFixedDeltaTime); // the victim starts, runs, and is destroyed in onGUI
    g_events.clear();
    d->setEnabled(false); // a disabled behaviour keeps its place but is skipped
    for (int i = 0; i < 3; ++i)
        engine.tick(Time::kFixedDeltaTime);
    // With d disabled, an event here could only come from the destroyed victim, still being
    // visited by one of the passes.
    EXPECT_EQ(g_events, std::vector<std::string>{});
    d->setEnabled(true);
    engine.tick(Time::kFixedDeltaTime);
    EXPECT_EQ(g_events, (std::vector<std::string>{"d.fixedUpdate", "d.onGUI"}));
}
