/*
 * Steers the hero outside a fight: over nearby drops, to the boss area or portal the story needs
 * next, or round an ordinary area for experience. On each look objective() takes the goal from
 * storyStep(), lets begin() reset the step's state if the goal changed, then tries leaving an
 * avoided area, gathering experience and the goal itself, in that order. takePortal() and
 * wakeBossArea() find their path with around() and put what blocks them into obstacle_. Timers
 * hold game seconds, and -1 means not running for the farm, portal and quiet ones.
 */
#include "BotExplorer.h"

#include "BotView.h"
#include "ExpPlan.h"
#include "Steering.h"
#include "content/Constant.h"
#include "content/SceneTransportTrigger.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vh::autoplay {

namespace {
constexpr float kDropRadius = 18; // drops this near are picked up when no enemy is about
} // namespace

bool BotExplorer::pickUp(Vector3 hero) {
    // Drops are named "Drop_Item_..."; the nearest one within reach is walked over.
    GameObject* nearest = nullptr;
    float best = kDropRadius;
    for (GameObject* go : ctx_.engine.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "Drop_Item_")) continue;
        // A full package rules out every drop, so the bot does not stand over items it cannot
        // take.
        if (BattleCache::package_list.size() >= static_cast<size_t>(Constant::PACK_FULL_NUM)) continue;
        if (std::find(ignoredDrops_.begin(), ignoredDrops_.end(), Ref<GameObject>(go)) != ignoredDrops_.end())
            continue;
        const float d = flatDistance(hero, go->transform().position());
        // Starting from kDropRadius makes the radius the limit as well: a drop exactly 18 away is
        // not taken.
        if (d < best) {
            best = d;
            nearest = go;
        }
    }
    if (!nearest) return false;
    // A drop that stays under the hero (a filter, a full package) is left where it lies.
    Ref<GameObject> ref(nearest);
    // The clock starts when the drop becomes the target, so the walk counts toward the 8 seconds
    // too.
    if (dropTarget_ != ref) dropTarget_ = ref, dropSince_ = ctx_.now;
    if (ctx_.now - dropSince_ > 8) {
        // Gone drops are forgotten so the list stays short.
        std::erase_if(ignoredDrops_, [](const Ref<GameObject>& r) { return !r; });
        ignoredDrops_.push_back(ref);
        // From the next call on the ignored list hides this drop, and the next nearest one gets
        // its turn.
        return false;
    }
    ctx_.doing = "picking up " + std::string(StringUtil::afterPrefix(nearest->name(), "Drop_Item_").value_or(""));
    ctx_.walkTo(hero, nearest->transform().position(), 0.3f);
    return true;
}

// The missions won decide the step, and the order of the checks is the order of the story. With
// "3" and "1-1" won but not "2-1", town gives SceneTransport_3; the Sun Desert then gives its boss
// area until "2-1" is won, and SceneTransport_1 after that.
BotExplorer::Step BotExplorer::storyStep() {
    switch (BattleCache::scenceId) {
    case 1:
        if (!hasMission("1")) return {"AreaTriggerBoss_1", "defeat Taurus"};
        if (!hasMission("2")) return {"AreaTriggerBoss_2", "defeat Ursa"};
        if (!hasMission("3")) return {"AreaTriggerBoss_3", "defeat Aquarius"};
        if (!hasMission("1-1")) return {"SceneTransport_2", "go to the Misty Woods"};
        if (!hasMission("2-1")) return {"SceneTransport_3", "go to the Sun Desert"};
        if (!hasMission("3-1")) return {"SceneTransport_4", "go to the Dragon Valley"};
        return {"SceneTransport_5", "go to the Void"};
    case 2:
        if (!hasMission("1-1")) return {"AreaTriggerBoss_1", "defeat the lord of the Misty Woods"};
        return {"SceneTransport_1", "go back to town"};
    case 3:
        if (!hasMission("2-1")) return {"AreaTriggerBoss_1", "defeat the lord of the Sun Desert"};
        return {"SceneTransport_1", "go back to town"};
    case 4:
        if (!hasMission("3-1")) return {"AreaTriggerBoss_1", "defeat the dragons of the Dragon Valley"};
        return {"SceneTransport_1", "go back to town"};
    default:
        if (!hasMission("4")) return {"AreaTriggerBoss_1", "defeat the queen of the Void"};
        return {"SceneTransport_6", "go to the final chapter"};
    }
}

void BotExplorer::begin(const Step& step) {
    // The goal's name alone tells steps apart. Several chapters use AreaTriggerBoss_1, but a
    // portal step always lies between two of them, so each still starts afresh.
    if (step.goal == objectiveName_) return;
    objectiveName_ = step.goal;
    objectiveSince_ = ctx_.now;
    // Nothing else clears the obstacle, so a reported one stands until the goal changes.
    obstacle_.clear();
    deathsBefore_ = summary_.deaths;
    investedAtDeaths_ = summary_.deaths;
    quietSince_ = -1;
    reentries_ = 0;
    farmUntil_ = -1;
    portalSince_ = -1;
}

bool BotExplorer::gatherExperience(Vector3 hero, const Step& step) {
    const double now = ctx_.now;
    // Each death at a boss puts more into the hero's items (ItemValue::targetLevel); two make it
    // gather experience first while that still helps: up to level 10, and no further than the room
    // the bosses ahead leave (their health grows with the hero's level above 10).
    const bool wanted = BattleCache::level < 10;
    const bool atBoss = startsWith(step.goal, "AreaTriggerBoss_");
    // Compared with the count at the last investment, so one death is not paid for again on every
    // look.
    if (atBoss && summary_.deaths > investedAtDeaths_) {
        investedAtDeaths_ = summary_.deaths;
        if (ctx_.investment < BotContext::kMostInvestment) ctx_.investment += 1;
    }
    if (atBoss && deathsAtObjective() >= 2) {
        // Counting restarts here, so another round takes two more deaths. If the step began at 3
        // deaths, the fifth starts the farming, and the seventh can start it again.
        deathsBefore_ = summary_.deaths;
        if (wanted && farmUntil_ < 0) {
            // The deadline is set before an area is found; if none fits, farmArea_ stays empty and
            // the end of this method cancels the round in the same look.
            farmUntil_ = now + 240.0;
            float best = std::numeric_limits<float>::max();
            farmArea_.clear();
            for (int n = 1; n <= 30; ++n) {
                GameObject* area = GameObject::find("AreaTrigger_" + std::to_string(n));
                if (!area || !ExpPlan::areaFits(area->name())) continue;
                float d = flatDistance(hero, area->transform().position());
                if (d < best) best = d, farmArea_ = area->name();
            }
        }
    }
    const bool stillFits = !farmArea_.empty() && wanted && ExpPlan::areaFits(farmArea_);
    if (farmUntil_ >= 0 && now < farmUntil_ && stillFits) {
        // If the area cannot be found just now, the deadline is kept and the hero goes on with the
        // story step meanwhile.
        if (GameObject* area = GameObject::find(farmArea_)) {
            ctx_.doing = "gathering experience in " + farmArea_ + " before trying to " + step.what + " again";
            Vector3 c = area->transform().position();
            if (now - circleStepAt_ > 2.5) circleStep_ += 1, circleStepAt_ = now;
            ctx_.walkTo(hero, around(hero, circlePoint(c, 4, circleStep_)), 0.5f);
            return true;
        }
    }
    // Clearing farmArea_ also ends its exemption in avoided(): an area that has stopped fitting is
    // one to walk out of from the next look on.
    if (farmUntil_ >= 0 && (now >= farmUntil_ || !stillFits)) farmUntil_ = -1, farmArea_.clear();
    return false;
}

void BotExplorer::objective(Vector3 hero) {
    const Step step = storyStep();
    begin(step);
    Bounds box;
    if (inAvoidedArea(hero, box)) {
        // Out before its pack (or the next one) gives more experience than there is room for.
        ctx_.doing = "leaving an area whose enemies would give too much experience";
        ctx_.walkTo(hero, wayOut(hero, box, hero, 1.5f), 0.3f);
        return;
    }
    if (gatherExperience(hero, step)) return;

    GameObject* target = GameObject::find(step.goal);
    ctx_.doing = step.what + " (" + step.goal + ")";
    if (!target) {
        obstacle_ = step.goal + " is not in the scene";
        // A held stick keeps its vector, so without this the hero would walk on in the last
        // direction.
        ctx_.release();
        return;
    }
    if (startsWith(step.goal, "SceneTransport_"))
        takePortal(hero, *target);
    else
        wakeBossArea(hero, step.goal, target->transform().position());
}

void BotExplorer::takePortal(Vector3 hero, GameObject& portal) {
    const Vector3 at = portal.transform().position();
    const Vector3 via = around(hero, at);
    // around() gives back the portal's own place when the way is free; any other point is a corner
    // of a detour to reach first.
    if (flatDistance(via, at) > 0.01f) {
        ctx_.walkTo(hero, via, 0.5f);
        portalSince_ = -1;
        return;
    }
    // Letting go within 0.4 leaves the hero inside the 0.6 that counts as standing on the portal,
    // so the timer below can run.
    ctx_.walkTo(hero, at, 0.4f);
    if (flatDistance(hero, at) > 0.6f) {
        portalSince_ = -1;
        return;
    }
    if (portalSince_ < 0) portalSince_ = ctx_.now;
    auto* transport = portal.getComponent<SceneTransportTrigger>();
    if (transport && !transport->notice.empty()) obstacle_ = "the portal says \"" + transport->notice + "\"";
    // Only 20 unbroken seconds on the portal count, and the portal's own notice takes precedence
    // as the more exact reason.
    if (ctx_.now - portalSince_ > 20 && obstacle_.empty()) obstacle_ = "the portal does not take the hero";
}

void BotExplorer::wakeBossArea(Vector3 hero, const std::string& goal, Vector3 at) {
    const double now = ctx_.now;
    const float d = flatDistance(hero, at);
    if (d > 5) {
        const Vector3 via = around(hero, at);
        // A detour point is approached closely, the area only to within 4, which is already inside
        // the 5 where circling takes over.
        ctx_.walkTo(hero, via, flatDistance(via, at) > 0.01f ? 0.5f : 4.0f);
        return;
    }
    // The circle moves on by time, not on arrival, so a point the hero cannot reach holds it up
    // for 2.5 seconds at most. gatherExperience() shares the counter.
    if (now - circleStepAt_ > 2.5) circleStep_ += 1, circleStepAt_ = now;
    ctx_.walkTo(hero, circlePoint(at, 3, circleStep_), 0.5f);
    // An area that has gone quiet with its boss not beaten is left and entered again, as a player
    // would: the chapter scene is rebuilt when a menu closes, and the area with it.
    bool anyAlive = false;
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& e) { anyAlive = anyAlive || e.valueHP > 0; });
    if (anyAlive || BattleCache::isInFight) {
        quietSince_ = -1;
    } else if (quietSince_ < 0) {
        quietSince_ = now;
    } else if (now - quietSince_ > 45 && ctx_.tapHandler("StoreButton", "PlayerActionController.storeClick")) {
        // Reached only if the store button was really tapped; otherwise the quiet time runs on and
        // the tap is tried again on the next look.
        quietSince_ = -1;
        reentries_ += 1;
        ctx_.release();
        ctx_.doing = "leaving the quiet " + goal + " to enter it again";
        // Gives the store's screen time to come up before the bot looks again.
        ctx_.waitUntil = now + 0.3;
        return;
    }
    // Measured from the start of the step, so the walk to the area is included.
    const double waited = now - objectiveSince_;
    if (waited > 60 && !anyAlive)
        obstacle_ = fmt::format("no enemy has come out of {} in {:.0f} game seconds ({} times entered again)",
                                goal, waited, reentries_);
}

bool BotExplorer::avoided(const std::string& area) const {
    // The area being farmed is exempt, or around() would lead the hero away from the very place it
    // gathers experience in.
    return area != objectiveName_ && area != farmArea_ && !ExpPlan::areaFits(area);
}

bool BotExplorer::inAvoidedArea(Vector3 hero, Bounds& box) const {
    for (GameObject* go : ctx_.engine.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "AreaTrigger_")) continue;
        const BoxCollider* c = go->getComponent<BoxCollider>();
        if (!c || !c->enabled()) continue;
        const Bounds b = c->bounds();
        // Only x and z count, height does not, and a hero exactly on the edge is outside. The
        // caller's box is written only when the result is true.
        if (std::fabs(hero.x - b.center.x) < b.extents.x && std::fabs(hero.z - b.center.z) < b.extents.z &&
            avoided(go->name())) {
            box = b;
            return true;
        }
    }
    return false;
}

Vector3 BotExplorer::around(Vector3 hero, Vector3 target) const {
    constexpr float kClear = 3; // how far outside an area's edge the hero passes
    // Won boss areas are kept out of whatever experience they would give; the loop adds the
    // ordinary ones that avoided() names.
    std::vector<Bounds> boxes = wonBossAreas(ctx_.engine);
    for (GameObject* go : ctx_.engine.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "AreaTrigger_") || !avoided(go->name())) continue;
        const BoxCollider* c = go->getComponent<BoxCollider>();
        if (c && c->enabled()) boxes.push_back(c->bounds());
    }
    return detour(hero, target, boxes, kClear);
}

} // namespace vh::autoplay
