#pragma once
// The enemy and guard records: one JSON HeroBaseVO per record.
// Compiled into the program from assets/content; each constant is named like its record's file name
// without ".txt", upper-cased.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

class EnemyConstant {
public:
    static const std::string GUARD_100000;
    static const std::string ENEMY_2;
    static const std::string ENEMY_3;
    static const std::string ENEMY_4;
    static const std::string ENEMY_5;
    static const std::string ENEMY_6;
    static const std::string ENEMY_7;
    static const std::string ENEMY_8;
    static const std::string ENEMY_9;
    static const std::string ENEMY_10;
    static const std::string ENEMY_11;
    static const std::string ENEMY_12;
    static const std::string ENEMY_13;
    static const std::string ENEMY_14;
    static const std::string ENEMY_15;
    static const std::string ENEMY_16;
    static const std::string ENEMY_17;
    static const std::string ENEMY_18;
    static const std::string ENEMY_19;
    static const std::string ENEMY_20;
    static const std::string ENEMY_21;
    static const std::string ENEMY_22;
    static const std::string ENEMY_23;
    static const std::string ENEMY_24;
    static const std::string ENEMY_25;
    static const std::string ENEMY_26;
    static const std::string ENEMY_27;
    static const std::string ENEMY_28;
    static const std::string ENEMY_29;
    static const std::string ENEMY_30;
    static const std::string ENEMY_31;
    static const std::string ENEMY_32;
    static const std::string ENEMY_33;
    static const std::string ENEMY_34;
    static const std::string ENEMY_35;
    static const std::string ENEMY_36;
    static const std::string ENEMY_37;
    static const std::string ENEMY_38;
    static const std::string ENEMY_39;
    static const std::string ENEMY_40;
    static const std::string ENEMY_41;
    static const std::string ENEMY_42;
    static const std::string ENEMY_43;
    static const std::string ENEMY_44;

    // The constant of that name, or none.
    static const std::string* find(std::string_view name);
    // Every constant with its name, in declaration order.
    static const std::vector<std::pair<std::string_view, const std::string*>>& all();
};

} // namespace vh
