/*
 * Fills each item text constant from an embedded record array during static initialisation, then
 * serves them by name. Every definition passes its own identifier to record(), which looks the
 * text up in kItemRecords. all() pairs names with the addresses of the constants, and find() scans
 * that list, which is how LoadFileUtil reaches "item/" texts. A new item needs its declaration,
 * its definition and a row in all(); without the row the constant exists but find() does not see
 * it.
 */
#include "content/ItemConstant.h"

#include "content/EmbeddedTable.h"

namespace vh {

// Both are defined in another translation unit. The extern is required, because a const object at
// namespace scope otherwise has internal linkage and would need its definition here.
extern const EmbeddedFile kItemRecords[];
extern const std::size_t kItemRecordsCount;

namespace {
// The name is an ordinary string, so the compiler does not check it against the constant being
// defined. A misspelt argument still builds and only shows up as a wrong text at run time.
std::string record(std::string_view constantName) {
    return EmbeddedTable::text(kItemRecords, kItemRecordsCount, constantName);
}
} // namespace

// These strings are filled at run time before use in main, in the order written here. A static
// initialiser in another translation unit must not read them, since the order between units is
// unspecified.
const std::string ItemConstant::ITEM_1 = record("ITEM_1");
const std::string ItemConstant::ITEM_2 = record("ITEM_2");
const std::string ItemConstant::ITEM_3 = record("ITEM_3");
const std::string ItemConstant::ITEM_6 = record("ITEM_6");
const std::string ItemConstant::ITEM_7 = record("ITEM_7");
const std::string ItemConstant::ITEM_8 = record("ITEM_8");
const std::string ItemConstant::ITEM_9 = record("ITEM_9");
const std::string ItemConstant::ITEM_5000 = record("ITEM_5000");
const std::string ItemConstant::ITEM_5001 = record("ITEM_5001");
const std::string ItemConstant::ITEM_5002 = record("ITEM_5002");
const std::string ItemConstant::ITEM_5003 = record("ITEM_5003");
const std::string ItemConstant::ITEM_5004 = record("ITEM_5004");
const std::string ItemConstant::ITEM_5005 = record("ITEM_5005");
const std::string ItemConstant::ITEM_5006 = record("ITEM_5006");
const std::string ItemConstant::ITEM_5007 = record("ITEM_5007");
const std::string ItemConstant::ITEM_5008 = record("ITEM_5008");
const std::string ItemConstant::ITEM_5009 = record("ITEM_5009");
const std::string ItemConstant::ITEM_5010 = record("ITEM_5010");
const std::string ItemConstant::ITEM_5011 = record("ITEM_5011");
const std::string ItemConstant::ITEM_5012 = record("ITEM_5012");
const std::string ItemConstant::ITEM_5013 = record("ITEM_5013");
const std::string ItemConstant::ITEM_5014 = record("ITEM_5014");
const std::string ItemConstant::ITEM_5015 = record("ITEM_5015");
const std::string ItemConstant::ITEM_5020 = record("ITEM_5020");
const std::string ItemConstant::ITEM_5021 = record("ITEM_5021");
const std::string ItemConstant::ITEM_5022 = record("ITEM_5022");
const std::string ItemConstant::ITEM_5023 = record("ITEM_5023");
const std::string ItemConstant::ITEM_5024 = record("ITEM_5024");
const std::string ItemConstant::ITEM_5025 = record("ITEM_5025");
const std::string ItemConstant::ITEM_5026 = record("ITEM_5026");
const std::string ItemConstant::ITEM_5027 = record("ITEM_5027");
const std::string ItemConstant::ITEM_5028 = record("ITEM_5028");
const std::string ItemConstant::ITEM_5029 = record("ITEM_5029");
const std::string ItemConstant::ITEM_5030 = record("ITEM_5030");
const std::string ItemConstant::ITEM_5031 = record("ITEM_5031");
const std::string ItemConstant::ITEM_5032 = record("ITEM_5032");
const std::string ItemConstant::ITEM_5033 = record("ITEM_5033");
const std::string ItemConstant::ITEM_5034 = record("ITEM_5034");
const std::string ItemConstant::ITEM_5035 = record("ITEM_5035");
const std::string ItemConstant::ITEM_5036 = record("ITEM_5036");
const std::string ItemConstant::ITEM_5037 = record("ITEM_5037");
const std::string ItemConstant::ITEM_5038 = record("ITEM_5038");
const std::string ItemConstant::ITEM_10001 = record("ITEM_10001");
const std::string ItemConstant::ITEM_10005 = record("ITEM_10005");
const std::string ItemConstant::ITEM_10006 = record("ITEM_10006");
const std::string ItemConstant::ITEM_10007 = record("ITEM_10007");
const std::string ItemConstant::ITEM_20000 = record("ITEM_20000");
const std::string ItemConstant::ITEM_20001 = record("ITEM_20001");

// The table is built on the first call and then shared, so callers get a reference that stays
// valid for the rest of the run. It holds pointers to the constants, not copies of their text.
const std::vector<std::pair<std::string_view, const std::string*>>& ItemConstant::all() {
    // The keys are views of string literals, which live as long as the program, so storing
    // string_view here leaves nothing dangling.
    static const std::vector<std::pair<std::string_view, const std::string*>> table = {
        {"ITEM_1", &ITEM_1},         {"ITEM_2", &ITEM_2},         {"ITEM_3", &ITEM_3},
        {"ITEM_6", &ITEM_6},         {"ITEM_7", &ITEM_7},         {"ITEM_8", &ITEM_8},
        {"ITEM_9", &ITEM_9},         {"ITEM_5000", &ITEM_5000},   {"ITEM_5001", &ITEM_5001},
        {"ITEM_5002", &ITEM_5002},   {"ITEM_5003", &ITEM_5003},   {"ITEM_5004", &ITEM_5004},
        {"ITEM_5005", &ITEM_5005},   {"ITEM_5006", &ITEM_5006},   {"ITEM_5007", &ITEM_5007},
        {"ITEM_5008", &ITEM_5008},   {"ITEM_5009", &ITEM_5009},   {"ITEM_5010", &ITEM_5010},
        {"ITEM_5011", &ITEM_5011},   {"ITEM_5012", &ITEM_5012},   {"ITEM_5013", &ITEM_5013},
        {"ITEM_5014", &ITEM_5014},   {"ITEM_5015", &ITEM_5015},   {"ITEM_5020", &ITEM_5020},
        {"ITEM_5021", &ITEM_5021},   {"ITEM_5022", &ITEM_5022},   {"ITEM_5023", &ITEM_5023},
        {"ITEM_5024", &ITEM_5024},   {"ITEM_5025", &ITEM_5025},   {"ITEM_5026", &ITEM_5026},
        {"ITEM_5027", &ITEM_5027},   {"ITEM_5028", &ITEM_5028},   {"ITEM_5029", &ITEM_5029},
        {"ITEM_5030", &ITEM_5030},   {"ITEM_5031", &ITEM_5031},   {"ITEM_5032", &ITEM_5032},
        {"ITEM_5033", &ITEM_5033},   {"ITEM_5034", &ITEM_5034},   {"ITEM_5035", &ITEM_5035},
        {"ITEM_5036", &ITEM_5036},   {"ITEM_5037", &ITEM_5037},   {"ITEM_5038", &ITEM_5038},
        {"ITEM_10001", &ITEM_10001}, {"ITEM_10005", &ITEM_10005}, {"ITEM_10006", &ITEM_10006},
        {"ITEM_10007", &ITEM_10007}, {"ITEM_20000", &ITEM_20000}, {"ITEM_20001", &ITEM_20001},
    };
    return table;
}

// Exact, case-sensitive linear search. LoadFileUtil::loadFromMem upper-cases the file name first,
// so "item_5000.txt" arrives as "ITEM_5000" and matches, while "item_5000" passed directly would
// not.
const std::string* ItemConstant::find(std::string_view name) {
    for (const auto& [n, text] : all())
        if (n == name) return text;
    // Ids have gaps, so a miss is an ordinary result: "ITEM_4" has no row and ends here.
    // loadFromMem turns the null into an empty string.
    return nullptr;
}

} // namespace vh
