#include "BotFighter.h"

#include "BotView.h"
#include "Steering.h"
#include "ExpPlan.h"
#include "content/PlayerSelectController.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "player/PlayerActionController.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vh::autoplay {

namespace {

constexpr float kEngageRadius = 22; // enemies this near are fought before anything else
constexpr float kMeleeReach = 1.7f; // the sword reaches about two units; stand a little inside
constexpr float kKeepNear = 7;      // the Stalker backs off from an enemy nearer than this
constexpr float kKeepFar = 11;      // and closes in on one farther; her swords fly about fifteen
constexpr float kWalkSpeed = 8;     // the hero's speed on foot

} // namespace

bool BotFighter::move(PlayerActionController& pac, Vector3 hero, Vector2 want) {
    auto risk = [&](Vector2 dir) {
        float sum = 0;
        for (float t : {0.0f, 0.3f, 0.6f, 0.9f}) {
            const Vector3 p{hero.x + dir.x * kWalkSpeed * t, hero.y, hero.z + dir.y * kWalkSpeed * t};
            sum += hazards_.danger(p, t);
        }
        return sum;
    };
    if (!hazards_.any() || risk(want) == 0) {
        ctx_.hold(want);
        dodge_ = {0, 0};
        return false;
    }
    // Round the compass, and standing still: the least risk, then the nearest to what was wanted,
    // never out of the area being fought in (leaving it ends the fight and sends its enemies home).
    const GameObject* area = areaAround(ctx_.engine, hero);
    const Bounds box = area ? area->getComponent<BoxCollider>()->bounds() : Bounds{};
    const float wantLen = std::sqrt(want.x * want.x + want.y * want.y);
    Vector2 best = want;
    float bestCost = std::numeric_limits<float>::max(), bestRisk = 0;
    for (int k = -1; k < 16; ++k) {
        const float a = static_cast<float>(k) * 0.392699082f;
        const Vector2 dir = k < 0 ? Vector2{0, 0} : Vector2{Trig::sin(a), Trig::cos(a)};
        const float r = risk(dir);
        float cost = r * 10;
        if (wantLen > 0.2f) cost += 1 - (dir.x * want.x + dir.y * want.y) / wantLen;
        // Keep to one way out rather than turning back and forth.
        if (dodge_.x != 0 || dodge_.y != 0) cost += 0.8f * (1 - (dir.x * dodge_.x + dir.y * dodge_.y));
        if (area) {
            const float x = hero.x + dir.x * kWalkSpeed * 0.8f, z = hero.z + dir.y * kWalkSpeed * 0.8f;
            const float ux = std::fabs(x - box.center.x) / box.extents.x, uz = std::fabs(z - box.center.z) / box.extents.z;
            if (std::fabs(x - box.center.x) > box.extents.x - 1.5f || std::fabs(z - box.center.z) > box.extents.z - 1.5f)
                cost += 25;
            // Room to run: the middle of the area rather than its edge.
            cost += 2 * std::max(0.0f, std::max(ux, uz) - 0.6f);
        }
        if (cost < bestCost) bestCost = cost, best = dir, bestRisk = r;
    }
    ctx_.hold(best);
    dodge_ = best;
    // Caught in it: the sprint gets out faster, the shield takes the blows meanwhile.
    const HeroBaseVO& me = BattleCache::player;
    if (hazards_.danger(hero, 0.2f) > 0) {
        if (pac.crushColddown == -1 && (best.x != 0 || best.y != 0))
            ctx_.tapHandler("SprintButton", "PlayerActionController.crushClick");
        else if (bestRisk > 0 && pac.sheildColddown == -1 && me.valueMP >= PlayerActionController::kSheildCost)
            ctx_.tapHandler("SheildButton", "PlayerActionController.sheildClick");
    }
    return true;
}

bool BotFighter::fight(PlayerActionController& pac, Vector3 hero) {
    hazards_.look(ctx_.now);
    const int heroId = ctx_.hero;
    int32_t targetId = -1;
    bool targetIsDragon = false;
    Vector3 target{};
    float best = std::numeric_limits<float>::max();
    const std::vector<Bounds> won = wonBossAreas(ctx_.engine);
    BattleCache::enemiesAnimator.forEach([&](int32_t id, const Ref<Animator>& ani) {
        const HeroBaseVO* e = BattleCache::enemiesDic.find(id);
        Animator* a = ani.get();
        if (!e || e->valueHP <= 0 || !a) return;
        // Her swords do not reach a dragon in the air: she waits for it on the ground.
        if (heroId == 3 && inTheAir(*a)) return;
        const Vector3 p = a->transform().position();
        // A boss that stands again in an area already won is left alone: there is nothing to win.
        if (inAreas(won, p, 2)) return;
        // So is a pack that would give more experience than the bosses ahead leave room for: the hero
        // walks out of its area instead (see BotExplorer).
        if (const GameObject* area = ordinaryAreaOf(*a); area && !ExpPlan::areaFits(area->name())) return;
        float d = flatDistance(hero, p);
        // The Stalker wears down one dragon lord at a time: a lord already beaten once (each is beaten
        // for good) is passed over, and of the others the most worn one is the target, so that a fight
        // cut short by the revive countdown still leaves one more lord beaten.
        if (heroId == 3) {
            if (const RedDragonAI* dragon = dragonOf(*a)) {
                if (hasMission(("3-1-" + std::to_string(dragon->produceHeroId)).c_str())) return;
                if (d < kEngageRadius) d = static_cast<float>(e->valueHP) / static_cast<float>(std::max(e->limitHP, 1)) - 1;
            }
        }
        if (d < best) {
            best = d;
            target = p;
            targetId = id;
            targetIsDragon = isDragon(*a);
        }
    });
    if (targetId < 0 || (best > kEngageRadius && !BattleCache::isInFight)) return false;
    const HeroBaseVO& me = BattleCache::player;
    const HeroBaseVO* enemy = BattleCache::enemiesDic.find(targetId);
    ctx_.doing = "fighting " + (enemy ? enemy->name : std::string("an enemy"));

    // Against a dragon on the ground she keeps her distance; elsewhere the plain approach serves.
    if (heroId == 3 && targetIsDragon) return shoot(pac, hero, target);

    // Heal first, whatever the distance.
    if (me.valueHP * 2 < me.limitHP && pac.recoveryColddown == -1)
        ctx_.tapHandler("RecoveryButton", "PlayerActionController.recoveryClick");

    if (best > kMeleeReach) {
        const Steer s = steerToward(hero, target, kMeleeReach * 0.8f);
        if (move(pac, hero, s.stick)) return true;
        if (best > 7 && pac.crushColddown == -1) ctx_.tapHandler("SprintButton", "PlayerActionController.crushClick");
        // The Wizard's bolts fly: he can open fire from a distance.
        if (heroId == 2 && best < 8) ctx_.tapHandler("AttackButton", "PlayerActionController.attackClick");
        return true;
    }
    // In reach: a light push toward the enemy keeps the hero facing it.
    const float dx = target.x - hero.x, dz = target.z - hero.z, len = std::sqrt(dx * dx + dz * dz);
    const Vector2 nudge = len > 1e-3f ? Vector2{dx / len * 0.05f, dz / len * 0.05f} : Vector2{0, 0};
    // Dodging, the Knight swings on the way; the Wizard's bolts fly the way he looks, so he only casts
    // while he looks at the enemy.
    if (move(pac, hero, nudge) && heroId == 2) {
        const Vector3 f = PlayerSelectController::player ? PlayerSelectController::player->forward() : Vector3{};
        if (len < 1e-3f || (f.x * dx + f.z * dz) / len < 0.9f) return true;
    }
    if (pac.sheildColddown == -1 && me.valueMP >= PlayerActionController::kSheildCost)
        ctx_.tapHandler("SheildButton", "PlayerActionController.sheildClick");
    else if (pac.bloodColddown == -1 && me.valueMP >= PlayerActionController::kBloodCost)
        ctx_.tapHandler("CurseButton", "PlayerActionController.costClick");
    else
        ctx_.tapHandler("AttackButton", "PlayerActionController.attackClick");
    return true;
}

int BotFighter::swordCharges(const PlayerActionController& pac) {
    const GameObject* sword = pac.sword.get();
    if (!sword) return 0;
    int n = 0;
    for (const Transform* c : sword->transform().children())
        if (startsWith(c->gameObject().name(), "Stalker_Sword_") && c->gameObject().activeSelf()) n += 1;
    return n;
}

// The Stalker fights from a distance: her thrown swords fly about fifteen units, while the enemies
// must close to a few units to strike. She keeps to a band of distances, faces her target before she
// throws (a sword leaves the way she looks), backs off in a circle when it comes too near, and draws
// a healing boss away from its sphere, so the boss follows her out of it.
bool BotFighter::shoot(PlayerActionController& pac, Vector3 hero, Vector3 target) {
    const HeroBaseVO& me = BattleCache::player;
    const double now = ctx_.now;
    const float d = flatDistance(hero, target);
    const float dx = target.x - hero.x, dz = target.z - hero.z;
    // A dragon lands right on the hero: with no way to tell where it stands, she takes its back to
    // be ahead of her.
    const Vector3 ahead = PlayerSelectController::player ? PlayerSelectController::player->forward() : Vector3{0, 0, 1};
    const Vector2 toward = d > 0.05f ? Vector2{dx / d, dz / d} : Vector2{ahead.x, ahead.z};

    // Rejuvenation heals and, with no gift or gift 1, throws every sword at once: it is worth most
    // when hurt and in range.
    if (pac.recoveryColddown == -1 && me.valueHP * 5 < me.limitHP * 3)
        ctx_.tapHandler("RecoveryButton", "PlayerActionController.recoveryClick");

    const float keepNear = kKeepNear, keepFar = kKeepFar;
    if (d > keepFar) {
        backingOff_ = false;
        if (move(pac, hero, steerToward(hero, target, keepFar - 1).stick)) return true;
        if (d > 20 && pac.crushColddown == -1) ctx_.tapHandler("SprintButton", "PlayerActionController.crushClick");
        return true;
    }
    // Backing off goes on until there is room for a few throws.
    if (d < keepNear) backingOff_ = true;
    if (d >= keepNear + 4) backingOff_ = false;
    if (backingOff_) {
        // Away from the target and a little round it, turning the other way near a sphere's middle.
        Vector2 away{-toward.x, -toward.y};
        Vector2 round{-toward.y * kiteTurn_, toward.x * kiteTurn_};
        Vector2 dir{away.x * 0.7f + round.x * 0.7f, away.y * 0.7f + round.y * 0.7f};
        if (GameObject* sphere = healingSphere(ctx_.engine)) {
            const Vector3 c = sphere->transform().position();
            const float sx = hero.x - c.x, sz = hero.z - c.z, sl = std::sqrt(sx * sx + sz * sz);
            if (sl > 1e-3f) dir = {dir.x + sx / sl, dir.y + sz / sl};
        }
        // Leaving the area sends its enemies away: near its edge she turns back toward its middle.
        if (const GameObject* area = areaAround(ctx_.engine, hero)) {
            const Bounds b = area->getComponent<BoxCollider>()->bounds();
            const float px = hero.x + dir.x * 3, pz = hero.z + dir.y * 3;
            if (std::fabs(px - b.center.x) > b.extents.x - 3 || std::fabs(pz - b.center.z) > b.extents.z - 3) {
                const float cx = b.center.x - hero.x, cz = b.center.z - hero.z;
                const float cl = std::max(std::sqrt(cx * cx + cz * cz), 1e-3f);
                dir = {dir.x + cx / cl * 1.5f, dir.y + cz / cl * 1.5f};
            }
        }
        const float dl = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (dl > 1e-3f) dir = {dir.x / dl, dir.y / dl};
        // A hero that does not get away (a wall) turns the other way round.
        if (now - kiteCheckAt_ > 2) {
            if (kiteCheckAt_ > 0 && flatDistance(hero, kiteFrom_) < 2) kiteTurn_ = -kiteTurn_;
            kiteCheckAt_ = now;
            kiteFrom_ = hero;
        }
        if (move(pac, hero, dir)) return true;
        if (d < 3 && pac.crushColddown == -1) ctx_.tapHandler("SprintButton", "PlayerActionController.crushClick");
        return true;
    }
    // In the band: turn to the target, and throw once she looks at it.
    const Vector3 f = PlayerSelectController::player ? PlayerSelectController::player->forward() : Vector3{};
    const float facing = f.x * toward.x + f.z * toward.y;
    // A sword leaves the way she looks: she throws whenever she looks at the target, dodging or not.
    move(pac, hero, {toward.x * 0.05f, toward.y * 0.05f});
    if (facing < 0.97f) return true;
    if (swordCharges(pac) == 0) return true;
    if (pac.bloodColddown == -1 && me.valueMP >= PlayerActionController::kBloodCost)
        ctx_.tapHandler("CurseButton", "PlayerActionController.costClick");
    else if (pac.sheildColddown == -1 && me.valueMP >= PlayerActionController::kSheildCost)
        ctx_.tapHandler("SheildButton", "PlayerActionController.sheildClick");
    else
        ctx_.tapHandler("AttackButton", "PlayerActionController.attackClick");
    return true;
}

} // namespace vh::autoplay
