#pragma once
// The application: quitting and opening outside links.
#include <string>
#include <vector>

namespace vh {

class Application {
public:
    static void quit();
    static void openURL(const std::string& url);
    bool quitRequested() const { return quitRequested_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }

private:
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
};

} // namespace vh
