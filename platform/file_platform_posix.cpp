// The POSIX side of file_platform.h, in one file: descriptors, paths of any
// length reached a folder at a time, the reads, then the lock, the new file
// and the two ways of replacing.
#include "file_platform.h"

#include "save/edits.h"
#include "save/save_journal.h"
#include "save/save_steps.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/random.h>
#endif

namespace plenora::fileplatform::posix {

// The step and the file it concerns are passed as they are, without building a
// string first, so nothing can change errno before it is read.
[[noreturn]] inline void fail(const char *sentence, const std::string &name, int error)
{
    throw SaveFailure{sentence, name, std::generic_category().message(error)};
}

[[noreturn]] inline void failErrno(const char *sentence, const std::string &name)
{
    const int error = errno;
    fail(sentence, name, error);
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
    // Closes, keeping errno as it was: an error being reported stays.
    void reset()
    {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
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

// A file reached through its open folder.
struct Place {
    Fd folder;
    std::string name;  // the last component
    std::string shown; // the whole path, for messages
};

inline bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

namespace fs = std::filesystem;

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
// Passing through a folder needs only the right to search it.
#if defined(O_PATH)
constexpr int PassFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int PassFlags = FolderFlags;
#endif

// Opens a folder; where its path is too long for one call, or folders are to
// be made, a component at a time. Invalid (errno set) on failure.
Fd openFolder(const std::string &path, bool create)
{
    Fd whole(retryOnInterrupt([&] { return open(path.c_str(), FolderFlags); }));
    if (whole || (errno != ENAMETOOLONG && !(create && errno == ENOENT)))
        return whole;

    std::vector<std::string_view> parts;
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    }
    Fd at(retryOnInterrupt([&] { return open(path.starts_with('/') ? "/" : ".", PassFlags); }));
    for (std::size_t i = 0; at && i < parts.size(); ++i) {
        const std::string part(parts[i]);
        const int flags = i + 1 == parts.size() ? FolderFlags : PassFlags;
        Fd next(retryOnInterrupt([&] { return openat(at.get(), part.c_str(), flags); }));
        // Only the settings folder itself is private; XDG asks 0700 of the folders it makes.
        if (!next && errno == ENOENT && create) {
            if (mkdirat(at.get(), part.c_str(), 0700) != 0 && errno != EEXIST)
                return Fd();
            next = Fd(retryOnInterrupt([&] { return openat(at.get(), part.c_str(), flags); }));
        }
        at = std::move(next);
    }
    if (at && parts.empty())
        at = Fd(retryOnInterrupt([&] { return openat(at.get(), ".", FolderFlags); }));
    return at;
}

std::string folderOf(const fs::path &path)
{
    return path.has_parent_path() ? path.parent_path().native() : std::string(".");
}

Stamp stampFrom(const struct stat &st)
{
    Stamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
#if defined(__APPLE__)
    s.modified = st.st_mtimespec.tv_sec * 1000000000LL + st.st_mtimespec.tv_nsec;
    s.changed = st.st_ctimespec.tv_sec * 1000000000LL + st.st_ctimespec.tv_nsec;
#else
    s.modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    s.changed = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
#endif
    return s;
}

} // namespace

// Throws when the folder cannot be opened (or made, with create).
Place placeOf(const fs::path &path, bool create)
{
    Place place{Fd(), path.filename().native(), path.native()};
    if (place.name.empty() || place.name == "." || place.name == "..")
        fail(failed::Write, place.shown, EISDIR);
    place.folder = openFolder(folderOf(path), create);
    if (!place.folder)
        failErrno(create ? failed::MakeFolder : failed::OpenFolder, folderOf(path));
    return place;
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link, or does not exist), opened through its folder. Only the last
// component is followed: links among the folders are resolved by the system
// as usual.
Place resolveLinks(fs::path path, bool create)
{
    for (int hops = 0;; ++hops) {
        Place place = placeOf(path, create && hops == 0);
        struct stat st {};
        if (fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return place;
            failErrno(failed::ReadAttributes, place.shown);
        }
        if (!S_ISLNK(st.st_mode))
            return place;
        if (hops == 40)
            fail(failed::FollowLinks, place.shown, ELOOP);
        std::string target(static_cast<std::size_t>(std::max<off_t>(st.st_size, 64)) + 1, '\0');
        for (;;) {
            const ssize_t n = readlinkat(place.folder.get(), place.name.c_str(), target.data(), target.size());
            if (n < 0)
                failErrno(failed::FollowLinks, place.shown);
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

namespace {

// Reads up to size bytes at offset; the count, or -1 (errno set).
ssize_t readAt(int fd, char *out, std::size_t size, std::uint64_t offset)
{
    return retryOnInterrupt([&] { return pread(fd, out, size, static_cast<off_t>(offset)); });
}

} // namespace

// The whole file from its start; false (errno set) on a read error.
bool readAll(int fd, std::string &content, std::size_t sizeHint)
{
    content.assign(sizeHint, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == content.size()) {
            // As long as its size said; it may have grown since.
            char more[8192];
            const ssize_t n = readAt(fd, more, sizeof more, got);
            if (n <= 0)
                return n == 0;
            content.append(more, static_cast<std::size_t>(n));
            got += static_cast<std::size_t>(n);
            continue;
        }
        const ssize_t n = readAt(fd, content.data() + got, content.size() - got, got);
        if (n < 0)
            return false;
        if (n == 0) {
            content.resize(got);
            return true;
        }
        got += static_cast<std::size_t>(n);
    }
}

// Reads the open file's text from its start, handing it to take in pieces
// (at least one) read into buffer; false (errno set) on a read error.
bool readText(int fd, std::string &buffer, const std::function<void(std::string_view)> &take, TextRead &read)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return false;
    const auto size = static_cast<std::uint64_t>(st.st_size);
    const std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(size, savejournal::TailToLook));
    buffer.resize(std::max(buffer.size(), tail));
    const ssize_t looked = readAt(fd, buffer.data(), tail, size - tail);
    if (looked < 0)
        return false;
    if (savejournal::mayEndWithRecord(std::string_view(buffer.data(), static_cast<std::size_t>(looked)),
                                      static_cast<std::uint64_t>(looked) == size)) {
        std::string bytes;
        if (!readAll(fd, bytes, static_cast<std::size_t>(size)))
            return false;
        read.hold(std::move(bytes));
        take(read.text());
        return true;
    }
    std::uint64_t at = 0;
    for (;;) {
        const ssize_t n = readAt(fd, buffer.data(), buffer.size(), at);
        if (n < 0)
            return false;
        if (n == 0 && at > 0)
            break;
        take(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        at += static_cast<std::uint64_t>(n);
        if (n == 0)
            break;
    }
    read.size = at;
    return true;
}

int fsyncFd(int fd)
{
    return retryOnInterrupt([&] { return fsync(fd); });
}

namespace {

// Opens the file for reading, through its folder where the path is too long.
Fd openForReading(const fs::path &path)
{
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    Fd fd(retryOnInterrupt([&] { return open(path.c_str(), flags); }));
    if (fd || errno != ENAMETOOLONG)
        return fd;
    try {
        const Place place = placeOf(path, false);
        return Fd(retryOnInterrupt([&] { return openat(place.folder.get(), place.name.c_str(), flags); }));
    } catch (const SaveFailure &) {
        return Fd();
    }
}

} // namespace

} // namespace plenora::fileplatform::posix

namespace plenora::fileplatform {

using namespace posix;

std::optional<Stamp> stampOf(const std::filesystem::path &path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        if (errno != ENAMETOOLONG)
            return std::nullopt;
        try {
            const Place place = placeOf(path, false);
            if (fstatat(place.folder.get(), place.name.c_str(), &st, 0) != 0)
                return std::nullopt;
        } catch (const SaveFailure &) {
            return std::nullopt;
        }
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    return stampFrom(st);
}

std::optional<Stamp> readPieces(const std::filesystem::path &path,
                                const std::function<void(std::string_view piece)> &take)
{
    const Fd fd = openForReading(path);
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string buffer(pieceRoomFor(static_cast<std::uint64_t>(st.st_size)), '\0');
    TextRead read;
    if (!readText(fd.get(), buffer, take, read))
        return std::nullopt;
    return stampFrom(st);
}

Access accessOf(const std::filesystem::path &path)
{
    Access access;
    struct stat st {};
    try {
        const Place place = placeOf(path, false);
        if (fstatat(place.folder.get(), place.name.c_str(), &st, 0) != 0)
            return access;
        access.exists = true;
        // The effective user's rights, as the kernel will judge the save; a
        // folder must also be searchable to make a file in it.
        const int mode = S_ISDIR(st.st_mode) ? (W_OK | X_OK) : W_OK;
        access.writable = faccessat(place.folder.get(), place.name.c_str(), mode, AT_EACCESS) == 0;
    } catch (const SaveFailure &) {
    }
    return access;
}

std::string shownPath(const std::filesystem::path &path)
{
    return path.native();
}

} // namespace plenora::fileplatform

namespace plenora::fileplatform {

namespace {

using namespace posix;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The errors that mean "this folder takes no new file" (refused, read-only,
// no space or no inode left, over quota), as opposed to a broken request.
bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// True when a test has the system refuse this step (save_steps.h), with the
// refusal a locked-down folder or file gives.
bool refused(SaveStep step)
{
    if (reachStep(step) == StepOutcome::Go)
        return false;
    errno = EACCES;
    return true;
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

// ---------------------------------------------------------------------------
// Paths of any length

// ---------------------------------------------------------------------------
// The lock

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
            failErrno(failed::Lock, name);
        const auto now = Clock::now();
        if (now >= deadline)
            throw SaveFailure{failed::Busy, {}, {}, true};
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

// The settings file, open for reading and writing (the system's own verdict
// on whether the user may write it: one he may not is never replaced) and
// locked. A missing file is made empty first, so that there is a file to lock.
struct LockedFile {
    Fd fd;
    struct stat st {};
    bool made = false; // made empty by this save
};

LockedFile lockSettings(const Place &place, Clock::time_point deadline)
{
    const int folder = place.folder.get();
    constexpr int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    for (;;) {
        LockedFile locked;
        locked.fd = Fd(retryOnInterrupt([&] { return openat(folder, place.name.c_str(), flags); }));
        if (!locked.fd && errno == ENOENT) {
            locked.fd = Fd(
                retryOnInterrupt([&] { return openat(folder, place.name.c_str(), flags | O_CREAT | O_EXCL, 0666); }));
            if (!locked.fd && errno == EEXIST)
                continue;
            if (!locked.fd)
                failErrno(failed::Create, place.shown);
            locked.made = true;
        }
        if (!locked.fd)
            failErrno(failed::OpenForWriting, place.shown);
        if (fstat(locked.fd.get(), &locked.st) != 0)
            failErrno(failed::ReadAttributes, place.shown);
        if (!S_ISREG(locked.st.st_mode))
            fail(failed::Write, place.shown, EINVAL);
        waitForLock(locked.fd.get(), place.shown, deadline);
        // A save that held the lock before may have rewritten this file in
        // place: its size is read again, and a file this save made empty is
        // no longer its own once another save has written it.
        if (fstat(locked.fd.get(), &locked.st) != 0)
            failErrno(failed::ReadAttributes, place.shown);
        locked.made = locked.made && locked.st.st_size == 0;
        // Still the file at the path? That save may also have renamed a new
        // one over it.
        struct stat now {};
        if (fstatat(folder, place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(locked.st, now))
            return locked;
    }
}

// ---------------------------------------------------------------------------
// The new file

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

constexpr std::string_view TempInfix = ".tmp-";
constexpr std::size_t TempDigits = 16;

bool isTempName(std::string_view entry, const std::string &name)
{
    if (entry.size() != name.size() + TempInfix.size() + TempDigits || !entry.starts_with(name) ||
        entry.substr(name.size(), TempInfix.size()) != TempInfix)
        return false;
    return std::all_of(entry.end() - TempDigits, entry.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes the temporary files of saves that died. Called with the settings
// file locked, and every save makes its temporary file only while it holds
// that lock and removes or renames it before letting go: so a temporary file
// found now belongs to a dead save. Each live one is also locked by its save,
// which a dead save's is not; one that cannot be opened to see (another
// user's, private) is dead by the first rule.
void removeDeadTemporaryFiles(int folder, const std::string &name)
{
    if (reachStep(SaveStep::ClearDeadFiles) == StepOutcome::Refuse)
        return;
    const int copy = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return;
    DIR *dir = fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return;
    }
    std::vector<std::string> found;
    while (const dirent *entry = readdir(dir))
        if (isTempName(entry->d_name, name))
            found.emplace_back(entry->d_name);
    closedir(dir);
    for (const std::string &temp : found) {
        const Fd fd(retryOnInterrupt(
            [&] { return openat(folder, temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK); }));
        if (fd) {
            struct stat st {};
            if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
        } else if (errno != EACCES) {
            continue; // a link, say: none of ours
        }
        unlinkat(folder, temp.c_str(), 0);
    }
}

// The new file, made exclusively under an unpredictable name beside the old
// one, locked while its save lives, and removed again unless it was renamed
// into place.
class TempFile {
public:
    // An invalid TempFile (with errno set) when none can be made.
    static TempFile create(int folder, const std::string &base, mode_t mode)
    {
        if (refused(SaveStep::MakeNewFile))
            return TempFile(folder, {}, Fd());
        for (int attempt = 0; attempt < 100; ++attempt) {
            unsigned char bytes[TempDigits / 2];
            randomBytes(bytes, sizeof bytes);
            char suffix[TempDigits + 1];
            for (std::size_t i = 0; i < sizeof bytes; ++i)
                std::snprintf(suffix + 2 * i, 3, "%02x", bytes[i]);
            std::string name = base + std::string(TempInfix) + suffix;
            const int fd = retryOnInterrupt([&] {
                return openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                              mode);
            });
            if (fd >= 0) {
                // Marks it live for removeDeadTemporaryFiles.
                retryOnInterrupt([&] { return flock(fd, LOCK_EX | LOCK_NB); });
                return TempFile(folder, std::move(name), Fd(fd));
            }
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
        // Removed before its lock goes with the descriptor.
        if (!name_.empty())
            unlinkat(folder_, name_.c_str(), 0);
        fd_.reset();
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

// ---------------------------------------------------------------------------
// Replacing

// The new text: the current one's kept bytes, from the settings file or from
// memory where the text is held, and the edits' text between them.
struct NewText {
    const std::vector<Edit> &edits;
    const TextRead &current;
    int file; // the settings file
    std::string &buffer;
};

void writeNewText(int fd, const NewText &next, const std::string &tempName, const std::string &shown)
{
    std::uint64_t at = 0, kept = 0;
    const auto write = [&](std::string_view bytes) {
        if (!writeAll(fd, bytes, static_cast<off_t>(at)))
            failErrno(failed::Write, tempName);
        at += bytes.size();
    };
    const auto keep = [&](std::uint64_t upTo) {
        if (next.current.held()) {
            write(next.current.text().substr(kept, upTo - kept));
            kept = upTo;
        }
        while (kept < upTo) {
            const ssize_t n = retryOnInterrupt([&] {
                return pread(next.file, next.buffer.data(), std::min<std::uint64_t>(next.buffer.size(), upTo - kept),
                             static_cast<off_t>(kept));
            });
            // A file cut short meanwhile by a program that does not lock it.
            if (n == 0)
                errno = EIO;
            if (n <= 0)
                failErrno(failed::Read, shown);
            write(std::string_view(next.buffer.data(), static_cast<std::size_t>(n)));
            kept += static_cast<std::uint64_t>(n);
        }
    };
    for (const Edit &edit : next.edits) {
        keep(edit.from);
        write(edit.text);
        kept = edit.to;
    }
    keep(next.current.size);
}

// The save by rename. false when the folder takes no new file, or the new file
// cannot be given the old one's owner, or may not replace it (a folder with
// the sticky bit, another user's file): the caller then writes in place.
bool replaceByRename(const Place &place, const NewText &next, const struct stat &old, bool fresh)
{
    const int folder = place.folder.get();
    removeDeadTemporaryFiles(folder, place.name);
    // Only the user can open it while it is written; the old mode comes after.
    TempFile temp = TempFile::create(folder, place.name, 0600);
    if (!temp) {
        if (folderRefusesNewFiles(errno))
            return false;
        failErrno(failed::CreateBeside, place.shown);
    }
    if (!fresh) {
        // The old owner, where the user may give it (root may; a user may
        // change the group among his own); otherwise the file is written in
        // place so it keeps its owner.
        struct stat made {};
        if (fstat(temp.fd().get(), &made) != 0)
            failErrno(failed::ReadAttributes, temp.name());
        if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
            fchown(temp.fd().get(), old.st_uid, old.st_gid) != 0)
            return false;
    }
    // On the open file, after the owner (a change of owner clears set-id bits).
    // A file this save made has the mode the umask gave it.
    if (fchmod(temp.fd().get(), old.st_mode & 07777) != 0)
        failErrno(failed::SetPermissions, temp.name());
    if (refused(SaveStep::WriteNewFile))
        failErrno(failed::Write, temp.name());
    writeNewText(temp.fd().get(), next, temp.name(), place.shown);
    if (refused(SaveStep::FlushNewFile) || fsyncFd(temp.fd().get()) != 0)
        failErrno(failed::Flush, temp.name());
    if (refused(SaveStep::MoveIntoPlace) || renameat(folder, temp.name().c_str(), folder, place.name.c_str()) != 0) {
        if (errno == EPERM || errno == EACCES)
            return false;
        failErrno(failed::MoveOver, place.shown);
    }
    temp.renamedIntoPlace();
    // The rename reaches the disk with its folder. The file holds the new
    // content whatever this gives: a failure here is no failed save.
    if (!refused(SaveStep::FlushFolder))
        fsyncFd(folder);
    return true;
}

// Reserves room up to size without changing what readers see; 0 or the error.
int reserve(int fd, std::uint64_t size)
{
#if defined(__linux__)
    if (retryOnInterrupt([&] { return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)); }) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
#endif
    // Where the system cannot keep the size, the tail is written at once.
    (void)fd;
    (void)size;
    return 0;
}

// Cuts the file back to what it was, after the tail of a failed rewrite.
void cutBack(int fd, std::uint64_t size)
{
    retryOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(size)); });
}

// The save in place, for a file whose folder takes no new file; see
// save_journal.h. Returns once the file reads as the new text.
void rewriteInPlace(int fd, const std::string &name, std::string_view bytes, std::string_view current,
                    std::string_view next)
{
    // A save killed in the middle left its record: complete it first, so the
    // bytes before this save's record are the current text.
    if (bytes != current) {
        if (!writeAll(fd, current, 0) || fsyncFd(fd) != 0)
            failErrno(failed::CompleteInterrupted, name);
        if (retryOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(current.size())); }) != 0 ||
            fsyncFd(fd) != 0)
            failErrno(failed::CompleteInterrupted, name);
        bytes = current;
    }
    const savejournal::Plan plan = savejournal::plan(bytes, next);
    const std::uint64_t end = plan.tailAt + plan.tail.size();
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && end > limit.rlim_cur)
        fail(failed::WriteInPlace, name, EFBIG);
    // Room first, so a full disk fails with the file untouched.
    if (const int error = reserve(fd, end); error != 0)
        fail(failed::ReserveInPlace, name, error);
    if (refused(SaveStep::WriteRecord) || !writeAll(fd, plan.tail, static_cast<off_t>(plan.tailAt)) ||
        fsyncFd(fd) != 0) {
        const int error = errno;
        cutBack(fd, plan.tailAt);
        fail(failed::WriteInPlace, name, error);
    }
    // From here the file reads as the new text, whatever fails: the rest only
    // makes its bytes say so without the record.
    if (refused(SaveStep::WriteFront) || !writeAll(fd, plan.front, static_cast<off_t>(plan.frontAt)) ||
        fsyncFd(fd) != 0)
        return;
    if (!refused(SaveStep::CutToLength) &&
        retryOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(plan.newSize)); }) == 0)
        fsyncFd(fd);
}

} // namespace

Replaced replaceContent(const std::filesystem::path &path, PieceChange &change, std::chrono::milliseconds lockWait)
{
    const Clock::time_point deadline = Clock::now() + lockWait;
    ignoreFileSizeSignal();

    const Place place = resolveLinks(path, true);
    LockedFile locked = lockSettings(place, deadline);
    // A file this save made empty goes again if the save fails.
    struct RemoveUnlessSaved {
        const Place &place;
        const LockedFile &locked;
        bool saved = false;
        ~RemoveUnlessSaved()
        {
            struct stat now {};
            if (!saved && locked.made &&
                fstatat(place.folder.get(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameFile(now, locked.st) && now.st_size == 0)
                unlinkat(place.folder.get(), place.name.c_str(), 0);
        }
    } removeUnlessSaved{place, locked};

    // One buffer for reading the file and for copying what it keeps.
    std::string buffer(pieceRoomFor(static_cast<std::uint64_t>(locked.st.st_size)), '\0');
    TextRead current;
    if (!locked.made && !readText(
                            locked.fd.get(), buffer, [&](std::string_view piece) { change.read(piece); }, current))
        failErrno(failed::Read, place.shown);
    const std::vector<Edit> edits = change.edits();
    if (!editsFit(edits, current.size))
        fail(failed::Write, place.shown, EINVAL);

    if (replaceByRename(place, NewText{edits, current, locked.fd.get(), buffer}, locked.st, locked.made)) {
        removeUnlessSaved.saved = true;
        reachStep(SaveStep::Finish);
        return Replaced::ByRename;
    }
    // In place the old and new texts are needed whole (save_journal.h).
    if (!current.held()) {
        std::string bytes;
        if (!locked.made && !readAll(locked.fd.get(), bytes, static_cast<std::size_t>(current.size)))
            failErrno(failed::Read, place.shown);
        if (bytes.size() != current.size)
            fail(failed::Read, place.shown, EIO);
        current.bytes = std::move(bytes);
    }
    rewriteInPlace(locked.fd.get(), place.shown, *current.bytes, current.text(), edited(current.text(), edits));
    removeUnlessSaved.saved = true;
    reachStep(SaveStep::Finish);
    return Replaced::InPlace;
}

} // namespace plenora::fileplatform
