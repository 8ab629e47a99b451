/*
 * Maps mission codes to book pages and back by scanning one small constant table, and lists the
 * unlocked pages by running the saved mission codes through it.
 */
#include "activities/IllustratedBook.h"

#include "platform/StringUtil.h"
#include "state/BattleCache.h"

#include <array>
#include <string_view>
#include <utility>

namespace vh {

namespace {

// Mission code and the pages it unlocks; every page belongs to exactly one code.
constexpr std::array<std::pair<const char*, const char*>, 9> kBook = {{
    {"1", "11"},
    {"2", "5"},
    {"3", "6"},
    {"4", "12"},
    {"1-1", "9"},
    {"2-1", "10"},
    {"3-1", "1,2,3,4"},
    {"1000-1", "8"},
    {"1000-2", "7"},
}};

} // namespace

std::string IllustratedBook::getBookId(const std::string& missionId) {
    for (const auto& [code, pages] : kBook)
        if (missionId == code) return pages;
    return {};
}

std::string IllustratedBook::getMissionId(const std::string& bookId) {
    // Compares whole ids after splitting, so page "1" finds "3-1" and is not confused with "11" or
    // "12".
    for (const auto& [code, pages] : kBook)
        for (std::string_view page : StringUtil::split(pages, ','))
            if (page == bookId) return code;
    return {};
}

std::vector<std::string> IllustratedBook::getBookList() {
    std::vector<std::string> list;
    for (const std::string& code : BattleCache::mission) {
        // The split pieces are views into this string, so it must outlive the loop below. Codes
        // that unlock no page are skipped; a mission list of "2", "3-1" gives 5, 1, 2, 3, 4.
        const std::string pages = getBookId(code);
        if (pages.empty()) continue;
        for (std::string_view page : StringUtil::split(pages, ','))
            list.emplace_back(page);
    }
    return list;
}

} // namespace vh
