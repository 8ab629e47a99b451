/*
 * Checks how the application opens links: which addresses are accepted, what happens to them with
 * and without a desktop, and how a program is started. An accepted address is recorded and logged
 * in headless mode, or handed to a launcher as an argument list on a desktop; a refused one is
 * logged and goes no further. The fixture's tests replace the launcher with a function, while the
 * spawn test runs real processes.
 */
#include "platform/Application.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace vh;
namespace fs = std::filesystem;

namespace {

TEST(Application, OnlyWebAddressesAreLinks) {
    // Accepted are http and https in either letter case with a host after the slashes. An empty
    // host, another scheme, a space or a line break is enough for refusal.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/store?id=1&x=%E4%B8%80", true},
        {"HTTP://example.com", true},
        {"https://wa.me/?text=https%3A%2F%2Fexample.com", true},
        {"https://example.com/;$(reboot)`id`|&", true}, // odd, but only ever an argument
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"whatsapp://send?text=x", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf ~", false},
        {"", false},
    };
    for (auto [url, ok] : cases)
        EXPECT_EQ(Application::isWebAddress(url), ok) << url;
}

class ApplicationTest : public ::testing::Test {
protected:
    Engine engine;
    Application& app() { return engine.application(); }
};

// The desktop is off by default, so the launcher stays unused even though one is set. Only the
// accepted address appears in openedUrls.
TEST_F(ApplicationTest, HeadlessLinksAreOnlyLogged) {
    int launches = 0;
    app().setLauncher([&](const std::vector<std::string>&, std::string*) { return ++launches, true; });
    Application::openURL("https://example.com/game");
    Application::openURL("file:///etc/passwd");
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(app().openedUrls(), std::vector<std::string>{"https://example.com/game"});
    EXPECT_TRUE(engine.log().contains("openURL: https://example.com/game"));
    EXPECT_TRUE(engine.log().contains("openURL refused, not a web address: file:///etc/passwd"));
}

TEST_F(ApplicationTest, TheDesktopHandsTheAddressToTheOpenerAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    app().setDesktop(true);
    app().setLauncher([&](const std::vector<std::string>& argv, std::string*) {
        launched.push_back(argv);
        return true;
    });
    // Quotes, a semicolon and ${IFS} would all mean something to a shell. The address must come
    // out of the argument list character for character.
    const std::string tricky = "https://example.com/?q=1;touch${IFS}/tmp/x&y='z'\"";
    Application::openURL(tricky);
    Application::openURL("javascript:alert(1)");
    Application::openURL("https://example.com/ok");
    // Three calls but two launches: the refused address in the middle never reaches the launcher.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));
    EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", "https://example.com/ok"}));

    // A launcher reports failure by returning false and filling in the error text, which then ends
    // up in the engine's log.
    app().setLauncher([](const std::vector<std::string>&, std::string* error) {
        *error = "No such file or directory";
        return false;
    });
    Application::openURL("https://example.com/again");
    EXPECT_TRUE(engine.log().contains("could not start xdg-open: No such file or directory"));
}

// Blocks until the child ends and collects it, so no zombie is left. A child that did not exit
// normally, such as one killed by a signal, gives -1, which no exit status can equal.
int waitFor(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ApplicationSpawn, ArgumentsReachTheProgramUnreadByAnyShell) {
    // The process id in the name keeps test runs at the same time from sharing a marker, and a
    // leftover is removed so that its later absence proves something.
    fs::path marker = fs::temp_directory_path() / ("vh-spawn-" + std::to_string(::getpid()));
    fs::remove(marker);
    // Under a shell this would run touch; as one argument, `test -n` just sees a non-empty string.
    std::string payload = "x; touch " + marker.string() + " $(touch " + marker.string() + ")";
    std::string error;
    pid_t pid = Application::spawn({"test", "-n", payload}, &error);
    ASSERT_GT(pid, 0) << error;
    EXPECT_EQ(waitFor(pid), 0);
    EXPECT_FALSE(fs::exists(marker));

    // Exactly the arguments given: `test A = A` holds only if each arrives whole.
    pid = Application::spawn({"test", payload, "=", payload}, &error);
    ASSERT_GT(pid, 0) << error;
    EXPECT_EQ(waitFor(pid), 0);

    // A program that cannot be found is reported by spawn itself, with -1 and an error text, so
    // there is no child to wait for.
    EXPECT_EQ(Application::spawn({"vh-no-such-program-anywhere"}, &error), -1);
    EXPECT_FALSE(error.empty());
    // An empty list names no program and is refused the same way.
    EXPECT_EQ(Application::spawn({}, &error), -1);
}

} // namespace
