#pragma once
// The item records: one JSON ItemVO per item id.
// Compiled into the program from assets/content; each constant is named like its record's file name
// without ".txt", upper-cased.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

class ItemConstant {
public:
    static const std::string ITEM_1;
    static const std::string ITEM_2;
    static const std::string ITEM_3;
    static const std::string ITEM_6;
    static const std::string ITEM_7;
    static const std::string ITEM_8;
    static const std::string ITEM_9;
    static const std::string ITEM_5000;
    static const std::string ITEM_5001;
    static const std::string ITEM_5002;
    static const std::string ITEM_5003;
    static const std::string ITEM_5004;
    static const std::string ITEM_5005;
    static const std::string ITEM_5006;
    static const std::string ITEM_5007;
    static const std::string ITEM_5008;
    static const std::string ITEM_5009;
    static const std::string ITEM_5010;
    static const std::string ITEM_5011;
    static const std::string ITEM_5012;
    static const std::string ITEM_5013;
    static const std::string ITEM_5014;
    static const std::string ITEM_5015;
    static const std::string ITEM_5020;
    static const std::string ITEM_5021;
    static const std::string ITEM_5022;
    static const std::string ITEM_5023;
    static const std::string ITEM_5024;
    static const std::string ITEM_5025;
    static const std::string ITEM_5026;
    static const std::string ITEM_5027;
    static const std::string ITEM_5028;
    static const std::string ITEM_5029;
    static const std::string ITEM_5030;
    static const std::string ITEM_5031;
    static const std::string ITEM_5032;
    static const std::string ITEM_5033;
    static const std::string ITEM_5034;
    static const std::string ITEM_5035;
    static const std::string ITEM_5036;
    static const std::string ITEM_5037;
    static const std::string ITEM_5038;
    static const std::string ITEM_10001;
    static const std::string ITEM_10005;
    static const std::string ITEM_10006;
    static const std::string ITEM_10007;
    static const std::string ITEM_20000;
    static const std::string ITEM_20001;

    // The constant of that name, or none.
    static const std::string* find(std::string_view name);
    // Every constant with its name, in declaration order.
    static const std::vector<std::pair<std::string_view, const std::string*>>& all();
};

} // namespace vh
