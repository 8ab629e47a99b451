#pragma once
// Knowledge-contest questions (the quest table).
#include <optional>
#include <string>
#include <vector>

namespace vh {

struct QuestVO {
    std::string question;
    std::optional<std::string> answer; // absent in one question, which is never drawn
    std::vector<std::string> option;
    friend bool operator==(const QuestVO&, const QuestVO&) = default;
};

struct QuestSaveVO {
    std::vector<QuestVO> data;
};

} // namespace vh
