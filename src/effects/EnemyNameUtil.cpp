/*
 * Reads enemy ids out of object names: both readers first require the "Enemy_" prefix, then share
 * one helper that splits at underscores.
 */
#include "effects/EnemyNameUtil.h"

#include "platform/StringUtil.h"

namespace vh {

namespace {
std::optional<int32_t> lastOfThree(std::string_view fields) {
    std::vector<std::string_view> parts = StringUtil::split(fields, '_');
    if (parts.size() < 3) return std::nullopt;
    return StringUtil::parseInt(parts.back());
}
} // namespace

bool EnemyNameUtil::isEnemy(std::string_view name) {
    return name.starts_with("Enemy_");
}

std::optional<int32_t> EnemyNameUtil::enemyId(std::string_view name) {
    if (!isEnemy(name)) return std::nullopt;
    return lastOfThree(name);
}

std::optional<int32_t> EnemyNameUtil::enemyIdAfterPrefix(std::string_view name) {
    constexpr size_t kSkipped = 13;
    // The length test keeps substr from throwing on a short name and rejects one with nothing
    // left.
    if (!isEnemy(name) || name.size() <= kSkipped) return std::nullopt;
    return lastOfThree(name.substr(kSkipped));
}

} // namespace vh
