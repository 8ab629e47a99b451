#include "content/DataSaveController.h"

#include "content/LoadFileUtil.h"

namespace vh {

const std::array<std::string, 3> DataSaveController::loadFileName = {"load.txt", "load_2.txt", "load_3.txt"};
std::string DataSaveController::loadFile;

bool DataSaveController::loadFileExist() {
    for (const std::string& name : loadFileName)
        if (LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, name)) return true;
    return false;
}

bool DataSaveController::loadFileOccupied() {
    for (const std::string& name : loadFileName)
        if (!LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, name)) return false;
    return true;
}

void DataSaveController::loadFileSave() {
    for (const std::string& name : loadFileName)
        if (!LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, name)) {
            loadFile = name;
            return;
        }
    if (loadFile.empty()) loadFile = loadFileName[2];
}

void DataSaveController::clear() {
    loadFile.clear();
}

} // namespace vh
