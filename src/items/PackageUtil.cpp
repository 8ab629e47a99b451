/*
 * Finds a free uid by trying the numbers from 1 upwards: with 1, 2 and 4 in use it returns 3.
 */
#include "items/PackageUtil.h"

#include "state/BattleCache.h"

namespace vh {

int32_t PackageUtil::getPackageListIdleUid() {
    for (int32_t uid = 1; uid <= kMaxUid; ++uid)
        if (!BattleCache::package_list.contains(uid) && !BattleCache::current_item.contains(uid)) return uid;
    return kOverflowUid;
}

} // namespace vh
