#pragma once
// A boss area of the shipped content with the boss panel of the battle screen, the hero (a body, a
// collider and the hero's animation controller) and helpers to spawn, hit and watch bosses.
#include "world/WorldFixture.h"

#include "activities/ExtraBossRewardAction.h"
#include "content/CameraFollow.h"
#include "effects/AudioUtil.h"
#include "enemies/BossCommon.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/ExpUtil.h"
#include "world/AreaTriggerBoss.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vh::test {

class BossFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        HeroBaseVO me;
        me.id = 1;
        me.name = "Arthur";
        me.level = 1;
        me.limitHP = me.valueHP = 100000;
        me.limitMP = 100;
        me.phsicalOffense = me.magicalOffense = 500;
        me.phsicalDeffense = me.magicalDeffense = 50;
        BattleCache::player = me;
        heroAnimator = hero->addComponent<Animator>();
        heroAnimator->setController(engine->resources().animatorController("Animators/Heroes/Hero"));
        // The battle screen's boss panel: hidden until a boss comes near.
        panel = GameObject::create("RedHP");
        panel->setActive(false);
        line = GameObject::create("RedHPLine");
        line->transform().setParent(&panel->transform());
        name = GameObject::create("BossName")->addComponent<Text>();
        name->transform().setParent(&panel->transform());
        dot = GameObject::create("MissionRedPoint");
        dot->setActive(false);
        BattleCache::redPoint_mission = dot;
    }
    void TearDown() override { WorldFixture::TearDown(); }

    // Walks the hero into the boss area of `phase` of chapter `scene` and lets the bosses start.
    void spawnBoss(int32_t scene, int32_t phase = 1, Vector3 heroAt = {0, 0, -30}) {
        BattleCache::scenceId = scene;
        area = GameObject::create("AreaTriggerBoss_" + std::to_string(phase));
        auto* trigger = area->addComponent<AreaTriggerBoss>();
        trigger->redHP = panel;
        trigger->redHPLine = &line->transform();
        trigger->bossName = name;
        hero->transform().setPosition(heroAt);
        frames(1);
        trigger->onTriggerEnter(*hero->getComponent<BoxCollider>());
        frames(1);
    }
    // The boss model of an enemy id, as production names it.
    GameObject* boss(int32_t id = 50000) const {
        return one("Enemy_" + area->name() + "_" + std::to_string(id));
    }
    template <class AI> AI* ai(int32_t id = 50000) const {
        GameObject* go = boss(id);
        return go ? go->getComponent<AI>() : nullptr;
    }
    static HeroBaseVO& rec(int32_t id = 50000) { return BattleCache::enemiesDic.at(id); }
    static Animator& animatorOf(int32_t id = 50000) { return *BattleCache::enemiesAnimator.at(id); }
    static std::string stateOf(int32_t id = 50000) {
        return animatorOf(id).getCurrentAnimatorStateInfo(0).name;
    }
    // Sets the boss's health to a share of its limit.
    static void healthTo(float share, int32_t id = 50000) {
        HeroBaseVO& r = rec(id);
        r.valueHP = static_cast<int32_t>(share * static_cast<float>(r.limitHP));
    }
    static bool hasMission(const std::string& code) { return BossCommon::hasMission(code); }

    // Hands a contact of an object named `collider` to every behaviour on the boss, as physics does.
    void touch(GameObject& target, const std::string& collider) {
        GameObject* blade = GameObject::create(collider);
        auto* box = blade->addComponent<BoxCollider>();
        box->isTrigger = true;
        for (auto& c : target.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->onTriggerEnter(*box);
        Object::destroyImmediate(blade);
    }
    void swordHit(GameObject& target) {
        heroAnimator->play("arthur_attack_01", 0, 0);
        touch(target, "PlayerSwordCollider");
    }
    void spellHit(GameObject& target, const std::string& spell) {
        GameObject* p = GameObject::create(spell);
        for (auto& c : target.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->onParticleCollision(*p);
        Object::destroyImmediate(p);
    }

    // Lets `steps` cycle steps of a boss whose attack interval is `interval` go by.
    void cycleSteps(int steps, float interval = 3) { seconds(static_cast<float>(steps) * interval + 0.05f); }

    // Live objects named exactly `n`.
    size_t count(const std::string& n) const {
        size_t k = 0;
        for (GameObject* go : engine->liveObjects())
            if (go->name() == n) ++k;
        return k;
    }
    // Live records of a content record id.
    static std::vector<int32_t> idsOf(int32_t heroId) {
        std::vector<int32_t> out;
        BattleCache::enemiesDic.forEach([&](int32_t id, const HeroBaseVO& r) {
            if (r.heroId == heroId) out.push_back(id);
        });
        return out;
    }
    float barFill() const { return line->transform().localScale().x; }

    Animator* heroAnimator = nullptr;
    GameObject* area = nullptr;
    GameObject* panel = nullptr;
    GameObject* line = nullptr;
    Text* name = nullptr;
    GameObject* dot = nullptr;
};

} // namespace vh::test
