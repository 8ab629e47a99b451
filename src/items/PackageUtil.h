#pragma once
// Item uids: one number per owned item, over the package and the equipped set together.
#include <cstdint>

namespace vh {

class PackageUtil {
public:
    static constexpr int32_t kMaxUid = 200;
    // What is handed out once every uid up to kMaxUid is taken.
    static constexpr int32_t kOverflowUid = 10000;

    // The smallest uid from 1 to kMaxUid that neither the package nor the equipped set uses.
    static int32_t getPackageListIdleUid();
};

} // namespace vh
