// The POSIX file layer's paths, reads and writes (files_posix.h), and the
// functions of file_platform.h that only read.
#include "files_posix.h"

#include "save_journal.h"

#include <algorithm>
#include <vector>

#include <fcntl.h>

namespace plenora::fileplatform::posix {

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

Content readContent(const std::filesystem::path &path)
{
    Content content;
    std::string text;
    content.stamp = readPieces(path, [&](std::string_view piece) { text.append(piece); });
    if (content.stamp)
        content.text = std::move(text);
    return content;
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
