// The Windows side of file_platform.h. Every system call of a save lives
// here; every path goes to the system as UTF-16 (the …W calls), never
// through the ANSI code page.
#include "file_platform.h"

#include "files_windows.h"
#include "save_journal.h"
#include "save_steps.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>

#include <bcrypt.h>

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

LockedFile lockSettings(const fs::path &target, Clock::time_point deadline)
{
    const fs::path system = systemForm(target);
    auto pause = std::chrono::microseconds(200);
    for (;; pauseUntil(deadline, pause)) {
        LockedFile locked;
        // Every access shared: readers, and other saves trying the lock,
        // keep theirs.
        locked.file = openFile(system, GENERIC_READ | GENERIC_WRITE, ShareAll, OPEN_EXISTING);
        if (!locked.file && GetLastError() == ERROR_FILE_NOT_FOUND) {
            locked.file = openFile(system, GENERIC_READ | GENERIC_WRITE, ShareAll, CREATE_NEW);
            if (!locked.file && GetLastError() == ERROR_FILE_EXISTS)
                continue;
            if (!locked.file)
                failLastError(failed::Create, target);
            locked.made = true;
        }
        if (!locked.file) {
            // Held by a program that shares nothing (an editor saving it): wait.
            if (GetLastError() == ERROR_SHARING_VIOLATION && Clock::now() < deadline)
                continue;
            failLastError(failed::OpenForWriting, target);
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(locked.file.get(), &info))
            failLastError(failed::ReadAttributes, target);
        if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
            fail(failed::Write, target, ERROR_INVALID_PARAMETER);
        // Refused whoever asks (a process that passes the check, as root
        // under Wine, included).
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            fail(failed::OpenForWriting, target, ERROR_ACCESS_DENIED);
        locked.id = FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
        // A waiting save keeps no handle open between its tries: an open
        // handle would bar the holder from moving its new file over this one.
        const bool gotLock = tryLock(locked.file.get());
        if (gotLock) {
            // A save that held the lock before may have written the file
            // made empty here: then it is no longer this save's to remove.
            locked.made = locked.made && sizeOf(locked.file.get()) == 0;
            // Still the file at the path (a save may have moved a new one
            // over it), and no save between letting go of it and moving its
            // new file in?
            const Handle now = openFile(system, 0, ShareAll, OPEN_EXISTING);
            if (now && idOf(now.get()) == locked.id && !clearDeadTemporaryFiles(target))
                return locked;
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
    constexpr DWORD Kept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO keep{};
    keep.CreationTime = basic.CreationTime;
    keep.FileAttributes = (basic.FileAttributes & Kept) ? (basic.FileAttributes & Kept) : FILE_ATTRIBUTE_NORMAL;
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
