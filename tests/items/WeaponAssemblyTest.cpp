/*
 * Checks how equipped items become models in a hero's hands and how grade stars are laid out under
 * an item image. The equipment tests register small template models, build holders in the scene,
 * fill BattleCache::current_item and set the static roleId, then let WeaponAssemblyUtil place the
 * models and compare names, positions, rotations and scales. The role has to be set before
 * assembling, because it decides the placement. The star tests need just an icon object. Removed
 * objects are checked after an engine tick.
 */
#include "support/FreshGame.h"

#include "items/StarDisplayUtil.h"
#include "items/WeaponAssemblyUtil.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"

#include <string>
#include <vector>

using namespace vh;
using vh::test::FreshGame;

namespace {

constexpr const char* kBlade = "Prefabs/PrefabArms/Weapons/CamelotBlade"; // item 1, weapon
constexpr const char* kAegis = "Prefabs/PrefabArms/Shields/CamelotAegis"; // item 6, shield

class EquipmentModels : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        // The templates carry offsets and scales of their own, so the tests can tell whether a
        // placement keeps or replaces them.
        model(kBlade, "CamelotBlade", {0, 0.1f, 0}, {2, 2, 2});
        model(kAegis, "CamelotAegis", {0.3f, 0, 0}, {1, 1, 1});
        // The path is registered with a null model, which lets the tests cover an item whose model
        // cannot be loaded.
        engine->resources().addPrefab("Prefabs/PrefabArms/Weapons/RustySword",
                                      nullptr); // item 5004: no model
    }
    void model(const char* path, const char* name, Vector3 offset, Vector3 scale) {
        // Created as an asset, so it serves as a template to copy and is not itself an object in
        // the scene.
        GameObject* root = engine->createGameObject(name, /*asset=*/true);
        root->transform().setLocalPosition(offset);
        root->transform().setLocalScale(scale);
        root->addComponent<MeshRenderer>();
        engine->resources().addPrefab(path, root);
    }
    // A hand with a holder, rotated and moved so that the placements show.
    GameObject* holder(const std::string& name, Vector3 at, Vector3 angles) {
        GameObject* hand = GameObject::create("Hand");
        hand->transform().setPosition(at);
        GameObject* h = GameObject::create(name);
        // Passing false keeps the holder's local values, so it moves to the hand's position
        // instead of staying at the origin.
        h->transform().setParent(&hand->transform(), false);
        h->transform().setLocalEulerAngles(angles);
        return h;
    }
    // Stands for a model the hand already has. Its turn of 45 degrees is the one the equipped
    // shield takes over for role 2.
    static GameObject* meshChild(GameObject* parent, const std::string& name, bool enabled) {
        GameObject* go = GameObject::create(name);
        go->transform().setParent(&parent->transform(), false);
        go->transform().setLocalEulerAngles({0, 45, 0});
        go->addComponent<MeshRenderer>()->setEnabled(enabled);
        return go;
    }
    // Slot 1 holds the weapon, 2 the shield and 0 the helmet. Upgrade level 1 and grade 3 are just
    // filler here.
    void equip(int32_t uid, int32_t itemId, int32_t slot) {
        BattleCache::current_item.add(uid, {uid, itemId, 1, slot, 3});
    }
    static std::vector<GameObject*> children(GameObject* go) {
        std::vector<GameObject*> out;
        for (Transform* t : go->transform().children())
            out.push_back(&t->gameObject());
        return out;
    }
    static void expectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    // Compares rotations and not angles, because different angles can mean the same turn: -385.3
    // degrees equals -25.3. The angles are printed only when the check fails.
    static void expectSameRotation(Quaternion a, Quaternion b) {
        EXPECT_TRUE(Quat::approximately(a, b))
            << Quat::eulerAngles(a).x << "," << Quat::eulerAngles(a).y << "," << Quat::eulerAngles(a).z;
    }
};

TEST_F(EquipmentModels, TheKnightHoldsHisSwordAndKeepsTheDefaultShield) {
    PlayerSelectController::roleId = 1;
    GameObject* sword = holder("Sword", {1, 2, 3}, {0, 30, 0});
    GameObject* sheild = holder("Sheild", {-1, 2, 3}, {0, 0, 0});
    equip(10, 1, 1);
    equip(11, 2, 0); // a helmet has no model
    WeaponAssemblyUtil::assemble(sword, sheild);
    auto held = children(sword);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->name(), "Player_Camelot Blade");
    // The offset of -0.48 runs along the world's z axis. Along the holder's own axes, turned by 30
    // degrees, it would have moved x as well. The template's offset of 0.1 in y is dropped.
    expectNear(held[0]->transform().position(), Vector3(1, 2, 3 - 0.48f));
    // The holder's 30 degrees add to the weapon's own -90, giving -60 around y.
    expectSameRotation(held[0]->transform().rotation(), Quat::euler(0, -90 + 30, 90));
    expectNear(held[0]->transform().lossyScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(children(sheild).empty());
}

TEST_F(EquipmentModels, EachHeroPlacesItsShield) {
    struct Case {
        int32_t role;
        Vector3 offset;
        Vector3 angles;
    } cases[] = {
        {1, {0, 0, 0}, {0, -90, 0}},
        {3, {0, 0.2f, 0.2f}, {0, 180, 0}},
        {2,
         {0.3f, 0, 0},
         {0, 45, 0}}, // the template's own offset, turned like the gift shield it stands in for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // Each role gets a fresh game, so equipment and holders from the previous pass cannot mix
        // with this one.
        SetUp();
        PlayerSelectController::roleId = c.role;
        GameObject* sheild = holder("Sheild", {-1, 2, 3}, {0, 0, 0});
        // Role 2 needs this child, since the equipped shield copies its rotation.
        if (c.role == 2) meshChild(sheild, "GiftShield", false);
        equip(10, 6, 2);
        WeaponAssemblyUtil::assemble(nullptr, sheild);
        // The placed model is added after existing children, so for role 2 it comes behind
        // GiftShield.
        GameObject* placed = children(sheild).back();
        EXPECT_EQ(placed->name(), "Player_Camelot Aegis");
        expectNear(placed->transform().position(), Vector3(-1, 2, 3) + c.offset);
        expectSameRotation(placed->transform().rotation(), Quat::euler(c.angles));
        TearDown();
    }
}

TEST_F(EquipmentModels, TheWizardsShieldGiftShowsItsOwnShieldInsteadOfTheEquippedOne) {
    PlayerSelectController::roleId = 2;
    // With this entry the gift shield is shown. Further down it is replaced by "2:2", with which
    // the shield stays hidden.
    BattleCache::skillLv.add(1, "3:2");
    GameObject* sword = holder("Sword", {1, 2, 3}, {0, 0, 0});
    MeshRenderer* staff = meshChild(sword, "Staff", true)->getComponent<MeshRenderer>();
    GameObject* sheild = holder("Sheild", {-1, 2, 3}, {0, 0, 0});
    GameObject* gift = meshChild(sheild, "GiftShield", false);
    // The gift is both inactive and has its renderer off, so assembling must switch on both before
    // it can be seen.
    gift->setActive(false);
    equip(10, 6, 2);
    equip(11, 1, 1);
    WeaponAssemblyUtil::assemble(sword, sheild);
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_TRUE(gift->getComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(children(sheild).size(), 1u) << "the equipped shield adds no model";
    EXPECT_FALSE(staff->enabled()) << "the equipped weapon replaces the hand's own model";
    GameObject* weapon = children(sword).back();
    EXPECT_EQ(weapon->name(), "Player_Camelot Blade");
    expectNear(weapon->transform().position(), Vector3(1 - 0.037f, 2 - 0.029f, 3.001f));
    expectSameRotation(weapon->transform().rotation(), Quat::euler(-385.3f, -265, -394.8f));

    BattleCache::skillLv.set(1, "2:2");
    GameObject* plain = holder("Sheild", {0, 0, 0}, {0, 0, 0});
    GameObject* hidden = meshChild(plain, "GiftShield", false);
    WeaponAssemblyUtil::assemble(nullptr, plain);
    EXPECT_FALSE(hidden->getComponent<MeshRenderer>()->enabled()) << "without the gift it stays hidden";
    // GiftShield, still hidden, and the equipped shield, which is now placed beside it.
    EXPECT_EQ(children(plain).size(), 2u);
}

TEST_F(EquipmentModels, EveryStalkerSwordChargeBecomesACopyOfTheEquippedSword) {
    PlayerSelectController::roleId = 3;
    GameObject* sword = holder("Sword", {1, 2, 3}, {0, 0, 0});
    // Ref turns empty once its object is destroyed, so it can be tested afterwards, which a plain
    // pointer would not allow.
    std::vector<Ref<GameObject>> charges;
    for (int i = 1; i <= 3; ++i) {
        GameObject* charge = GameObject::create("Stalker_Sword_" + std::to_string(i));
        charge->transform().setParent(&sword->transform(), false);
        charge->transform().setLocalPosition({0, static_cast<float>(i), 0});
        charges.emplace_back(charge);
    }
    // A child that is not a charge, to show that the replacement picks by name and leaves others
    // alone.
    GameObject* other = GameObject::create("Scabbard");
    other->transform().setParent(&sword->transform(), false);
    equip(10, 1, 1);
    WeaponAssemblyUtil::assemble(sword, nullptr);
    // Destroyed objects go at the end of a frame, so without this tick the old charges would still
    // be there.
    engine->tick(1.0f / 60);
    for (const Ref<GameObject>& c : charges)
        EXPECT_FALSE(c) << "each charge is replaced";
    std::vector<std::string> names;
    for (GameObject* c : children(sword)) {
        names.push_back(c->name());
        if (c == other) continue;
        // The copies get a scale of 1.2 in place of the template's 2.
        expectNear(c->transform().localScale(), Vector3(1.2f, 1.2f, 1.2f));
        expectSameRotation(c->transform().rotation(), Quat::euler(-90, -90, -90));
        EXPECT_TRUE(c->getComponent<MeshRenderer>());
    }
    // The copies take over the names of the charges and follow Scabbard, because they are added
    // after the children that stay.
    EXPECT_EQ(names, (std::vector<std::string>{"Scabbard", "Stalker_Sword_1", "Stalker_Sword_2",
                                               "Stalker_Sword_3"}));
    // Index 2 is Stalker_Sword_2. It keeps the height of its charge, 2 above the holder's 2, and
    // moves by -0.61 in z.
    expectNear(children(sword)[2]->transform().position(), Vector3(1, 4, 3 - 0.61f));
}

TEST_F(EquipmentModels, ItemsWithoutAModelPlaceNothing) {
    GameObject* sword = holder("Sword", {0, 0, 0}, {0, 0, 0});
    // Three ways to have no model: a helmet, a path registered without a model, and an id that no
    // item has.
    for (int32_t itemId : {2, 5004, 424242})
        EXPECT_EQ(WeaponAssemblyUtil::moduleFormat(sword, itemId, {0, 0, 0}, {0, 0, 0}), nullptr) << itemId;
    EXPECT_EQ(WeaponAssemblyUtil::moduleFormat(nullptr, 1, {0, 0, 0}, {0, 0, 0}), nullptr);
    EXPECT_TRUE(children(sword).empty());
}

TEST_F(EquipmentModels, TheDisplayFigureShowsOneItemAtTheGivenOffset) {
    GameObject* sword = holder("Sword", {1, 0, 0}, {0, 0, 0});
    GameObject* sheild = holder("Sheild", {-1, 0, 0}, {0, 0, 0});
    WeaponAssemblyUtil::exhibition(sword, sheild, 1, 1, {0, 1, 0});
    WeaponAssemblyUtil::exhibition(sword, sheild, 6, 2, {0, 0, 1});
    // Slot 0 is neither hand, so nothing is added even though item 1 has a model. The counts below
    // stay at one.
    WeaponAssemblyUtil::exhibition(sword, sheild, 1, 0, {0, 0, 0});
    ASSERT_EQ(children(sword).size(), 1u);
    ASSERT_EQ(children(sheild).size(), 1u);
    expectNear(children(sword)[0]->transform().position(), Vector3(1, 1, 0));
    expectSameRotation(children(sword)[0]->transform().rotation(), Quat::euler(0, -90, -90));
    expectNear(children(sheild)[0]->transform().position(), Vector3(-1, 0, 1));
    expectSameRotation(children(sheild)[0]->transform().rotation(), Quat::euler(0, -90, 0));
}

class StarDisplay : public FreshGame {};

TEST_F(StarDisplay, StarsRowUpUnderTheItemImage) {
    GameObject* icon = GameObject::create("ItemIcon");
    icon->transform().setPosition({2, 3, 5});
    GameObject* label = GameObject::create("Label");
    // The label becomes child 0, so the stars start at child 1, and it must survive the clearing.
    label->transform().setParent(&icon->transform(), false);
    StarDisplayUtil::display(3, icon);
    // Offsets from the icon's x, in steps of 0.2. With the icon at x = 2 the first star stands at
    // 1.5 and the third at 1.9.
    const float xs[] = {-0.5f, -0.3f, -0.1f};
    ASSERT_EQ(icon->transform().childCount(), 4);
    for (int n = 1; n <= 3; ++n) {
        GameObject* star = &icon->transform().child(n)->gameObject();
        EXPECT_EQ(star->name(), "icon_star_" + std::to_string(n));
        EXPECT_NEAR(star->transform().position().x, 2 + xs[n - 1], 1e-5f);
        EXPECT_NEAR(star->transform().position().y, 2.5f, 1e-5f);
        // The world z is 0 although the icon is at 5: x and y follow the icon, but depth does not.
        EXPECT_EQ(star->transform().position().z, 0);
        EXPECT_EQ(star->transform().localScale(), Vector3(1, 1, 0));
        EXPECT_EQ(star->getComponent<RectTransform>()->sizeDelta, Vector2(0.3f, 0.3f));
        EXPECT_NE(star->getComponent<Image>(), nullptr);
    }
    StarDisplayUtil::clear(icon);
    engine->tick(1.0f / 60);
    ASSERT_EQ(icon->transform().childCount(), 1);
    EXPECT_EQ(icon->transform().child(0), &label->transform()) << "only the stars go";
    // Zero, a negative count and a missing icon are accepted and add nothing.
    StarDisplayUtil::display(0, icon);
    StarDisplayUtil::display(-2, icon);
    StarDisplayUtil::display(2, nullptr);
    StarDisplayUtil::clear(nullptr);
    EXPECT_EQ(icon->transform().childCount(), 1);
}

} // namespace
