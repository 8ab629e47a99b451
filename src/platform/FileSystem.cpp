/*
 * Finds the per-user data folder, reads whole files, replaces files atomically and holds an
 * advisory lock on the folder. Both public readers end in readWith and differ only in whether a
 * fault hook is asked before each step. Both writers end in replaceAtomic and hand it a callback
 * that fills the temporary file, so naming, flushing, renaming and cleanup exist once. Failures
 * come back as false or an empty optional, with a message built from errno. The lock's descriptor
 * has its own mutex, and the destructor waits for queued writes before it gives the lock up.
 */
#include "platform/FileSystem.h"

#include "platform/DataPersistence.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vh {

namespace fs = std::filesystem;

namespace {
[[maybe_unused]] constexpr const char* kLockFileName = "vardenhall.lock";
// An interrupted call is tried again this many times before it counts as a failure.
constexpr int kInterruptedTries = 8;
// Temporary names tried before a write gives up (each one already taken by something else).
constexpr int kTemporaryTries = 64;
// Tries to take the folder's lock while another program only looks whether it is held (it holds a
// shared lock for a moment): 1, 2, 4 and 8 ms apart, so one that really holds it costs 15 ms.
[[maybe_unused]] constexpr int kLockTries = 5;

// A code of 0 is reported as EIO, so a failure message never reads as success.
std::string reason(int code) {
    return std::strerror(code ? code : EIO);
}

// The default code is errno as it stands at the call, so a caller that closes or unlinks something
// first must save errno and pass the saved value.
bool fail(std::string* error, const std::string& what, int code = errno) {
    if (error) *error = what + ": " + reason(code);
    return false;
}

#ifndef __EMSCRIPTEN__
// " (process N)" when the lock file names the program that holds it, else nothing.
std::string holderOf(int lockFd) {
    // Zero-filled and read one byte short, so strtol always meets a terminator. An empty or
    // non-numeric file gives 0 and therefore no holder text.
    char text[32] = {};
    ssize_t n = ::pread(lockFd, text, sizeof text - 1, 0);
    const long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
    return pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string();
}

std::string inUseText(const std::string& holder) {
    return "the data folder is in use by another program" + holder;
}
#endif

using ReadFault = std::function<int(FileSystem::FailAt)>;

std::optional<std::string> readWith(const fs::path& path, std::string* error, int* errorCode, uintmax_t maxBytes,
                                    const ReadFault& fault) {
    auto failed = [&](int code, const std::string& message) -> std::optional<std::string> {
        if (errorCode) *errorCode = code;
        if (error) *error = message;
        return std::nullopt;
    };
    int fd = -1;
    int code = 0;
    for (int attempt = 0; attempt < kInterruptedTries; ++attempt) {
        code = fault ? fault(FileSystem::FailAt::ReadOpen) : 0;
        if (code == 0) {
            // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the file type
            // check below then refuses it.
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            code = fd < 0 ? errno : 0;
        }
        if (code != EINTR) break;
    }
    if (fd < 0) return failed(code, "cannot open " + path.string() + ": " + reason(code));
    // Closes the descriptor on every return from here on, the refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    // Asks about the open descriptor rather than the path, so the file that is checked is the file
    // that is read, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        code = errno;
        return failed(code, "cannot read " + path.string() + ": " + reason(code));
    }
    if (S_ISDIR(st.st_mode)) return failed(EISDIR, path.string() + " is a folder");
    if (!S_ISREG(st.st_mode)) return failed(EINVAL, path.string() + " is not a regular file");
    // Checked before the reserve below, so an oversized file costs neither memory nor reading.
    if (static_cast<uintmax_t>(st.st_size) > maxBytes)
        return failed(EFBIG, "the file is too large (" + std::to_string(st.st_size) + " bytes)");
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    int interrupted = 0;
    for (;;) {
        code = fault ? fault(FileSystem::FailAt::Read) : 0;
        ssize_t n = -1;
        if (code == 0) {
            n = ::read(fd, buffer, sizeof buffer);
            code = n < 0 ? errno : 0;
        }
        // Counts interruptions over the whole file, not per call: the first seven are retried, the
        // eighth is reported as a failure with EINTR.
        if (code == EINTR && ++interrupted < kInterruptedTries) continue;
        if (code != 0) return failed(code, "cannot read " + path.string() + ": " + reason(code));
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
        // The size found at the start is not enough: a file can grow while it is read, so the
        // limit is checked again after each block.
        if (data.size() > maxBytes)
            return failed(EFBIG, "the file is too large (more than " + std::to_string(maxBytes) + " bytes)");
    }
    if (errorCode) *errorCode = 0;
    return data;
}
} // namespace

FileSystem::FileSystem(const std::string& dataDirOverride, WriteQueue::Mode writes)
    : dataDir_(resolveDataDir(dataDirOverride)), writes_(writes) {}

FileSystem::~FileSystem() {
    // Every write lands while the folder is still held; whoever wanted their results has drained.
    writes_.wait();
    unlockDataDir();
}

// A variable that is set but empty counts as unset. The override and VARDENHALL_DATA_DIR are used
// exactly as given, while the shared locations get a subfolder: XDG_DATA_HOME=/x gives
// /x/vardenhall. Without any of them the folder is relative to the working directory. Nothing is
// created here.
fs::path FileSystem::resolveDataDir(const std::string& override) {
    if (!override.empty()) return override;
    if (const char* v = std::getenv("VARDENHALL_DATA_DIR"); v && *v) return v;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "vardenhall";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "vardenhall";
    return fs::path(".") / "vardenhall-data";
}

std::optional<std::string> FileSystem::readFile(const fs::path& path, std::string* error, int* errorCode,
                                                uintmax_t maxBytes) {
    return readWith(path, error, errorCode, maxBytes, nullptr);
}

std::optional<std::string> FileSystem::read(const fs::path& path, std::string* error, int* errorCode,
                                            uintmax_t maxBytes) const {
    ReadFault fault;
    // Without a hook the function stays empty and readWith skips the questions. Capturing the path
    // by reference is fine because the lambda is used only during this call.
    if (faultHook_) fault = [this, &path](FailAt step) { return faultHook_(step, path); };
    return readWith(path, error, errorCode, maxBytes, fault);
}

// For save.json, process 412 and n = 3 this gives save.json.412.3.tmp. Only the file name is
// extended, so the temporary file shares the target's folder, and the rename needs that to stay
// within one file system.
fs::path FileSystem::temporaryPath(const fs::path& target, uint64_t n) {
    fs::path p = target;
    p += "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
    return p;
}

// The target's own name is not a temporary name, hence the test for a strictly longer one. For
// target a.json, a.json.412.3.tmp leaves .412.3.tmp and matches; a.json.412.tmp fails because no
// digits follow the second dot.
bool FileSystem::isTemporaryName(std::string_view fileName, std::string_view target) {
    if (fileName.size() <= target.size() || fileName.substr(0, target.size()) != target) return false;
    std::string_view rest = fileName.substr(target.size());
    if (rest == ".tmp") return true;
    // ".<digits>.<digits>.tmp"
    auto digits = [&rest] {
        size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9')
            ++n;
        rest.remove_prefix(n);
        return n > 0;
    };
    auto dot = [&rest] {
        if (rest.empty() || rest[0] != '.') return false;
        rest.remove_prefix(1);
        return true;
    };
    // Each call eats its part from the front of the remainder, so the order is the pattern itself
    // and the chain stops at the first part that does not fit.
    return dot() && digits() && dot() && digits() && rest == ".tmp";
}

// Takes the one-shot failure and clears it at once, so it belongs to this write alone, even if the
// write ends before reaching that step. It takes precedence over the hook. The target is captured
// by value because the returned function outlives this call.
FileSystem::Injected FileSystem::injector(const fs::path& target) {
    const FailAt failOnce = failNext_;
    failNext_ = FailAt::None;
    return [this, failOnce, target](FailAt step) -> int {
        if (step == failOnce) return step == FailAt::Write ? ENOSPC : EIO;
        return faultHook_ ? faultHook_(step, target) : 0;
    };
}

// A fill callback that returns false must leave errno set and put the message's opening words in
// its second argument; the temporary file is then removed and the target stays untouched.
bool FileSystem::replaceAtomic(const fs::path& path, const Injected& injected,
                               const std::function<bool(int, std::string&)>& fill, std::string* error) {
    std::error_code ec;
    fs::path dir = path.parent_path();
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) {
            if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
            return false;
        }
    }
    // A fresh file of a name nobody else writes: never opened when anything, a link included, is at
    // that name already.
    fs::path tmp;
    int fd = -1;
    if (int e = injected(FailAt::Open)) {
        // Leaves fd at -1 with errno set, so the shared failure return below reports it like a
        // real one.
        errno = e;
    } else {
        // A taken name or an interrupted open moves on to the next number; any other error ends
        // the search. The counter is atomic, so writes on different threads get different names,
        // and the process id separates programs.
        for (int tries = 0; fd < 0 && tries < kTemporaryTries; ++tries) {
            tmp = temporaryPath(path, nextTemporary_.fetch_add(1));
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST && errno != EINTR) break;
        }
    }
    if (fd < 0) return fail(error, "cannot create a temporary file for " + path.string());
    auto abandon = [&](const std::string& what) {
        // Saved first, since close and unlink may overwrite errno.
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, what, saved);
    };
    std::string what;
    if (!fill(fd, what)) return abandon(what);
    if (int e = injected(FailAt::Flush)) {
        errno = e;
        return abandon("cannot flush " + tmp.string());
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on a
    // file whose data was never written.
    if (::fsync(fd) != 0) return abandon("cannot flush " + tmp.string());
    // Does not use abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        return fail(error, "cannot close " + tmp.string(), saved);
    }
    if (int e = injected(FailAt::Rename)) {
        ::unlink(tmp.c_str());
        return fail(error, "cannot replace " + path.string(), e);
    }
    // The rename replaces the entry at the target's name, a link included, and follows nothing.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        return fail(error, "cannot replace " + path.string(), saved);
    }
    // Make the rename itself durable.
    if (int e = injected(FailAt::FolderFlush))
        return fail(error, "replaced " + path.string() + " but cannot flush its folder", e);
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return fail(error, "replaced " + path.string() + " but cannot open its folder");
    // errno is looked at only when fsync failed.
    const bool flushed = ::fsync(dfd) == 0 || errno == EINVAL; // EINVAL: the file system has no folder sync
    int saved = errno;
    ::close(dfd);
    if (!flushed) return fail(error, "replaced " + path.string() + " but cannot flush its folder", saved);
    persistDataFolder();
    return true;
}

bool FileSystem::writeFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
    const Injected injected = injector(path);
    return replaceAtomic(
        path, injected,
        [&](int fd, std::string& what) {
            size_t done = 0;
            // A write may take fewer bytes than offered, so it continues from what was accepted.
            // Empty data skips the loop and yields an empty file.
            while (done < data.size()) {
                if (int e = injected(FailAt::Write)) {
                    // Half the bytes reach the disk, then it is full.
                    (void)!::write(fd, data.data() + done, (data.size() - done) / 2);
                    // Set after the partial write, which may itself change errno.
                    errno = e;
                    what = "cannot write " + path.string();
                    return false;
                }
                ssize_t n = ::write(fd, data.data() + done, data.size() - done);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    what = "cannot write " + path.string();
                    return false;
                }
                done += static_cast<size_t>(n);
            }
            return true;
        },
        error);
}

bool FileSystem::copyFileAtomic(const fs::path& from, const fs::path& to, std::string* error) {
    // Opened before anything else, so a missing source creates no folder or temporary file and
    // does not use up a pending injected failure.
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(error, "cannot open " + from.string());
    bool ok = replaceAtomic(
        to, injector(to),
        [&](int fd, std::string& what) {
            char buffer[64 * 1024];
            for (;;) {
                ssize_t n = ::read(in, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    what = "cannot read " + from.string();
                    return false;
                }
                if (n == 0) return true;
                for (ssize_t done = 0; done < n;) {
                    ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(n - done));
                    if (w < 0 && errno == EINTR) continue;
                    if (w < 0) {
                        what = "cannot write " + to.string();
                        return false;
                    }
                    done += w;
                }
            }
        },
        error);
    ::close(in);
    return ok;
}

bool FileSystem::lockDataDir(std::string* error, bool* fresh) {
    if (fresh) *fresh = false;
#ifdef __EMSCRIPTEN__
    // One program per page: there is nobody to share the folder with.
    (void)error;
    return true;
#else
    std::lock_guard<std::mutex> hold(lockMutex_);
    if (lockFd_ >= 0) return true;
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    const fs::path lockPath = dataDir_ / kLockFileName;
    // Opened without truncation, so the holder's process id survives for the refusal message.
    // Close-on-exec keeps a launched program from inheriting the descriptor and with it the lock.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "cannot lock the data folder " + dataDir_.string());
    int rc = 0, code = 0;
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1 << (attempt - 1)));
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        code = rc == 0 ? 0 : errno;
        // Another program that only looks (dataDirInUse) holds it for a moment.
        if (code != EWOULDBLOCK) break;
    }
    if (rc != 0) {
        // Read while the descriptor is still open, and only when somebody else really holds the
        // lock.
        const std::string holder = code == EWOULDBLOCK ? holderOf(fd) : std::string();
        ::close(fd);
        if (code != EWOULDBLOCK) return fail(error, "cannot lock the data folder " + dataDir_.string(), code);
        if (error) *error = inUseText(holder);
        return false;
    }
    // Who holds it, for the message the next program gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Best effort: the id serves only the message, so failing to write it does not give up the
    // lock.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    lockFd_ = fd;
    if (fresh) *fresh = true;
    return true;
#endif
}

// The lock file stays in the folder with the old id in it. What counts is the lock, not whether
// the file exists.
void FileSystem::unlockDataDir() {
    std::lock_guard<std::mutex> hold(lockMutex_);
    if (lockFd_ < 0) return;
    ::close(lockFd_); // the lock goes with it
    lockFd_ = -1;
}

bool FileSystem::holdsDataDirLock() const {
    std::lock_guard<std::mutex> hold(lockMutex_);
    return lockFd_ >= 0;
}

bool FileSystem::dataDirInUse(std::string* holder) const {
#ifdef __EMSCRIPTEN__
    (void)holder;
    return false;
#else
    // Needed because a separate open of the same file would conflict with this object's own lock
    // and look like another program.
    if (holdsDataDirLock()) return false;
    // Opened to read only and never created: looking writes nothing.
    int fd = ::open((dataDir_ / kLockFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_SH | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Any other flock error counts as not in use.
    const bool inUse = rc != 0 && errno == EWOULDBLOCK;
    if (inUse && holder) *holder = inUseText(holderOf(fd));
    ::close(fd); // a shared lock taken goes with it
    return inUse;
#endif
}

} // namespace vh
