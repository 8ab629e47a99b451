/*
 * Handles quit requests, failed saves and outside links for the running engine. Quitting, opening
 * links and reporting failed saves go through static functions that find the current engine's
 * Application, while the save failure listener is shared by the whole process. A link goes from
 * openURL through open, which checks and records it, to launch, which starts the opener and keeps
 * the child's id until reapChildren has collected it.
 */
#include "platform/Application.h"

#include "platform/Engine.h"

#include <cerrno>
#include <cstring>
#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#endif
#include <sys/wait.h>

extern char** environ;

namespace vh {

Application::~Application() {
    // Collects only children that have already ended; one still running does not hold up the
    // destructor.
    reapChildren();
}

void Application::quit() {
    Engine::current().application().quitRequested_ = true;
    Debug::log("Application.quit");
}

namespace {
Application::SaveFailureListener& saveFailureListener() {
    static Application::SaveFailureListener listener;
    return listener;
}
} // namespace

void Application::setSaveFailureListener(SaveFailureListener listener) {
    saveFailureListener() = std::move(listener);
}

void Application::saveFailed(const std::string& reason) {
    // Without an engine there is nowhere to count the failure, so it is dropped and the listener
    // is not called.
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    Application& app = engine->application();
    ++app.failedSaves_;
    app.lastSaveFailure_ = reason;
    if (const SaveFailureListener& listener = saveFailureListener()) listener(reason);
}

void Application::openURL(const std::string& url) {
    Engine::current().application().open(url);
}

void Application::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Debug::logError("openURL refused, not a web address: " + url);
        return;
    }
    // Recorded before the desktop check, so openedUrls also lists links accepted in headless runs.
    opened_.push_back(url);
    Debug::log("openURL: " + url);
    if (!desktop_) return;
    std::string error;
    if (!launch({kOpener, url}, &error))
        Debug::logError("openURL: could not start " + std::string(kOpener) + ": " + error);
}

bool Application::isWebAddress(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    size_t hostStart = startsWithNoCase("https://") ? 8 : startsWithNoCase("http://") ? 7 : 0;
    if (hostStart == 0 || hostStart >= url.size()) return false;
    char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
    for (char c : url) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as a control
        // character without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

#if defined(__EMSCRIPTEN__)
// The browser starts no programs; the page opens links itself (see the client's launcher).
pid_t Application::spawn(const std::vector<std::string>&, std::string* error) {
    if (error) *error = "no program can be started in the browser";
    return -1;
}
#else
pid_t Application::spawn(const std::vector<std::string>& argv, std::string* error) {
    if (argv.empty()) {
        if (error) *error = "no program";
        return -1;
    }
    // The pointers borrow the strings in argv, and the closing null marks the end of the list for
    // posix_spawnp.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        if (error) *error = std::strerror(rc);
        return -1;
    }
    return pid;
}
#endif

bool Application::launch(const std::vector<std::string>& argv, std::string* error) {
    reapChildren();
    if (launcher_) return launcher_(argv, error);
    pid_t pid = spawn(argv, error);
    if (pid < 0) return false;
    children_.push_back(pid);
    return true;
}

// The opener hands the link to the browser and exits quickly; collect it without ever waiting.
void Application::reapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the child still runs, which keeps its id; ECHILD means there is no
        // such child left to wait for, so the id is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace vh
