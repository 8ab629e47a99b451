/*
 * Runs the offer, payment and countdown that lead to an elite fight. The hero entering the trigger
 * opens the board through init(); confirm() takes the price and starts noticeTime, and update()
 * uses noticeType to decide what follows: the fight after a payment, or the offer again after a
 * refusal. Destroying the club removes the opponents it produced and their battle records.
 */
#include "activities/FightClubTrigger.h"

#include "content/Constant.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "world/AreaTriggerElite.h"
#include "world/ProduceEnemiesUitl.h"

namespace vh {

namespace {

bool isHero(const Collider& other) { return other.gameObject().name() == "Player"; }

void show(const Ref<GameObject>& go, bool shown) {
    if (go) go->setActive(shown);
}

void showText(const Ref<Text>& text, bool shown) {
    if (text) text->gameObject().setActive(shown);
}

} // namespace

const std::string& FightClubTrigger::opponentName(int32_t heroId) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    if (heroId == 22) return Constant::FIGHT_OP1_NAME;
    if (heroId == 34) return Constant::FIGHT_OP2_NAME;
    return none;
}

void FightClubTrigger::showPayButtons(bool shown) {
    show(figthClubConfirm, shown);
    show(figthClubConfirmDiamond, shown);
}

void FightClubTrigger::init() {
    if (BattleCache::isInFight) return;
    show(fightClubBoard, true);
    if (fightClubDescribe)
        fightClubDescribe->text = Constant::FIGHT_DESC_PREFIX + opponentName(heroId) + Constant::FIGHT_DESC_SUFFIX;
    showPayButtons(true);
}

// The buttons go first, so one offer cannot be paid twice from them. The chosen currency must
// cover the price alone: payType 1 without a diamond is refused even when there are enough stones.
// Paid or refused, the same 3.2 s countdown starts, and noticeType keeps the outcome.
void FightClubTrigger::confirm(int32_t payType) {
    showPayButtons(false);
    bool paid = false;
    if (payType == 1) {
        if (BattleCache::diamond >= kDiamondPrice) {
            BattleCache::setDiamond(-kDiamondPrice);
            paid = true;
        }
    } else if (BattleCache::stone >= kStonePrice) {
        BattleCache::setStone(-kStonePrice);
        paid = true;
    }
    if (paid) show(fightClubBoard, false);
    noticeTime = kCountdown;
    noticeType = paid ? 1 : 0;
}

void FightClubTrigger::cancel() {
    show(fightClubBoard, false);
    showText(fightClubCD, false);
    noticeTime = kIdle;
}

void FightClubTrigger::reset() { cancel(); }

void FightClubTrigger::update() {
    if (noticeTime == kIdle) return;
    noticeTime -= Time::deltaTime();
    if (noticeType == 1) {
        // Repeated every frame because the hero can step out and in again during the countdown,
        // and init() would then bring the offer back.
        show(fightClubBoard, false);
        if (noticeTime <= 0) {
            noticeTime = kIdle;
            startFight();
            return;
        }
        if (fightClubCD) {
            showText(fightClubCD, true);
            // The cast drops the fraction, so 3.2 s counts down as 3, 2, 1, 0, with 0 standing for
            // the last second.
            fightClubCD->text = std::to_string(static_cast<int32_t>(noticeTime));
        }
        return;
    }
    if (fightClubDescribe) fightClubDescribe->text = Constant::FIGHT_UNPAY;
    if (noticeTime <= 0) {
        noticeTime = kIdle;
        init();
    }
}

void FightClubTrigger::startFight() {
    produceList = ProduceEnemiesUitl::produceElite({heroId}, &transform());
    if (fightCircle) {
        // The circle gets its opponents and parent before it is activated, so it already has them
        // when it starts working.
        if (auto* circle = fightCircle->getComponent<AreaTriggerElite>()) {
            circle->produceList = produceList;
            circle->parentTr = &transform();
        }
        fightCircle->setActive(true);
    }
    showText(fightClubCD, false);
    noticeType = 0;
}

void FightClubTrigger::onTriggerEnter(Collider& other) {
    if (isHero(other)) init();
}

void FightClubTrigger::onTriggerExit(Collider& other) {
    // Leaving closes the offer only while no countdown runs; a fight already paid for still starts
    // when the hero walks off.
    if (isHero(other) && noticeTime == kIdle) reset();
}

void FightClubTrigger::onDestroy() {
    BattleCache::isInFight = false;
    for (Animator* a : gameObject().getComponentsInChildren<Animator>(true)) {
        GameObject& go = a->gameObject();
        // Matches only names that begin with "Enemy_". The object destroyed is the parent of the
        // animated one, so the whole enemy goes with it.
        if (go.name().rfind("Enemy_", 0) != 0) continue;
        if (Transform* pivot = go.transform().parent()) Object::destroy(&pivot->gameObject());
    }
    for (int32_t id : produceList) BattleCache::clearByEnemyId(id);
    produceList.clear();
    if (fightCircle && !fightCircle->isDestroying()) fightCircle->setActive(false);
}

} // namespace vh
