/*
 * Fills one string constant per record from the compiled-in table while the program starts, and
 * offers the constants by name. The find method walks the list that all builds, so a record that
 * has a constant but no row there cannot be found by name. A new record therefore needs its
 * declaration, its definition and its row.
 */
#include "content/EnemyConstant.h"

#include "content/EmbeddedTable.h"

namespace vh {

// A const at namespace scope is local to its source file unless declared extern. The array's size
// is unknown here, so the count has to come with it.
extern const EmbeddedFile kEnemyRecords[];
extern const std::size_t kEnemyRecordsCount;

namespace {
// A name that matches no file gives an empty string and no error, so a misspelt name shows up only
// as an empty constant.
std::string record(std::string_view constantName) {
    return EmbeddedTable::text(kEnemyRecords, kEnemyRecordsCount, constantName);
}
} // namespace

// These are set during static initialisation, whose order across source files is not fixed. A
// static initialiser in another file cannot rely on them being filled.
const std::string EnemyConstant::GUARD_100000 = record("GUARD_100000");
// The enemy numbers run from 2 to 44 without a gap. There is no ENEMY_1, so find("ENEMY_1") gives
// null.
const std::string EnemyConstant::ENEMY_2 = record("ENEMY_2");
const std::string EnemyConstant::ENEMY_3 = record("ENEMY_3");
const std::string EnemyConstant::ENEMY_4 = record("ENEMY_4");
const std::string EnemyConstant::ENEMY_5 = record("ENEMY_5");
const std::string EnemyConstant::ENEMY_6 = record("ENEMY_6");
const std::string EnemyConstant::ENEMY_7 = record("ENEMY_7");
const std::string EnemyConstant::ENEMY_8 = record("ENEMY_8");
const std::string EnemyConstant::ENEMY_9 = record("ENEMY_9");
const std::string EnemyConstant::ENEMY_10 = record("ENEMY_10");
const std::string EnemyConstant::ENEMY_11 = record("ENEMY_11");
const std::string EnemyConstant::ENEMY_12 = record("ENEMY_12");
const std::string EnemyConstant::ENEMY_13 = record("ENEMY_13");
const std::string EnemyConstant::ENEMY_14 = record("ENEMY_14");
const std::string EnemyConstant::ENEMY_15 = record("ENEMY_15");
const std::string EnemyConstant::ENEMY_16 = record("ENEMY_16");
const std::string EnemyConstant::ENEMY_17 = record("ENEMY_17");
const std::string EnemyConstant::ENEMY_18 = record("ENEMY_18");
const std::string EnemyConstant::ENEMY_19 = record("ENEMY_19");
const std::string EnemyConstant::ENEMY_20 = record("ENEMY_20");
const std::string EnemyConstant::ENEMY_21 = record("ENEMY_21");
const std::string EnemyConstant::ENEMY_22 = record("ENEMY_22");
// Whole names are compared: a stored "enemy_23" becomes "ENEMY_23" and matches here, but not the
// lookup for "ENEMY_2".
const std::string EnemyConstant::ENEMY_23 = record("ENEMY_23");
const std::string EnemyConstant::ENEMY_24 = record("ENEMY_24");
const std::string EnemyConstant::ENEMY_25 = record("ENEMY_25");
const std::string EnemyConstant::ENEMY_26 = record("ENEMY_26");
const std::string EnemyConstant::ENEMY_27 = record("ENEMY_27");
const std::string EnemyConstant::ENEMY_28 = record("ENEMY_28");
const std::string EnemyConstant::ENEMY_29 = record("ENEMY_29");
const std::string EnemyConstant::ENEMY_30 = record("ENEMY_30");
const std::string EnemyConstant::ENEMY_31 = record("ENEMY_31");
const std::string EnemyConstant::ENEMY_32 = record("ENEMY_32");
const std::string EnemyConstant::ENEMY_33 = record("ENEMY_33");
const std::string EnemyConstant::ENEMY_34 = record("ENEMY_34");
const std::string EnemyConstant::ENEMY_35 = record("ENEMY_35");
const std::string EnemyConstant::ENEMY_36 = record("ENEMY_36");
const std::string EnemyConstant::ENEMY_37 = record("ENEMY_37");
const std::string EnemyConstant::ENEMY_38 = record("ENEMY_38");
const std::string EnemyConstant::ENEMY_39 = record("ENEMY_39");
const std::string EnemyConstant::ENEMY_40 = record("ENEMY_40");
const std::string EnemyConstant::ENEMY_41 = record("ENEMY_41");
const std::string EnemyConstant::ENEMY_42 = record("ENEMY_42");
const std::string EnemyConstant::ENEMY_43 = record("ENEMY_43");
const std::string EnemyConstant::ENEMY_44 = record("ENEMY_44");

const std::vector<std::pair<std::string_view, const std::string*>>& EnemyConstant::all() {
    // Built on the first call and shared by later ones. It holds the addresses of the constants,
    // not copies of the texts, and its names view string literals, which last for the whole run.
    static const std::vector<std::pair<std::string_view, const std::string*>> table = {
        {"GUARD_100000", &GUARD_100000}, {"ENEMY_2", &ENEMY_2},   {"ENEMY_3", &ENEMY_3},
        {"ENEMY_4", &ENEMY_4},           {"ENEMY_5", &ENEMY_5},   {"ENEMY_6", &ENEMY_6},
        {"ENEMY_7", &ENEMY_7},           {"ENEMY_8", &ENEMY_8},   {"ENEMY_9", &ENEMY_9},
        {"ENEMY_10", &ENEMY_10},         {"ENEMY_11", &ENEMY_11}, {"ENEMY_12", &ENEMY_12},
        {"ENEMY_13", &ENEMY_13},         {"ENEMY_14", &ENEMY_14}, {"ENEMY_15", &ENEMY_15},
        {"ENEMY_16", &ENEMY_16},         {"ENEMY_17", &ENEMY_17}, {"ENEMY_18", &ENEMY_18},
        {"ENEMY_19", &ENEMY_19},         {"ENEMY_20", &ENEMY_20}, {"ENEMY_21", &ENEMY_21},
        {"ENEMY_22", &ENEMY_22},         {"ENEMY_23", &ENEMY_23}, {"ENEMY_24", &ENEMY_24},
        {"ENEMY_25", &ENEMY_25},         {"ENEMY_26", &ENEMY_26}, {"ENEMY_27", &ENEMY_27},
        {"ENEMY_28", &ENEMY_28},         {"ENEMY_29", &ENEMY_29}, {"ENEMY_30", &ENEMY_30},
        {"ENEMY_31", &ENEMY_31},         {"ENEMY_32", &ENEMY_32}, {"ENEMY_33", &ENEMY_33},
        {"ENEMY_34", &ENEMY_34},         {"ENEMY_35", &ENEMY_35}, {"ENEMY_36", &ENEMY_36},
        {"ENEMY_37", &ENEMY_37},         {"ENEMY_38", &ENEMY_38}, {"ENEMY_39", &ENEMY_39},
        {"ENEMY_40", &ENEMY_40},         {"ENEMY_41", &ENEMY_41}, {"ENEMY_42", &ENEMY_42},
        {"ENEMY_43", &ENEMY_43},         {"ENEMY_44", &ENEMY_44},
    };
    return table;
}

// The match is exact and case-sensitive. Null means the name has no row; a listed name whose
// record was not found gives a pointer to an empty string instead. The pointer refers to a static
// constant, so the caller must not delete it.
const std::string* EnemyConstant::find(std::string_view name) {
    for (const auto& [n, text] : all())
        if (n == name) return text;
    return nullptr;
}

} // namespace vh
