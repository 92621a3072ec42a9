// The Windows file layer's common ground: handles, the two forms of a path
// (the user's, and the system's at any length), whole reads and writes, and
// the errors in the user's words. Only the Windows layer's own files include
// this.
#pragma once

#include "file_platform.h"
#include "text_read.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>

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

std::optional<FileId> idOf(HANDLE file);

std::uint64_t sizeOf(HANDLE file);

bool writeAt(HANDLE file, std::string_view data, std::uint64_t offset);

bool setLength(HANDLE file, std::uint64_t size);

// Reads up to size bytes at offset into out; false (last error set) on a
// read error. Past the end it reads nothing.
bool readAt(HANDLE file, char *out, DWORD size, std::uint64_t offset, DWORD &got);

// The whole file from its start; false (last error set) on a read error.
bool readAll(HANDLE file, std::string &content);

// Reads the open file's text from its start, handing it to take in pieces
// (at least one) read into buffer; false (last error set) on a read error.
bool readText(HANDLE file, std::string &buffer, const std::function<void(std::string_view)> &take, TextRead &read);

} // namespace plenora::fileplatform::windows
