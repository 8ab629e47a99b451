#pragma once
// The book of twelve: which mission code unlocks which pages. A page is unlocked for good once its
// code is in the saved mission list.
#include <string>
#include <vector>

namespace vh {

class IllustratedBook {
public:
    // The pages a code unlocks, as one text with commas ("1,2,3,4"); empty for any other code.
    static std::string getBookId(const std::string& missionId);
    // The code that unlocks a page; empty for any other page id.
    static std::string getMissionId(const std::string& bookId);
    // Every unlocked page, in the order of the mission list, the pages of one code in their order.
    static std::vector<std::string> getBookList();
};

} // namespace vh
