#pragma once
// The autoplay bot: plays a new game from the title screen to a goal, as a player would. It reads
// whatever it likes of the running game to decide, but acts only through the player's inputs: taps
// on the screens' buttons and the left joystick, queued on the engine's input. It never writes
// game state.
//
// It is called every few frames (see Autoplay.cpp); each call looks at the scene and queues at most a
// handful of inputs.
#include "AutoplaySummary.h"
#include "Steering.h"
#include "platform/Bounds.h"
#include "platform/Ref.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vh {
class Animator;
class Engine;
class GameObject;
class PlayerActionController;
struct LoadItemVO;
} // namespace vh

namespace vh::autoplay {

class AutoplayBot {
public:
    // `untilChapter` 1..5 stops on arriving in that chapter; 0 plays to the ending and back to town.
    AutoplayBot(Engine& engine, int hero, int untilChapter);

    // One look at the game at game time `now` (seconds since the run began); `dt` is the time since
    // the previous call.
    void decide(double now, double dt);

    bool finished() const { return reached_ || !failure_.empty(); }
    bool reached() const { return reached_; }
    // Why the bot gave up, or empty.
    const std::string& failure() const { return failure_; }
    // Where the bot is and what it is trying to do, for a run that ran out of time.
    std::string whereNow() const;
    std::string progressLine(double now) const;

    Summary& summary() { return summary_; }
    // Each change of what the bot does, with the game time, goes here when set.
    void setTrace(std::ostream* trace) { trace_ = trace; }

private:
    enum class QuitStage { NotYet, Leaving, Resuming, Done };

    void track(double dt);
    void frontEnd(const std::string& scene);
    void battle(const std::string& scene);
    void package();
    void skills();
    void store();
    void victory();

    bool fight(PlayerActionController& pac, Vector3 hero);
    bool shoot(PlayerActionController& pac, Vector3 hero, Vector3 target);
    static bool inTheAir(const Animator& enemy);
    static bool isDragon(const Animator& enemy);
    static int swordCharges(const PlayerActionController& pac);
    GameObject* healingSphere() const;
    // The boxes of this chapter's boss areas whose fight is already won.
    std::vector<Bounds> wonBossAreas() const;
    static bool inAreas(const std::vector<Bounds>& areas, Vector3 p, float margin);
    // Where to walk next on the way to `target` so as to pass round any won boss area (a refreshed
    // area brings its boss back, and there is nothing more to win there).
    Vector3 aroundWonAreas(Vector3 hero, Vector3 target) const;
    // The spawn area the hero stands in, if any.
    GameObject* areaAround(Vector3 hero) const;
    bool pickUp(Vector3 hero);
    bool housekeeping(PlayerActionController& pac);
    void objective(Vector3 hero);
    void walkTo(Vector3 hero, Vector3 target, float arrive);
    void release();
    void tap(const std::string& name);
    bool tapIfActive(const std::string& name);
    bool tapHandler(const std::string& button, const char* handler);
    void fail(std::string why);

    // The slot an item would go to and how much it is worth there; -1 for no slot.
    static int slotOf(const LoadItemVO& item);
    static double score(int32_t itemId, int32_t itemlv);
    double equippedScore(int slot) const;
    // The best package item that beats what is worn in its slot (uid, or -1).
    int32_t betterPackageItem() const;
    // A worse-than-worn package item to dismantle when the package fills up (uid, or -1).
    int32_t surplusPackageItem() const;
    GameObject* packageCell(int32_t uid) const;

    Engine& engine_;
    int hero_;
    int untilChapter_;
    Summary summary_;
    bool reached_ = false;
    std::string failure_;

    double now_ = 0;
    double waitUntil_ = 0;
    bool gameStarted_ = false;
    bool endingSeen_ = false;
    double victorySince_ = -1;
    QuitStage quit_ = QuitStage::NotYet;
    Vector2 stick_{0, 0};
    // Backing off: which way round the target, and where the hero stood at the last look.
    float kiteTurn_ = 1;
    bool backingOff_ = false;
    double kiteCheckAt_ = 0;
    Vector3 kiteFrom_{};

    // What the bot does now, in words (progress and stuck reports).
    std::string doing_;
    std::string traced_;
    std::ostream* trace_ = nullptr;
    std::string obstacle_;
    double objectiveSince_ = 0;
    std::string objectiveName_;
    int circleStep_ = 0;
    double circleStepAt_ = 0;
    double portalSince_ = -1;
    double quietSince_ = -1;
    int reentries_ = 0;
    int deathsAtObjective_ = 0;
    double farmUntil_ = -1;
    std::string farmArea_;

    // Housekeeping.
    double lastSaveAt_ = -1;
    size_t missionsAtSave_ = 0;
    int storeVisitChapter_ = -1;
    int storeVisits_ = 0;
    int menuSteps_ = 0;
    std::string menuScene_;
    std::set<int> blockedSkills_;
    int32_t pendingUid_ = -1;
    bool pendingDismantle_ = false;
    bool pendingDiamonds_ = false;
    int pageTries_ = 0;
    double lastStoreLook_ = -1;
    Ref<GameObject> dropTarget_;
    double dropSince_ = 0;
    std::vector<Ref<GameObject>> ignoredDrops_;
    std::set<int32_t> storeRefused_;

    // Statistics.
    int chapterKey_ = 0;
    bool wasDead_ = false;
    std::map<int32_t, int32_t> enemyHp_;
    std::set<int32_t> knownUids_;
    bool uidsPrimed_ = false;
};

} // namespace vh::autoplay
