// The Windows side of file_platform.h, in one file: handles, paths of any
// length in their \\?\ form, the reads, then the lock, the new file and the
// two ways of replacing.
#include "file_platform.h"

#include "save/edits.h"
#include "save/save_journal.h"
#include "save/save_steps.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>

#include <bcrypt.h>

namespace plenora::fileplatform::windows {

std::string utf8(std::wstring_view text);

std::string describeError(DWORD error);

// A path as the user reads it: absolute, backslashes only.
std::filesystem::path userForm(const std::filesystem::path &path);

// The same path as the system takes it at any length: past MAX_PATH, in the
// \\?\ form that no call cuts short (it is used as it is, so it is made
// absolute and normal first).
std::filesystem::path systemForm(const std::filesystem::path &userPath);

[[noreturn]] inline void fail(const char *sentence, const std::filesystem::path &name, DWORD error)
{
    throw SaveFailure{sentence, utf8(name.native()), describeError(error)};
}

[[noreturn]] inline void failLastError(const char *sentence, const std::filesystem::path &name)
{
    const DWORD error = GetLastError();
    fail(sentence, name, error);
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    Handle(Handle &&other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle &operator=(Handle &&other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { reset(); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes, keeping the last error as it was: an error being reported stays.
    void reset()
    {
        if (handle_ != INVALID_HANDLE_VALUE) {
            const DWORD saved = GetLastError();
            CloseHandle(handle_);
            SetLastError(saved);
        }
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

inline constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

inline Handle openFile(const std::filesystem::path &path, DWORD access, DWORD share, DWORD disposition, DWORD flags = 0)
{
    return Handle(CreateFileW(path.c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr));
}

struct FileId {
    DWORD volume = 0, high = 0, low = 0;
    bool operator==(const FileId &) const = default;
};

namespace fs = std::filesystem;

std::string utf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string describeError(DWORD error)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    if (text.empty())
        return "error " + std::to_string(error);
    return utf8(text);
}

// A path as the user reads it: absolute, backslashes only.
fs::path userForm(const fs::path &path)
{
    std::error_code ignored;
    fs::path whole = fs::absolute(path, ignored);
    if (whole.empty())
        whole = path;
    return whole.lexically_normal().make_preferred();
}

// The same path as the system takes it at any length: past MAX_PATH, in the
// \\?\ form that no call cuts short (it is used as it is, so it is made
// absolute and normal first).
fs::path systemForm(const fs::path &userPath)
{
    const std::wstring &text = userPath.native();
    if (text.size() < MAX_PATH - 12 || text.starts_with(LR"(\\?\)") || !userPath.is_absolute())
        return userPath;
    if (text.starts_with(LR"(\\)"))
        return fs::path(LR"(\\?\UNC\)" + text.substr(2));
    return fs::path(LR"(\\?\)" + text);
}

std::optional<FileId> idOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info))
        return std::nullopt;
    return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::uint64_t sizeOf(HANDLE file)
{
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

bool writeAt(HANDLE file, std::string_view data, std::uint64_t offset)
{
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1U << 30));
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD written = 0;
        if (!WriteFile(file, data.data(), chunk, &written, &at))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data.remove_prefix(written);
        offset += written;
    }
    return true;
}

bool setLength(HANDLE file, std::uint64_t size)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

// Reads up to size bytes at offset into out; false (last error set) on a
// read error. Past the end it reads nothing.
bool readAt(HANDLE file, char *out, DWORD size, std::uint64_t offset, DWORD &got)
{
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    got = 0;
    return ReadFile(file, out, size, &got, &at) || GetLastError() == ERROR_HANDLE_EOF;
}

// The whole file from its start; false (last error set) on a read error.
bool readAll(HANDLE file, std::string &content)
{
    content.assign(static_cast<std::size_t>(sizeOf(file)), '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == content.size())
            content.resize(have + 65536); // it may have grown since its size was taken
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(content.size() - have, 1U << 30));
        if (!readAt(file, content.data() + have, want, have, n))
            return false;
        have += n;
        if (n == 0) {
            content.resize(have);
            return true;
        }
    }
}

// Reads the open file's text from its start, handing it to take in pieces
// (at least one) read into buffer; false (last error set) on a read error.
bool readText(HANDLE file, std::string &buffer, const std::function<void(std::string_view)> &take, TextRead &read)
{
    const std::uint64_t size = sizeOf(file);
    const auto tail = static_cast<DWORD>(std::min<std::uint64_t>(size, savejournal::TailToLook));
    buffer.resize(std::max<std::size_t>(buffer.size(), tail));
    DWORD looked = 0;
    if (!readAt(file, buffer.data(), tail, size - tail, looked))
        return false;
    if (savejournal::mayEndWithRecord(std::string_view(buffer.data(), looked), looked == size)) {
        std::string bytes;
        if (!readAll(file, bytes))
            return false;
        read.hold(std::move(bytes));
        take(read.text());
        return true;
    }
    std::uint64_t at = 0;
    for (;;) {
        DWORD n = 0;
        if (!readAt(file, buffer.data(), static_cast<DWORD>(buffer.size()), at, n))
            return false;
        if (n == 0 && at > 0)
            break;
        take(std::string_view(buffer.data(), n));
        at += n;
        if (n == 0)
            break;
    }
    read.size = at;
    return true;
}

namespace {

// Size and last write time, from one call by path. Windows has no status
// change time, and the file index needs an open handle: the stamp goes without.
std::optional<Stamp> stampByPath(const fs::path &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(systemForm(userForm(path)).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    Stamp stamp;
    stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // 100 ns steps since 1601.
    const auto since1601 =
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    stamp.modified = (static_cast<std::int64_t>(since1601) - 116444736000000000LL) * 100;
    stamp.changed = stamp.modified;
    return stamp;
}

// Whether the system would open path with access, as a save would.
bool systemGrants(const fs::path &path, DWORD access, DWORD flags)
{
    const Handle handle(CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
    // In use by another program, which does not take the right away.
    return handle || GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace

} // namespace plenora::fileplatform::windows

namespace plenora::fileplatform {

using namespace windows;

std::optional<Stamp> stampOf(const std::filesystem::path &path)
{
    return stampByPath(path);
}

std::optional<Stamp> readPieces(const std::filesystem::path &path,
                                const std::function<void(std::string_view piece)> &take)
{
    const fs::path system = systemForm(userForm(path));
    const std::optional<Stamp> stamp = stampByPath(path);
    const Handle file(
        CreateFileW(system.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!stamp || !file)
        return std::nullopt;
    std::string buffer(pieceRoomFor(sizeOf(file.get())), '\0');
    TextRead read;
    if (!readText(file.get(), buffer, take, read))
        return std::nullopt;
    return stamp;
}

Access accessOf(const std::filesystem::path &path)
{
    Access access;
    const fs::path system = systemForm(userForm(path));
    const DWORD attributes = GetFileAttributesW(system.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return access;
    access.exists = true;
    // Making a file in a folder is the right to add one there; a read-only
    // file is refused to everyone (even root under Wine).
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        access.writable = systemGrants(system, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS);
    else
        access.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0 && systemGrants(system, GENERIC_WRITE, 0);
    return access;
}

std::string shownPath(const std::filesystem::path &path)
{
    return utf8(std::filesystem::path(path).make_preferred().native());
}

} // namespace plenora::fileplatform

namespace plenora::fileplatform {

namespace {

using namespace windows;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// True when a test has the system refuse this step (save_steps.h); the
// refusal is the one a locked-down folder or file gives.
bool refused(SaveStep step)
{
    if (reachStep(step) == StepOutcome::Go)
        return false;
    SetLastError(ERROR_ACCESS_DENIED);
    return true;
}

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr DWORD DiskQuotaExceeded = 1295;

// The errors that mean "this folder takes no new file" (refused, read-only
// medium, no space, over quota), as opposed to a broken request.
bool folderRefusesNewFiles(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_DISK_FULL ||
           error == ERROR_HANDLE_DISK_FULL || error == DiskQuotaExceeded || error == ERROR_NOT_SUPPORTED;
}

// Errors that another program's open handle gives (a reader, a virus
// scanner, an indexer) and that go away when it lets go.
bool transient(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

void pauseUntil(Clock::time_point deadline, std::chrono::microseconds &pause)
{
    std::this_thread::sleep_for(
        std::min<Clock::duration>(pause, std::max<Clock::duration>(deadline - Clock::now(), {})));
    pause = std::min(pause * 2, std::chrono::microseconds(10000));
}

// The missing folders of the path, made one by one (each inherits its
// parent's security, as a per-user folder's private rights).
void makeFolders(const fs::path &folder)
{
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const DWORD attributes = GetFileAttributesW(systemForm(at).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                fail(failed::MakeFolder, folder, ERROR_DIRECTORY);
            break;
        }
        missing.push_back(at);
    }
    for (auto each = missing.rbegin(); each != missing.rend(); ++each)
        if (!CreateDirectoryW(systemForm(*each).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            failLastError(failed::MakeFolder, folder);
}

// The file a link (a symbolic link or a junction's file) ends at; the path
// itself when it is none or does not exist.
fs::path resolveLinks(const fs::path &path)
{
    const DWORD attributes = GetFileAttributesW(systemForm(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const Handle file(CreateFileW(systemForm(path).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // A link to a missing file fails here: Windows makes no file through a link.
    if (!file)
        failLastError(failed::FollowLinks, path);
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0)
            failLastError(failed::FollowLinks, path);
        if (n < target.size()) {
            target.resize(n);
            // The user's form, without the \\?\ the call puts in front.
            if (target.starts_with(LR"(\\?\UNC\)"))
                return fs::path(L"\\\\" + target.substr(8));
            if (target.starts_with(LR"(\\?\)"))
                return fs::path(target.substr(4));
            return fs::path(target);
        }
        target.resize(n);
    }
}

// ---------------------------------------------------------------------------
// The lock: one byte far past the end of the file, locked exclusively. A
// lock on a range of the file would bar readers from it (Windows' locks are
// mandatory); this one bars only other saves. A holder that died released
// its locks with its process.

constexpr DWORD LockAtLow = 0xFFFFFFFE, LockAtHigh = 0x7FFFFFFF;

bool tryLock(HANDLE file)
{
    OVERLAPPED at{};
    at.Offset = LockAtLow;
    at.OffsetHigh = LockAtHigh;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// The temporary files: "<name>.tmp-<16 hex digits>" beside the settings
// file, made only by a save that holds its lock, and locked (the same byte)
// by their save until they are moved into place or removed.
constexpr std::wstring_view TempInfix = L".tmp-";
constexpr std::size_t TempDigits = 16;

bool isTempName(std::wstring_view entry, std::wstring_view name)
{
    if (entry.size() != name.size() + TempInfix.size() + TempDigits || !entry.starts_with(name) ||
        entry.substr(name.size(), TempInfix.size()) != TempInfix)
        return false;
    return std::all_of(entry.end() - TempDigits, entry.end(),
                       [](wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); });
}

// Removes the temporary files of saves that died, with the settings file
// locked. True when one belongs to a live save: one that has given up the
// settings file's lock to move its new file into place, and holds the new
// file's.
bool clearDeadTemporaryFiles(const fs::path &target)
{
    if (reachStep(SaveStep::ClearDeadFiles) == StepOutcome::Refuse)
        return false;
    const fs::path folder = target.parent_path();
    const std::wstring name = target.filename().native();
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(systemForm(folder / (name + L".tmp-*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    std::vector<fs::path> temps;
    do {
        if (isTempName(found.cFileName, name))
            temps.push_back(folder / found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    bool live = false;
    for (const fs::path &temp : temps) {
        // Its save shares reading and deletion only.
        const Handle file = openFile(systemForm(temp), GENERIC_READ | DELETE, ShareAll, OPEN_EXISTING);
        if (!file && GetLastError() == ERROR_FILE_NOT_FOUND)
            continue; // gone meanwhile
        if (!file || !tryLock(file.get())) {
            live = true;
            continue;
        }
        FILE_DISPOSITION_INFO dispose{};
        dispose.DeleteFile = TRUE;
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &dispose, sizeof dispose);
    }
    return live;
}

// The settings file, open for reading and writing (the system's own verdict
// on whether the user may write it: one he may not is never replaced) and
// locked. A missing file is made empty first, so that there is a file to lock.
struct LockedFile {
    Handle file;
    FileId id;
    bool made = false; // made empty by this save
};

// The identity of the settings file open in `file`, once it is known to be a
// regular file the user may write.
FileId writableFileId(HANDLE file, const fs::path &target)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info))
        failLastError(failed::ReadAttributes, target);
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        fail(failed::Write, target, ERROR_INVALID_PARAMETER);
    // Refused whoever asks (a process that passes the check, as root
    // under Wine, included).
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        fail(failed::OpenForWriting, target, ERROR_ACCESS_DENIED);
    return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// One try at opening the settings file for reading and writing, made empty
// where it is missing; nullopt where the try is to be made again (another
// save made the file meanwhile, or a program holds it unshared).
std::optional<LockedFile> openForWriting(const fs::path &system, const fs::path &target, Clock::time_point deadline)
{
    LockedFile locked;
    // Every access shared: readers, and other saves trying the lock, keep
    // theirs.
    locked.file = openFile(system, GENERIC_READ | GENERIC_WRITE, ShareAll, OPEN_EXISTING);
    if (!locked.file && GetLastError() == ERROR_FILE_NOT_FOUND) {
        locked.file = openFile(system, GENERIC_READ | GENERIC_WRITE, ShareAll, CREATE_NEW);
        if (!locked.file && GetLastError() == ERROR_FILE_EXISTS)
            return std::nullopt;
        if (!locked.file)
            failLastError(failed::Create, target);
        locked.made = true;
    }
    if (!locked.file) {
        // Held by a program that shares nothing (an editor saving it): wait.
        if (GetLastError() == ERROR_SHARING_VIOLATION && Clock::now() < deadline)
            return std::nullopt;
        failLastError(failed::OpenForWriting, target);
    }
    locked.id = writableFileId(locked.file.get(), target);
    return locked;
}

LockedFile lockSettings(const fs::path &target, Clock::time_point deadline)
{
    const fs::path system = systemForm(target);
    auto pause = std::chrono::microseconds(200);
    for (;; pauseUntil(deadline, pause)) {
        std::optional<LockedFile> locked = openForWriting(system, target, deadline);
        if (!locked)
            continue;
        // A waiting save keeps no handle open between its tries: an open
        // handle would bar the holder from moving its new file over this one.
        if (tryLock(locked->file.get())) {
            // A save that held the lock before may have written the file
            // made empty here: then it is no longer this save's to remove.
            locked->made = locked->made && sizeOf(locked->file.get()) == 0;
            // Still the file at the path (a save may have moved a new one
            // over it), and no save between letting go of it and moving its
            // new file in?
            const Handle now = openFile(system, 0, ShareAll, OPEN_EXISTING);
            if (now && idOf(now.get()) == locked->id && !clearDeadTemporaryFiles(target))
                return std::move(*locked);
        }
        if (Clock::now() >= deadline)
            throw SaveFailure{failed::Busy, {}, {}, true};
    }
}

// ---------------------------------------------------------------------------
// The new file

void randomBytes(unsigned char *out, ULONG size)
{
    if (BCryptGenRandom(nullptr, out, size, BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0)
        return;
    // Still unique enough, as the name is taken exclusively.
    std::uint64_t mix = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^
                        (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32);
    for (ULONG i = 0; i < size; ++i) {
        mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        out[i] = static_cast<unsigned char>(mix >> 56);
    }
}

// The new file, made exclusively under an unpredictable name beside the old
// one, locked while its save lives, and removed again unless it was moved
// into place.
class TempFile {
public:
    // An invalid TempFile (with the last error set) when none can be made.
    static TempFile create(const fs::path &target)
    {
        if (refused(SaveStep::MakeNewFile))
            return TempFile({}, Handle());
        for (int attempt = 0; attempt < 100; ++attempt) {
            unsigned char bytes[TempDigits / 2];
            randomBytes(bytes, sizeof bytes);
            wchar_t suffix[TempDigits + 1];
            for (std::size_t i = 0; i < sizeof bytes; ++i)
                std::swprintf(suffix + 2 * i, 3, L"%02x", bytes[i]);
            fs::path name = target;
            name += TempInfix;
            name += suffix;
            // Deletion shared, so the move can take it while it is open;
            // locked at once, so no other save takes it for a dead one's.
            Handle file = openFile(systemForm(name), GENERIC_READ | GENERIC_WRITE | DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW, FILE_FLAG_WRITE_THROUGH);
            if (file) {
                tryLock(file.get());
                return TempFile(std::move(name), std::move(file));
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
                return TempFile({}, Handle());
        }
        SetLastError(ERROR_FILE_EXISTS);
        return TempFile({}, Handle());
    }

    TempFile(TempFile &&other) noexcept : file_(std::move(other.file_)), name_(std::exchange(other.name_, {})) {}
    TempFile &operator=(TempFile &&) = delete;
    ~TempFile()
    {
        // Removed through its own handle, before its lock goes with it.
        if (!name_.empty() && file_) {
            FILE_DISPOSITION_INFO dispose{};
            dispose.DeleteFile = TRUE;
            SetFileInformationByHandle(file_.get(), FileDispositionInfo, &dispose, sizeof dispose);
        }
        file_.reset();
    }
    explicit operator bool() const { return static_cast<bool>(file_); }
    void movedIntoPlace() { name_.clear(); }

    HANDLE file() const { return file_.get(); }
    const fs::path &name() const { return name_; }

private:
    TempFile(fs::path n, Handle f) : file_(std::move(f)), name_(std::move(n)) {}

    Handle file_;
    fs::path name_;
};

// ---------------------------------------------------------------------------
// Replacing

// The old file's attributes and creation time go to the new one, as the
// user's Explorer shows them.
void keepAttributes(HANDLE old, HANDLE next)
{
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(old, FileBasicInfo, &basic, sizeof basic))
        return;
    constexpr DWORD kept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO keep{};
    keep.CreationTime = basic.CreationTime;
    keep.FileAttributes = (basic.FileAttributes & kept) ? (basic.FileAttributes & kept) : FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(next, FileBasicInfo, &keep, sizeof keep);
}

// The new text: the current one's kept bytes, from the settings file or from
// memory where the text is held, and the edits' text between them.
struct NewText {
    const std::vector<Edit> &edits;
    const TextRead &current;
    std::string &buffer;
};

void writeNewText(HANDLE file, HANDLE old, const NewText &next, const fs::path &tempName, const fs::path &target)
{
    std::uint64_t at = 0, kept = 0;
    const auto write = [&](std::string_view bytes) {
        if (!writeAt(file, bytes, at))
            failLastError(failed::Write, tempName);
        at += bytes.size();
    };
    const auto keep = [&](std::uint64_t upTo) {
        if (next.current.held()) {
            write(next.current.text().substr(kept, upTo - kept));
            kept = upTo;
        }
        while (kept < upTo) {
            DWORD n = 0;
            const auto want = static_cast<DWORD>(std::min<std::uint64_t>(next.buffer.size(), upTo - kept));
            if (!readAt(old, next.buffer.data(), want, kept, n))
                failLastError(failed::Read, target);
            // A file cut short meanwhile by a program that does not lock it.
            if (n == 0)
                fail(failed::Read, target, ERROR_HANDLE_EOF);
            write(std::string_view(next.buffer.data(), n));
            kept += n;
        }
    };
    for (const Edit &edit : next.edits) {
        keep(edit.from);
        write(edit.text);
        kept = edit.to;
    }
    keep(next.current.size);
}

// The save by a new file: the one change is the move of the flushed new
// file over the old one, a single rename written through to the disk
// before it returns, so the path names the old file or the new one at every
// moment. false when the folder takes no new file: the caller then writes in
// place.
bool replaceByMove(LockedFile &locked, const fs::path &target, const NewText &next, bool oldExists)
{
    TempFile temp = TempFile::create(target);
    if (!temp) {
        const DWORD error = GetLastError();
        if (oldExists && folderRefusesNewFiles(error))
            return false;
        fail(failed::CreateBeside, target, error);
    }
    if (refused(SaveStep::WriteNewFile))
        failLastError(failed::Write, temp.name());
    writeNewText(temp.file(), locked.file.get(), next, temp.name(), target);
    if (refused(SaveStep::FlushNewFile) || !FlushFileBuffers(temp.file()))
        failLastError(failed::Flush, temp.name());
    if (oldExists)
        keepAttributes(locked.file.get(), temp.file());
    // The old file closed: Windows moves nothing over an open file. Its lock
    // goes with it; the new file's lock keeps other saves out until the move.
    locked.file.reset();
    if (refused(SaveStep::MoveIntoPlace))
        failLastError(failed::MoveOver, target);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    auto pause = std::chrono::microseconds(200);
    while (!MoveFileExW(systemForm(temp.name()).c_str(), systemForm(target).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // A reader, or another save about to find it locked, has the old
        // file open for a moment.
        const DWORD error = GetLastError();
        if (!transient(error) || Clock::now() >= deadline)
            fail(failed::MoveOver, target, error);
        pauseUntil(deadline, pause);
    }
    temp.movedIntoPlace();
    return true;
}

// The save in place, for a file whose folder takes no new file; see
// save_journal.h. Returns once the file reads as the new text.
void rewriteInPlace(HANDLE file, const fs::path &name, std::string_view bytes, std::string_view current,
                    std::string_view next)
{
    // A save killed in the middle left its record: complete it first, so the
    // bytes before this save's record are the current text.
    if (bytes != current) {
        if (!writeAt(file, current, 0) || !FlushFileBuffers(file) || !setLength(file, current.size()) ||
            !FlushFileBuffers(file))
            failLastError(failed::CompleteInterrupted, name);
        bytes = current;
    }
    const savejournal::Plan plan = savejournal::plan(bytes, next);
    const std::uint64_t end = plan.tailAt + plan.tail.size();
    // Room first, so a full disk fails with the file untouched.
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(end);
    // Where the file system cannot (Wine does not), the record is written at once.
    if (!SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room) &&
        GetLastError() != ERROR_CALL_NOT_IMPLEMENTED && GetLastError() != ERROR_INVALID_FUNCTION &&
        GetLastError() != ERROR_NOT_SUPPORTED)
        failLastError(failed::ReserveInPlace, name);
    if (refused(SaveStep::WriteRecord) || !writeAt(file, plan.tail, plan.tailAt) || !FlushFileBuffers(file)) {
        const DWORD error = GetLastError();
        setLength(file, plan.tailAt);
        FlushFileBuffers(file);
        fail(failed::WriteInPlace, name, error);
    }
    // From here the file reads as the new text, whatever fails: the rest only
    // makes its bytes say so without the record.
    if (refused(SaveStep::WriteFront) || !writeAt(file, plan.front, plan.frontAt) || !FlushFileBuffers(file))
        return;
    if (!refused(SaveStep::CutToLength) && setLength(file, plan.newSize))
        FlushFileBuffers(file);
}

// A file this save made empty goes again if the save fails.
void removeIfStillEmpty(const fs::path &target, const FileId &id)
{
    const Handle file = openFile(systemForm(target), DELETE | FILE_READ_ATTRIBUTES, ShareAll, OPEN_EXISTING);
    if (!file || idOf(file.get()) != id || sizeOf(file.get()) != 0)
        return;
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    SetFileInformationByHandle(file.get(), FileDispositionInfo, &dispose, sizeof dispose);
}

} // namespace

Replaced replaceContent(const std::filesystem::path &path, PieceChange &change, std::chrono::milliseconds lockWait)
{
    const Clock::time_point deadline = Clock::now() + lockWait;
    // The missing folders of the path first, as the first save of a
    // per-user settings file needs.
    const fs::path whole = userForm(path);
    makeFolders(whole.parent_path());
    const fs::path target = resolveLinks(whole);
    const fs::path name = target.filename();
    if (name.empty() || name == L"." || name == L"..")
        fail(failed::Write, target, ERROR_DIRECTORY);

    LockedFile locked = lockSettings(target, deadline);
    struct RemoveUnlessSaved {
        const fs::path &target;
        const LockedFile &locked;
        bool saved = false;
        ~RemoveUnlessSaved()
        {
            if (!saved && locked.made)
                removeIfStillEmpty(target, locked.id);
        }
    } removeUnlessSaved{target, locked};

    // One buffer for reading the file and for copying what it keeps.
    std::string buffer(pieceRoomFor(sizeOf(locked.file.get())), '\0');
    TextRead current;
    if (!locked.made && !readText(
                            locked.file.get(), buffer, [&](std::string_view piece) { change.read(piece); }, current))
        failLastError(failed::Read, target);
    const std::vector<Edit> edits = change.edits();
    if (!editsFit(edits, current.size))
        fail(failed::Write, target, ERROR_INVALID_PARAMETER);

    if (replaceByMove(locked, target, NewText{edits, current, buffer}, !locked.made)) {
        removeUnlessSaved.saved = true;
        reachStep(SaveStep::Finish);
        return Replaced::ByRename;
    }
    // In place the old and new texts are needed whole (save_journal.h).
    if (!current.held()) {
        std::string bytes;
        if (!locked.made && !readAll(locked.file.get(), bytes))
            failLastError(failed::Read, target);
        if (bytes.size() != current.size)
            fail(failed::Read, target, ERROR_HANDLE_EOF);
        current.bytes = std::move(bytes);
    }
    rewriteInPlace(locked.file.get(), target, *current.bytes, current.text(), edited(current.text(), edits));
    removeUnlessSaved.saved = true;
    reachStep(SaveStep::Finish);
    return Replaced::InPlace;
}

} // namespace plenora::fileplatform
