#include "platform/FileSystem.h"

#include "platform/DataPersistence.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

std::optional<std::string> FileSystem::readFile(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = path.string() + " is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return ss.str();
}

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno ? errno : EIO);
    return false;
}
} // namespace

bool FileSystem::writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
    const FailAt failOnce = failNext_;
    failNext_ = FailAt::None;
    // The errno the given step fails with, or 0 when it may run.
    auto injected = [&](FailAt step) -> int {
        if (step == failOnce) return step == FailAt::Write ? ENOSPC : EIO;
        return faultHook_ ? faultHook_(step, path) : 0;
    };
    std::error_code ec;
    std::filesystem::path dir = path.parent_path();
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
            return false;
        }
    }
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = -1;
    if (int e = injected(FailAt::Open)) errno = e;
    else fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create " + tmp.string());
    auto abandon = [&](const std::string& what) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, what);
    };
    size_t done = 0;
    while (done < data.size()) {
        if (int e = injected(FailAt::Write)) {
            // Half the bytes reach the disk, then it is full.
            (void)!::write(fd, data.data() + done, (data.size() - done) / 2);
            errno = e;
            return abandon("cannot write " + tmp.string());
        }
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + tmp.string());
        }
        done += static_cast<size_t>(n);
    }
    if (int e = injected(FailAt::Flush)) {
        errno = e;
        return abandon("cannot flush " + tmp.string());
    }
    if (::fsync(fd) != 0) return abandon("cannot flush " + tmp.string());
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail(error, "cannot close " + tmp.string());
    }
    if (int e = injected(FailAt::Rename)) {
        ::unlink(tmp.c_str());
        errno = e;
        return fail(error, "cannot replace " + path.string());
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, "cannot replace " + path.string());
    }
    // Make the rename itself durable.
    if (int e = injected(FailAt::FolderFlush)) {
        errno = e;
        return fail(error, "replaced " + path.string() + " but cannot flush its folder");
    }
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return fail(error, "replaced " + path.string() + " but cannot open its folder");
    const bool flushed = ::fsync(dfd) == 0 || errno == EINVAL; // EINVAL: the file system has no folder sync
    int saved = errno;
    ::close(dfd);
    errno = saved;
    if (!flushed) return fail(error, "replaced " + path.string() + " but cannot flush its folder");
    persistDataFolder();
    return true;
}

} // namespace vh
