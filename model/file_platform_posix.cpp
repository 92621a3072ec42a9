// The POSIX side of file_platform.h. Every system call of the model lives here.
#include "file_platform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/random.h>
#endif

namespace plenora::fileplatform {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A failed step; turned into ReplaceResult::failure at the top.
struct Failure {
    std::string what;
};

// The step and the file it concerns are passed as they are, without building a
// string first, so nothing can change errno before it is read.
[[noreturn]] void fail(const char *step, const std::string &name, int error)
{
    throw Failure{std::string(step) + " " + name + ": " + std::generic_category().message(error)};
}

[[noreturn]] void failErrno(const char *step, const std::string &name)
{
    const int error = errno;
    fail(step, name, error);
}

// The errors that mean "this folder takes no new file" (refused, read-only,
// no space or no inode left, over quota), as opposed to a broken request.
bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Closes and reports the error close gives (a delayed write error on some
    // file systems).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

template <class F>
auto retryOnInterrupt(F call)
{
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// A size limit (ulimit -f) would end the program by SIGXFSZ; ignored, it makes
// the write fail with EFBIG, reported like any other failed save. Checked at
// every save, so code that put the default back (a test) is covered; a handler
// someone installed on purpose is left alone.
void ignoreFileSizeSignal()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) != 0)
        return;
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link, or does not exist). Only the last component is followed: links among
// the folders are resolved by the system as usual.
fs::path resolveLinks(fs::path path)
{
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return path;
            failErrno("lstat", path.native());
        }
        if (!S_ISLNK(st.st_mode))
            return path;
        if (hops == 40)
            fail("follow the links from", path.native(), ELOOP);
        std::string target(static_cast<std::size_t>(std::max<off_t>(st.st_size, 64)) + 1, '\0');
        for (;;) {
            const ssize_t n = readlink(path.c_str(), target.data(), target.size());
            if (n < 0)
                failErrno("readlink", path.native());
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        const fs::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes an exclusive flock on fd, polling until the deadline: a holder that
// died released its lock with its last descriptor, so only a live holder can
// make this fail.
void waitForLock(int fd, const std::string &name, Clock::time_point deadline)
{
    auto pause = std::chrono::microseconds(200);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            failErrno("flock", name);
        const auto now = Clock::now();
        if (now >= deadline)
            fail("wait for the lock on", name, ETIMEDOUT);
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

// The lock file beside the settings file: "Plenora.ini.lock". It lives only
// while a save holds it: the holder removes it before letting go, and a save
// that finds it locked checks, once it holds it, that it is still the one in
// the folder (else it was removed meanwhile and the save takes the new one).
class LockFile {
public:
    // nullopt when the folder takes no new file (then the caller locks the
    // settings file itself, which cannot be replaced by rename there either).
    static std::optional<LockFile> take(int folder, const std::string &name, Clock::time_point deadline)
    {
        for (;;) {
            constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
            // Open for writing: flock over NFS needs it for an exclusive lock.
            Fd fd(retryOnInterrupt([&] { return openat(folder, name.c_str(), O_RDWR | O_CREAT | flags, 0666); }));
            // Another user's lock file, which this user may only read, still locks.
            if (!fd && errno == EACCES) {
                fd = Fd(retryOnInterrupt([&] { return openat(folder, name.c_str(), O_RDONLY | flags); }));
                if (!fd && errno == ENOENT)
                    return std::nullopt; // none there, and the folder takes none
            }
            if (!fd) {
                if (folderRefusesNewFiles(errno))
                    return std::nullopt;
                failErrno("open the lock file", name);
            }
            struct stat held {};
            if (fstat(fd.get(), &held) != 0)
                failErrno("fstat", name);
            if (!S_ISREG(held.st_mode))
                fail("lock", name, EINVAL);
            waitForLock(fd.get(), name, deadline);
            struct stat now {};
            if (fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, now))
                return LockFile(folder, name, std::move(fd));
            // Removed by the holder we waited for: take the lock afresh.
        }
    }

    LockFile(LockFile &&) = default;
    LockFile &operator=(LockFile &&) = delete;
    ~LockFile()
    {
        if (fd_) // In a folder that refuses changes the file stays; no matter.
            unlinkat(folder_, name_.c_str(), 0);
    }

private:
    LockFile(int folder, std::string name, Fd fd) : folder_(folder), name_(std::move(name)), fd_(std::move(fd)) {}
    int folder_;
    std::string name_;
    Fd fd_;
};

void randomBytes(unsigned char *out, std::size_t size)
{
#if defined(__linux__)
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = getrandom(out + got, size - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got == size)
        return;
    // No entropy source: still unique enough, as the name is taken exclusively.
    std::uint64_t mix = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^
                        (static_cast<std::uint64_t>(getpid()) << 32);
    for (std::size_t i = got; i < size; ++i) {
        mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        out[i] = static_cast<unsigned char>(mix >> 56);
    }
#else
    arc4random_buf(out, size);
#endif
}

// The new file, made exclusively under an unpredictable name beside the old
// one, and removed again unless it was renamed into place.
class TempFile {
public:
    // An invalid TempFile (with errno set) when none can be made.
    static TempFile create(int folder, const std::string &base, mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            unsigned char bytes[8];
            randomBytes(bytes, sizeof bytes);
            char suffix[2 * sizeof bytes + 1];
            for (std::size_t i = 0; i < sizeof bytes; ++i)
                std::snprintf(suffix + 2 * i, 3, "%02x", bytes[i]);
            std::string name = base + ".tmp-" + suffix;
            const int fd = retryOnInterrupt([&] {
                return openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                              mode);
            });
            if (fd >= 0)
                return TempFile(folder, std::move(name), Fd(fd));
            if (errno != EEXIST)
                return TempFile(folder, {}, Fd());
        }
        errno = EEXIST;
        return TempFile(folder, {}, Fd());
    }

    TempFile(TempFile &&other) noexcept
        : fd_(std::move(other.fd_)), name_(std::exchange(other.name_, {})), folder_(other.folder_)
    {}
    TempFile &operator=(TempFile &&) = delete;
    ~TempFile()
    {
        fd_.reset();
        if (!name_.empty())
            unlinkat(folder_, name_.c_str(), 0);
    }
    explicit operator bool() const { return static_cast<bool>(fd_); }
    void renamedIntoPlace() { name_.clear(); }

    Fd &fd() { return fd_; }
    const std::string &name() const { return name_; }

private:
    TempFile(int folder, std::string n, Fd f) : fd_(std::move(f)), name_(std::move(n)), folder_(folder) {}

    Fd fd_;
    std::string name_;
    int folder_;
};

bool writeAll(int fd, std::string_view data, off_t offset)
{
    while (!data.empty()) {
        const ssize_t n = pwrite(fd, data.data(), data.size(), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

std::string readAll(int fd, const std::string &name)
{
    std::string content;
    char chunk[8192];
    for (off_t offset = 0;;) {
        const ssize_t n = pread(fd, chunk, sizeof chunk, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failErrno("read", name);
        }
        if (n == 0)
            return content;
        content.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
}

int fsyncFd(int fd)
{
    return retryOnInterrupt([&] { return fsync(fd); });
}

// The save by rename. false when the folder takes no new file, or the new file
// cannot be given the old one's owner: the caller then writes in place.
bool replaceByRename(int folder, const std::string &name, const std::string &next, const struct stat *old)
{
    // Only the user can open it while it is written; the old mode comes after.
    TempFile temp = TempFile::create(folder, name, old ? 0600 : 0666);
    if (!temp) {
        if (old && folderRefusesNewFiles(errno))
            return false;
        failErrno("create a new file beside", name);
    }
    if (old) {
        // The old owner, where the user may give it (root may; a user may
        // change the group among his own); otherwise the file is written in
        // place so it keeps its owner.
        struct stat made {};
        if (fstat(temp.fd().get(), &made) != 0)
            failErrno("fstat", temp.name());
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            fchown(temp.fd().get(), old->st_uid, old->st_gid) != 0)
            return false;
        // On the open file, after the owner (a change of owner clears set-id bits).
        if (fchmod(temp.fd().get(), old->st_mode & 07777) != 0)
            failErrno("fchmod", temp.name());
    }
    if (!writeAll(temp.fd().get(), next, 0))
        failErrno("write", temp.name());
    if (fsyncFd(temp.fd().get()) != 0)
        failErrno("fsync", temp.name());
    if (!temp.fd().close())
        failErrno("close", temp.name());
    if (renameat(folder, temp.name().c_str(), folder, name.c_str()) != 0)
        failErrno("rename", temp.name());
    temp.renamedIntoPlace();
    // The rename itself reaches the disk only with its folder. EINVAL: a file
    // system that cannot flush folders, where there is nothing more to do.
    if (fsyncFd(folder) != 0 && errno != EINVAL)
        failErrno("fsync the folder of", name);
    return true;
}

// Puts the old bytes and length back after a failed write in place.
void restore(int fd, const std::string &old)
{
    writeAll(fd, old, 0);
    retryOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(old.size())); });
    fsyncFd(fd);
}

// Reserves room for the new size without changing what readers see.
int reserve(int fd, std::size_t size)
{
#if defined(__linux__)
    if (retryOnInterrupt([&] { return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)); }) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
#endif
    // Extends the file with zeros where the system cannot keep the size.
    return posix_fallocate(fd, 0, static_cast<off_t>(size));
}

// The save in place, for a file whose folder takes no new file: it never leaves
// the file cut or mixed. The room is reserved before the first byte changes, so
// a full disk or a size limit fails with the file untouched; any later failure
// puts the old bytes and length back.
void rewriteInPlace(int fd, const std::string &name, const std::string &old, const std::string &next)
{
    if (next.size() > old.size()) {
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && next.size() > limit.rlim_cur)
            fail("write in place", name, EFBIG);
        if (const int error = reserve(fd, next.size()); error != 0) {
            // Only the emulated reservation changes the file (zeros past the end).
            struct stat now {};
            if (fstat(fd, &now) != 0 || now.st_size != static_cast<off_t>(old.size()))
                restore(fd, old);
            fail("reserve room in place for", name, error);
        }
    }
    if (!writeAll(fd, next, 0)) {
        const int error = errno;
        restore(fd, old);
        fail("write in place", name, error);
    }
    if (next.size() < old.size() &&
        retryOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(next.size())); }) != 0) {
        const int error = errno;
        restore(fd, old);
        fail("truncate in place", name, error);
    }
    if (fsyncFd(fd) != 0) {
        const int error = errno;
        restore(fd, old);
        fail("fsync in place", name, error);
    }
}

Replaced replace(const fs::path &path, const Change &change, std::chrono::milliseconds lockWait)
{
    const Clock::time_point deadline = Clock::now() + lockWait;
    ignoreFileSizeSignal();

    const fs::path target = resolveLinks(path);
    const std::string &targetText = target.native();
    const std::string folderText = target.has_parent_path() ? target.parent_path().native() : std::string(".");
    const std::string name = target.filename().native();
    if (name.empty() || name == "." || name == "..")
        fail("write", targetText, EISDIR);
    Fd folder(
        retryOnInterrupt([&] { return open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY); }));
    if (!folder)
        failErrno("open the folder", folderText);

    const std::string lockName = name + ".lock";
    std::optional<LockFile> lock = LockFile::take(folder.get(), lockName, deadline);

    // Read and write access at once: the system's own verdict on whether the
    // user may write the file. One the user may not write is never replaced.
    Fd file;
    struct stat old {};
    for (;;) {
        file = Fd(retryOnInterrupt([&] {
            return openat(folder.get(), name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
        }));
        if (!file && errno != ENOENT)
            failErrno("open for writing", targetText);
        if (file && fstat(file.get(), &old) != 0)
            failErrno("fstat", targetText);
        if (file && !S_ISREG(old.st_mode))
            fail("write", targetText, EINVAL);
        if (lock)
            break;
        // No lock file can be made in this folder, so no save here can replace
        // the file by rename either: saves lock the file itself.
        if (!file)
            fail("create", targetText, ENOENT);
        waitForLock(file.get(), targetText, deadline);
        struct stat now {};
        if (fstatat(folder.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(old, now))
            break;
    }

    std::optional<std::string> current;
    if (file)
        current = readAll(file.get(), targetText);
    const std::string next = change(current);

    if (replaceByRename(folder.get(), name, next, file ? &old : nullptr))
        return Replaced::ByRename;
    rewriteInPlace(file.get(), targetText, *current, next);
    return Replaced::InPlace;
}

} // namespace

ReplaceResult replaceContent(const std::filesystem::path &path, const Change &change,
                             std::chrono::milliseconds lockWait)
{
    try {
        return ReplaceResult{replace(path, change, lockWait), {}};
    } catch (const Failure &failure) {
        return ReplaceResult{Replaced::No, failure.what};
    }
}

} // namespace plenora::fileplatform
