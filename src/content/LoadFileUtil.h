#pragma once
// The one door to text: save files under the per-user data folder ("data/load/") and the content
// tables compiled into the program ("enemy/", "item/", "quest/").
#include <string>
#include <string_view>

namespace vh {

class LoadFileUtil {
public:
    static constexpr std::string_view kSaveDir = "data/load/";

    static std::string load(std::string_view dirPath, std::string_view filePath);
    static bool fileExist(std::string_view dirPath, std::string_view filePath);
    static void saveByJson(std::string_view result, std::string_view dirPath, std::string_view filePath);

    static bool isJson(std::string_view str);
    static std::string convertMD5(std::string_view inStr);
    static std::string decrypt(std::string_view inStr);
    static std::string encrypt(std::string_view inStr);
    static std::string loadFromFile(std::string_view dirPath, std::string_view filePath);
    static std::string loadFromMem(std::string_view dirPath, std::string_view filePath);
};

} // namespace vh
