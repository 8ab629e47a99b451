#pragma once
// Reading enemies from the names of the objects an effect touches: enemy objects are named
// "Enemy_" + area + "_" + id, and the id is the last "_"-separated field.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vh {

class EnemyNameUtil {
public:
    static bool isEnemy(std::string_view name);
    // The id of an enemy whose name has at least three fields; none otherwise, or when the last field
    // is not a number.
    static std::optional<int32_t> enemyId(std::string_view name);
    // As enemyId, counting the fields only after the first 13 characters, as the flames and ice balls
    // read names.
    static std::optional<int32_t> enemyIdAfterPrefix(std::string_view name);
};

} // namespace vh
