/*
 * Finds the assets folder at run time by resolving the running program's own path through Linux's
 * /proc, falling back to the source tree.
 */
#include "platform/BuildInfo.h"

#include <system_error>

namespace vh::BuildInfo {

std::filesystem::path defaultAssetsDir() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path installed = (self.parent_path() / installedAssetsFromBin()).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return sourceAssetsDir();
}

} // namespace vh::BuildInfo
