/*
 * Loads scene files from the fixtures and checks the objects, field values, references, wake order
 * and problem reports that result. A load request only takes effect on the next engine tick, so
 * the tests go through a helper that asks and then ticks once. The Gadget component carries fields
 * of many kinds and writes its awake and destroy calls to a shared log, which shows the order of
 * events. Scene problems are kept per load and do not stop the rest from being built, whereas a
 * scene that cannot be read leaves the current one running. The last test writes a live scene out
 * as a file and loads it into a second engine to prove that nothing is lost.
 */
#include "platform/Engine.h"
#include "platform/SceneDump.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vh;
namespace fs = std::filesystem;

namespace {
// Shared by all gadgets in the process; SetUp empties it, and tests empty it again when only later
// events matter.
std::vector<std::string> g_events;

// A component with a field of every kind the loader reads; it logs its lifecycle with its label.
class Gadget : public Behaviour {
    VH_COMPONENT(Gadget)
public:
    enum class Mode { Idle, Run };
    int32_t count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vector2 size{0, 0};
    Vector3 offset{0, 0, 0};
    Quaternion turn = Quat::identity;
    Color tint = Color::white();
    Mode mode = Mode::Idle;
    std::vector<int32_t> counts;
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<Vector3> points;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Gadget> peer;
    std::vector<Ref<GameObject>> targets;
    std::vector<Ref<Transform>> anchors;
    std::vector<Ref<Gadget>> peers;
    const Sprite* icon = nullptr;
    const Texture2D* texture = nullptr;
    const Material* material = nullptr;
    // Held by value, so loading copies a material into it, unlike the pointer above, which shares
    // the cached one.
    Material ownMaterial;
    const AudioClip* clip = nullptr;
    const Font* font = nullptr;
    // Points at a template, not at an object in the scene.
    const GameObject* effect = nullptr;
    HandlerBinding onClick;

    // What awake saw: were the references of the file already in place, and could a later root be found?
    bool sawTarget = false;
    bool sawCanvas = false;

    void awake() override {
        sawTarget = static_cast<bool>(target);
        // In the Main scene Canvas is a root that comes after World, so a gadget under World finds
        // it only if all roots are built before the first awake.
        sawCanvas = GameObject::find("Canvas") != nullptr;
        // The label comes from the file, so this line also shows that fields are filled before
        // awake.
        g_events.push_back(label + ".awake");
    }
    void onDestroy() override { g_events.push_back(label + ".onDestroy"); }
    void press() {}
};

void registerGadget() {
    // Registration lasts for the whole process while SetUp runs for each test, so the work is done
    // only once.
    static bool done = false;
    if (done) return;
    done = true;
    // These names are the keys used in scene files. The enum also needs its table of names, since
    // files write "Run" rather than a number.
    TypeRegistry::add<Gadget>()
        .field("count", &Gadget::count)
        .field("speed", &Gadget::speed)
        .field("flag", &Gadget::flag)
        .field("label", &Gadget::label)
        .field("size", &Gadget::size)
        .field("offset", &Gadget::offset)
        .field("turn", &Gadget::turn)
        .field("tint", &Gadget::tint)
        .field("mode", &Gadget::mode, {{"Idle", Gadget::Mode::Idle}, {"Run", Gadget::Mode::Run}})
        .field("counts", &Gadget::counts)
        .field("weights", &Gadget::weights)
        .field("tags", &Gadget::tags)
        .field("points", &Gadget::points)
        .field("target", &Gadget::target)
        .field("anchor", &Gadget::anchor)
        .field("peer", &Gadget::peer)
        .field("targets", &Gadget::targets)
        .field("anchors", &Gadget::anchors)
        .field("peers", &Gadget::peers)
        .field("icon", &Gadget::icon)
        .field("texture", &Gadget::texture)
        .field("material", &Gadget::material)
        .field("ownMaterial", &Gadget::ownMaterial)
        .field("clip", &Gadget::clip)
        .field("font", &Gadget::font)
        .field("effect", &Gadget::effect)
        .field("onClick", &Gadget::onClick);
    Handlers::method<Gadget>("Gadget.press", &Gadget::press);
}

fs::path fixtures() {
    return fs::path(__FILE__).parent_path() / "fixtures";
}

EngineConfig configFor(const std::string& assets) {
    EngineConfig config;
    config.assetsDir = assets;
    return config;
}

// Finds an object by its absolute path, or gives null. The path must not be empty, since its
// leading slash is cut off unchecked. "/World/Hero/Hand" becomes "World/Hero/Hand"; the slash at 5
// splits off the root name "World", and "Hero/Hand" is then searched for below that root.
GameObject* at(std::string_view path) {
    for (Transform* root : Engine::current().sceneRoots()) {
        std::string_view rest = path.substr(1);
        size_t slash = rest.find('/');
        if (root->gameObject().name() != rest.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        // If nothing is found here, the loop goes on, so another root of the same name gets its
        // turn.
        if (Transform* t = root->find(rest.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// The index picks among several gadgets on one object, as on "/Fire". A missing object or an index
// past the end gives null, so callers check before use.
Gadget* gadgetAt(std::string_view path, size_t index = 0) {
    GameObject* go = at(path);
    if (!go) return nullptr;
    auto all = go->getComponents<Gadget>();
    return index < all.size() ? all[index] : nullptr;
}

// Turning and scaling leave small rounding errors, so poses are compared within a tolerance.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        registerGadget();
        g_events.clear();
    }
    // The request alone changes nothing; the tick is what swaps the scenes and wakes the new one.
    void load(const std::string& name) {
        SceneManager::loadScene(name);
        engine.tick(1.0f / 60);
    }
    Engine engine{configFor(fixtures().string())};
};
} // namespace

TEST_F(SceneLoading, BuildsNestedObjectsWithTheirPoses) {
    load("Main");
    EXPECT_EQ(SceneManager::activeSceneName(), "Main");
    EXPECT_EQ(SceneManager::lastProblems(), std::vector<std::string>{});

    std::vector<std::string> paths;
    // Lists parents before their children, one root after the other. The inactive Enemy is
    // included.
    for (auto& o : SceneDump::objectsJson())
        paths.push_back(o["path"].get<std::string>());
    EXPECT_EQ(paths, (std::vector<std::string>{"/World", "/World/Hero", "/World/Hero/Hand", "/World/Enemy",
                                               "/Canvas", "/Fire", "/Fire/Core", "/Fire/Spark"}));

    GameObject* hand = at("/World/Hero/Hand");
    ASSERT_NE(hand, nullptr);
    // World (1, 2, 3), Hero one up, turned 90 degrees about y and scaled 2: the hand's +x half unit
    // becomes one unit towards -z.
    expectNear(hand->transform().position(), {1, 3, 2});
    expectNear(at("/World/Hero")->transform().localScale(), {2, 2, 2});
    // Enemy is switched off itself, while its parent World stays active.
    EXPECT_FALSE(at("/World/Enemy")->activeSelf());
    EXPECT_TRUE(at("/World")->activeInHierarchy());
    EXPECT_FALSE(gadgetAt("/World/Enemy")->enabled());
}

TEST_F(SceneLoading, ReadsFieldsOfEveryKind) {
    load("Main");
    Gadget* g = gadgetAt("/World/Hero");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 7);
    EXPECT_EQ(g->speed, 2.5f);
    EXPECT_TRUE(g->flag);
    EXPECT_EQ(g->label, "hero");
    EXPECT_EQ(g->size, Vector2(3, 4));
    EXPECT_EQ(g->offset, Vector3(1, 0, -1));
    // Checks what the rotation does rather than its four numbers: forward (0, 0, 1) lands on +x, a
    // quarter turn about y.
    expectNear(g->turn * Vec3::forward, {1, 0, 0});
    EXPECT_EQ(g->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(g->mode, Gadget::Mode::Run);
    EXPECT_EQ(g->counts, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(g->weights, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(g->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g->points, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));

    Resources& res = engine.resources();
    // Equal addresses mean that the field refers to the cached resource and holds no copy of it.
    EXPECT_EQ(g->icon, res.sprite("sprite/wizard_avatar"));
    EXPECT_EQ(g->texture, res.texture("tex/stone"));
    EXPECT_EQ(g->material, res.material("mat/glow"));
    EXPECT_EQ(g->clip, res.audioClip("Audio/dragon/Crush"));
    EXPECT_EQ(g->font, res.font("fonts/main"));
    EXPECT_EQ(g->effect, res.prefab("Prefabs/FireBall/Magic fire pro red"));
    ASSERT_NE(g->icon, nullptr);
    // A material field holds its own copy: changing it leaves the shared one alone.
    EXPECT_NE(&g->ownMaterial, g->material);
    g->ownMaterial.color = Color::red();
    EXPECT_EQ(g->material->color, (Color{1, 0.5f, 0, 0.5f}));
    // Only the material is copied; its texture is still the shared one.
    EXPECT_EQ(g->ownMaterial.mainTexture(), res.texture("tex/stone"));

    EXPECT_EQ(g->onClick.method, "Gadget.press");
    EXPECT_EQ(Handlers::argAs<int>(g->onClick.arg), 2);
    EXPECT_EQ(g->onClick.target.get(), at("/Canvas"));
    EXPECT_EQ(gadgetAt("/Canvas")->onClick.method, "Gadget.press");
    // A binding written without a target keeps a null one instead of taking its own object.
    EXPECT_TRUE(gadgetAt("/Canvas")->onClick.target.isNull());
}

TEST_F(SceneLoading, ResolvesReferencesByAbsoluteAndRelativePath) {
    load("Main");
    Gadget* g = gadgetAt("/World/Hero");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->target.get(), at("/Canvas"));
    EXPECT_EQ(g->anchor.get(), &at("/World/Hero/Hand")->transform());
    // A component reference takes the first component of its type on the object, active or not.
    EXPECT_EQ(g->peer.get(), gadgetAt("/World/Enemy"));
    ASSERT_EQ(g->targets.size(), 3u);
    EXPECT_EQ(g->targets[0].get(), at("/Canvas"));
    EXPECT_EQ(g->targets[1].get(), at("/World/Hero"));
    // An empty entry keeps its place in the list, so the list still has three elements.
    EXPECT_TRUE(g->targets[2].isNull());
    ASSERT_EQ(g->anchors.size(), 2u);
    EXPECT_EQ(g->anchors[1].get(), &at("/World")->transform());
    ASSERT_EQ(g->peers.size(), 2u);
    EXPECT_EQ(g->peers[0].get(), gadgetAt("/World/Enemy"));
    // A gadget may refer to itself.
    EXPECT_EQ(g->peers[1].get(), g);
}

TEST_F(SceneLoading, TemplateInSceneTakesOverridesAndKeepsItsInnerReferences) {
    load("Main");
    GameObject* fire = at("/Fire");
    ASSERT_NE(fire, nullptr);
    expectNear(fire->transform().localPosition(), {5, 0, 0});
    expectNear(fire->transform().localScale(), {0.5f, 0.5f, 0.5f}); // not overridden: the template's

    auto gadgets = fire->getComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_EQ(gadgets[0]->label, "flame");
    EXPECT_EQ(gadgets[1]->label, "extra");
    ASSERT_EQ(fire->transform().childCount(), 2);
    EXPECT_EQ(fire->transform().child(0)->gameObject().name(), "Core");
    EXPECT_EQ(fire->transform().child(1)->gameObject().name(), "Spark");

    // References inside the template point into this copy; the template keeps its own.
    GameObject* core = at("/Fire/Core");
    EXPECT_EQ(gadgets[0]->target.get(), core);
    // The gadget's reference to itself must lead to this copy and not to the template's gadget.
    EXPECT_EQ(gadgets[0]->peer.get(), gadgets[0]);
    ASSERT_EQ(gadgets[0]->peers.size(), 2u);
    EXPECT_EQ(gadgets[0]->peers[0].get(), gadgetAt("/Fire/Core"));
    EXPECT_EQ(gadgetAt("/Fire/Core")->anchor.get(), &fire->transform());
    EXPECT_EQ(gadgets[1]->target.get(), core);

    const GameObject* tpl = engine.resources().prefab("Prefabs/FireBall/Magic fire pro red");
    ASSERT_NE(tpl, nullptr);
    // Had the scene's copy written back into the template, this would point at the Core in the
    // scene.
    EXPECT_EQ(tpl->getComponent<Gadget>()->target.get(), &tpl->transform().child(0)->gameObject());
    // The scene calls its copy Fire, and the template's own name is unchanged by that.
    EXPECT_EQ(tpl->name(), "Magic fire pro red");
}

TEST_F(SceneLoading, AwakeRunsInHierarchyOrderOnceEverythingExists) {
    load("Main");
    // The inactive enemy sleeps; everything else wakes in hierarchy order, templates never.
    EXPECT_EQ(g_events, (std::vector<std::string>{"hero.awake", "canvas.awake", "flame.awake", "extra.awake",
                                                  "core.awake"}));
    // Hero wakes first, yet its target is Canvas, a later root. Both flags are true only if all
    // objects exist and all references are set before any awake runs.
    Gadget* hero = gadgetAt("/World/Hero");
    EXPECT_TRUE(hero->sawTarget);
    EXPECT_TRUE(hero->sawCanvas);
}

TEST_F(SceneLoading, ReportsUnknownTypesOnceAndBadValuesAndBuildsTheRest) {
    load("Oddities");
    const auto& problems = SceneManager::lastProblems();
    // Counts the problems that contain a fragment, so a case may leave out the end of a message.
    auto count = [&](const std::string& fragment) {
        size_t n = 0;
        for (auto& p : problems)
            n += p.find(fragment) != std::string::npos;
        return n;
    };
    struct Case {
        std::string fragment;
    };
    const Case cases[] = {
        {"unknown component type Ghost in scene Oddities (object A)"},
        {"unknown component type Phantom in scene Oddities (object B)"},
        {"unresolved reference /Nowhere in field target of Gadget (no root object Nowhere) in scene Oddities "
         "(object A)"},
        {"unresolved reference ./Missing in field peer of Gadget (A has no child Missing)"},
        {"unresolved reference Hand in field anchors of Gadget"},
        {"unresolved reference /A/.. in field peer of Gadget (A has no parent)"},
        {"field count of Gadget: expected an integer"},
        {"field speed of Gadget: number out of range"},
        {"field mode of Gadget: unknown value \"Fly\" (one of: Idle, Run)"},
        {"field tint of Gadget: colour channels lie in 0..1"},
        {"unknown field bogus of Gadget"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count(c.fragment), 1u) << c.fragment;
    // The shorter fragment would also catch a second report of the same type on another object.
    EXPECT_EQ(count("Ghost"), 1u);
    // The total must match the table, so a problem nobody expected fails the test too.
    EXPECT_EQ(problems.size(), std::size(cases));
    for (auto& p : problems)
        EXPECT_TRUE(engine.log().contains(p)) << p;

    // The rest is built: good values are set, bad ones keep their defaults.
    Gadget* b = gadgetAt("/B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label, "b");
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(b->tint, Color::white());
    // A reference that cannot be resolved leaves a null in its place, so the entries around it do
    // not shift.
    ASSERT_EQ(b->anchors.size(), 2u);
    EXPECT_EQ(b->anchors[0].get(), &at("/B/Hand")->transform());
    EXPECT_TRUE(b->anchors[1].isNull());
    EXPECT_EQ(gadgetAt("/A")->label, "a");
}

TEST_F(SceneLoading, RefusesUnreadableScenesAndKeepsTheCurrentOne) {
    load("Main");
    // Turns false once the object is destroyed, so it proves that the old scene was kept and not
    // rebuilt.
    Ref<GameObject> hero(at("/World/Hero"));
    struct Case {
        std::string name, reason;
    };
    // One case for each way to fail: text that is not JSON, a name without a file, a name with
    // path parts, and JSON of the wrong form.
    const Case cases[] = {
        {"Broken", "malformed JSON"},
        {"Nope", "no such scene"},
        {"../scenes/Main", "not a scene name"},
        {"NotAScene", "a scene needs a list of \"objects\""},
    };
    for (const Case& c : cases) {
        // Cleared before each attempt, so an empty log afterwards means that nothing old was
        // destroyed and nothing new woke.
        g_events.clear();
        load(c.name);
        EXPECT_EQ(SceneManager::activeSceneName(), "Main") << c.name;
        EXPECT_TRUE(hero) << c.name;
        EXPECT_EQ(g_events, std::vector<std::string>{}) << c.name;
        // Each load replaces the problems of the one before, so the count stays at one through all
        // four cases. It must hold before the first entry is read below.
        ASSERT_EQ(SceneManager::lastProblems().size(), 1u) << c.name;
        const std::string& p = SceneManager::lastProblems()[0];
        EXPECT_NE(p.find("cannot load scene \"" + c.name + "\""), std::string::npos) << p;
        EXPECT_NE(p.find(c.reason), std::string::npos) << p;
        EXPECT_TRUE(engine.log().contains(p));
    }
}

TEST_F(SceneLoading, LoadIsDeferredAndDestroysTheOldScene) {
    load("Main");
    Ref<GameObject> hero(at("/World/Hero"));
    Ref<GameObject> fire(at("/Fire"));
    // Drops the awakes of Main, leaving only what the switch itself causes.
    g_events.clear();
    SceneManager::loadScene("Second");
    // Until the tick the old scene is still active and its objects are alive.
    EXPECT_EQ(SceneManager::activeSceneName(), "Main");
    EXPECT_TRUE(hero);
    engine.tick(1.0f / 60);
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_FALSE(hero);
    EXPECT_FALSE(fire);
    // Every awoken component of the old scene hears onDestroy before the new scene wakes.
    EXPECT_EQ(g_events, (std::vector<std::string>{"hero.onDestroy", "canvas.onDestroy", "flame.onDestroy",
                                                  "extra.onDestroy", "core.onDestroy", "gate.awake"}));
    ASSERT_EQ(engine.sceneRoots().size(), 1u);
    EXPECT_EQ(engine.sceneRoots()[0]->gameObject().name(), "Gate");
    // Templates outlive scenes.
    EXPECT_NE(engine.resources().prefab("Prefabs/FireBall/Magic fire pro red"), nullptr);
}

TEST_F(SceneLoading, ListsAndChecksSceneNames) {
    // Names are listed by file, not by content, so even the two scenes that cannot be loaded
    // appear.
    EXPECT_EQ(SceneManager::sceneNames(),
              (std::vector<std::string>{"Broken", "Main", "NotAScene", "Oddities", "Second"}));
    EXPECT_TRUE(SceneManager::exists("Main"));
    EXPECT_FALSE(SceneManager::exists("Nope"));
    // Taken from the assets folder, this path would lead to a real scene file, but a name with
    // path parts is still refused.
    EXPECT_FALSE(SceneManager::exists("../fixtures/scenes/Main"));
    EXPECT_FALSE(SceneManager::exists(""));
}

namespace {
// JSON equality with room for float noise; angles also match across the 0/360 seam.
bool sameJson(const Json& a, const Json& b, std::string& where, const std::string& path = "") {
    // Comes before the type check, because JSON keeps 2 and 2.0 as different types and they must
    // count as equal here.
    if (a.is_number() && b.is_number()) {
        double d = std::fabs(a.get<double>() - b.get<double>());
        // For 359.9996 and 0.0001 the difference is 359.9995, which is within 0.001 of 360, so
        // they match. The seam applies to every number, since nothing here marks one as an angle.
        if (d < 1e-3 || std::fabs(d - 360) < 1e-3) return true;
        where = path;
        return false;
    }
    // Because the sizes are equal, finding each key of one object in the other is enough to show
    // that both have the same keys.
    if (a.type() != b.type() || a.size() != b.size()) {
        where = path;
        return false;
    }
    if (a.is_object()) {
        for (auto& [k, v] : a.items())
            if (!b.contains(k) || !sameJson(v, b[k], where, path + "/" + k)) {
                // A deeper call has already noted the exact place; only a missing key leaves it
                // empty. The caller must therefore pass in an empty string.
                if (where.empty()) where = path + "/" + k;
                return false;
            }
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i], where, path + "/" + std::to_string(i))) return false;
        return true;
    }
    // Strings, booleans and nulls have to match exactly.
    if (a != b) where = path;
    return a == b;
}
} // namespace

TEST_F(SceneLoading, SceneViewReadsBackAsTheSameScene) {
    load("Main");
    Json view = SceneDump::sceneJson();
    EXPECT_EQ(view["name"], "Main");
    // The first root is World, its first child Hero, and the gadget is Hero's first component.
    Json hero = view["objects"][0]["children"][0]["components"][0];
    EXPECT_EQ(hero["type"], "Gadget");
    EXPECT_EQ(hero["mode"], "Run");
    EXPECT_EQ(hero["target"], "/Canvas");
    EXPECT_EQ(hero["anchor"], "/World/Hero/Hand");
    // An empty reference is written as null, so the list keeps its length when it is read back.
    EXPECT_EQ(hero["targets"], Json::parse(R"(["/Canvas", "/World/Hero", null])"));
    EXPECT_EQ(hero["effect"], "Prefabs/FireBall/Magic fire pro red");
    EXPECT_EQ(hero["onClick"], Json::parse(R"({"method": "Gadget.press", "arg": 2, "target": "/Canvas"})"));

    // Written out as a scene file of its own, the view loads into the same scene.
    fs::path dir = fs::temp_directory_path() / ("vh_scene_view_" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart, but an old folder may remain under the
    // same id, and the copy fails on files that already exist.
    fs::remove_all(dir);
    fs::copy(fixtures(), dir, fs::copy_options::recursive);
    view["name"] = "Copy";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the second engine reads it.
    std::ofstream(dir / "scenes" / "Copy.json") << view.dump(1);
    {
        // Lives beside the fixture's engine. The static scene calls must reach this one, since
        // only its folder holds Copy.json. The block ends its life before the folder is removed.
        Engine other{configFor(dir.string())};
        SceneManager::loadScene("Copy");
        other.tick(1.0f / 60);
        EXPECT_EQ(SceneManager::lastProblems(), std::vector<std::string>{});
        Json again = SceneDump::sceneJson(other);
        again["name"] = "Copy";
        std::string where;
        // A failed expectation does not leave the test, so the folder is still removed below.
        EXPECT_TRUE(sameJson(view, again, where)) << "differs at " << where;
    }
    fs::remove_all(dir);
}
