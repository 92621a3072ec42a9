// Reading and saving the settings file: the part that differs between
// systems. The interface is standard C++; each system brings its own layer in
// one file (file_platform_posix.cpp, file_platform_windows.cpp), and both
// keep the one contract written here; tests/platform/test_file_contract.cpp
// holds each to it. The system-neutral half is in save/: the edits, the
// record that makes a rewrite in place safe against a kill, the steps of a
// save by name and the words of a failed one.
#pragma once

#include "save/edits.h"
#include "save/save_failure.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plenora::fileplatform {

// Every function below takes paths of any length the system can open (POSIX:
// a folder at a time relative to its open folder where the whole path is too
// long for one call; Windows: the \\?\ form past MAX_PATH). A path goes to
// the system as it is: its bytes on POSIX, never re-encoded; its UTF-16 on
// Windows (the …W calls), never through the ANSI code page.

enum class Replaced {
    ByRename, // a new file, flushed, moved over the old one
    InPlace,  // no new file could be made (or given the old owner): rewritten in place
};

// How long a save waits for another save of the same file before it gives up.
// Short: the window waits with it, and a save normally holds the lock for
// milliseconds; a longer hold is a stuck process, reported as busy.
inline constexpr std::chrono::milliseconds DefaultLockWait{300};

// Reads the file, applies change and stores the result as one change (the
// bytes the edits keep are copied from the old file to the new one):
// afterwards the file reads (through readPieces) as its old content or the
// complete new one, whatever fails or when the process is killed, at every
// step (save_steps.h).
//
// - The missing folders of the path are made first, one by one (POSIX: mode
//   0700, as XDG asks; Windows: each inherits its parent's rights, as the
//   user's AppData does).
// - One lock: every save locks the settings file itself, the one thing every
//   user who may save can open for writing (POSIX: flock; Windows: LockFileEx
//   on one byte far past the end, since Windows' locks bar reading the range
//   they cover), and after locking checks that it is still the file at the
//   path (else a save replaced it meanwhile, and the new one is locked). No
//   other file locks. A missing file is first made empty, so there is
//   something to lock; a failed save removes it again. Readers never lock.
//   A save that finds the lock held for its whole wait fails as busy.
// - A file the user may not write (its mode, its rights, the read-only
//   attribute) is refused and kept as it is, even where the folder would
//   allow replacing it.
// - A symbolic link (or chain of them) stays: its final target is replaced, in
//   the target's folder. A link to a missing file creates that file (POSIX).
// - The one change is a new file beside the old one, flushed, then moved over
//   it by a single rename (POSIX: renameat, then the folder flushed; Windows:
//   MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, not
//   ReplaceFileW, which may remove the old file before moving the new one
//   in). The new file keeps the old file's mode and owner (POSIX) or
//   attributes and creation time (Windows).
// - Where no new file can be made in the folder, or it cannot be given the
//   old owner, the file is rewritten in place through save_journal.h: the new
//   text is first appended as a record that every reader takes over the torn
//   front of the file; the next save completes a record it finds.
// - Temporary files of saves that died ("<name>.tmp-<16 hex digits>") are
//   removed by the next save; a live save's file is never touched (it holds a
//   lock on it, and makes it only while holding the settings file's lock).
// - It throws SaveFailure (save_failure.h) only when the file does not hold
//   the new content: a failure after the new content is in place (flushing
//   the folder) is not one. Otherwise it says how the change was made.
Replaced replaceContent(const std::filesystem::path &path, PieceChange &change,
                        std::chrono::milliseconds lockWait = DefaultLockWait);

// What identifies one state of a file: when any of it differs, the file may
// have changed. Times are nanoseconds since 1970.
struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0; // the status change time (or modified where there is none)
    bool operator==(const Stamp &) const = default;
};

// The stamp of the file at path (links followed), nullopt when there is no
// regular file there or it cannot be looked at. One system call where the
// path fits in one.
std::optional<Stamp> stampOf(const std::filesystem::path &path);

// The most a read or a copy of a file takes at a time: enough that the calls
// cost little beside the bytes, few enough to stay in the processor's cache.
inline constexpr std::size_t PieceSize = std::size_t{1} << 20;

// The room for the pieces of a file of that size: a small file is read in
// one piece (and the end found by the next read), a large one a PieceSize at
// a time.
inline std::size_t pieceRoomFor(std::uint64_t fileSize)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(fileSize + 1, PieceSize));
}

// Reads the file's text, with the record of an interrupted rewrite in place
// resolved (save_journal.h), a piece at a time, handing each to take in
// order (an empty file gives one empty piece), holding no more than one
// piece. The stamp taken before reading; nullopt, whatever take was given,
// when there is no readable regular file or it fails part-way.
std::optional<Stamp> readPieces(const std::filesystem::path &path,
                                const std::function<void(std::string_view piece)> &take);

// What this process may do at path, as the system would judge a save (a
// root process may write whatever the mode, but not on a read-only mount; a
// read-only attribute refuses everyone).
struct Access {
    bool exists = false;   // a file (or folder) is there
    bool writable = false; // and this process may write it; for a folder: make files in it
};
Access accessOf(const std::filesystem::path &path);

// The path as the user reads it, in UTF-8: the system's own separators
// (backslashes only on Windows), the bytes as they are on POSIX.
std::string shownPath(const std::filesystem::path &path);

} // namespace plenora::fileplatform
