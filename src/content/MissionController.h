#pragma once
// Marks finished missions in the mission panel.
#include "platform/Dictionary.h"
#include "platform/Text.h"

#include <string>

namespace vh {

class MissionController {
public:
    // For each reached tag, in list order, its panel text turns grey with "[Done]" in front, once.
    static void checkMission(Dictionary<std::string, Ref<Text>>& missionDetailObjectList);
};

} // namespace vh
