// Saving a file safely: the part of the settings file that differs between
// systems. The interface is standard C++; each system brings its own
// implementation (file_platform_posix.cpp here; a Windows port supplies
// file_platform_windows.cpp with the same functions, e.g. LockFileEx on the
// lock file, a new file flushed with FlushFileBuffers and moved over the old
// one with ReplaceFileW / MoveFileExW(MOVEFILE_WRITE_THROUGH)).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace plenora::fileplatform {

// The new content for the current one; nullopt when there is no file yet.
using Change = std::function<std::string(const std::optional<std::string> &current)>;

enum class Replaced {
    No,       // the save failed; the file holds exactly its old bytes
    ByRename, // a new file, flushed, renamed over the old one, the folder flushed
    InPlace,  // no new file could be made (or given the old owner): rewritten in place
};

struct ReplaceResult {
    Replaced how = Replaced::No;
    std::string failure; // which step failed and why, for tests and diagnostics
    explicit operator bool() const { return how != Replaced::No; }
};

// How long a save waits for another save of the same file before it fails.
inline constexpr std::chrono::milliseconds DefaultLockWait{5000};

// Reads the file, applies change and stores the result as one change:
// afterwards the file holds its old bytes or the complete new ones, whatever
// fails (a full disk, no free inodes, a file-size limit, a killed process).
//
// - Saves of the same file exclude each other across read, change and replace
//   (an advisory lock beside the file; readers never take it). A save that
//   cannot get the lock within lockWait fails; a holder that died holds nothing.
// - A file the user may not write is left alone (the save fails), even where
//   the folder would allow replacing it.
// - A symbolic link (or chain of them) stays: its final target is replaced, in
//   the target's folder. A link to a missing file creates that file.
// - The new file keeps the old file's mode and owner; where it cannot be given
//   the old owner, or no new file can be made in the folder, the file is
//   rewritten in place: its new size is reserved first and its old bytes and
//   length are put back on any failure.
ReplaceResult replaceContent(const std::filesystem::path &path, const Change &change,
                             std::chrono::milliseconds lockWait = DefaultLockWait);

} // namespace plenora::fileplatform
