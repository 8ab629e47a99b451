#pragma once
// How much experience the autoplay bot can take on. A boss that comes out while the hero is above
// level 10 has 50,000 more health for every five levels, so every boss up to the queen of the Void is
// best met at level 10 or below: the bot keeps room for the experience the bosses still to be beaten
// will give, and takes ordinary fights only while they fit in what is left.
#include <cstdint>
#include <string>

namespace vh::autoplay::ExpPlan {

// Experience needed to leave `level`.
int64_t need(int32_t level);
// Experience gathered since level 1 (the level shown and the experience bar).
int64_t gathered();
// The most experience a hero can have gathered and still be at level 10.
int64_t ceiling();
// Experience the story's bosses not yet beaten, up to the queen, will give.
int64_t bossExperienceAhead();
// How much more experience ordinary fights may give before some boss would come out above level 10;
// negative when that cannot be helped any more, and very large once the queen is beaten.
int64_t room();
// The most experience one pack of the ordinary area of that name can give in the current chapter.
int64_t mostFromArea(const std::string& areaName);
// The experience the living enemies of that area's pack still hold; `spawned` tells whether the
// area has a pack out at all.
int64_t fromLivePack(const std::string& areaName, bool& spawned);
// True when what that area can still give fits in the room left: its living pack, or a whole new one.
bool areaFits(const std::string& areaName);

} // namespace vh::autoplay::ExpPlan
