/*
 * Plays one turn per call of decide(): it refreshes the shared context, lets the front end and the
 * tracker look, then hands the turn to the part that knows the active scene. In a chapter,
 * battle() goes down a fixed list of priorities, and the first step that acts ends the turn. The
 * parts share ctx_, which carries the clock, the text of the current doing, the failure and
 * waitUntil, the time before which no new step is taken. Menus are opened from here by tapping
 * their buttons; the scene that follows is then handled on a later turn.
 */
#include "AutoplayBot.h"

#include "BotView.h"
#include "ItemValue.h"
#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "platform/Animator.h"
#include "items/StoreAction.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handlers.h"
#include "platform/SceneManager.h"
#include "player/PlayerActionController.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

#include <ostream>

namespace vh::autoplay {

namespace {
constexpr double kSaveEvery = 180;      // game seconds between saves out of a fight
} // namespace

// The class declares summary_ and ctx_ ahead of the parts, so both are built before they are
// handed to the parts' constructors; keep that order.
AutoplayBot::AutoplayBot(Engine& engine, int hero, int untilChapter)
    : untilChapter_(untilChapter), ctx_(engine, hero), tracker_(summary_), frontEnd_(ctx_, summary_),
      fighter_(ctx_), explorer_(ctx_, summary_), menus_(ctx_) {
    summary_.hero = hero;
    summary_.goal = untilChapter == 0 ? "ending" : "chapter:" + std::to_string(untilChapter);
}

std::string AutoplayBot::whereNow() const {
    std::string scene = SceneManager::activeSceneName();
    std::string out = fmt::format("in {} ({}), level {}", chapterName(tracker_.chapter()), scene, BattleCache::level);
    if (!ctx_.doing.empty()) out += ", " + ctx_.doing;
    if (!explorer_.obstacle().empty()) out += ": " + explorer_.obstacle();
    return out;
}

std::string AutoplayBot::progressLine(double now) const {
    const int chapter = tracker_.chapter();
    return fmt::format("{} game time | {} | level {} | kills {} | deaths {}", clockText(now),
                       chapter == 0 ? "the title screens" : chapterName(chapter), BattleCache::level, summary_.kills,
                       summary_.deaths);
}

void AutoplayBot::decide(double now, double dt) {
    ctx_.now = now;
    frontEnd_.look(chapterOf(SceneManager::activeSceneName()));
    // Tracking comes before the early return, so the statistics keep running while the bot waits.
    tracker_.track(dt, frontEnd_.gameStarted(), ctx_.adverts);
    if (finished() || now < ctx_.waitUntil) return;
    const std::string scene = SceneManager::activeSceneName();
    // Compared only on turns that are not waited out, so the menus hear of a change once, on the
    // first active turn in the new scene.
    if (scene != menuScene_) {
        menuScene_ = scene;
        menus_.sceneChanged();
    }
    if (scene == "Welcome" || scene == "HeroSelect" || scene == "SaveDataSelect")
        frontEnd_.play(scene);
    else if (chapterOf(scene) >= 1 && chapterOf(scene) <= 5)
        battle(scene);
    else if (scene == "VictoryInTheEnd")
        frontEnd_.victory();
    else if (scene == "BattlePreparetion")
        menus_.package();
    else if (scene == "SkillPreparetion")
        menus_.skills();
    else if (scene == "Store")
        menus_.store();
    else
        ctx_.fail("the game is in a scene the bot does not know: \"" + scene + "\"");
    if (trace_) traceHurt(scene);
    // Written only when the text differs from the last one traced, so a long walk gives one line
    // and not one per turn.
    if (trace_ && ctx_.doing != traced_) {
        traced_ = ctx_.doing;
        *trace_ << fmt::format("[{:8.1f}] {} | {}\n", now, scene, ctx_.doing);
    }
}

void AutoplayBot::traceHurt(const std::string& scene) {
    const int32_t hp = BattleCache::player.valueHP;
    // A fall from 100 to 70 gives 30; healing gives a negative number and is not reported. Turns
    // skipped by waitUntil do not get here, so blows taken during a wait are added up in the next
    // line.
    const int32_t lost = lastHp_ - hp;
    // Updated before the early return, so that health changes seen outside a chapter are not
    // counted again in the next one.
    lastHp_ = hp;
    Transform* heroT = PlayerSelectController::player.get();
    if (lost <= 0 || !heroT || chapterOf(scene) < 1 || chapterOf(scene) > 5) return;
    const Vector3 hero = heroT->position();
    std::string near;
    for (GameObject* go : ctx_.engine.liveObjects()) {
        if (!go->activeInHierarchy()) continue;
        const std::string& n = go->name();
        const bool hazard = startsWith(n, "redFireBall") || startsWith(n, "Falling_Ball") ||
                            startsWith(n, "JumpStunning") || startsWith(n, "Flames") || startsWith(n, "Posion") ||
                            startsWith(n, "FireEmbers");
        if (!hazard || flatDistance(hero, go->transform().position()) > 6) continue;
        near += fmt::format(" {}@{:.1f}", n, flatDistance(hero, go->transform().position()));
    }
    BattleCache::enemiesAnimator.forEach([&](int32_t id, const Ref<Animator>& ani) {
        const HeroBaseVO* e = BattleCache::enemiesDic.find(id);
        const Animator* a = ani.get();
        if (!e || !a || e->valueHP <= 0) return;
        const float d = flatDistance(hero, a->transform().position());
        if (d > 6) return;
        near += fmt::format(" {}({})@{:.1f}", e->name, a->getCurrentAnimatorStateInfo().name, d);
    });
    *trace_ << fmt::format("[{:8.1f}] hurt {} ({}/{}):{}\n", ctx_.now, lost, hp, BattleCache::player.limitHP, near);
}

void AutoplayBot::battle(const std::string& scene) {
    frontEnd_.inBattle();
    const int chapter = chapterOf(scene);
    Transform* heroT = PlayerSelectController::player.get();
    auto* pac = static_cast<PlayerActionController*>(ctx_.engine.firstComponentOfType("PlayerActionController"));
    // Without a hero or its controller there is nothing to steer, so the turn passes with no
    // input.
    if (!heroT || !pac) return;

    // The goal is tested before death and the opening, so merely standing in the wanted chapter is
    // enough. With untilChapter_ 0, the ending must have been seen and a chapter scene be active
    // again.
    if ((frontEnd_.endingSeen() && untilChapter_ == 0) || (untilChapter_ != 0 && chapter == untilChapter_)) {
        reached_ = true;
        ctx_.release();
        return;
    }
    if (BattleCache::player.valueHP <= 0) {
        dead(*pac);
        return;
    }
    // The opening sequence walks the hero itself, with the battle screen (and its sticks) hidden.
    if (CameraFollow::plotNum != -1 || !pac->gameObject().activeInHierarchy()) {
        ctx_.release();
        ctx_.doing = "watching the opening";
        return;
    }
    // Panels a tap may have left open.
    if (active("ExitConfirmPanel")) {
        // housekeeping() opens this panel on purpose when it quits to the title. In any other
        // state the panel is cancelled, or the hero would leave the game unplanned.
        if (frontEnd_.quit() == BotFrontEnd::Quit::Leaving)
            ctx_.tapIfActive("ExitLeaveButton");
        else
            ctx_.tapIfActive("ExitCancelButton");
        return;
    }
    if (active("MissionPanel")) {
        ctx_.tapIfActive("MissionCloseButton");
        return;
    }

    const Vector3 hero = heroT->position();
    // Regrouping must come before fighting, which would otherwise take the turn. Housekeeping does
    // nothing during a fight, and the story's next step gets the turns nobody else wanted.
    if (regroup()) return;
    if (fighter_.fight(*pac, hero)) return;
    if (explorer_.pickUp(hero)) return;
    if (housekeeping()) return;
    explorer_.objective(hero);
}

void AutoplayBot::dead(PlayerActionController& pac) {
    ctx_.release();
    // The foes' health goes with it into the trace: is the fight worn down or starting over?
    ctx_.doing = "dead";
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& e) {
        if (e.valueHP > 0) ctx_.doing += fmt::format(" | {} {}/{}", e.name, e.valueHP, e.limitHP);
    });
    GameObject* panel = pac.buyBack.get();
    // Until the panel shows there is nothing to tap, and no wait is set, so the next turn looks
    // again.
    if (!panel || !panel->activeInHierarchy()) return;
    ctx_.doing = "reviving";
    // The calls in the conditions are themselves the actions, so the empty branches are intended:
    // a diamond first, then an advertisement, and a retry only if neither went through.
    if (BattleCache::diamond >= 1 && ctx_.tapHandler("BuyBackButton", "BuyBackAction.buyback")) {
    } else if (ctx_.watchAdvert("AdBackButton", "BuyBackAction.adBack")) {
    } else {
        ctx_.tapHandler("RetryButton", "BuyBackAction.tryAg");
    }
    ctx_.waitUntil = ctx_.now + 1.0;
}

bool AutoplayBot::regroup() {
    // Two more points of investment than were last spent are needed: after 3 were spent, 4 keeps
    // the fight going and 5 allows leaving. This stops the bot from leaving the same boss again
    // and again with nothing new to use.
    if (!BattleCache::isInFight || !explorer_.headingToBoss() || ctx_.investment < ctx_.investmentSpent + 2) return false;
    // The bosses' health left, as their bars show it: boss areas number their fighters from 50000.
    int64_t left = 0, full = 0;
    BattleCache::enemiesDic.forEach([&](int32_t id, const HeroBaseVO& e) {
        if (id < 50000 || id >= 60000 || e.valueHP <= 0) return;
        left += e.valueHP;
        full += e.limitHP;
    });
    // Leaves only while the living bosses keep at least half of their health: 500 of 1000 leaves,
    // 499 stays. A dead boss counts in neither sum, and with no living boss there is nothing to
    // judge.
    if (full == 0 || left * 2 < full) return false;
    // The bookkeeping below waits for an accepted tap; if the button cannot be tapped, the fight
    // goes on as if nothing was planned.
    if (!ctx_.tapHandler("PackageButton", "PlayerActionController.packClick")) return false;
    ctx_.release();
    ctx_.doing = "leaving a boss fight that goes badly, to put what was invested into the items";
    ctx_.investmentSpent = ctx_.investment;
    investmentAtStore_ = -1; // the store is next
    ctx_.waitUntil = ctx_.now + 0.3;
    lastPackageLook_ = ctx_.now;
    return true;
}

bool AutoplayBot::housekeeping() {
    if (BattleCache::isInFight) return false;
    const double now = ctx_.now;
    // In this and the conditions below the tap stands last, because && then sends it only when all
    // the reasons before it hold. One step at most is taken per turn.
    if (BattleCache::availableSkillPoints > 0 && !menus_.allSkillsBlocked() &&
        Handlers::has("SkillAction.backClick") && ctx_.tapHandler("SkillButton", "PlayerActionController.giftClick")) {
        ctx_.release();
        ctx_.doing = "opening the skill tree";
        ctx_.waitUntil = now + 0.3;
        return true;
    }
    // On the way to a boss the hero stocks diamonds from the get-diamond advertisement: a diamond
    // revive is at once, where an advertised one runs the scene's revive countdown down by the length
    // of the advertisement, and a run-out countdown restarts the scene and the boss with it.
    if (explorer_.headingToBoss() && BattleCache::diamond < ctx_.diamondReserve() &&
        ctx_.watchAdvert("GetDiamondButton", "RewardedAdsButton.ShowRewardedVideo")) {
        ctx_.release();
        ctx_.doing = "watching an advertisement for diamonds";
        ctx_.waitUntil = now + 2.6;
        return true;
    }
    const bool crowded = BattleCache::package_list.size() >= static_cast<size_t>(BotMenus::kDismantleFrom);
    // An upgrade that could not be made is not tried again until stones, diamonds or the plan change.
    const int64_t purse = BattleCache::stone * 1000003LL + BattleCache::diamond * 101LL + ctx_.investment;
    const bool upgrade = menus_.upgradeWanted() && (purse != purseAtPackage_ || now - lastPackageLook_ > 120);
    // A better item or a possible upgrade is reason enough to open the package; surplus items
    // count only once it is crowded.
    if ((ItemValue::betterPackageItem(ctx_.hero) >= 0 || (crowded && ItemValue::surplusPackageItem(ctx_.hero) >= 0) ||
         upgrade) &&
        ctx_.tapHandler("PackageButton", "PlayerActionController.packClick")) {
        purseAtPackage_ = purse;
        lastPackageLook_ = now;
        ctx_.release();
        ctx_.doing = "opening the package";
        ctx_.waitUntil = now + 0.3;
        return true;
    }
    // The store: once in every chapter visit, and again whenever stones pile up.
    const bool richer = BattleCache::stone >= StoreAction::kStonePrice * 2 && now - lastStoreLook_ > 300;
    if ((storeVisitChapter_ != tracker_.chapter() || richer || investmentAtStore_ != ctx_.investment) &&
        ctx_.tapHandler("StoreButton", "PlayerActionController.storeClick")) {
        storeVisitChapter_ = tracker_.chapter();
        investmentAtStore_ = ctx_.investment;
        // A visit to the store counts as spending, so regroup() asks for two further points from
        // here.
        ctx_.investmentSpent = ctx_.investment;
        lastStoreLook_ = now;
        ctx_.release();
        ctx_.doing = "opening the store";
        ctx_.waitUntil = now + 0.3;
        return true;
    }
    const bool missionsMoved = BattleCache::mission.size() != missionsAtSave_;
    // A negative lastSaveAt_ means no save yet, so the first chance is taken. After a save at 100
    // the next is due past 280, or sooner if the number of missions changes.
    if ((lastSaveAt_ < 0 || now - lastSaveAt_ > kSaveEvery || missionsMoved) &&
        ctx_.tapHandler("SaveButton", "PlayerActionController.saveClick")) {
        lastSaveAt_ = now;
        missionsAtSave_ = BattleCache::mission.size();
        ctx_.doing = "saving";
        return true;
    }
    // Once per run, after the first save: leave to the title and come back through the slot screen.
    if (frontEnd_.quit() == BotFrontEnd::Quit::NotYet && lastSaveAt_ >= 0 && now - lastSaveAt_ > 1 &&
        ctx_.tapHandler("ExitButton", "PlayerActionController.exitClick")) {
        ctx_.release();
        // Told only after the tap is accepted: battle() asks the front end's quit state whether to
        // confirm the exit panel or cancel it.
        frontEnd_.leaving();
        ctx_.doing = "quitting to the title";
        ctx_.waitUntil = now + 0.3;
        return true;
    }
    return false;
}

} // namespace vh::autoplay
