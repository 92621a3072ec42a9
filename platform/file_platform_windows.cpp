// The Windows side of file_platform.h. Every system call of the model lives here.
#include "file_platform.h"

#include "save_journal.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <windows.h>

#include <bcrypt.h>

namespace plenora::fileplatform {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Failure {
    std::string what;
};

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

[[noreturn]] void fail(const char *step, const fs::path &name, DWORD error)
{
    throw Failure{std::string(step) + " " + utf8(name.native()) + ": " + describeError(error)};
}

[[noreturn]] void failLastError(const char *step, const fs::path &name)
{
    const DWORD error = GetLastError();
    fail(step, name, error);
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
    void reset()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Handle openFile(const fs::path &path, DWORD access, DWORD share, DWORD disposition, DWORD flags = 0)
{
    return Handle(CreateFileW(path.c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr));
}

bool sameFile(HANDLE a, HANDLE b)
{
    BY_HANDLE_FILE_INFORMATION x{};
    BY_HANDLE_FILE_INFORMATION y{};
    return GetFileInformationByHandle(a, &x) && GetFileInformationByHandle(b, &y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
           x.nFileIndexLow == y.nFileIndexLow;
}

void pauseUntil(Clock::time_point deadline, std::chrono::microseconds &pause)
{
    std::this_thread::sleep_for(
        std::min<Clock::duration>(pause, std::max<Clock::duration>(deadline - Clock::now(), {})));
    pause = std::min(pause * 2, std::chrono::microseconds(10000));
}

// The file a link (a symbolic link or a junction's file) ends at; the path
// itself when it is none or does not exist.
fs::path resolveLinks(const fs::path &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    Handle file(CreateFileW(path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // A link to a missing file fails here: Windows makes no file through a link.
    if (!file)
        failLastError("follow the link", path);
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0)
            failLastError("follow the link", path);
        if (n < target.size()) {
            target.resize(n);
            return fs::path(target);
        }
        target.resize(n);
    }
}

// Takes an exclusive lock on the whole file, polling until the deadline. A
// holder that died released its locks with its process.
void waitForLock(HANDLE file, const fs::path &name, Clock::time_point deadline)
{
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        OVERLAPPED at{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at))
            return;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            fail("lock", name, error);
        if (Clock::now() >= deadline)
            fail("wait for the lock on", name, WAIT_TIMEOUT);
        pauseUntil(deadline, pause);
    }
}

// The lock file beside the settings file: "Plenora.ini.lock". It lives only
// while a save holds it: the holder marks it for deletion before letting go,
// and a save that got the lock checks that its file is still the one in the
// folder (else it was the holder's, now gone, and the save takes a new one).
class LockFile {
public:
    // nullopt when the folder takes no new file.
    static std::optional<LockFile> take(const fs::path &path, Clock::time_point deadline)
    {
        auto pause = std::chrono::microseconds(200);
        for (;;) {
            Handle file = openFile(path, GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll, OPEN_ALWAYS);
            if (!file) {
                const DWORD error = GetLastError();
                // Another user's lock file, which this user may only read, still locks.
                if (error == ERROR_ACCESS_DENIED)
                    file = openFile(path, GENERIC_READ, ShareAll, OPEN_EXISTING);
                if (!file) {
                    const DWORD again = GetLastError();
                    if (again == ERROR_FILE_NOT_FOUND || (error != ERROR_ACCESS_DENIED && folderRefusesNewFiles(error)))
                        return std::nullopt;
                    // A lock file being deleted by its holder cannot be opened: wait.
                    if (again != ERROR_ACCESS_DENIED || Clock::now() >= deadline)
                        fail("open the lock file", path, error);
                    pauseUntil(deadline, pause);
                    continue;
                }
            }
            waitForLock(file.get(), path, deadline);
            Handle now = openFile(path, 0, ShareAll, OPEN_EXISTING);
            if (now && sameFile(file.get(), now.get()))
                return LockFile(std::move(file));
            // Deleted by the holder we waited for: take the lock afresh.
        }
    }

    LockFile(LockFile &&) = default;
    LockFile &operator=(LockFile &&) = delete;
    ~LockFile()
    {
        if (file_) {
            FILE_DISPOSITION_INFO dispose{};
            dispose.DeleteFile = TRUE;
            // Gone when the last handle closes; a read-only holder cannot, no matter.
            SetFileInformationByHandle(file_.get(), FileDispositionInfo, &dispose, sizeof dispose);
        }
    }

private:
    explicit LockFile(Handle file) : file_(std::move(file)) {}
    Handle file_;
};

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
// one, and removed again unless it was moved into place.
class TempFile {
public:
    // An invalid TempFile (with the last error set) when none can be made.
    static TempFile create(const fs::path &target)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            unsigned char bytes[8];
            randomBytes(bytes, sizeof bytes);
            char suffix[2 * sizeof bytes + 1];
            for (std::size_t i = 0; i < sizeof bytes; ++i)
                std::snprintf(suffix + 2 * i, 3, "%02x", bytes[i]);
            fs::path name = target;
            name += L".tmp-";
            name += suffix;
            // Shared for deletion, so the move can take it while it is open.
            Handle file = openFile(name, GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, CREATE_NEW);
            if (file)
                return TempFile(std::move(name), std::move(file));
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
        file_.reset();
        if (!name_.empty())
            DeleteFileW(name_.c_str());
    }
    explicit operator bool() const { return static_cast<bool>(file_); }
    void movedIntoPlace() { name_.clear(); }

    Handle &file() { return file_; }
    const fs::path &name() const { return name_; }

private:
    TempFile(fs::path n, Handle f) : file_(std::move(f)), name_(std::move(n)) {}

    Handle file_;
    fs::path name_;
};

bool seek(HANDLE file, std::int64_t offset)
{
    LARGE_INTEGER at{};
    at.QuadPart = offset;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

bool writeAll(HANDLE file, std::string_view data)
{
    if (!seek(file, 0))
        return false;
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1U << 30));
        DWORD written = 0;
        if (!WriteFile(file, data.data(), chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data.remove_prefix(written);
    }
    return true;
}

bool setLength(HANDLE file, std::size_t size)
{
    return seek(file, static_cast<std::int64_t>(size)) && SetEndOfFile(file);
}

std::string readAll(HANDLE file, const fs::path &name)
{
    if (!seek(file, 0))
        failLastError("read", name);
    std::string content;
    char chunk[8192];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &n, nullptr))
            failLastError("read", name);
        if (n == 0)
            return content;
        content.append(chunk, n);
    }
}

// Moves the flushed new file over the old one. ReplaceFileW keeps the old
// file's attributes, security and creation time; where it cannot (another
// volume's file system, a file it does not support) the move replaces it,
// written through to the disk before it returns.
void moveIntoPlace(TempFile &temp, const fs::path &target, bool oldExists, Clock::time_point deadline)
{
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        DWORD error = ERROR_SUCCESS;
        if (oldExists) {
            temp.file().reset();
            if (ReplaceFileW(target.c_str(), temp.name().c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                             nullptr))
                break;
            error = GetLastError();
            // These leave both files under their own names: the move may still do it.
            if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_REMOVE_REPLACED &&
                !transient(error))
                fail("replace", target, error);
        }
        if (error == ERROR_SUCCESS || !transient(error)) {
            if (MoveFileExW(temp.name().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                break;
            error = GetLastError();
        }
        // A reader holding the old file open without sharing its deletion.
        if (!transient(error) || Clock::now() >= deadline)
            fail("move the new file over", target, error);
        pauseUntil(deadline, pause);
    }
    temp.movedIntoPlace();
}

// The save by a new file. false when the folder takes no new file: the caller
// then writes in place.
bool replaceByMove(const fs::path &target, const std::string &next, bool oldExists, Clock::time_point deadline)
{
    TempFile temp = TempFile::create(target);
    if (!temp) {
        const DWORD error = GetLastError();
        if (oldExists && folderRefusesNewFiles(error))
            return false;
        fail("create a new file beside", target, error);
    }
    if (!writeAll(temp.file().get(), next))
        failLastError("write", temp.name());
    if (!FlushFileBuffers(temp.file().get()))
        failLastError("flush", temp.name());
    moveIntoPlace(temp, target, oldExists, deadline);
    return true;
}

// Puts the old bytes and length back after a failed write in place.
void restore(HANDLE file, const std::string &old)
{
    writeAll(file, old);
    setLength(file, old.size());
    FlushFileBuffers(file);
}

// The save in place, for a file whose folder takes no new file: the room is
// reserved before the first byte changes, so a full disk fails with the file
// untouched; any later failure puts the old bytes and length back.
void rewriteInPlace(HANDLE file, const fs::path &name, const std::string &old, const std::string &next)
{
    if (next.size() > old.size()) {
        FILE_ALLOCATION_INFO room{};
        room.AllocationSize.QuadPart = static_cast<LONGLONG>(next.size());
        if (!SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room))
            failLastError("reserve room in place for", name);
    }
    if (!writeAll(file, next)) {
        const DWORD error = GetLastError();
        restore(file, old);
        fail("write in place", name, error);
    }
    if (next.size() < old.size() && !setLength(file, next.size())) {
        const DWORD error = GetLastError();
        restore(file, old);
        fail("truncate in place", name, error);
    }
    if (!FlushFileBuffers(file)) {
        const DWORD error = GetLastError();
        restore(file, old);
        fail("flush in place", name, error);
    }
}

Replaced replace(const fs::path &path, const Change &change, std::chrono::milliseconds lockWait)
{
    const Clock::time_point deadline = Clock::now() + lockWait;
    // The missing folders of the path first, as the first save of a
    // per-user settings file needs.
    if (const fs::path folder = fs::absolute(path).parent_path(); !folder.empty()) {
        std::error_code made;
        fs::create_directories(folder, made);
        // The library's error is an errno value, not a Windows error code.
        if (made)
            throw Failure{"make or open the folder " + utf8(folder.native()) + ": " + made.message()};
    }
    const fs::path target = resolveLinks(fs::absolute(path));
    const fs::path name = target.filename();
    if (name.empty() || name == L"." || name == L"..")
        fail("write", target, ERROR_DIRECTORY);

    fs::path lockName = target;
    lockName += L".lock";
    std::optional<LockFile> lock = LockFile::take(lockName, deadline);

    // Read and write access at once: the system's own verdict (the read-only
    // attribute, the file's security) on whether the user may write the file.
    // One the user may not write is never replaced.
    Handle file;
    for (;;) {
        file = openFile(target, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
        if (!file) {
            const DWORD error = GetLastError();
            if (error == ERROR_SHARING_VIOLATION && Clock::now() < deadline) {
                auto pause = std::chrono::microseconds(1000);
                pauseUntil(deadline, pause);
                continue;
            }
            if (error != ERROR_FILE_NOT_FOUND)
                fail("open for writing", target, error);
        } else {
            BY_HANDLE_FILE_INFORMATION info{};
            if (!GetFileInformationByHandle(file.get(), &info))
                failLastError("read the attributes of", target);
            if (info.dwFileAttributes &
                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
                fail("write", target, ERROR_INVALID_PARAMETER);
            // Refused whoever asks (a process that bypasses the check, as
            // root under Wine does, included).
            if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
                fail("open for writing", target, ERROR_ACCESS_DENIED);
        }
        if (lock)
            break;
        // No lock file can be made in this folder, so no save here can make a
        // new file either: saves lock the file itself and write it in place.
        if (!file)
            fail("create", target, ERROR_FILE_NOT_FOUND);
        waitForLock(file.get(), target, deadline);
        break;
    }

    std::optional<std::string> current;
    if (file)
        current = readAll(file.get(), target);
    const std::string next = change(current);

    if (lock) {
        const bool oldExists = static_cast<bool>(file);
        file.reset(); // the move needs the old file closed
        if (replaceByMove(target, next, oldExists, deadline))
            return Replaced::ByRename;
        file = openFile(target, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
        if (!file)
            failLastError("open for writing", target);
        // Changed between the close and this open? Only a save that ignores the lock could.
        if (readAll(file.get(), target) != *current)
            fail("write in place", target, ERROR_LOCK_VIOLATION);
    }
    rewriteInPlace(file.get(), target, *current, next);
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

namespace {

// Size and last write time, from one call by path. Windows has no status
// change time, and the file index needs an open handle: the stamp goes without.
std::optional<Stamp> stampByPath(const fs::path &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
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

std::optional<Stamp> stampOf(const std::filesystem::path &path)
{
    return stampByPath(path);
}

Content readContent(const std::filesystem::path &path)
{
    Content content;
    const std::optional<Stamp> stamp = stampByPath(path);
    const Handle file(
        CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!stamp || !file)
        return content;
    try {
        content.text = savejournal::resolve(readAll(file.get(), path));
        content.stamp = stamp;
    } catch (const Failure &) {
        content.text.reset();
    }
    return content;
}

Access accessOf(const std::filesystem::path &path)
{
    Access access;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return access;
    access.exists = true;
    // Making a file in a folder is the right to add one there; a read-only
    // file is refused to everyone (even root under Wine).
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        access.writable = systemGrants(path, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS);
    else
        access.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0 && systemGrants(path, GENERIC_WRITE, 0);
    return access;
}

} // namespace plenora::fileplatform
