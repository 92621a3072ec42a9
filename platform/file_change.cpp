// The system-neutral half of file_platform.h: edits, and a change of the whole
// text made through the pieces.
#include "file_platform.h"
#include "save_journal.h"
#include "text_read.h"

#include <utility>

namespace plenora::fileplatform {

namespace {

// Gathers the pieces, so the change sees the whole current text.
class WholeText final : public PieceChange {
public:
    explicit WholeText(const Change &change) : change_(change) {}

    void read(std::string_view piece) override
    {
        // Stays nullopt until the first piece, so a change can tell an empty text (one empty
        // piece) from no piece at all.
        if (!current_)
            current_.emplace();
        current_->append(piece);
    }

    std::vector<Edit> edits() override
    {
        std::vector<Edit> all(1);
        // The single edit reaches to the end of the gathered text, so the change's result replaces
        // all of it.
        all.front().to = current_ ? current_->size() : 0;
        all.front().text = change_(current_);
        return all;
    }

private:
    const Change &change_;
    std::optional<std::string> current_;
};

} // namespace

void TextRead::hold(std::string fileBytes)
{
    // Must come before the move below, which takes the bytes out of fileBytes.
    recorded = savejournal::recorded(fileBytes);
    bytes = std::move(fileBytes);
    size = text().size();
}

bool editsFit(std::span<const Edit> edits, std::uint64_t size)
{
    std::uint64_t at = 0;
    for (const Edit &edit : edits) {
        // Edits may touch but not overlap: after 2..4, an insertion at 4..4 fits, while 3..5 fails
        // because 3 < 4.
        if (edit.from < at || edit.to < edit.from || edit.to > size)
            return false;
        at = edit.to;
    }
    return true;
}

std::string edited(std::string_view text, std::span<const Edit> edits)
{
    // An upper bound, as replaced bytes are not subtracted.
    std::size_t length = text.size();
    for (const Edit &edit : edits)
        length += edit.text.size();
    std::string out;
    out.reserve(length);
    std::uint64_t kept = 0;
    for (const Edit &edit : edits) {
        // Needs edits that pass editsFit, or the unsigned subtraction wraps. With "abcdef" and
        // 2..4 becoming "X", this appends "ab" and "X", and the tail "ef" follows.
        out.append(text.substr(kept, edit.from - kept)).append(edit.text);
        kept = edit.to;
    }
    out.append(text.substr(kept));
    return out;
}

Replaced replaceContent(const std::filesystem::path &path, const Change &change, std::chrono::milliseconds lockWait)
{
    WholeText whole(change);
    return replaceContent(path, whole, lockWait);
}

} // namespace plenora::fileplatform
