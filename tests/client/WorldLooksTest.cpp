// The client's drawing data and what is made of it: the shipped looks file against the shipped
// models and scenes, figure poses, the places' props and ground, the map pictures and particles.
#include "FigureMesh.h"
#include "LookLibrary.h"
#include "Particles.h"
#include "Place.h"

#include "platform/BuildInfo.h"
#include "platform/FileSystem.h"
#include "platform/JsonUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace vh::client {
namespace {

const std::filesystem::path kAssets = BuildInfo::sourceAssetsDir();

const LookLibrary& shipped() {
    static const LookLibrary library = [] {
        std::string error;
        std::optional<LookLibrary> l = LookLibrary::load(kAssets / "client" / "looks.json", error);
        EXPECT_TRUE(l) << error;
        return l ? *l : LookLibrary{};
    }();
    return library;
}

Json readJson(const std::filesystem::path& file) {
    Json j;
    std::string error;
    EXPECT_TRUE(JsonUtility::parse(*FileSystem::readFile(file), j, &error)) << file << ": " << error;
    return j;
}

// Every node of every template or scene file under `folder`.
void eachNode(const std::filesystem::path& folder, const std::function<void(const Json&)>& f) {
    std::function<void(const Json&)> walk = [&](const Json& n) {
        f(n);
        for (const Json& c : n.value("children", Json::array()))
            walk(c);
    };
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        Json j = readJson(entry.path());
        if (j.contains("objects"))
            for (const Json& n : j["objects"])
                walk(n);
        else
            for (auto& [path, root] : j.items())
                walk(root);
    }
}

TEST(WorldLooks, EveryDrawingTheModelsAndScenesAskForIsThere) {
    const LookLibrary& looks = shipped();
    std::set<std::string> materials;
    eachNode(kAssets / "prefabs", [&](const Json& n) {
        for (const Json& c : n.value("components", Json::array())) {
            if (c["type"] == "Look" && c.contains("figure")) {
                std::string key = c["figure"];
                EXPECT_TRUE(looks.effect(key) || looks.figure(key)) << n["name"] << " names no drawing " << key;
            }
            // The body of every hero, enemy, boss, dragon and guard wears a figure of its own.
            if (c["type"] == "SkinnedMeshRenderer" && n["name"] == "Body") materials.insert(c["material"]);
        }
    });
    EXPECT_GT(materials.size(), 40u);
    for (const std::string& m : materials) {
        const FigureDef* f = looks.figure(m);
        ASSERT_TRUE(f) << "no figure for " << m;
        // Its colour comes from the model's own data, so a colour changed there shows.
        EXPECT_TRUE(std::any_of(f->parts.begin(), f->parts.end(), [](const FigurePart& p) { return p.bodyColour; }))
            << m;
        EXPECT_GT(f->shadow, 0) << m;
    }
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const PlaceDef* p = looks.place("Scene_" + std::to_string(chapter));
        ASSERT_TRUE(p) << "chapter " << chapter << " has no place";
        EXPECT_FALSE(p->title.empty());
        EXPECT_FALSE(p->props.empty());
    }
    // The scenery keys name objects the scenes have.
    std::set<std::string> names;
    eachNode(kAssets / "scenes", [&](const Json& n) { names.insert(n.value("name", "")); });
    for (const char* object : {"SceneTransport_2", "MissionQuestBoard", "FightClub_22", "Leaf"}) {
        EXPECT_TRUE(names.count(object)) << object;
        EXPECT_TRUE(looks.scenery(object)) << object;
    }
    EXPECT_EQ(looks.scenery("Ground"), nullptr);
}

TEST(WorldLooks, ABadLooksFileIsRefusedWithTheEntryNamedAndKeepsWhatWasRead) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"{", "parse"},
        {R"({"figures": {"a": {"parts": [{"shape": "blob", "colour": [1, 1, 1]}]}}})", "figures \"a\": unknown shape"},
        {R"({"figures": {"a": {"parts": [{"bone": "tentacle", "colour": [1, 1, 1]}]}}})", "unknown bone"},
        {R"({"figures": {"a": {"parts": [{"colour": [2, 1, 1]}]}}})", "outside 0..1"},
        {R"({"effects": {"e": {"kind": "glow", "colours": [[1, 1, 1]], "rate": 1}}})", "effects \"e\""},
        {R"({"places": {"Scene_1": {"props": [{"figure": "nothing", "count": 3}]}}})", "names no figure"},
        {R"({"places": {"Scene_1": {"fogStart": 50, "fogEnd": 10}}})", "fogEnd"},
        {R"({"effectNames": {"Falling_Ball": "fx/none"}})", "names no effect"},
    };
    for (const Case& c : cases) {
        LookLibrary library = shipped();
        std::string error;
        EXPECT_FALSE(library.read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(library.figures().size(), shipped().figures().size()) << c.text;
    }
    std::string error;
    EXPECT_FALSE(LookLibrary::load(kAssets / "client" / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

Vector3 boneAt(const Pose& pose, Bone bone, Vector3 point) {
    return Vector3(pose.bones[static_cast<size_t>(bone)] * Vector4(point, 1));
}

TEST(WorldLooks, FiguresMoveAsTheirModelsDo) {
    const FigureDef& knight = *shipped().figure("Prefabs/PrefabPlayer/Materials/arthur_01");
    Vector3 hand = knight.pivots[static_cast<size_t>(Bone::ArmR)] - Vector3{0, 0.7f, 0};
    Vector3 foot{0, 0.05f, 0};
    Motion idle{"arthur_idle_01", 0.3f};
    Pose rest = posture(knight, idle);

    // Walking swings the legs against each other.
    Pose walk = posture(knight, {"arthur_walk_01", 0.25f});
    float left = boneAt(walk, Bone::LegL, foot).z, right = boneAt(walk, Bone::LegR, foot).z;
    EXPECT_LT(left * right, 0) << left << " " << right;

    // A swing raises the sword arm, then brings it down in front.
    EXPECT_GT(boneAt(posture(knight, {"arthur_attack_01", 0.3f}), Bone::ArmR, hand).y, boneAt(rest, Bone::ArmR, hand).y + 0.5f);
    EXPECT_GT(boneAt(posture(knight, {"arthur_attack_01", 0.55f}), Bone::ArmR, hand).z, 0.3f);

    // The dead lie down.
    Vector3 head = knight.pivots[static_cast<size_t>(Bone::Head)] + Vector3{0, 0.15f, 0};
    EXPECT_LT(boneAt(posture(knight, {"arthur_dead_01", 1.0f}), Bone::Head, head).y, 0.5f);

    // A blow flashes white, then tints red, then passes.
    Motion hit = idle;
    hit.sinceHit = 0.02f;
    EXPECT_EQ(posture(knight, hit).overlay.g, 1.0f);
    hit.sinceHit = 0.2f;
    Color red = posture(knight, hit).overlay;
    EXPECT_GT(red.r, red.g + 0.5f);
    EXPECT_GT(red.a, 0);
    hit.sinceHit = 1.0f;
    EXPECT_EQ(posture(knight, hit).overlay.a, 0);
    EXPECT_GT(posture(knight, {"Defend", 0.2f}).overlay.a, 0.2f); // knocked back

    // A dragon beats its wings in the air and folds them on the ground.
    const FigureDef& dragon = *shipped().figure("Prefabs/Enemies/Materials/RedDragon");
    EXPECT_TRUE(dragon.flies);
    Vector3 tip = dragon.pivots[static_cast<size_t>(Bone::WingR)] + Vector3{4, 0, 0};
    Motion fly{"Flying", 0.5f};
    fly.clock = 0.24; // wings up
    Pose a = posture(dragon, fly);
    fly.clock = 0.72; // and down
    Pose b = posture(dragon, fly);
    EXPECT_GT(std::fabs(boneAt(a, Bone::WingR, tip).y - boneAt(b, Bone::WingR, tip).y), 0.5f);
    Pose ground = posture(dragon, {"Idle", 0.5f});
    EXPECT_GT(boneAt(ground, Bone::WingR, tip).y, tip.y + 1); // folded up along the back
}

TEST(WorldLooks, EveryFigureBuildsIntoTrianglesOnItsBones) {
    for (const auto& [key, figure] : shipped().figures()) {
        std::vector<MeshVertex> v = figureMesh(figure);
        EXPECT_EQ(v.size() % 3, 0u) << key;
        EXPECT_EQ(v.empty(), figure.parts.empty()) << key;
        EXPECT_LT(v.size(), 6000u) << key << " is no low-poly figure";
        for (const MeshVertex& m : v) {
            ASSERT_LT(m.bone, static_cast<float>(kBoneCount)) << key;
            ASSERT_NEAR(m.nx * m.nx + m.ny * m.ny + m.nz * m.nz, 1.0f, 1e-3f) << key;
        }
    }
}

PlaceSite townSite() {
    PlaceSite site;
    site.x0 = -100, site.x1 = 100, site.z0 = -100, site.z1 = 100;
    site.clear = {{{-35, -5}, 10}, {{0, 88}, 4}, {{0, -25}, 6}};
    site.ways = {{{0, -25}, {-35, -5}, 3}, {{0, -25}, {0, 88}, 3}};
    return site;
}

TEST(WorldLooks, PropsStandOnTheGroundClearOfWhereTheGameHappensAndTheSameEachTime) {
    const PlaceDef& town = *shipped().place("Scene_1");
    PlaceSite site = townSite();
    std::vector<PlacedProp> props = scatterProps(town, shipped(), site, 1001);
    EXPECT_GT(props.size(), 60u);
    for (const PlacedProp& p : props) {
        EXPECT_TRUE(site.isClear(p.at, p.reach)) << p.kind << " at " << p.at.x << ", " << p.at.y;
        EXPECT_GE(p.at.x, site.x0);
        EXPECT_LE(p.at.x, site.x1);
        EXPECT_GE(p.at.y, site.z0);
        EXPECT_LE(p.at.y, site.z1);
    }
    std::vector<PlacedProp> again = scatterProps(town, shipped(), site, 1001);
    ASSERT_EQ(again.size(), props.size());
    for (size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(again[i].at, props[i].at);
    // The floating stones of the Void float.
    std::vector<PlacedProp> voidProps = scatterProps(*shipped().place("Scene_5"), shipped(), site, 1005);
    EXPECT_TRUE(std::any_of(voidProps.begin(), voidProps.end(), [](const PlacedProp& p) { return p.model[3].y > 2; }));
}

TEST(WorldLooks, EachChaptersGroundHasAPatternOfItsOwnThatTiles) {
    std::set<std::vector<uint8_t>> seen;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const int n = 64;
        std::vector<uint8_t> t = groundTexture(*shipped().place("Scene_" + std::to_string(chapter)), n);
        ASSERT_EQ(t.size(), static_cast<size_t>(n * n * 4));
        EXPECT_TRUE(seen.insert(t).second) << "chapter " << chapter;
        // Across the seam the colours change no more than between neighbours inside.
        auto at = [&](int x, int y, int c) { return static_cast<int>(t[(static_cast<size_t>(y) * n + x) * 4 + c]); };
        long seam = 0, inside = 0;
        for (int y = 0; y < n; ++y)
            for (int c = 0; c < 3; ++c) {
                seam += std::abs(at(n - 1, y, c) - at(0, y, c));
                inside += std::abs(at(n / 2, y, c) - at(n / 2 + 1, y, c));
            }
        EXPECT_LT(seam, 3 * inside + 200) << "chapter " << chapter;
    }
}

TEST(WorldLooks, TheMapPictureShowsTheGroundAndThePortalsWhereTheMarkersGo) {
    const PlaceDef& town = *shipped().place("Scene_1");
    PlaceSite site = townSite();
    // The town's full map: world (x, z) at image (2x, 2z) on a 500 x 500 image.
    MapView view{2, 0, 0, 500, 500};
    std::vector<MapMark> marks = {{{0, 88}, 3, {0.2f, 0.9f, 0.4f, 1}, MapMark::Shape::Diamond}};
    const int n = 250;
    std::vector<uint8_t> pic = mapPicture(town, site, {}, marks, view, n);
    auto pixel = [&](Vector2 world) {
        int x = static_cast<int>((2 * world.x + 250) / 500 * n), y = static_cast<int>((250 - 2 * world.y) / 500 * n);
        const uint8_t* p = &pic[(static_cast<size_t>(y) * n + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    std::array<int, 3> portal = pixel({0, 88});
    EXPECT_GT(portal[1], 200);
    EXPECT_LT(portal[0], 80);
    // Past the town's edge (the image reaches 125 units out, the ground 100) lies no ground.
    EXPECT_NE(pixel({0, 0}), pixel({0, 120}));
    EXPECT_EQ(pixel({-120, 0}), pixel({0, 120}));
}

TEST(WorldLooks, EffectsEmitAsTheirKindsDoAndEndWithTheirObjects) {
    const LookLibrary& looks = shipped();
    ParticleField field;
    EmitterFrame frame;
    std::vector<ParticleVertex> add, blend;

    // A burst gives its particles once, however long its object stays.
    const EffectDef& burst = *looks.effect("fx/explosion");
    for (int i = 0; i < 10; ++i) {
        field.emit(1, burst, frame, 1 / 60.0f);
        field.step(1 / 60.0f);
    }
    EXPECT_EQ(field.size(), static_cast<size_t>(burst.rate));
    // A bolt glows and sheds sparks as it goes; they die out after their life.
    const EffectDef& bolt = *looks.effect("fx/fire_bolt");
    for (int i = 0; i < 60; ++i) {
        field.emit(2, bolt, frame, 1 / 60.0f);
        frame.world[3].x += 0.1f;
        field.step(1 / 60.0f);
    }
    EXPECT_GT(field.size(), 15u); // the burst's are gone by now, the bolt's last ones still fly
    field.emit(2, bolt, frame, 1 / 60.0f);
    field.build({1, 0, 0}, {0, 1, 0}, add, blend);
    EXPECT_GT(add.size(), 6u * 20);
    EXPECT_EQ(add.size() % 6, 0u);
    for (int i = 0; i < 120; ++i)
        field.step(1 / 60.0f);
    EXPECT_EQ(field.size(), 0u);
    // Smoke and blood blend rather than glow.
    const EffectDef& smoke = *looks.effect("fx/smoke");
    EXPECT_FALSE(smoke.additive);
    for (int i = 0; i < 30; ++i)
        field.emit(3, smoke, frame, 1 / 60.0f);
    add.clear(), blend.clear();
    field.build({1, 0, 0}, {0, 1, 0}, add, blend);
    EXPECT_TRUE(add.empty());
    EXPECT_FALSE(blend.empty());
    // However many effects there are, the particles stay within their cap.
    for (uint64_t key = 10; key < 400; ++key)
        field.emit(key, looks.effect("fx/explosion")->rate > 0 ? burst : bolt, frame, 1);
    EXPECT_LE(field.size(), ParticleField::kMaxParticles);
}

} // namespace
} // namespace vh::client
