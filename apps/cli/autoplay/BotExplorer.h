#pragma once
// The autoplay bot out of a fight: the story's next step in the chapter (a boss area to wake, a
// portal to take), the walk there round the areas already won, gathering experience when a boss has
// beaten the hero twice, and picking up drops.
#include "AutoplaySummary.h"
#include "BotContext.h"
#include "BotView.h"
#include "platform/Bounds.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace vh {
class GameObject;
} // namespace vh

namespace vh::autoplay {

class BotExplorer {
public:
    BotExplorer(BotContext& ctx, const Summary& summary) : ctx_(ctx), summary_(summary) {}

    // Walks to the nearest drop in reach; false when there is none.
    bool pickUp(Vector3 hero);
    // The story's next step in this chapter.
    void objective(Vector3 hero);

    // The story's next step is a boss fight.
    bool headingToBoss() const { return startsWith(objectiveName_, "AreaTriggerBoss_"); }
    // What stands in the way of the current step, in words, or empty.
    const std::string& obstacle() const { return obstacle_; }

private:
    struct Step {
        std::string goal; // the boss area or portal to go to
        std::string what; // the step in words
    };
    static Step storyStep();
    // A new step starts afresh: its timers and counts are reset.
    void begin(const Step& step);
    // A hero beaten twice at a boss gathers experience in the nearest ordinary area for a while;
    // true while it does.
    bool gatherExperience(Vector3 hero, const Step& step);
    void takePortal(Vector3 hero, GameObject& portal);
    // Walks in and circles the area's middle until its fighters come out.
    void wakeBossArea(Vector3 hero, const std::string& goal, Vector3 at);
    // Where to walk next on the way to `target`, round the areas to keep out of: won boss areas (a
    // refreshed area brings its boss back, and there is nothing more to win there) and ordinary areas
    // whose pack would give more experience than there is room for (see ExpPlan).
    Vector3 around(Vector3 hero, Vector3 target) const;
    // The box of an ordinary area to keep out of that the hero stands in, if any.
    bool inAvoidedArea(Vector3 hero, Bounds& box) const;
    bool avoided(const std::string& area) const;
    int deathsAtObjective() const { return summary_.deaths - deathsBefore_; }

    BotContext& ctx_;
    const Summary& summary_;

    std::string obstacle_;
    double objectiveSince_ = 0;
    std::string objectiveName_;
    int circleStep_ = 0;
    double circleStepAt_ = 0;
    double portalSince_ = -1;
    double quietSince_ = -1;
    int reentries_ = 0;
    int deathsBefore_ = 0; // deaths before the current step, or before the last farming
    int investedAtDeaths_ = 0; // deaths counted when the bot last invested
    double farmUntil_ = -1;
    std::string farmArea_;

    Ref<GameObject> dropTarget_;
    double dropSince_ = 0;
    std::vector<Ref<GameObject>> ignoredDrops_;
};

} // namespace vh::autoplay
