// file_platform.h in a browser page: each file is a text in memory, kept in
// the browser's storage by the page. A page runs one thread and no other
// program writes its files, so a save is the change made whole in one step,
// with no lock and no journal to take.
#include "browser_files.h"
#include "file_platform.h"
#include "save/edits.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

namespace plenora::fileplatform {

namespace {

struct HeldFile {
    std::string text;
    std::uint64_t generation = 0; // counts every change, so no two states stamp alike
    std::int64_t modified = 0;
};

std::map<std::filesystem::path, HeldFile> &files()
{
    static std::map<std::filesystem::path, HeldFile> held;
    return held;
}

std::uint64_t nextGeneration()
{
    static std::uint64_t last = 0;
    return ++last;
}

std::int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void store(const std::filesystem::path &path, std::string text)
{
    files()[path] = {std::move(text), nextGeneration(), now()};
}

const HeldFile *find(const std::filesystem::path &path)
{
    const auto at = files().find(path);
    return at == files().end() ? nullptr : &at->second;
}

} // namespace

Replaced replaceContent(const std::filesystem::path &path, PieceChange &change, std::chrono::milliseconds)
{
    const HeldFile *old = find(path);
    std::string current = old ? old->text : std::string{};
    if (old)
        change.read(current);
    const std::vector<Edit> edits = change.edits();
    if (!editsFit(edits, current.size()))
        throw SaveFailure{failed::Write, shownPath(path), "the change does not fit the text"};
    store(path, edited(current, edits));
    return Replaced::ByRename;
}

std::optional<Stamp> stampOf(const std::filesystem::path &path)
{
    const HeldFile *file = find(path);
    if (!file)
        return std::nullopt;
    Stamp stamp;
    stamp.inode = file->generation;
    stamp.size = file->text.size();
    stamp.modified = file->modified;
    stamp.changed = file->modified;
    return stamp;
}

std::optional<Stamp> readPieces(const std::filesystem::path &path,
                                const std::function<void(std::string_view piece)> &take)
{
    const std::optional<Stamp> stamp = stampOf(path);
    if (stamp)
        take(find(path)->text);
    return stamp;
}

Access accessOf(const std::filesystem::path &path)
{
    return {find(path) != nullptr, true};
}

std::string shownPath(const std::filesystem::path &path)
{
    return path.string();
}

} // namespace plenora::fileplatform

namespace plenora::browserfiles {

std::optional<std::string> text(const std::filesystem::path &path)
{
    const fileplatform::HeldFile *file = fileplatform::find(path);
    if (!file)
        return std::nullopt;
    return file->text;
}

void setText(const std::filesystem::path &path, std::optional<std::string> text)
{
    if (text)
        fileplatform::store(path, std::move(*text));
    else
        fileplatform::files().erase(path);
}

} // namespace plenora::browserfiles
