/*
 * Fills the three save-slot lines from the files on disk and records which slot the game works
 * with. When the screen starts, each slot file that exists is read, and its line gets a sprite,
 * texts and a Choose button that depend on the state of the file and on whether the player is
 * resuming. Picking a slot stores its file name in the static loadFile and runs BattleCache::init;
 * only if that succeeds is shared content preloaded and the scene changed. The static slot
 * functions need no screen object and look only at which files exist.
 */
#include "content/DataSaveController.h"

#include "activities/SaveNotice.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadFileUtil.h"
#include "content/LoadSceneUtil.h"
#include "content/SaveFiles.h"
#include "content/WelcomeAction.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneManager.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "state/BattleCache.h"

namespace vh {

const std::array<std::string, 3> DataSaveController::loadFileName = {"load.txt", "load_2.txt", "load_3.txt"};
std::string DataSaveController::loadFile;
VH_RESET_STATICS(DataSaveController::loadFile);
const std::string DataSaveController::kUnreadableText = "Damaged save";
const std::string DataSaveController::kCannotReadText = "Cannot read save";

bool DataSaveController::loadFileExist() {
    for (const std::string& name : loadFileName)
        if (LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, name)) return true;
    return false;
}

// Tests only that the files exist, so a slot with a damaged save counts as occupied.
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

namespace {
constexpr const char* kEmptySlot = "sprite/Gui_parts/Mini_background";

// The first component of type T on an object of that name in the slot line (hidden ones included).
template <class T> T* findIn(GameObject& line, std::string_view name) {
    // Depth first, the object itself before its children. An object with the right name but no T
    // does not end the search, which goes on below it.
    if (line.name() == name)
        if (T* found = line.getComponent<T>()) return found;
    for (Transform* child : line.transform().children())
        if (T* found = findIn<T>(child->gameObject(), name)) return found;
    return nullptr;
}

void setText(GameObject& line, std::string_view name, const std::string& value) {
    if (Text* text = findIn<Text>(line, name)) text->text = value;
}

void showChoose(GameObject& line, bool shown) {
    if (Button* choose = findIn<Button>(line, "Choose")) choose->gameObject().setActive(shown);
}

// Any id other than 2 or 3 gets the Arthur picture; profession() falls back the same way, so
// picture and title agree.
const char* avatar(int32_t roleId) {
    if (roleId == 2) return "sprite/wizard_avatar";
    if (roleId == 3) return "sprite/stalker_avatar";
    return "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur";
}

const std::string& profession(int32_t roleId) {
    if (roleId == 2) return Constant::PRO_ZIMO;
    if (roleId == 3) return Constant::PRO_FLORA;
    return Constant::PRO_ARTHUR;
}
} // namespace

void DataSaveController::start() {
    SaveNotice::showFolderInUse();
    const Ref<Image> lots[] = {lot1, lot2, lot3};
    for (size_t i = 0; i < loadFileName.size(); ++i) {
        if (!lots[i]) continue;
        Image& lot = *lots[i];
        GameObject& line = lot.gameObject();
        // Stays in its default state when the slot has no file, as read() is then not called.
        SlotRead slot;
        if (LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, loadFileName[i]))
            slot = SaveFiles::read(loadFileName[i]);
        if (slot.usable()) {
            lot.sprite = EnemyTextModuleCache::getCommonSpriteByPath(avatar(slot.save.roleId));
            setText(line, "Pro", profession(slot.save.roleId));
            setText(line, "Level", Constant::LV + std::to_string(slot.save.level));
            setText(line, "ChooseText", WelcomeAction::isResume ? Constant::LOAD_GAME : Constant::OVERWRITE);
            showChoose(line, true);
        } else if (slot.status == SlotRead::Status::Unreadable) {
            // Never shown as a hero. It cannot be resumed; a new game may replace it, and the old file
            // is then kept beside the slot.
            lot.sprite = EnemyTextModuleCache::getCommonSpriteByPath(kEmptySlot);
            setText(line, "Pro", kUnreadableText);
            setText(line, "Level", "");
            setText(line, "ChooseText", Constant::OVERWRITE);
            showChoose(line, !WelcomeAction::isResume);
        } else if (slot.status == SlotRead::Status::CannotRead) {
            lot.sprite = EnemyTextModuleCache::getCommonSpriteByPath(kEmptySlot);
            setText(line, "Pro", kCannotReadText);
            setText(line, "Level", "");
            showChoose(line, false);
        } else {
            lot.sprite = EnemyTextModuleCache::getCommonSpriteByPath(kEmptySlot);
            setText(line, "Pro", "");
            setText(line, "Level", "");
            showChoose(line, false);
        }
    }
}

void DataSaveController::chooseFile(int fileNum) {
    // A bad index returns before loadFile is touched, so the earlier choice survives.
    if (fileNum < 0 || fileNum >= static_cast<int>(loadFileName.size())) return;
    if (loadText) loadText->gameObject().setActive(true);
    // Must precede init, which is given the resume flag but not the slot.
    loadFile = loadFileName[static_cast<size_t>(fileNum)];
    if (!BattleCache::init(WelcomeAction::isResume)) {
        // An unreadable slot is left as it is and the screen stays.
        if (loadText) loadText->gameObject().setActive(false);
        return;
    }
    BattleCache::clear();
    // Chooses templates by PlayerSelectController::roleId, so the role has to be settled before
    // this call.
    EnemyTextModuleCache::initCommonTextAndModule();
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

void DataSaveController::exit() {
    SceneManager::loadScene("Welcome");
}

} // namespace vh
