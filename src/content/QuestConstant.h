#pragma once
// The knowledge-contest questions: one JSON QuestSaveVO.
// Compiled into the program from assets/content; each constant is named like its record's file name
// without ".txt", upper-cased.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

class QuestConstant {
public:
    static const std::string QUEST;

    // The constant of that name, or none.
    static const std::string* find(std::string_view name);
    // Every constant with its name, in declaration order.
    static const std::vector<std::pair<std::string_view, const std::string*>>& all();
};

} // namespace vh
