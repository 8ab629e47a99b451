#include "platform/FileSystem.h"

#include <cstdlib>

namespace vh {

FileSystem::FileSystem(const std::string& dataDirOverride) : dataDir_(resolveDataDir(dataDirOverride)) {}

std::filesystem::path FileSystem::resolveDataDir(const std::string& override) {
    if (!override.empty()) return override;
    if (const char* v = std::getenv("VARDENHALL_DATA_DIR"); v && *v) return v;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "vardenhall";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "vardenhall";
    return std::filesystem::path(".") / "vardenhall-data";
}

} // namespace vh
