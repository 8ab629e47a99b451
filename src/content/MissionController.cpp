/*
 * Looks up each reached mission tag in the panel's dictionary and skips tags without a live text.
 */
#include "content/MissionController.h"

#include "content/Constant.h"
#include "state/BattleCache.h"

namespace vh {

void MissionController::checkMission(Dictionary<std::string, Ref<Text>>& missionDetailObjectList) {
    for (const std::string& tag : BattleCache::mission) {
        Ref<Text>* entry = missionDetailObjectList.find(tag);
        if (!entry) continue;
        Text* text = entry->get();
        // The prefix itself records completion, so repeated calls do not add it again.
        if (!text || text->text.starts_with(Constant::MISSION_COMPLETED)) continue;
        text->color = Color::grey();
        text->text = Constant::MISSION_COMPLETED + text->text;
    }
}

} // namespace vh
