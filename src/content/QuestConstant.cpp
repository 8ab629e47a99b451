/*
 * Loads the quest text from the embedded records during static initialisation and offers it by
 * name.
 */
#include "content/QuestConstant.h"

#include "content/EmbeddedTable.h"

namespace vh {

extern const EmbeddedFile kQuestRecords[];
extern const std::size_t kQuestRecordsCount;

namespace {
std::string record(std::string_view constantName) {
    return EmbeddedTable::text(kQuestRecords, kQuestRecordsCount, constantName);
}
} // namespace

const std::string QuestConstant::QUEST = record("QUEST");

// The table is built on the first call and holds pointers to the constants, not copies of their
// text.
const std::vector<std::pair<std::string_view, const std::string*>>& QuestConstant::all() {
    static const std::vector<std::pair<std::string_view, const std::string*>> table = {
        {"QUEST", &QUEST},
    };
    return table;
}

// Names are compared exactly, case included.
const std::string* QuestConstant::find(std::string_view name) {
    for (const auto& [n, text] : all())
        if (n == name) return text;
    return nullptr;
}

} // namespace vh
