#pragma once
// Rewarded advertisements: the shared state of the advert offers and the pending revive.
#include "platform/GameObject.h"

#include <set>
#include <string>

namespace vh {

class RewardedAdsScript : public Behaviour {
    VH_COMPONENT(RewardedAdsScript)
public:
    // Scenes in which the advert offer was already shown this game.
    static std::set<std::string> adShownScenes;
    // Set by the revive panel before it shows an advert; the next reward then revives.
    static bool isAdback;
    static void clearAdBack();

    static void resetForTests();
};

} // namespace vh
