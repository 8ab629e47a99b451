#pragma once
// What the player is told when a save does not reach the disk, whoever made it (the save button, the
// exit, a purchase, an upgrade, a currency change, an advert's reward, a new game): "Could not save:
// <cause>" in the notice of the screen on show. The battle screen has a notice for its saves
// (PlayerActionController::save_notice); the package, the store and the skill tree show a red notice
// under their panel as the package and the store show theirs (NoticeUtil), one line below where those
// go; the ending shows one under its panel; the title, hero choice and slot screens under their canvas.
//
// Saves that fail together give one notice: while it is on show, a failure with the same cause adds
// nothing (a purchase saves twice; a full disk fails every save), and one with another cause takes its
// place. A scene change does not cut it short: the next screen shows it for the time it has left (the
// exit button saves on the way to the title, a new game on the way to its chapter). The game goes on,
// and the next save tries again.
//
// While another program has the data folder, the title, hero choice and slot screens also say so in a
// line of their own (showFolderInUse): nothing this program plays will be saved.
#include <string>

namespace vh {

class SaveNotice {
public:
    static const std::string kFailedText;
    static const std::string kFolderInUseText;
    static constexpr float kSeconds = 2;
    static constexpr const char* kObjectName = "save_failed_notice";
    static constexpr const char* kFolderObjectName = "folder_in_use_notice";

    // The notice for a failure's reason: kFailedText and the cause, the reason's last part (the player
    // reads why, not the file's path).
    static std::string text(const std::string& reason);
    // A save failed (the application's listener, on the frame thread).
    static void failed(const std::string& reason);
    // A scene has just been loaded: a notice still due shows on the new screen.
    static void sceneLoaded();

    // A front-end screen starts: when another program holds the data folder, a line at the foot of
    // the screen's canvas says that nothing will be saved. Whether it does.
    static bool showFolderInUse();
};

} // namespace vh
