/*
 * Checks which layers let colliders and particles meet. Two filters are at work: a matrix in the
 * physics world that decides for pairs of colliders, and a mask on each particle system that
 * decides what its particles hit. The tests lay out overlapping boxes, run steps and compare all
 * events heard, so a pair that should be silent fails the test if it reports. A change to a layer,
 * the matrix or a mask shows at the next step, without anything having to move.
 */
#include "PhysicsTestScene.h"

#include "platform/Debug.h"

using namespace vh;
using namespace vh::test;

namespace {

class PhysicsLayers : public PhysicsScene {
protected:
    // A trigger blade with a body overlapping a solid target: a pair that reports unless layers say no.
    void pair(int32_t bladeLayer, int32_t targetLayer) {
        // The boxes are one unit wide and half a unit apart, so they overlap from the start and
        // only the layers can keep them from reporting.
        blade = object("Blade");
        box(blade, true)->layer = bladeLayer;
        // Without a body on either side the pair would be silent whatever the layers say.
        body(blade);
        target = object("Target", {0.5f, 0, 0});
        box(target)->layer = targetLayer;
    }
    // Kept so that a test can destroy the pair between cases.
    GameObject* blade = nullptr;
    GameObject* target = nullptr;
};

// Both sides hear each event, so one pair gives two entries.
const Heard kEnter{"Blade enter Target", "Target enter Blade"};
const Heard kStay{"Blade stay Target", "Target stay Blade"};
const Heard kExit{"Blade exit Target", "Target exit Blade"};

// An ignored pair works both ways round and touches nothing else: 3 ignores 4 but still meets 5
// and 0. A layer can be ignored with itself, and a layer outside the matrix has no entry in it, so
// 40 meets even layer 5.
TEST_F(PhysicsLayers, TheMatrixDecidesWhichLayersMeet) {
    struct Case {
        const char* what;
        int32_t bladeLayer, targetLayer;
        bool reports;
    } cases[] = {
        {"default layers meet", 0, 0, true},
        {"the ignored pair, either way round", 3, 4, false},
        {"", 4, 3, false},
        {"a layer ignored with itself", 5, 5, false},
        {"an ignored layer still meets the others", 3, 5, true},
        {"an ignored layer still meets layer 0", 3, 0, true},
        {"a layer outside the range meets everything", 40, 5, true},
    };
    engine.physics().ignoreLayerCollision(3, 4);
    // Passing true is the same as leaving the argument out, as in the call above.
    engine.physics().ignoreLayerCollision(5, 5, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.bladeLayer) + "/" +
                     std::to_string(c.targetLayer));
        pair(c.bladeLayer, c.targetLayer);
        EXPECT_EQ(step(), c.reports ? kEnter : Heard{});
        // An ignored pair is not kept at all, rather than being tracked and merely not reported.
        EXPECT_EQ(engine.physics().triggerPairCount(), c.reports ? 1u : 0u);
        // Removed at once, or the next pair would be created on top of this one and overlap it
        // too.
        Object::destroyImmediate(blade);
        Object::destroyImmediate(target);
    }
    // Set as 3 and 4, read as 4 and 3.
    EXPECT_TRUE(engine.physics().getIgnoreLayerCollision(4, 3));
    EXPECT_FALSE(engine.physics().getIgnoreLayerCollision(3, 5));
}

TEST_F(PhysicsLayers, AReportingPairThatBecomesIgnoredExitsAndComesBackWhenAllowed) {
    struct Case {
        const char* what;
        // Both are plain function pointers; the lambdas capture nothing and get the world and the
        // target's box as arguments.
        void (*ignore)(PhysicsWorld&, BoxCollider& target);
        void (*allow)(PhysicsWorld&, BoxCollider& target);
    } cases[] = {
        {"the matrix changes", [](PhysicsWorld& w, BoxCollider&) { w.ignoreLayerCollision(1, 2); },
         [](PhysicsWorld& w, BoxCollider&) { w.ignoreLayerCollision(1, 2, false); }},
        {"the collider changes layer", [](PhysicsWorld&, BoxCollider& t) { t.layer = 1; },
         [](PhysicsWorld&, BoxCollider& t) { t.layer = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed by the second case, which silences the pair by moving the target onto the blade's
        // own layer, 1. The first case leaves the target on 2 and ignores 1 with 2 instead.
        engine.physics().ignoreLayerCollision(1, 1);
        pair(1, 2);
        BoxCollider& targetBox = *target->getComponent<BoxCollider>();
        EXPECT_EQ(step(), kEnter);
        EXPECT_EQ(step(), kStay);
        // Neither box moves, yet the pair exits once and is then silent.
        c.ignore(engine.physics(), targetBox);
        EXPECT_EQ(step(), kExit);
        EXPECT_EQ(step(), Heard{});
        // Once allowed again the pair counts as new, so it starts with an enter and not with a
        // stay.
        c.allow(engine.physics(), targetBox);
        EXPECT_EQ(step(), kEnter);
        EXPECT_EQ(step(), kStay);
        Object::destroyImmediate(blade);
        Object::destroyImmediate(target);
        // The engine lives through the whole loop, so the matrix is put back for the next case.
        engine.physics().ignoreLayerCollision(1, 1, false);
        engine.physics().ignoreLayerCollision(1, 2, false);
    }
}

TEST_F(PhysicsLayers, ClonesKeepTheirLayerAndParticlesMeetEveryLayer) {
    engine.physics().ignoreLayerCollision(0, 6);
    GameObject* prefab = engine.createGameObject("Copy", true);
    // Copied with the prefab, so that the clone writes down what it hears.
    prefab->addComponent<Recorder>();
    box(prefab, true)->layer = 6;
    body(prefab);
    GameObject* copy = Object::instantiate(*prefab);
    // Takes off the suffix that instantiate adds, so the events read "Copy".
    copy->setName("Copy");
    EXPECT_EQ(copy->getComponent<BoxCollider>()->layer, 6);

    // Overlaps the copy at the origin, so the pair would report if layers 0 and 6 were allowed to
    // meet.
    GameObject* plain = object("Plain", {-0.3f, 0, 0});
    box(plain);
    GameObject* spray = object("Spray", {0.5f, 0, 0});
    auto* ps = spray->addComponent<ParticleSystem>();
    ps->collision = true;
    // The copy is a trigger, which this flag lets the particles meet. The spray spans 0 to 1 in x
    // and reaches both the copy, up to 0.5, and the plain box, up to 0.2.
    ps->collidesWithTriggers = true;
    ps->collisionSize = {1, 1, 1};
    ps->play();

    // The copy on layer 6 and the plain box on layer 0 overlap but do not meet; the spray meets both.
    EXPECT_EQ(step(), (Heard{"Spray particle Copy", "Copy particle Spray", "Spray particle Plain",
                             "Plain particle Spray"}));
}

TEST_F(PhysicsLayers, AParticleSystemMeetsOnlyTheLayersOfItsMask) {
    // Three boxes the spray overlaps, on layers 0, 6 and one outside the range.
    box(object("Plain", {-0.3f, 0, 0}));
    box(object("Six", {0.3f, 0, 0}))->layer = 6;
    box(object("Far", {0, 0.3f, 0}))->layer = 40;
    GameObject* spray = object("Spray", {0, 0, 0.4f});
    auto* ps = spray->addComponent<ParticleSystem>();
    ps->collisionSize = {1, 1, 1};
    ps->play();
    const Heard all{"Spray particle Plain", "Plain particle Spray", "Spray particle Six",
                    "Six particle Spray", "Spray particle Far", "Far particle Spray"};
    const Heard withoutSix{"Spray particle Plain", "Plain particle Spray", "Spray particle Far",
                           "Far particle Spray"};
    EXPECT_EQ(step(), all);
    // Leaving a layer out takes effect at the next step; the matrix plays no part.
    ps->collidesWithLayers &= ~(1u << 6);
    // Bit n of the mask stands for layer n, so clearing bit 6 drops Six and leaves the others.
    EXPECT_EQ(step(), withoutSix);
    // Two contacts, each told to both sides, make the four entries.
    EXPECT_EQ(engine.physics().particleContactCount(), 2u);
    // Particle events have no enter or stay: the same ones come again in every step while the
    // overlap lasts.
    EXPECT_EQ(step(), withoutSix);
    ps->collidesWithLayers = 0; // a collider outside the range meets every system all the same
    EXPECT_EQ(step(), (Heard{"Spray particle Far", "Far particle Spray"}));
    ps->collidesWithLayers = ~0u;
    EXPECT_EQ(step(), all);
    // A copy keeps its mask.
    ps->collidesWithLayers = 1u << 6;
    GameObject* copy = Object::instantiate(*spray);
    EXPECT_EQ(copy->getComponent<ParticleSystem>()->collidesWithLayers, 1u << 6);
}

// One bad layer is enough to refuse the whole call, even when the other is valid. Each refusal is
// logged and leaves the matrix as it was, so layer 2 goes on meeting every layer.
TEST_F(PhysicsLayers, LayersOutsideTheRangeAreRefused) {
    engine.physics().ignoreLayerCollision(-1, 2);
    engine.physics().ignoreLayerCollision(2, 32);
    EXPECT_EQ(engine.log().count("nothing changed"), 2u);
    for (int32_t layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
        EXPECT_FALSE(engine.physics().getIgnoreLayerCollision(2, layer));
    pair(2, 2);
    EXPECT_EQ(step(), kEnter);
}

} // namespace
