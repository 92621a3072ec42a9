// The Windows file layer's paths, reads and writes (files_windows.h), and the
// functions of file_platform.h that only read.
#include "files_windows.h"

#include "save_journal.h"

#include <algorithm>

namespace plenora::fileplatform::windows {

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
