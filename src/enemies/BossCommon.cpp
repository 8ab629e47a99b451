#include "enemies/BossCommon.h"

#include "activities/ExtraBossRewardAction.h"
#include "activities/IllustratedBook.h"
#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "platform/BoxCollider.h"
#include "platform/Debug.h"
#include "platform/MeshCollider.h"
#include "platform/Time.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/HPMPLineUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace vh {

namespace {

constexpr std::string_view kHead = "HeadCollider_";
constexpr std::string_view kBody = "BodyCollider_";
constexpr std::string_view kMagic = "Player_magic-";

bool parseInt(std::string_view text, int32_t& out) {
    auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), out);
    return e == std::errc() && p == text.data() + text.size();
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// The marker that makes one swing of `fromId` land once in `seconds`.
void markPhysical(GameObject& self, int32_t fromId, float seconds) {
    self.addComponent<AddPhysicalDamage>()->param = fmt::format("{}_{}", fromId, seconds);
}

Transform* hero() { return PlayerSelectController::player.get(); }

} // namespace

BossCommon::Summoner BossCommon::summoner = nullptr;

void BossCommon::resetForTests() { summoner = nullptr; }

bool BossCommon::attacking(const AnimatorStateInfo& state) {
    return playing(state, "Basic Attack") || playing(state, "Claw Attack") || playing(state, "Flame Attack");
}

float BossCommon::reachFromHitColliders(const GameObject& self, float boxFactor, float meshFactor,
                                        float fallback) {
    auto isHitCollider = [](const std::string& name) {
        return name.starts_with("HeadCollider") || name.starts_with("BodyCollider");
    };
    Transform* player = hero();
    Vector3 from = player ? player->position() : self.transform().position();
    float best = std::numeric_limits<float>::infinity();
    const BoxCollider* nearestBox = nullptr;
    for (BoxCollider* box : self.getComponentsInChildren<BoxCollider>(true)) {
        if (&box->gameObject() == &self || !isHitCollider(box->gameObject().name())) continue;
        float d = Vec3::sqrHorizontalDistance(box->transform().position(), from);
        if (d < best) {
            best = d;
            nearestBox = box;
        }
    }
    if (nearestBox) {
        Vector3 scale = nearestBox->transform().lossyScale();
        float x = nearestBox->size.x * scale.x, z = nearestBox->size.z * scale.z;
        return boxFactor * std::sqrt(x * x + z * z);
    }
    best = std::numeric_limits<float>::infinity();
    const MeshCollider* nearestMesh = nullptr;
    for (MeshCollider* mesh : self.getComponentsInChildren<MeshCollider>(true)) {
        if (&mesh->gameObject() == &self || !isHitCollider(mesh->gameObject().name())) continue;
        float d = Vec3::sqrHorizontalDistance(mesh->transform().position(), from);
        if (d < best) {
            best = d;
            nearestMesh = mesh;
        }
    }
    if (nearestMesh) {
        Vector3 corner = nearestMesh->bounds().max();
        return meshFactor * std::sqrt(corner.x * corner.x + corner.z * corner.z);
    }
    return fallback;
}

void BossCommon::faceYaw(Transform& self, Vector3 target) {
    Vector3 d = target - self.position();
    d.y = 0;
    if (Vec3::sqrMagnitude(d) < 1e-10f) return;
    self.setRotation(Quat::lookRotation(d));
}

void BossCommon::walkToward(Transform& self, Vector3 target, float speed) {
    self.setPosition(Vec3::moveTowards(self.position(), target, speed * Time::deltaTime()));
}

void BossCommon::setWalk(Animator& animator, bool walk) {
    if (animator.getBool("Walk") != walk) animator.setBool("Walk", walk);
}

HeroBaseVO* BossCommon::record(int32_t enemyId) { return BattleCache::enemiesDic.find(enemyId); }

void BossCommon::flinch(GameObject& self, Animator& animator, float& hitedStunnedTime) {
    AnimatorStateInfo own = animator.getCurrentAnimatorStateInfo(0);
    if (BuffCheck::undefeatedCheck(&self.transform()) || playing(own, "Claw Attack") ||
        playing(own, "Flame Attack")) {
        hitedStunnedTime = -1;
        return;
    }
    animator.play("Defend", 0, 0);
    hitedStunnedTime = 0.1f;
}

bool BossCommon::hitByContact(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                              const GameObject& other) {
    if (CameraFollow::plotNum != -1 || animator.getBool("Die")) return false;
    const std::string& name = other.name();
    Transform* player = hero();

    if (name.starts_with(kHead) || name.starts_with(kBody)) {
        int32_t guardId = 0;
        if (!parseInt(std::string_view(name).substr(kHead.size()), guardId)) return false;
        const HeroBaseVO* guard = BattleCache::guardDic.find(guardId);
        const Ref<Animator>* guardAni = BattleCache::guardAnimator.find(guardId);
        if (!guard || !guardAni || !*guardAni) return false;
        AnimatorStateInfo blow = (*guardAni)->getCurrentAnimatorStateInfo(0);
        bool basic = playing(blow, "Basic Attack");
        if (!basic && !playing(blow, "Claw Attack") && !playing(blow, "Flame Attack")) return false;
        if (DeBuffCheck::physicalDamageCheck(guardId, &self)) return false;
        markPhysical(self, guardId, 0.8f * guard->phsicalAttackInterval);
        if (basic) flinch(self, animator, hitedStunnedTime);
        BuffCheck::totalBuffCheck(player, &self, guardId, enemyId);
        return true;
    }

    if (!player) return false;
    const Animator* heroAni = player->gameObject().getComponent<Animator>();
    bool swinging = heroAni && heroAni->getCurrentAnimatorStateInfo(0).name == "arthur_attack_01";
    bool arrow = name.starts_with("PlayerArrowCollider");
    if ((swinging && name == "PlayerSwordCollider") || arrow) {
        if (DeBuffCheck::physicalDamageCheck(1, &self)) return false;
        float seconds = !arrow ? 0.4f : name == "PlayerArrowCollider" ? 0.3f : 0.1f;
        markPhysical(self, 1, seconds);
        flinch(self, animator, hitedStunnedTime);
        BuffCheck::totalBuffCheck(player, &self, enemyId);
        return true;
    }
    if (swinging && name == "PlayerSheildCollider" && !DeBuffCheck::physicalDamageCheck(1, &self)) {
        markPhysical(self, 1, 0.4f);
        BuffCheck::totalBuffCheck(player, &self, enemyId);
        return true;
    }
    return false;
}

bool BossCommon::hitByParticle(GameObject& self, int32_t enemyId, const GameObject& other) {
    if (CameraFollow::plotNum != -1) return false;
    const std::string& name = other.name();
    if (!name.starts_with(kMagic) || DeBuffCheck::magicalDamageCheck(name, &self)) return false;
    self.addComponent<AddMagicalDamage>()->magicName = name;
    std::vector<std::string> pieces;
    std::string rest = name.substr(kMagic.size());
    for (size_t from = 0;;) {
        size_t cut = rest.find('_', from);
        pieces.push_back(rest.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    float factor = 0;
    if (pieces.size() < 3 || !parseFloat(pieces[1], factor)) return false;
    BuffCheck::magicAttackBuffCheck(hero(), &self, enemyId, factor);
    return true;
}

void BossCommon::drawBar(Transform* redHPLine, const HeroBaseVO& record) {
    HPMPLineUtil::drawLine(redHPLine, static_cast<float>(record.valueHP), static_cast<float>(record.limitHP));
}

void BossCommon::showPanel(GameObject* redHP) {
    if (redHP && !redHP->activeSelf()) redHP->setActive(true);
}

void BossCommon::hidePanel(GameObject* redHP) {
    if (redHP && redHP->activeSelf()) redHP->setActive(false);
}

bool BossCommon::hasMission(const std::string& code) {
    return std::find(BattleCache::mission.begin(), BattleCache::mission.end(), code) != BattleCache::mission.end();
}

bool BossCommon::completeMission(const std::string& code) {
    if (code.empty() || hasMission(code)) return false;
    BattleCache::mission.push_back(code);
    if (GameObject* dot = BattleCache::redPoint_mission.get(); dot && !dot->activeSelf()) dot->setActive(true);
    ExtraBossRewardAction::open(IllustratedBook::getBookId(code));
    return true;
}

bool BossCommon::livingByHeroId(int32_t heroId) {
    bool alive = false;
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& r) {
        if (r.heroId == heroId && r.valueHP > 0) alive = true;
    });
    return alive;
}

std::vector<int32_t> BossCommon::summonMissing(const std::vector<int32_t>& heroIds, Transform& boss, bool isRemote) {
    std::vector<int32_t> missing;
    for (int32_t id : heroIds)
        if (!livingByHeroId(id)) missing.push_back(id);
    if (missing.empty()) return missing;
    if (summoner) summoner(missing, &boss, isRemote);
    else Debug::logWarning("no enemy production: summons of " + boss.gameObject().name() + " skipped");
    return missing;
}

} // namespace vh
