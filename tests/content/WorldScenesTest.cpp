// The scene data: every scene loads without a broken reference, and the chapters are laid out as the
// rest of the game expects them (maps, spawns, portals, story walls, areas).
#include "content/WorldFixture.h"

#include "content/InvisiableWallCollider.h"
#include "content/LoadSceneUtil.h"
#include "content/MapController.h"
#include "content/Plot0Scence.h"
#include "content/PlotScence.h"
#include "content/SceneTransportTrigger.h"
#include "enemies/RedDragonAI.h"
#include "game/Game.h"
#include "platform/Bounds.h"
#include "platform/Handlers.h"
#include "platform/JsonUtility.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>

using namespace vh;
using namespace vh::test;

namespace {

// The chapter test below reads the chapter number from the last character of the "Scene_" names,
// so they must end in a single digit.
const char* const kScenes[] = {"Scene_1",           "Scene_2",          "Scene_3",
                               "Scene_4",           "Scene_5",          "VictoryInTheEnd",
                               "BattlePreparetion", "SkillPreparetion", "Store"};

// Calls `f` with every component of the document, the live object it sits on (none when it was not
// built) and the object's path.
void eachComponent(const Json& nodes, Transform* parent, const std::string& at,
                   const std::function<void(const Json&, GameObject*, const std::string&)>& f) {
    // Siblings may share a name, so the document's nth node of a name is paired with the nth live
    // object of that name.
    std::map<std::string, int> seen;
    for (const Json& n : nodes) {
        std::string name = n.value("name", std::string());
        if (name.empty() && n.contains("prefab")) name = "?";
        int index = seen[name]++;
        GameObject* go = nullptr;
        if (parent) {
            // index drops only on a matching name, because the name is compared first. For the
            // second node called "Crate" index is 1: the first live "Crate" lowers it to 0 and the
            // second one is taken.
            for (Transform* c : parent->children())
                if (c->gameObject().name() == name && index-- == 0) {
                    go = &c->gameObject();
                    break;
                }
        } else {
            for (Transform* r : Engine::current().sceneRoots())
                if (r->gameObject().name() == name && index-- == 0) {
                    go = &r->gameObject();
                    break;
                }
        }
        std::string path = at + "/" + name;
        for (const Json& c : n.value("components", Json::array()))
            f(c, go, path);
        if (n.contains("children")) eachComponent(n["children"], go ? &go->transform() : nullptr, path, f);
    }
}

// Reads the scene's JSON as it is on disk, without building it. A read error is reported as a test
// failure but does not stop the caller, which then gets whatever is in `doc`. An engine must be
// live, since the folder comes from its resources.
Json sceneDocument(const std::string& name) {
    Json doc;
    std::string error;
    EXPECT_TRUE(SceneLoader::readDataFile(
        Engine::current().resources().assetsDir() / "scenes" / (name + ".json"), doc, &error))
        << error;
    return doc;
}

class SceneData : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Registers the game before a scene is loaded, because scene files refer to component
        // types by name.
        registerGame();
        resetGameState();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        resetGameState();
    }
    std::unique_ptr<Engine> engine;
};

} // namespace

TEST_P(SceneData, LoadsWithoutABrokenReference) {
    std::string name = GetParam();
    // "Scene_3" gives '3' - '0' = 3, so the scene is loaded as its own chapter. The other scenes
    // keep the blank state's value.
    if (name.starts_with("Scene_")) BattleCache::scenceId = name.back() - '0';
    SceneManager::loadScene(name);
    engine->tick(1.0f / 60);
    // Stops here if another scene is active, and prints the load problems, since an empty problem
    // list would then say nothing about this scene.
    ASSERT_EQ(SceneManager::activeSceneName(), name)
        << ::testing::PrintToString(SceneManager::lastProblems());
    // Every type, handler, value and reference of the scene is built: nothing is skipped.
    EXPECT_EQ(SceneManager::lastProblems(), std::vector<std::string>{});
}

// The scene name becomes the end of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryScene, SceneData, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------------------------------------------

namespace {

// Loads one chapter scene on a fresh engine and offers lookups by name prefix and box helpers to
// the layout tests. The object names are part of the contract: the number after the prefix says
// which portal, area or phase an object stands for.
class Chapter : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        registerGame();
        resetGameState();
        engine = std::make_unique<Engine>();
        chapter = GetParam();
        BattleCache::scenceId = chapter;
        // Must come before the load, because the scene is built from these templates.
        standIns();
        SceneManager::loadScene("Scene_" + std::to_string(chapter));
        engine->tick(1.0f / 60);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // scene and on `world`.
        ASSERT_EQ(SceneManager::activeSceneName(), "Scene_" + std::to_string(chapter));
        world = GameObject::find("World");
        ASSERT_NE(world, nullptr);
    }
    void TearDown() override {
        engine.reset();
        resetGameState();
    }
    // Templates other work provides, replaced by plain stand-ins while they are missing, so that the
    // layout can be checked on its own.
    void standIns() {
        auto standIn = [&](const std::string& path, const std::string& root,
                           std::vector<std::string> children) {
            if (Resources::loadPrefab(path)) return;
            GameObject* r = engine->createGameObject(root, true);
            for (const std::string& c : children) {
                Transform* at = &r->transform();
                // Walks one slash-separated path and creates the steps that do not exist yet. For
                // "BattleScreen/RedHP/BossName" the steps start at 0, 13 and 19.
                for (size_t start = 0; start < c.size();) {
                    size_t end = c.find('/', start);
                    std::string step =
                        c.substr(start, end == std::string::npos ? std::string::npos : end - start);
                    Transform* next = at->find(step);
                    // Paths share their beginnings: the second canvas path finds the BattleScreen
                    // and RedHP made for the first and adds only BossName.
                    if (!next) {
                        GameObject* g = engine->createGameObject(step, true);
                        g->transform().setParent(at, false);
                        next = &g->transform();
                    }
                    at = next;
                    // The last step has no slash after it, so the start jumps to the end of the
                    // text and ends the loop; otherwise it moves past the slash.
                    start = end == std::string::npos ? c.size() : end + 1;
                }
            }
            // Registered only once all its children are in place.
            engine->resources().addPrefab(path, r);
        };
        standIn("UI/BattleCanvas", "Canvas",
                {"BattleScreen/RedHP/RedHPBar/RedHPLine", "BattleScreen/RedHP/BossName"});
        for (const char* dragon : {"RedDragon", "StormDragon", "FrostDragon", "ElderDragon"})
            standIn(std::string("Prefabs/Enemies/") + dragon, dragon, {});
    }

    // Matches by prefix, so the underscore matters: "AreaTrigger" also finds "AreaTriggerBoss_1",
    // while "AreaTrigger_" does not.
    std::vector<GameObject*> named(std::string_view prefix) const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine->liveObjects())
            if (std::string_view(go->name()).starts_with(prefix)) out.push_back(go);
        return out;
    }
    // Reads the number after the prefix, so "SceneTransport_3" gives 3. The rest of the name must
    // start with a number, or std::stoi throws. Two objects with the same number count once.
    std::set<int> numbers(std::string_view prefix) const {
        std::set<int> out;
        for (GameObject* go : named(prefix))
            out.insert(std::stoi(go->name().substr(prefix.size())));
        return out;
    }
    Bounds groundBounds() const {
        Transform* g = world->transform().find("Ground");
        EXPECT_NE(g, nullptr);
        return g->gameObject().getComponent<BoxCollider>()->bounds();
    }
    static Bounds box(const GameObject* go) { return go->getComponent<BoxCollider>()->bounds(); }
    // Looks at x and z only. A point exactly on the edge is not on the ground.
    static bool onGround(const Bounds& ground, Vector3 p) {
        return p.x > ground.min().x && p.x < ground.max().x && p.z > ground.min().z && p.z < ground.max().z;
    }
    // The hero's body (1 x 2 x 1) standing at `p`.
    static Bounds hero(Vector3 p) { return Bounds(p + Vector3{0, 1, 0}, {1, 2, 1}); }

    std::unique_ptr<Engine> engine;
    int chapter = 0;
    GameObject* world = nullptr;
};

// Boxes that only touch do not overlap: one ending at x = 2 and one starting at x = 2 are apart.
// All three axes must overlap.
bool overlaps(const Bounds& a, const Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y &&
           a.min().z < b.max().z && b.min().z < a.max().z;
}

} // namespace

// Ties the map's scale to the ground's size. Each ground corner is sent through
// MapController::drawMap and must land at the rim of the map, so changing the ground in the scene
// without changing the map's numbers fails here.
TEST_P(Chapter, TheGroundIsExactlyTheAreaTheMapShows) {
    Bounds ground = groundBounds();
    GameObject* marker = GameObject::create("marker");
    // Half the width of the map picture in its own units, which is smaller in chapter 2.
    float limit = chapter == 2 ? 100 : 200;
    for (float x : {ground.min().x, ground.max().x})
        for (float z : {ground.min().z, ground.max().z}) {
            float inset = 0.01f;
            // Moves the corner 0.01 towards the middle of the ground, so the result falls just
            // short of the limit: within 0.05 of it, yet still below it.
            float ix = x + (x < ground.center.x ? inset : -inset),
                  iz = z + (z < ground.center.z ? inset : -inset);
            MapController::drawMap(&marker->transform(), ix, 0.2f, iz, 0);
            Vector3 m = marker->transform().localPosition();
            EXPECT_NEAR(std::abs(m.x), limit, 0.05f) << "corner " << x << ", " << z;
            EXPECT_NEAR(std::abs(m.y), limit, 0.05f) << "corner " << x << ", " << z;
            EXPECT_LT(std::abs(m.x), limit) << "a corner inside the ground is inside the map";
        }
    EXPECT_LE(ground.max().y, 0.001f) << "the ground's top is at height 0";
    auto walls = named("InvisibleWall_");
    ASSERT_EQ(walls.size(), 4u);
    for (GameObject* w : walls) {
        EXPECT_FALSE(w->getComponent<BoxCollider>()->isTrigger);
        EXPECT_NE(w->getComponent<InvisiableWallCollider>(), nullptr);
        Bounds b = box(w);
        // One face of the wall must lie within 0.01 of a ground edge with the wall on the outer
        // side, as when its lowest x equals the ground's highest x. A wall therefore takes up no
        // walkable ground.
        bool edge =
            std::abs(b.min().x - ground.max().x) < 0.01f || std::abs(b.max().x - ground.min().x) < 0.01f ||
            std::abs(b.min().z - ground.max().z) < 0.01f || std::abs(b.max().z - ground.min().z) < 0.01f;
        EXPECT_TRUE(edge) << w->name() << " stands at the ground's edge";
    }
}

TEST_P(Chapter, TheOpeningWalksTheHeroFromItsSpawnOutThroughAStoryWall) {
    // The chapter must have a default spawn, as the result is dereferenced unchecked.
    Vector3 spawn = *LoadSceneUtil::defaultSpawn(chapter);
    std::string prefix = "PlotInvisibleWall_" + std::to_string(chapter) + "_";
    GameObject* sequence = GameObject::find("PlotSequence_" + std::to_string(chapter));
    ASSERT_NE(sequence, nullptr);
    auto walls = named(prefix);
    ASSERT_FALSE(walls.empty());
    // Collects the walls touched on the way; as a set it counts a wall once however many steps
    // touch it.
    std::set<GameObject*> crossed;
    for (GameObject* w : walls) {
        EXPECT_TRUE(w->transform().isChildOf(sequence->transform()))
            << w->name() << " goes with the sequence";
        EXPECT_TRUE(w->getComponent<BoxCollider>()->isTrigger);
        EXPECT_FALSE(overlaps(box(w), hero(spawn))) << w->name() << " leaves room at the spawn";
        // Tries the straight walk of 10 units along z in 41 positions. The body is 1 deep and
        // moves 0.25 at a time, so successive boxes overlap and even a thin wall cannot be stepped
        // over.
        for (float z = 0; z <= 10; z += 0.25f)
            if (overlaps(box(w), hero(spawn + Vector3{0, 0, z}))) crossed.insert(w);
        EXPECT_FALSE(overlaps(box(w), hero(spawn + Vector3{0, 0, 10})))
            << "the walk ends outside " << w->name();
    }
    EXPECT_EQ(crossed.size(), 1u) << "one wall on the way out";
    EXPECT_TRUE(onGround(groundBounds(), spawn));

    auto* plot = sequence->getComponent<PlotScence>();
    ASSERT_NE(plot, nullptr);
    // Each chapter has its own class for its opening, so chapter 3 must carry "Plot3Scence".
    EXPECT_EQ(std::string(plot->typeName()), "Plot" + std::to_string(chapter) + "Scence");
    EXPECT_EQ(plot->battleCanvas.get(), &world->transform().find("Canvas")->gameObject());
    EXPECT_EQ(plot->player.get(), PlayerSelectController::player.get()) << "the battle scene's hero";
    for (const Ref<GameObject>* d : {&plot->red, &plot->green, &plot->blue, &plot->purple}) {
        ASSERT_TRUE(*d);
        EXPECT_NE((*d)->getComponent<RedDragonAI>(), nullptr) << (*d)->name();
        EXPECT_TRUE((*d)->transform().isChildOf(sequence->transform()));
    }
    EXPECT_EQ(static_cast<bool>(plot->leftDoor), chapter != 4) << "the dragon valley has no doors";
    EXPECT_EQ(static_cast<bool>(plot->rightDoor), chapter != 4);
    if (plot->leftDoor) {
        // The walk ends at spawn z + 10, so the door must lie beyond that point.
        EXPECT_GT(plot->leftDoor->position().z, spawn.z + 10) << "the gate is ahead of the walk";
    }
    GameObject* title = GameObject::find("PlotTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->getComponent<Plot0Scence>(), nullptr);
}

TEST_P(Chapter, PortalsLeadWhereTheStoryGoesAndTownArrivalsLieBesideThem) {
    // The town, chapter 1, leads to the four others and each of them leads back; chapter 5 also
    // has a way on to 6.
    const std::map<int, std::set<int>> expected = {
        {1, {2, 3, 4, 5}}, {2, {1}}, {3, {1}}, {4, {1}}, {5, {1, 6}}};
    EXPECT_EQ(numbers("SceneTransport_"), expected.at(chapter));
    Bounds ground = groundBounds();
    Vector3 spawn = *LoadSceneUtil::defaultSpawn(chapter);
    for (GameObject* p : named("SceneTransport_")) {
        auto* portal = p->getComponent<SceneTransportTrigger>();
        ASSERT_NE(portal, nullptr);
        // 15 is the length of "SceneTransport_", so the number in the name must agree with the
        // portal's own target.
        EXPECT_EQ(portal->sceneTo, std::stoi(p->name().substr(15)));
        EXPECT_TRUE(p->getComponent<BoxCollider>()->isTrigger);
        EXPECT_TRUE(onGround(ground, p->transform().position()));
        EXPECT_FALSE(overlaps(box(p), hero(spawn))) << "the spawn is not on " << p->name();
    }
    // The remaining checks concern arrivals in town, so they need the town scene.
    if (chapter != 1) return;
    const std::map<int, Vector3> arrivals = {
        {2, {-34.1f, 0.2f, 48.1f}}, {3, {37.1f, 0.2f, 37.2f}}, {4, {-1.9f, 0.2f, -41.7f}}};
    for (auto [from, at] : arrivals) {
        EXPECT_TRUE(onGround(ground, at));
        // An arrival point inside a portal's box would put the hero on a trigger at once, so all
        // the town's portals are checked, not just the one it came from.
        for (GameObject* p : named("SceneTransport_"))
            EXPECT_FALSE(overlaps(box(p), hero(at))) << "arriving from " << from << " inside " << p->name();
        GameObject* back = GameObject::find("SceneTransport_" + std::to_string(from));
        // The distance is squared, so 36 means less than 6 units, with height left out.
        EXPECT_LT(Vec3::sqrHorizontalDistance(back->transform().position(), at), 36.0f)
            << "the arrival from " << from << " is next to its portal";
    }
}

TEST_P(Chapter, AreasUseTheSpawnTableBandsAndBossAreasTheChaptersPhases) {
    std::set<int> areas = numbers("AreaTrigger_");
    ASSERT_FALSE(areas.empty());
    if (chapter == 1) {
        // The town needs at least one area in each number band: 1 to 10, 11 to 20, and 21 upwards.
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](int n) { return n >= 1 && n <= 10; }));
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](int n) { return n >= 11 && n <= 20; }));
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](int n) { return n >= 21; }));
    }
    // The town's boss areas cover phases 1 to 3, while the other chapters have a single one.
    std::set<int> phases = chapter == 1 ? std::set<int>{1, 2, 3} : std::set<int>{1};
    EXPECT_EQ(numbers("AreaTriggerBoss_"), phases);
    Bounds ground = groundBounds();
    Vector3 spawn = *LoadSceneUtil::defaultSpawn(chapter);
    // Without the underscore this takes the ordinary and the boss areas together; the portals join
    // them so that no two zones of either sort may share space.
    std::vector<GameObject*> zones = named("AreaTrigger");
    for (GameObject* p : named("SceneTransport_"))
        zones.push_back(p);
    for (size_t i = 0; i < zones.size(); ++i) {
        Bounds b = box(zones[i]);
        EXPECT_TRUE(zones[i]->getComponent<BoxCollider>()->isTrigger);
        // With both extreme corners on the ground the whole box is on it, since the ground is a
        // plain rectangle.
        EXPECT_TRUE(onGround(ground, b.min()) && onGround(ground, b.max())) << zones[i]->name();
        EXPECT_FALSE(overlaps(b, hero(spawn))) << zones[i]->name() << " covers the spawn";
        EXPECT_FALSE(overlaps(b, hero(spawn + Vector3{0, 0, 10}))) << zones[i]->name() << " covers the walk";
        // Starting at i + 1 compares each pair once and never a zone with itself.
        for (size_t j = i + 1; j < zones.size(); ++j)
            EXPECT_FALSE(overlaps(b, box(zones[j]))) << zones[i]->name() << " and " << zones[j]->name();
    }
}

TEST_P(Chapter, TheContestBoardAndTheFightClubsStandWhereTheyBelong) {
    // Types and hero ids are read from the document, while the name and the circle come from the
    // live object, so a club that is in the file but was not built is noticed.
    Json doc = sceneDocument("Scene_" + std::to_string(chapter));
    std::map<std::string, int> clubs;
    int boards = 0;
    eachComponent(doc["objects"], nullptr, "", [&](const Json& c, GameObject* go, const std::string&) {
        std::string type = c.value("type", std::string());
        if (type == "FightClubTrigger") {
            // Inside the lambda an ASSERT leaves only the lambda; the walk goes on with the next
            // component.
            ASSERT_NE(go, nullptr);
            clubs[go->name()] = c.value("heroId", 0);
            Transform* circle = go->transform().find("FightCircle");
            ASSERT_NE(circle, nullptr);
            EXPECT_FALSE(circle->gameObject().activeSelf()) << "the circle is shown when a fight starts";
        }
        if (type == "MissionQuestTrigger") ++boards;
    });
    // Stays empty for chapters 2, 4 and 5, so a club placed there by mistake fails the comparison.
    std::map<std::string, int> wanted;
    if (chapter == 1) wanted = {{"FightClub_22", 22}};
    if (chapter == 3) wanted = {{"FightClub_34", 34}};
    EXPECT_EQ(clubs, wanted);
    EXPECT_EQ(boards, chapter == 1 ? 1 : 0) << "the contest board stands in town";
}

INSTANTIATE_TEST_SUITE_P(EachChapter, Chapter, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Scene_" + std::to_string(info.param); });
