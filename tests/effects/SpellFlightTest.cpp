/*
 * Flies a minimal behaviour through CastFrameFlight and checks the path, the anchor object behind
 * it and the anchor's lifetime. Starting a flight freezes the caster's pose in an anchor named
 * "orginal_" plus the flyer's name; each move then reads the direction in that frame, and ending
 * the flight removes the anchor. A separate table checks how EnemyNameUtil reads ids out of object
 * names, without any scene.
 */
#include "effects/SpellFixture.h"

#include "effects/CastFrameFlight.h"
#include "effects/EnemyNameUtil.h"

using namespace vh;
using namespace vh::test;

namespace {

// The smallest flyer: what every flying effect does with its flight.
class TestFlyer final : public Behaviour {
    VH_COMPONENT(TestFlyer)
public:
    Ref<Transform> caster;
    Vector3 direction{0, 0, 1};
    float speed = 4;
    CastFrameFlight flight;

    // The anchor is made here and not when the component is added, because flyer() fills in caster
    // and direction only after addComponent. It also means the caster's pose counts as of the
    // first frame.
    void start() override { flight.start(gameObject(), caster.get()); }
    void update() override { flight.move(transform(), direction, speed); }
    // Ends the flight on every way out, whether the whole object is destroyed or just this
    // component. Without it the anchor would stay behind in the scene.
    void onDestroy() override { flight.end(); }
};

using SpellFlight = SpellFixture;

TestFlyer* flyer(Engine& engine, const std::string& name, Vector3 at, Transform* caster, Vector3 direction) {
    GameObject* go = engine.createGameObject(name);
    go->transform().setPosition(at);
    auto* f = go->addComponent<TestFlyer>();
    f->caster = caster;
    f->direction = direction;
    return f;
}

} // namespace

TEST_F(SpellFlight, FliesInTheCastersFrameFrozenAtTheStart) {
    hero->transform().setPositionAndRotation({1, 0, 2}, Quat::euler(0, 90, 0)); // facing +x
    TestFlyer* f = flyer(engine, "Bolt", {1, 1, 2}, &hero->transform(), {1, 0, 1});
    frames(1, kFrame);
    GameObject* anchor = only("orginal_Bolt");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(f->flight.anchor(), anchor);
    expectNear(anchor->transform().position(), {1, 0, 2});
    expectSameRotation(anchor->transform().rotation(), Quat::euler(0, 90, 0));
    // The caster turns round and walks off; the bolt keeps the frame it was cast in: its forward is
    // world +x and its right world -z.
    hero->transform().setPositionAndRotation({-5, 0, -5}, Quat::euler(0, 270, 0));
    frames(9, kFrame);
    float travelled = 10 * kFrame * 4;
    // Ten frames at speed 4 make 10 / 64 * 4 = 0.625 along each axis, so the bolt ends at (1.625,
    // 1, 1.375). The direction {1, 0, 1} is not normalised: each component moves at full speed.
    expectNear(f->transform().position(), Vector3{1, 1, 2} + Vector3{travelled, 0, -travelled});
    expectNear(anchor->transform().position(), {1, 0, 2});
}

TEST_F(SpellFlight, TheAnchorGoesWithTheFlyer) {
    TestFlyer* byObject = flyer(engine, "A", {0, 0, 0}, &hero->transform(), Vec3::forward);
    TestFlyer* byComponent = flyer(engine, "B", {0, 0, 0}, &hero->transform(), Vec3::forward);
    frames(1, kFrame);
    // The anchors are noted before the flyers go, as afterwards there is no flight left to ask. A
    // is destroyed as an object and B only as a component, and both must take their anchor along.
    Ref<GameObject> a(byObject->flight.anchor()), b(byComponent->flight.anchor());
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    Object::destroy(&byObject->gameObject());
    Object::destroy(byComponent);
    frames(1, kFrame);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(SpellFlight, ACopiedFlyerFreezesAnAnchorOfItsOwn) {
    TestFlyer* original = flyer(engine, "Sword", {0, 0, 0}, &hero->transform(), Vec3::forward);
    frames(1, kFrame);
    // Copied while the original is already in flight, so the copy must not carry on with the
    // anchor it finds in the copied fields.
    GameObject* copy = Object::instantiate(original->gameObject());
    frames(1, kFrame);
    ASSERT_NE(only("orginal_Sword"), nullptr);
    GameObject* copyAnchor = copy->getComponent<TestFlyer>()->flight.anchor();
    ASSERT_NE(copyAnchor, nullptr);
    EXPECT_EQ(copyAnchor->name(), "orginal_Sword(Clone)");
    Object::destroy(copy);
    frames(1, kFrame);
    EXPECT_NE(original->flight.anchor(), nullptr) << "the copy took only its own anchor with it";
}

TEST_F(SpellFlight, WithoutACasterItStaysWhereItWasSpawned) {
    TestFlyer* f = flyer(engine, "Orphan", {4, 1, 4}, nullptr, Vec3::forward);
    frames(5, kFrame);
    EXPECT_EQ(f->flight.anchor(), nullptr);
    EXPECT_TRUE(named("orginal_Orphan").empty());
    // With no caster there is no frame to read the direction in, so the flight makes no anchor and
    // each move leaves the position alone.
    expectNear(f->transform().position(), {4, 1, 4});
}

TEST(SpellEnemyNames, IdsComeFromTheLastFieldOfEnemyNames) {
    struct Case {
        const char* name;
        // The first id comes from the whole name, the second from what follows its first 13
        // characters. "Enemy_AreaTrigger_3_310" leaves "gger_3_310", three fields, and gives 310;
        // "Enemy_AreaTrigger1_5" leaves "gger1_5", only two, and gives none. The guard's name
        // would leave three fields as well, so there it is the missing enemy prefix that decides.
        std::optional<int32_t> whole, afterPrefix;
    } cases[] = {
        {"Enemy_AreaTrigger_3_310", 310, 310},
        {"Enemy_AreaTriggerBoss_1_50000", 50000, 50000},
        {"Enemy_AreaTrigger1_5", 5, std::nullopt}, // only two fields after the 13th character
        {"Enemy_5", std::nullopt, std::nullopt},
        {"Enemy_AreaTrigger_3_x", std::nullopt, std::nullopt},
        {"PlayerGuard_AreaTrigger_3_100000", std::nullopt, std::nullopt},
        {"BodyCollider_5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyNameUtil::enemyId(c.name), c.whole) << c.name;
        EXPECT_EQ(EnemyNameUtil::enemyIdAfterPrefix(c.name), c.afterPrefix) << c.name;
    }
    // Being an enemy needs the prefix alone, so "Enemy_5" counts as one although the table above
    // finds no id in it.
    EXPECT_TRUE(EnemyNameUtil::isEnemy("Enemy_5"));
    EXPECT_FALSE(EnemyNameUtil::isEnemy("Enemies"));
}
