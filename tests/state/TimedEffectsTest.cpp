/*
 * Checks effects that sit on a fighter as components and run out: poison, slows, defence changes,
 * stun, shields, spawned effects, sounds and hit markers. A test attaches a component, fills in
 * its fields before the first frame, runs frames, and then looks at the shared BattleCache record,
 * the child objects and the labels. Several tests also check that whatever an effect took or
 * spawned is given back or removed at its end, even if that end comes early.
 */
#include "platform/AudioLog.h"
#include "state/CombatFixture.h"

#include "platform/AudioSource.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/BloodSword.h"
#include "state/CrushMove.h"
#include "state/DisplayPoison.h"
#include "state/Poison.h"
#include "state/ProtectSheild.h"
#include "state/ReduceArmor.h"
#include "state/ReduceMagicDefence.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/Stuning.h"
#include "state/Undefeated.h"

using namespace vh;
using namespace vh::test;

namespace {
// Frames of 1/64 s: timers count down exactly.
constexpr int kSecond = 64;
using TimedEffects = CombatFixture;
} // namespace

// Two buffs of one type on the same hero run on separate timers, so the end of the brief one must
// not touch the permanent one.
TEST_F(TimedEffects, AttackerBuffsLastTheirTimeOrForever) {
    auto* forever = hero->addComponent<AddPoisonAttack>();
    auto* brief = hero->addComponent<AddPoisonAttack>();
    brief->sustainability_time = 0.5f;
    // A Ref turns false once its component is destroyed, so it can still be asked when the raw
    // pointer no longer may be used.
    Ref<AddPoisonAttack> f(forever), b(brief);
    // 31 frames are one short of 0.5 s, and the single frame after them reaches it. Steps of 1/64
    // s add up exactly in binary, which makes such a sharp check possible.
    frames(kSecond / 2 - 1);
    EXPECT_TRUE(b);
    frames(1);
    EXPECT_FALSE(b);
    frames(100 * kSecond);
    EXPECT_TRUE(f);
    EXPECT_EQ(forever->sustainability_time, AttackerBuff::kPermanent);
}

// Tick n takes n times the damage per second: 10, 20 and 30, together 60, which leaves 940 of
// 1000.
TEST_F(TimedEffects, PoisonTicksGrowEachSecond) {
    GameObject* target = enemy(5, 10, 30);
    auto* p = target->addComponent<Poison>();
    p->poison_time = 3;
    p->poison_damage_per_sec = 10;
    p->enemyId = 5;
    Ref<Poison> poison(p);
    int32_t expectedHp = 1000;
    for (int32_t tick = 1; tick <= 3; ++tick) {
        frames(kSecond - 1);
        EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, expectedHp);
        frames(1);
        expectedHp -= 10 * tick;
        EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, expectedHp);
        std::vector<DisplayPoison*> shown = target->getComponents<DisplayPoison>();
        // A poison number lasts 0.5 s, so the one from the previous tick is gone before the next
        // appears.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.back()->damage, 10 * tick);
    }
    EXPECT_EQ(expectedHp, 940);
    // The third tick and the end of the poison fall in the same frame. If the end came first, the
    // last 30 damage would be lost.
    EXPECT_FALSE(poison);
}

// A step such as 1/60 s is not exact in binary, so the summed time may fall slightly before or
// after a full second. Three ticks and 60 damage still have to come out, neither two nor four.
TEST_F(TimedEffects, PoisonDealsItsFullDamageAtAnyFrameRate) {
    for (int fps : {60, 30, 144, 64, 24, 10}) {
        SCOPED_TRACE(std::to_string(fps) + " frames per second");
        GameObject* target = enemy(5, 10, 30);
        auto* p = target->addComponent<Poison>();
        p->poison_time = 3;
        p->poison_damage_per_sec = 10;
        p->enemyId = 5;
        Ref<Poison> poison(p);
        int shown = 0;
        // The limit of 5 s of frames makes a poison that does not end fail the check below instead
        // of hanging the test.
        for (int i = 0; i < 5 * fps && poison; ++i) {
            frames(1, 1.0f / static_cast<float>(fps));
            shown += static_cast<int>(target->getComponents<DisplayPoison>().size());
            // Numbers are removed in the frame in which they are counted. Left for their 0.5 s,
            // they would be counted again in the following frames.
            for (DisplayPoison* d : target->getComponents<DisplayPoison>())
                Object::destroyImmediate(d);
        }
        EXPECT_FALSE(poison);
        EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, 940);
        EXPECT_EQ(shown, 3);
        // SetUp is not called in this loop, so the object and the records are cleared by hand to
        // let the next rate start at 1000 hit points.
        Object::destroyImmediate(target);
        BattleCache::enemiesDic.clear();
    }
}

// The field enemyId also takes the player's id 1 and guard ids. Poison has no floor at 0 for the
// player, 5 - 10 = -5, while a killing physicalHurt on an enemy stops at 0. A dead enemy is left
// at 0.
TEST_F(TimedEffects, PoisonTargets) {
    struct Case {
        const char* name;
        int32_t enemyId, hpBefore, hpAfter;
    } cases[] = {
        {"player may fall below 0", 1, 5, -5},
        {"dead enemy takes nothing more", 5, 0, 0},
        {"guard", 100000, 500, 490},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        enemy(5, 10, 30);
        guard(100000, 10, 30);
        HeroBaseVO* r = c.enemyId == 1        ? &BattleCache::player
                        : c.enemyId >= 100000 ? BattleCache::guardDic.find(c.enemyId)
                                              : BattleCache::enemiesDic.find(c.enemyId);
        r->valueHP = c.hpBefore;
        GameObject* target = engine.createGameObject("poisoned");
        auto* p = target->addComponent<Poison>();
        p->poison_time = 1;
        p->poison_damage_per_sec = 10;
        p->enemyId = c.enemyId;
        // Exactly one second, so one tick of 10 falls due and the poison ends with it.
        frames(kSecond);
        EXPECT_EQ(r->valueHP, c.hpAfter);
    }
}

TEST_F(TimedEffects, PoisonEndRemovesItsEffectObject) {
    GameObject* target = enemy(5, 10, 30);
    GameObject* cloud = engine.createGameObject("poison cloud");
    cloud->transform().setParent(&target->transform());
    auto* p = target->addComponent<Poison>();
    p->poison_time = 0.5f;
    p->enemyId = 5;
    // The component destroys this object when the poison ends, so nothing else may go on using it.
    p->poison = cloud;
    Ref<GameObject> effect(cloud);
    frames(kSecond / 2);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(target->getComponents<DisplayPoison>().empty()) << "no damage per second, no numbers";
}

TEST_F(TimedEffects, SlowGivesBackExactlyWhatItTook) {
    GameObject* target = enemy(5, 10, 30);
    auto* s = target->addComponent<ReduceSpeed>();
    s->reduce_time = 1;
    s->reduce_speed_rate = 0.333f;
    s->enemyId = 5;
    frames(1);
    // 8 * 0.333 = 2.664 is kept with two decimals as 2.66, and this stored amount is what is added
    // back later. Working it out anew from the slowed speed, 5.34 * 0.333, would return only about
    // 1.78 and leave the enemy slow.
    EXPECT_EQ(s->reduce_speed_value, 2.66f);
    EXPECT_FLOAT_EQ(BattleCache::enemiesDic.find(5)->speed, 8 - 2.66f);
    frames(kSecond);
    EXPECT_FLOAT_EQ(BattleCache::enemiesDic.find(5)->speed, 8);
    EXPECT_TRUE(target->getComponents<ReduceSpeed>().empty());
}

TEST_F(TimedEffects, AttackIntervalDebuffWithItsGlow) {
    GameObject* target = enemy(5, 10, 30);
    // The glow is made from this prefab in the component's first frame, so it has to be registered
    // before that.
    prefab("Prefabs/Decal/Bloom01", "Bloom01");
    auto* c = target->addComponent<ReducePhyColddown>();
    c->reduce_time = ReducePhyColddown::kPermanent;
    c->reduce_phy_CD_rate = 0.25f;
    c->enemyId = 5;
    frames(1);
    GameObject* glow = child(*target, "Enemy_ReducePhyCD5");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform().position(), target->transform().position() + Vector3(0, 5, 0));
    // The rate is a share of the interval: 1 less a quarter is 0.75.
    EXPECT_FLOAT_EQ(BattleCache::enemiesDic.find(5)->phsicalAttackInterval, 0.75f);
    // kPermanent is a marker and is not counted down. The cut must also be made once only, not
    // again in each frame.
    frames(20 * kSecond);
    EXPECT_EQ(c->reduce_time, ReducePhyColddown::kPermanent);
    EXPECT_FLOAT_EQ(BattleCache::enemiesDic.find(5)->phsicalAttackInterval, 0.75f);
    Ref<GameObject> g(glow);
    // A permanent debuff has no timer to end it, so removing the component has to bring back the
    // interval and take the glow away.
    Object::destroy(c);
    frames(1);
    EXPECT_FALSE(g);
    EXPECT_FLOAT_EQ(BattleCache::enemiesDic.find(5)->phsicalAttackInterval, 1);

    auto* none = target->addComponent<ReducePhyColddown>();
    none->reduce_time = 1;
    none->enemyId = 5;
    frames(1);
    EXPECT_EQ(child(*target, "Enemy_ReducePhyCD5"), nullptr) << "no glow without a positive rate";
}

// Both debuffs must cope with a record that appears or disappears while they run. They may give
// back only what they really took, and must do so even when their object is destroyed before the
// time is up.
TEST_F(TimedEffects, DefenceDebuffsRestoreOnlyWhatTheyTook) {
    enum class Between { Nothing, Unregister, RegisterLate, DestroyObject };
    struct Case {
        const char* name;
        Between between;
        int32_t defenceAtEnd; // -1: the record is gone
    } cases[] = {
        {"plain", Between::Nothing, 30},
        {"target unregistered meanwhile", Between::Unregister, -1},
        {"target registered only after the start", Between::RegisterLate, 30},
        {"object destroyed early still gives back", Between::DestroyObject, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameObject* target = enemy(5, 10, 30);
        // The object stays while its record goes, so the debuffs start with nothing to take from.
        if (c.between == Between::RegisterLate) BattleCache::clearByEnemyId(5);
        auto* a = target->addComponent<ReduceArmor>();
        a->reduce_time = 1;
        // 12 here and 7 below differ, so a mix-up of the two defences would show: 30 becomes 18
        // and 23.
        a->reduce_armor_value = 12;
        a->enemyId = 5;
        auto* m = target->addComponent<ReduceMagicDefence>();
        m->reduce_time = 1;
        m->reduce_magic_defence_value = 7;
        m->enemyId = 5;
        frames(1);
        if (c.between == Between::RegisterLate) BattleCache::setEnemies(fighter(5, 10, 30));
        // This holds 12 even when no record was found, so it does not tell whether anything was
        // taken. Giving it back regardless would lift the late record to 42, and the magic defence
        // to 37.
        EXPECT_EQ(a->tmp_reduce_armor_value, 12);
        if (c.between != Between::RegisterLate) {
            EXPECT_EQ(BattleCache::enemiesDic.find(5)->phsicalDeffense, 18);
            EXPECT_EQ(BattleCache::enemiesDic.find(5)->magicalDeffense, 23);
        }
        // Giving back must not create the record again.
        if (c.between == Between::Unregister) BattleCache::clearByEnemyId(5);
        // The second is not over yet, so here the defence comes back through the destruction of
        // the components, not through their timers.
        if (c.between == Between::DestroyObject) Object::destroy(target);
        frames(kSecond);
        const HeroBaseVO* r = BattleCache::enemiesDic.find(5);
        if (c.defenceAtEnd < 0) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->phsicalDeffense, c.defenceAtEnd);
            EXPECT_EQ(r->magicalDeffense, c.defenceAtEnd);
        }
    }
}

TEST_F(TimedEffects, SuperArmorAndStunAreLabelledOverTheFighter) {
    GameObject* boss = enemy(5, 10, 30);
    boss->transform().setPosition({0, 0, 10});
    auto* armor = boss->addComponent<ReduceArmor>();
    armor->reduce_time = 1;
    // This value works the other way round: the defence rises from 30 to 1030, and the 1000 is
    // taken off again at the end.
    armor->reduce_armor_value = ReduceArmor::kSuperArmor;
    armor->enemyId = 5;
    GameObject* stars = engine.createGameObject("stars");
    auto* stun = hero->addComponent<Stuning>();
    stun->stunning_time = 0.5f;
    stun->stunning = stars;
    frames(1);
    EXPECT_EQ(BattleCache::enemiesDic.find(5)->phsicalDeffense, 1030);
    // The boss and the hero both stand 10 ahead of the camera, so one set of expected positions
    // fits both labels.
    for (const std::string& text : {std::string("Super Armor"), std::string("Stun")}) {
        const DrawCommand* l = label(text);
        ASSERT_NE(l, nullptr) << text;
        // Camera at the origin looking along +z, fighter 10 ahead: screen centre, depth 10.
        EXPECT_FLOAT_EQ(l->rect.x, 640 - 45);
        EXPECT_FLOAT_EQ(l->rect.y, 700 - 130);
        EXPECT_EQ(l->rect.width, 100);
        EXPECT_EQ(l->rect.height, 20);
        EXPECT_EQ(l->style.fontSize, 25);
        EXPECT_EQ(l->style.fontStyle, FontStyle::Bold);
        EXPECT_EQ(l->style.alignment, TextAnchor::MiddleCenter);
        EXPECT_EQ(l->style.textColor, Color::white());
    }
    Ref<GameObject> effect(stars);
    // 33 frames have now run. The stun of 0.5 s is over and its effect object destroyed, while the
    // armor lasts until 1 s.
    frames(kSecond / 2);
    EXPECT_EQ(label("Stun"), nullptr);
    EXPECT_FALSE(effect);
    EXPECT_NE(label("Super Armor"), nullptr);
    frames(kSecond / 2);
    EXPECT_EQ(label("Super Armor"), nullptr);
    EXPECT_EQ(BattleCache::enemiesDic.find(5)->phsicalDeffense, 30);
}

TEST_F(TimedEffects, ProtectShieldShowsItsModelForOneSecond) {
    GameObject* shield = engine.createGameObject("protectShield");
    shield->transform().setParent(&hero->transform());
    shield->setActive(false);
    hero->addComponent<ProtectSheild>()->protectShield = shield;
    frames(1);
    EXPECT_TRUE(shield->activeSelf());
    // 1 + 62 = 63 frames, one short of a second; the next frame ends the shield.
    frames(kSecond - 2);
    EXPECT_NE(hero->getComponent<ProtectSheild>(), nullptr);
    frames(1);
    EXPECT_EQ(hero->getComponent<ProtectSheild>(), nullptr);
    // The model is only hidden, not destroyed as the poison and stun objects are, so it stays
    // usable.
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(TimedEffects, SprintAndBloodSwordSpawnTheirEffectsWithSound) {
    prefab("Prefabs/Decal/PlasmaExplosionEffect", "PlasmaExplosionEffect");
    prefab("Prefabs/Decal/BloodSprayEffect", "BloodSprayEffect");
    GameObject* sword = engine.createGameObject("Sword");
    sword->transform().setParent(&hero->transform());
    // An offset from the hero makes the position check below fail if the spray is placed on the
    // hero and not on the blade.
    sword->transform().setLocalPosition({1, 1, 0});
    auto* crush = hero->addComponent<CrushMove>();
    crush->expiredTime = 10; // the sprint always lasts 2 s
    hero->addComponent<BloodSword>()->swordTransform = &sword->transform();
    frames(1);
    GameObject* burst = child(*hero, "Crush_1");
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(child(*burst, "Sprint_Audio_1"), nullptr);
    GameObject* spray = child(*sword, "Blood_Sword_1");
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->transform().position(), sword->transform().position());
    EXPECT_TRUE(Quat::approximately(spray->transform().rotation(), Quat::euler(0, 90, 0)));
    GameObject* sound = child(*spray, "BSword_Audio_1");
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->getComponent<AudioSource>(), nullptr);
    EXPECT_EQ(Engine::current().audio().plays().back().object, "BSword_Audio_1"); // it was started
    Ref<GameObject> b(burst), s(spray);
    // With the first frame this makes 128 frames, exactly 2 s, although expiredTime is 10. The
    // burst is checked one frame later, and the spray must still be there because it belongs to
    // the longer BloodSword.
    frames(2 * kSecond - 1);
    EXPECT_EQ(hero->getComponent<CrushMove>(), nullptr);
    frames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(s);
    EXPECT_NE(hero->getComponent<BloodSword>(), nullptr);
    // The sword's effect ends within these 4 s, and the spray must go with it.
    frames(4 * kSecond);
    EXPECT_EQ(hero->getComponent<BloodSword>(), nullptr);
    EXPECT_FALSE(s);
}

TEST_F(TimedEffects, UndefeatedAuraLivesAsLongAsTheBuff) {
    prefab(Undefeated::kAuraPath, "Megido");
    auto* u = hero->addComponent<Undefeated>();
    u->sustainability_time = 0.25f;
    EXPECT_EQ(u->active_rate, 1);
    frames(1);
    GameObject* aura = child(*hero, "Undefeated");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->transform().position(), hero->transform().position() + Vector3(0, 2, 0));
    EXPECT_TRUE(Quat::approximately(aura->transform().rotation(), Quat::euler(0, -90, 0)));
    Ref<GameObject> a(aura);
    // Together with the first frame this is 17 frames, just past the 0.25 s of the buff.
    frames(kSecond / 4);
    EXPECT_FALSE(a);
}

TEST_F(TimedEffects, HitMarkersSoundAndLastTheirTime) {
    GameObject* target = enemy(5, 10, 30);
    auto* fromHero = target->addComponent<AddPhysicalDamage>();
    // The text holds the attacker's id, an underscore and the seconds the marker lasts. The plain
    // "6" further down has no time part, so that marker is removed in the first frame.
    fromHero->param = "1_0.25";
    auto* fromEnemy = hero->addComponent<AddPhysicalDamage>();
    fromEnemy->param = "6_0.75";
    auto* broken = hero->addComponent<AddPhysicalDamage>();
    broken->param = "6";
    auto* spell = target->addComponent<AddMagicalDamage>();
    spell->magicName = "Wyrm_Flame";
    Ref<Component> h(fromHero), e(fromEnemy), x(broken), m(spell);
    frames(1);
    EXPECT_FALSE(x) << "an unreadable marker does not stay";
    EXPECT_EQ(fromHero->fromId, 1);
    // The first frame already counts down. Both numbers are exact in binary, so a plain comparison
    // is enough.
    EXPECT_EQ(fromHero->targetPhysicAttackAnimatorTimer, 0.25f - 1.0f / 64);
    // A physical marker names the sound after the attacker, 1, and a spell marker after the enemy
    // struck, 5. Both sit on the same target here, and the sound of the physical hit keeps the
    // other out.
    EXPECT_NE(child(*target, "Enemy_BeHitted_1"), nullptr);
    EXPECT_EQ(child(*target, "Enemy_BeHitted_5"), nullptr) << "one hit sound per object at a time";
    GameObject* claw = child(*hero, "ClawAttack_Audio_6");
    ASSERT_NE(claw, nullptr);
    Ref<GameObject> clawSound(claw);
    frames(15); // 0.25 s
    EXPECT_FALSE(h);
    EXPECT_TRUE(m);
    frames(4); // 0.3 s and a little
    EXPECT_FALSE(m);
    // 32 frames have run since the start, but the sound was made during the first of them, so it
    // has one frame left.
    frames(12);
    EXPECT_TRUE(clawSound);
    frames(1); // 0.5 s
    EXPECT_FALSE(clawSound) << "the claw sound stops after 0.5 s at most";
    // 47 frames in total, one short of the 0.75 s that the enemy's marker lasts, so the marker
    // outlives its own sound.
    frames(14);
    EXPECT_TRUE(e);
    frames(1); // 0.75 s
    EXPECT_FALSE(e);
}

TEST_F(TimedEffects, SpellMarkerOnAnEnemyPlaysTheHitSoundWithItsId) {
    GameObject* target = enemy(5, 10, 30);
    target->addComponent<AddMagicalDamage>()->magicName = "Ice_Storm";
    hero->addComponent<AddMagicalDamage>()->magicName = "Ice_Storm";
    // With no physical marker on the target, the spell's own sound can start. The hero has the
    // same marker and must stay without any child object.
    frames(1);
    EXPECT_NE(child(*target, "Enemy_BeHitted_5"), nullptr);
    EXPECT_EQ(hero->transform().childCount(), 0) << "only enemies sound";
}
