#pragma once
// The per-scene spawn tables and the rules that turn a scene and an area number into enemy record
// ids. Stateless; the tables are fixed JSON texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

// One group of a spawn table; either list may be absent.
struct ScenceEnemyVO {
    std::optional<std::vector<int32_t>> primary;
    std::optional<std::vector<int32_t>> elite;
};

struct ScenceEnemyListVO {
    std::vector<ScenceEnemyVO> enemy;
};

class ScenceTrigger {
public:
    static const std::string scence1;
    static const std::string scence2;
    static const std::string scence3;
    static const std::string scence4;
    static const std::string scence5;
    static const std::string scenceBoss1;
    static const std::string scenceBoss2;
    static const std::string scenceBoss3;
    static const std::string scenceBoss4;
    static const std::string scenceBoss5;

    // Every primary id of the scene's boss table, in table order.
    static std::vector<int32_t> getEnemies(int32_t scenceId);
    // The enemies of one ordinary area (random draws from the engine's generator).
    static std::vector<int32_t> getEnemies(int32_t scenceId, int32_t areaId);
    // The boss or bosses of a boss area's phase.
    static std::vector<int32_t> getBoss(int32_t scenceId, int32_t phase);

    // Appends every primary id of every group.
    static void setResultList(const ScenceEnemyListVO& enemy, std::vector<int32_t>& result);
    // Appends `produceNum` ids drawn from `primary`, with replacement.
    static void setResultList(int32_t produceNum, const std::vector<int32_t>& primary,
                              std::vector<int32_t>& result);
    // Appends up to two distinct elite ids, then fills up to `produceNum` with primary ids.
    static void setResultList(int32_t produceNum, const std::vector<int32_t>& primary,
                              const std::vector<int32_t>& elite, std::vector<int32_t>& result);

    // The parsed table of a text (parsed once); an empty table when the text does not parse.
    static const ScenceEnemyListVO& table(const std::string& text);
};

} // namespace vh
