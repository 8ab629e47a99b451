#pragma once
// The application: quitting, opening outside links, and the saves that failed.
//
// openURL accepts only web addresses (http or https with a host, no spaces or control characters)
// and refuses anything else with an error line, headless or not, so a link that the desktop would
// refuse also shows up in headless runs. Headless, an accepted link is only logged ("openURL: " +
// the address). On the desktop the opener program (xdg-open) is started with the address as its
// one argument, through posix_spawnp with an argument vector: no shell ever reads the address.
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace vh {

class Application {
public:
    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Ends the run: the headless runner stops after the current console command.
    static void quit();
    static void openURL(const std::string& url);

    bool quitRequested() const { return quitRequested_; }

    // A save the player asked for (or the game made) did not reach the disk. The game goes on; the
    // headless runner ends its run with exit code 1 (a failure reported as success is a lie), and the
    // game tells the player through the listener it sets (on the frame thread, as the failure is heard).
    static void saveFailed(const std::string& reason);
    using SaveFailureListener = std::function<void(const std::string& reason)>;
    static void setSaveFailureListener(SaveFailureListener listener);
    int failedSaves() const { return failedSaves_; }
    const std::string& lastSaveFailure() const { return lastSaveFailure_; }
    // Links accepted by openURL, in order.
    const std::vector<std::string>& openedUrls() const { return opened_; }

    static constexpr const char* kOpener = "xdg-open";
    void setDesktop(bool desktop) { desktop_ = desktop; }
    bool desktop() const { return desktop_; }

    static bool isWebAddress(std::string_view url);

    // Starts argv[0] (searched in PATH) with the argument vector, never through a shell. Returns the
    // child's id, or -1 with a message.
    static pid_t spawn(const std::vector<std::string>& argv, std::string* error = nullptr);

    // How the desktop starts the opener; tests replace it to see the argument vector. The default
    // spawns and later reaps the child.
    using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

private:
    void open(const std::string& url);
    bool launch(const std::vector<std::string>& argv, std::string* error);
    void reapChildren();

    bool quitRequested_ = false;
    int failedSaves_ = 0;
    std::string lastSaveFailure_;
    bool desktop_ = false;
    std::vector<std::string> opened_;
    Launcher launcher_;
    std::vector<pid_t> children_;
};

} // namespace vh
