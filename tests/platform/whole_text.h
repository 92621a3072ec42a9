// The settings file read and changed as one whole text, for the tests: the
// file layer itself reads and changes it a piece at a time.
#pragma once

#include "platform/file_platform.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenora::testing {

// The file's text as a reader takes it; nullopt where there is no readable
// regular file.
inline std::optional<std::string> readWhole(const std::filesystem::path &path)
{
    std::string text;
    if (!fileplatform::readPieces(path, [&](std::string_view piece) { text.append(piece); }))
        return std::nullopt;
    return text;
}

// The new text for the current one, both whole; nullopt where there is no
// file yet.
using WholeChange = std::function<std::string(const std::optional<std::string> &current)>;

// replaceContent() with the change made on the whole text.
inline fileplatform::Replaced replaceWhole(const std::filesystem::path &path, WholeChange change,
                                           std::chrono::milliseconds lockWait = fileplatform::DefaultLockWait)
{
    class Whole final : public fileplatform::PieceChange {
    public:
        explicit Whole(WholeChange change) : change_(std::move(change)) {}
        void read(std::string_view piece) override
        {
            if (!current_)
                current_.emplace();
            current_->append(piece);
        }
        std::vector<fileplatform::Edit> edits() override
        {
            std::vector<fileplatform::Edit> all(1);
            all.front().to = current_ ? current_->size() : 0;
            all.front().text = change_(current_);
            return all;
        }

    private:
        WholeChange change_;
        std::optional<std::string> current_;
    };
    Whole whole(std::move(change));
    return fileplatform::replaceContent(path, whole, lockWait);
}

} // namespace plenora::testing
