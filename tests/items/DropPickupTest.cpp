// Drops on the ground: where they are laid out, what they carry, how long they lie, their name label,
// and what touching one with the hero does (package, stone, healing, filters, a full package).
#include "support/FreshGame.h"

#include "game/Game.h"
#include "items/ItemDropUtil.h"
#include "items/ItemTouchAI.h"
#include "items/Star2ColorUtil.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Gui.h"
#include "platform/Rigidbody.h"
#include "state/DisplayGetItem.h"
#include "state/DisplayHealthRecovery.h"

#include <string>
#include <vector>

using namespace vh;
using vh::test::FreshGame;

namespace {

// Lays drops out through ItemDropUtil, then moves the hero or the clock and checks what became of
// them. Drops are found as direct children of the enemy's parent or of an area, and a Ref to one
// turns false when it is taken or expires. Pickup is driven by physics: the hero waits at a far
// spot, is set on the drop for two frames and is moved off again. The results are read from
// BattleCache, from display components on the hero and from the drawn labels.
constexpr float kStep = 0.02f; // one physics step per frame

class Drops : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        hero = GameObject::create("Player");
        // Without gravity the hero stays at the height where a test puts him, as there is no floor
        // here.
        hero->addComponent<Rigidbody>()->useGravity = false;
        hero->addComponent<BoxCollider>()->size = {1, 2, 1};
        hero->transform().setPosition(kAway);
        // A fifth of 1001 is 200.2, so the healing checks also show that the fraction is dropped.
        BattleCache::player.limitHP = 1001;
        BattleCache::player.valueHP = 500;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kStep);
    }
    // Uses coarse half-second frames to pass long lifetimes quickly: 19.5 s takes 39 ticks. A part
    // of a half second counts as a whole one.
    void seconds(float s) {
        for (float t = 0; t < s; t += 0.5f)
            engine->tick(0.5f);
    }
    static std::vector<GameObject*> childrenOf(GameObject* go) {
        std::vector<GameObject*> out;
        for (Transform* t : go->transform().children())
            out.push_back(&t->gameObject());
        return out;
    }
    // Looks at direct children and keeps their order, which the boss test relies on when it picks
    // drops by index.
    static std::vector<GameObject*> dropsUnder(GameObject* parent) {
        std::vector<GameObject*> out;
        for (GameObject* go : childrenOf(parent))
            if (go->getComponent<ItemTouchAI>()) out.push_back(go);
        return out;
    }
    // A kept drop laid out at the origin under an area, as a loading area does.
    Ref<GameObject> layOut(int32_t id, const std::string& name, int32_t level, std::vector<int32_t> slot) {
        // Each call makes its own area, so the count below is not disturbed by drops from earlier
        // calls.
        GameObject* area = GameObject::create("Area_1");
        ReservedItemVO kept;
        kept.id = id;
        kept.name = name;
        kept.level = level;
        kept.position = std::move(slot);
        ItemDropUtil::itemReserved(&area->transform(), kept);
        auto drops = dropsUnder(area);
        // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
        // recorded here and an empty Ref covers the case of no drop.
        EXPECT_EQ(drops.size(), 1u);
        return drops.empty() ? Ref<GameObject>() : Ref<GameObject>(drops[0]);
    }
    // The hero walks onto the drop, then away again.
    void touch() {
        // The drop lies at the origin because layOut leaves its position at the default. Moving
        // away afterwards matters too: a later touch then begins with the two apart.
        hero->transform().setPosition({0, 0, 0});
        frames(2);
        hero->transform().setPosition(kAway);
        frames(2);
    }
    std::vector<DisplayGetItem*> gotTexts() const { return hero->getComponents<DisplayGetItem>(); }
    // Takes the uids 1 to n, so a test that adds further items must use higher ones; n = 0 leaves
    // the package as it is.
    void fillPackage(int32_t n) {
        for (int32_t uid = 1; uid <= n; ++uid)
            BattleCache::package_list.add(uid, {uid, 5000, 1, 0, 1});
    }

    // Far outside the reach of the hero's 1 x 2 x 1 box, so nothing at the origin is touched while
    // he waits.
    static constexpr Vector3 kAway{50, 0, 50};
    GameObject* hero = nullptr;
};

TEST_F(Drops, ABossDropLiesOnRingsAroundTheEnemyUnderItsParent) {
    BattleCache::scenceId = 5;
    GameObject* pivot = GameObject::create("Pivot_7");
    GameObject* enemy = GameObject::create("Enemy_3_7");
    enemy->transform().setParent(&pivot->transform(), false);
    enemy->transform().setPosition({10, 1, 5});
    engine->random().script({0, 0.95f}); // one further roll: scene 5's rare id 7
    ItemDropUtil::dropItems(&enemy->transform(), true);

    auto drops = dropsUnder(pivot);
    ASSERT_EQ(drops.size(), 9u); // 5 stones, 3 healing drops, the blade
    // Offsets from the enemy at (10, 1, 5): four sides at distance 2, then the four corners, and
    // the ninth drop opens the next ring at distance 4. Each lies 0.2 above the enemy, hence y =
    // 1.2.
    const Vector3 places[] = {{12, 1.2f, 5}, {8, 1.2f, 5},  {10, 1.2f, 7}, {10, 1.2f, 3}, {12, 1.2f, 7},
                              {8, 1.2f, 7},  {12, 1.2f, 3}, {8, 1.2f, 3},  {14, 1.2f, 5}};
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = drops[i]->transform().position();
        EXPECT_NEAR(p.x, places[i].x, 1e-4f);
        EXPECT_NEAR(p.y, places[i].y, 1e-4f);
        EXPECT_NEAR(p.z, places[i].z, 1e-4f);
    }
    EXPECT_EQ(drops[0]->name(), "Drop_Item_Enemy_3_7_Karl's Stone");
    EXPECT_EQ(drops[5]->name(), "Drop_Item_Enemy_3_7_Healing Potion");
    EXPECT_EQ(drops[8]->name(), "Drop_Item_Enemy_3_7_Berserker Blade");

    auto* blade = drops[8]->getComponent<ItemTouchAI>();
    EXPECT_EQ(blade->dropItemId, 7);
    EXPECT_EQ(blade->dropItemName, "Berserker Blade");
    EXPECT_EQ(blade->dropItemLevel, 5);
    EXPECT_EQ(blade->dropItemPosition, 1);
    EXPECT_EQ(drops[0]->getComponent<ItemTouchAI>()->dropItemPosition, 0); // the stone has no slot
    for (GameObject* drop : drops) {
        SCOPED_TRACE(drop->name());
        auto* box = drop->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // As a trigger the drop reports the touch without blocking the hero, and without gravity
        // it stays where it was laid.
        EXPECT_TRUE(box->isTrigger);
        ASSERT_NE(drop->getComponent<Rigidbody>(), nullptr);
        EXPECT_FALSE(drop->getComponent<Rigidbody>()->useGravity);
    }
}

TEST_F(Drops, DropsVanishAfterSixtySecondsAndAKeptDropLiesAnotherSixty) {
    BattleCache::scenceId = 1;
    GameObject* pivot = GameObject::create("Pivot_1");
    GameObject* enemy = GameObject::create("Enemy_1_1");
    enemy->transform().setParent(&pivot->transform(), false);
    engine->random().script({0.1f}); // a stone
    ItemDropUtil::dropItems(&enemy->transform(), false);
    ASSERT_EQ(dropsUnder(pivot).size(), 1u);
    Ref<GameObject> drop(dropsUnder(pivot)[0]);

    // The first drop is 40 s old when the second is laid out. It still lies at 59.5 s and is gone
    // at 60.5 s, when the second is 20.5 s old; 40 s later that one has passed its own sixty.
    seconds(40);
    Ref<GameObject> kept = layOut(5005, "Moonsteel Blade", 3, {1});
    seconds(19.5f);
    EXPECT_TRUE(drop);
    seconds(1);
    EXPECT_FALSE(drop);
    EXPECT_TRUE(kept);
    seconds(40);
    EXPECT_FALSE(kept);
}

TEST_F(Drops, AKeptDropReturnsWhereItLayWithItsSlot) {
    GameObject* area = GameObject::create("Area_3");
    // The area stands away from the origin to show that the kept position is a world position:
    // taken as an offset, it would end at (103, 0.2, -96).
    area->transform().setPosition({100, 0, 100});
    ReservedItemVO kept;
    kept.id = 5005;
    kept.name = "Moonsteel Blade";
    kept.level = 3;
    kept.position = {1};
    kept.dropPosition = {3, 0.2f, -4};
    ItemDropUtil::itemReserved(&area->transform(), kept);
    auto drops = dropsUnder(area);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->name(), "Drop_Item_Moonsteel Blade");
    const Vector3 p = drops[0]->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, 0.2f, 1e-4f);
    EXPECT_NEAR(p.z, -4, 1e-4f);
    auto* touch = drops[0]->getComponent<ItemTouchAI>();
    EXPECT_EQ(touch->dropItemId, 5005);
    EXPECT_EQ(touch->dropItemLevel, 3);
    EXPECT_EQ(touch->dropItemPosition, 1);
}

TEST_F(Drops, TouchingAnItemPutsALevelOneInstanceIntoThePackage) {
    BattleCache::package_list.add(1, {1, 5000, 2, 0, 1});
    // Uid 1 is in the package and uid 2 among the current items, so the new item must get 3: a uid
    // has to be free in both lists.
    BattleCache::current_item.add(2, {2, 5004, 1, 1, 1});
    GameObject* dot = GameObject::create("RedPoint");
    // Starts hidden, so finding it active at the end proves that the pickup switched it on.
    dot->setActive(false);
    BattleCache::redPoint_package = dot;
    Ref<GameObject> drop = layOut(5005, "Moonsteel Blade", 3, {1});
    touch();

    EXPECT_FALSE(drop);
    ASSERT_EQ(BattleCache::package_list.size(), 2u);
    EXPECT_EQ(BattleCache::package_list.at(3), (LoadItemVO{3, 5005, 1, 1, 3}));
    ASSERT_EQ(gotTexts().size(), 1u);
    EXPECT_EQ(gotTexts()[0]->itemName, "Moonsteel Blade");
    EXPECT_EQ(gotTexts()[0]->itemLevel, 3);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(Drops, FiltersAndAFullPackageLeaveAnItemLyingButNotAStoneOrAHealingDrop) {
    struct Case {
        const char* what;
        std::vector<std::string> filter;
        // The number of items already in the package before the touch.
        int32_t packed;
        int32_t id;
        int32_t level;
        std::vector<int32_t> slot;
        bool taken;
    };
    // The package holds 54 items: with 53 one more fits, with 54 an item stays on the ground. The
    // last two cases combine filters with a full package to show that neither holds back a stone
    // or a healing drop.
    const Case cases[] = {
        {"grade filter", {"Toggle_level_3"}, 0, 5005, 3, {1}, false},
        {"other grade filtered", {"Toggle_level_2"}, 0, 5005, 3, {1}, true},
        {"slot filter", {"Toggle_position_1"}, 0, 5005, 3, {1}, false},
        {"no slot counts as slot 0", {"Toggle_position_0"}, 0, 9, 3, {}, false},
        {"full package", {}, 54, 5005, 3, {1}, false},
        {"one place left", {}, 53, 5005, 3, {1}, true},
        {"stone, filtered and full", {"Toggle_level_6", "Toggle_position_0"}, 54, 20000, 6, {}, true},
        {"healing, filtered and full", {"Toggle_level_1", "Toggle_position_0"}, 54, 20001, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one hero and one BattleCache, so whatever a pickup can change is set
        // back first.
        BattleCache::package_list.clear();
        fillPackage(c.packed);
        BattleCache::pickup_filter_list = c.filter;
        BattleCache::stone = 4;
        BattleCache::player.valueHP = 500;
        // Texts left from the previous case would spoil the counts below.
        for (DisplayGetItem* t : gotTexts())
            Object::destroyImmediate(t);
        Ref<GameObject> drop = layOut(c.id, "Thing", c.level, c.slot);
        touch();
        EXPECT_EQ(!drop, c.taken);
        const bool item = c.id != 20000 && c.id != 20001;
        // Just a taken item adds an entry: 53 becomes 54, while a stone picked up at 54 leaves 54.
        EXPECT_EQ(BattleCache::package_list.size(),
                  static_cast<size_t>(c.packed + (item && c.taken ? 1 : 0)));
        EXPECT_EQ(BattleCache::stone, c.id == 20000 ? 5 : 4);
        EXPECT_EQ(BattleCache::player.valueHP, c.id == 20001 ? 700 : 500); // trunc(0.2 * 1001)
        // A refusal for lack of room still shows a text, with the name "none" in place of the
        // item's.
        if (c.packed == 54 && item) {
            ASSERT_EQ(gotTexts().size(), 1u);
            EXPECT_EQ(gotTexts()[0]->itemName, "none");
        }
        if (c.id == 20000) {
            ASSERT_EQ(gotTexts().size(), 1u);
            EXPECT_EQ(gotTexts()[0]->itemLevel, 6);
        }
        if (c.id == 20001) {
            EXPECT_EQ(hero->getComponent<DisplayHealthRecovery>()->recovery, 200);
        }
        // A refused drop would still lie at the origin and be touched again in the next case.
        Object::destroyImmediate(drop);
    }
}

TEST_F(Drops, ALyingDropCanBeTakenOnALaterTouch) {
    BattleCache::pickup_filter_list = {"Toggle_level_3"};
    Ref<GameObject> drop = layOut(5005, "Moonsteel Blade", 3, {1});
    touch();
    // The refusal must leave the drop itself intact, since the second touch takes this same object
    // once the filter is lifted.
    ASSERT_TRUE(drop);
    BattleCache::pickup_filter_list.clear();
    touch();
    EXPECT_FALSE(drop);
    EXPECT_EQ(BattleCache::package_list.size(), 1u);
}

TEST_F(Drops, OnlyTheHeroPicksUp) {
    GameObject* other = GameObject::create("Enemy_1_1");
    // The other body gets a rigidbody and a box like the hero's, so the contact does happen and
    // the refusal depends on who touches.
    other->addComponent<Rigidbody>()->useGravity = false;
    other->addComponent<BoxCollider>();
    other->transform().setPosition(kAway);
    // A stone is used because neither filters nor a full package can hold it back, which leaves
    // the toucher as the reason.
    Ref<GameObject> drop = layOut(20000, "Karl's Stone", 6, {});
    other->transform().setPosition({0, 0, 0});
    frames(3);
    EXPECT_TRUE(drop);
    EXPECT_EQ(BattleCache::stone, 0);
}

TEST_F(Drops, TheNameLabelFollowsTheDropsDistanceInItsGradeColour) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->addComponent<Camera>();
    cam->transform().setPosition({0, 0, -10});
    GameObject* area = GameObject::create("Area_1");
    ReservedItemVO kept;
    kept.id = 5005;
    kept.name = "Moonsteel Blade";
    kept.level = 3;
    kept.position = {1};
    kept.dropPosition = {0, 0, 10};
    ItemDropUtil::itemReserved(&area->transform(), kept);
    frames(1);

    auto labels = engine->gui().labelsContaining("Moonsteel Blade");
    ASSERT_EQ(labels.size(), 1u);
    const DrawCommand& label = *labels[0];
    // The drop lies straight ahead of the camera, 20 units off, from z = -10 to z = 10. The
    // label's x is 640 - 45 = 595 and its y 700 - 13 * 20 = 440, so each further unit of distance
    // moves it by 13.
    EXPECT_FLOAT_EQ(label.rect.x, 640 - 45);
    EXPECT_FLOAT_EQ(label.rect.y, 700 - 13 * 20);
    EXPECT_FLOAT_EQ(label.rect.width, 100);
    EXPECT_FLOAT_EQ(label.rect.height, 20);
    EXPECT_EQ(label.style.fontSize, 30);
    EXPECT_EQ(label.style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(label.style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label.style.textColor, Star2ColorUtil::convert(3));

    // No name, no label.
    dropsUnder(area)[0]->getComponent<ItemTouchAI>()->dropItemName.clear();
    frames(1);
    EXPECT_TRUE(engine->gui().labelsContaining("Moonsteel Blade").empty());
}

} // namespace
