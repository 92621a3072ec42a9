// The contract of file_platform.h, written once against its functions and run
// against each system's layer (POSIX natively, Windows under Wine): one
// change that leaves the old or the whole new text wherever a save is killed
// or refused, saves of one file by two processes that lose and mix nothing, a
// busy lock reported as busy, a read-only file refused and kept, what dead
// saves left cleared by the next one.
#include "child_process.h"
#include "platform/file_platform.h"
#include "save/save_steps.h"
#include "temp_folder.h"
#include "whole_text.h"
#ifndef _WIN32
#include "unprivileged_user.h"
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

using namespace plenora;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using fileplatform::Replaced;
using fileplatform::SaveStep;
using fileplatform::StepOutcome;
using plenora::testing::Child;

namespace {

// Exit codes of the children.
constexpr int Saved = 0, Failed = 1, Busy = 2, Usage = 64;

std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

fs::path fromUtf8(const std::string &text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string listing(const fs::path &dir)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        names.insert(utf8(entry.path().filename()));
    std::string out;
    for (const std::string &name : names)
        out += (out.empty() ? "" : " ") + name;
    return out;
}

void waitFor(const fs::path &path)
{
    while (!fs::exists(path))
        std::this_thread::sleep_for(2ms);
}

// A save's outcome as one value: how the change was made, or why not.
struct Outcome {
    std::optional<Replaced> how;
    fileplatform::SaveFailure failure;
    explicit operator bool() const { return how.has_value(); }
};

template <class Change>
Outcome attempt(const fs::path &path, Change &&change,
                std::chrono::milliseconds lockWait = fileplatform::DefaultLockWait)
{
    try {
        if constexpr (std::is_base_of_v<fileplatform::PieceChange, std::remove_cvref_t<Change>>)
            return {fileplatform::replaceContent(path, change, lockWait), {}};
        else
            return {plenora::testing::replaceWhole(path, std::forward<Change>(change), lockWait), {}};
    } catch (const fileplatform::SaveFailure &failure) {
        return {std::nullopt, failure};
    }
}

int exitCodeOf(const Outcome &result)
{
    return result ? Saved : result.failure.busy ? Busy : Failed;
}

// Old and new texts of a save: longer, shorter, and sharing a front, so the
// record of an in-place rewrite covers a grown, a cut and a partly kept file.
struct TextPair {
    const char *name;
    std::string before, after;
};

std::string lines(const std::string &stem, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += stem + std::to_string(i) + "\r\n";
    return out;
}

const std::vector<TextPair> &textPairs()
{
    static const std::vector<TextPair> pairs{
        {"Grows", "[W]\r\nsun=1\r\n", "[W]\r\nsun=2\r\n" + lines("moon=", 400)},
        {"Shrinks", lines("[W]\r\nold=", 300), "[W]\r\nsun=3\r\n"},
        {"KeepsItsFront", "[W]\r\nsun=1\r\n" + lines("a=", 50), "[W]\r\nsun=1\r\n" + lines("b=", 60)},
    };
    return pairs;
}

// ---------------------------------------------------------------------------
// What the children do (this program, started again)

SaveStep stopAt = SaveStep::Finish;
bool inPlace = false;

StepOutcome killAtStep(SaveStep step)
{
    if (inPlace && step == SaveStep::MakeNewFile)
        return StepOutcome::Refuse;
    if (step == stopAt)
        plenora::testing::killSelf();
    return StepOutcome::Go;
}

// --kill PATH PAIR STEP rename|in-place: saves the pair's new text over its
// old one, and dies before STEP.
int killedSave(const std::vector<std::string> &args)
{
    const TextPair &pair = textPairs().at(std::stoul(args[1]));
    stopAt = fileplatform::AllSaveSteps.at(std::stoul(args[2]));
    inPlace = args[3] == "in-place";
    fileplatform::watchSaveSteps(killAtStep);
    return exitCodeOf(attempt(fromUtf8(args[0]), [&](const auto &) { return pair.after; }));
}

// --append PATH TAG COUNT GO REPORT: once GO exists, COUNT saves that each
// append one long line of TAG and its number, waiting long for the lock;
// REPORT gets "done N", "busy N" or "failed N" for each.
int appendingSaves(const std::vector<std::string> &args)
{
    const fs::path path = fromUtf8(args[0]);
    const int count = std::stoi(args[2]);
    waitFor(fromUtf8(args[3]));
    std::ofstream report(fromUtf8(args[4]), std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const std::string line = args[1] + std::to_string(i) + ":" + std::string(2000, args[1][0]) + "\n";
        const auto result = attempt(
            path, [&](const std::optional<std::string> &current) { return current.value_or("") + line; }, 60s);
        report << (result ? "done " : result.failure.busy ? "busy " : "failed ") << i << "\n" << std::flush;
    }
    return Saved;
}

// --hold PATH READY GO: a save whose change makes READY and waits for GO:
// meanwhile it holds the lock.
int holdingSave(const std::vector<std::string> &args)
{
    return exitCodeOf(attempt(fromUtf8(args[0]), [&](const std::optional<std::string> &current) {
        put(fromUtf8(args[1]), "");
        waitFor(fromUtf8(args[2]));
        return current.value_or("") + "held\n";
    }));
}

// --save-as-user PATH TEXT REPORT: one save, by a user file modes bind.
int saveAsUser(const std::vector<std::string> &args)
{
#ifndef _WIN32
    if (!plenora::testing::becomeUnprivilegedUser())
        return Usage;
#endif
    const auto result = attempt(fromUtf8(args[0]), [&](const auto &) { return args[1]; });
    put(fromUtf8(args[2]), result.failure.text());
    return exitCodeOf(result);
}

int runChild(const std::string &mode, const std::vector<std::string> &args)
{
    if (mode == "--kill" && args.size() == 4)
        return killedSave(args);
    if (mode == "--append" && args.size() == 5)
        return appendingSaves(args);
    if (mode == "--hold" && args.size() == 3)
        return holdingSave(args);
    if (mode == "--save-as-user" && args.size() == 3)
        return saveAsUser(args);
    return Usage;
}

// ---------------------------------------------------------------------------

class FileContract : public ::testing::Test {
protected:
    void SetUp() override { path = dir.path() / "Plenora.ini"; }
    void TearDown() override { fileplatform::watchSaveSteps(nullptr); }
    TempFolder dir;
    fs::path path;
};

TEST_F(FileContract, AMissingFileIsMadeAndAnOldOneReplacedLeavingNothingElse)
{
    std::optional<std::string> seen = "unset";
    const auto made = attempt(path, [&](const std::optional<std::string> &current) {
        seen = current;
        return std::string("[W]\r\nsun=1\r\n");
    });
    ASSERT_TRUE(made) << made.failure.text();
    EXPECT_EQ(seen, std::nullopt) << "there was no file yet";
    const auto replaced = attempt(path, [&](const std::optional<std::string> &current) {
        seen = current;
        return *current + "moon=2\r\n";
    });
    ASSERT_TRUE(replaced) << replaced.failure.text();
    EXPECT_EQ(replaced.how, Replaced::ByRename);
    EXPECT_EQ(seen, "[W]\r\nsun=1\r\n");
    EXPECT_EQ(plenora::testing::readWhole(path), "[W]\r\nsun=1\r\nmoon=2\r\n");
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\nmoon=2\r\n");
    EXPECT_EQ(listing(dir.path()), "Plenora.ini") << "no new or lock file is left behind";
}

// A change told the text a piece at a time, answering with fixed edits.
class FixedEdits final : public fileplatform::PieceChange {
public:
    explicit FixedEdits(std::vector<fileplatform::Edit> edits) : edits_(std::move(edits)) {}
    void read(std::string_view piece) override
    {
        text += piece;
        ++pieces;
    }
    std::vector<fileplatform::Edit> edits() override { return edits_; }

    std::string text;
    std::size_t pieces = 0;

private:
    std::vector<fileplatform::Edit> edits_;
};

StepOutcome refuseNewFiles(SaveStep step)
{
    return step == SaveStep::MakeNewFile ? StepOutcome::Refuse : StepOutcome::Go;
}

// A file that takes several reads: the bytes around the edits come from the
// old file wherever the reads cut it, by a new file and in place alike, and
// the pieces a reader is given make the text.
TEST_F(FileContract, EditsKeepTheOldBytesAroundThemInAFileOfManyPieces)
{
    std::string before;
    for (int i = 0; before.size() < (std::size_t{3} << 20) + 777; ++i)
        before += "key" + std::to_string(i) + "=value " + std::to_string(i * 7) + "\r\n";
    const std::uint64_t size = before.size();
    const std::vector<fileplatform::Edit> edits{
        {0, 0, "[W]\r\n"}, {(1 << 20) - 5, (1 << 20) + 9, "sun=2"}, {size - 3, size, "end\r\n"}};
    const std::string after = fileplatform::edited(before, edits);
    for (const bool inPlace : {false, true}) {
        put(path, before);
        fileplatform::watchSaveSteps(inPlace ? refuseNewFiles : nullptr);
        FixedEdits change(edits);
        const auto result = attempt(path, change);
        fileplatform::watchSaveSteps(nullptr);
        ASSERT_TRUE(result) << result.failure.text();
        EXPECT_EQ(result.how, inPlace ? Replaced::InPlace : Replaced::ByRename);
        EXPECT_GT(change.pieces, 1U) << "the file takes more than one read";
        EXPECT_TRUE(change.text == before) << "the pieces make the old text";
        EXPECT_TRUE(slurp(path) == after) << (inPlace ? "in place" : "by a new file");

        std::string read;
        EXPECT_TRUE(fileplatform::readPieces(path, [&](std::string_view piece) { read += piece; }).has_value());
        EXPECT_TRUE(read == after);
    }
}

TEST_F(FileContract, EditsPastTheEndOrOutOfOrderAreRefusedAndTheFileKept)
{
    put(path, "[W]\r\nsun=1\r\n");
    for (const auto &edits :
         {std::vector<fileplatform::Edit>{{0, 13, "x"}}, std::vector<fileplatform::Edit>{{5, 8, "a"}, {4, 6, "b"}},
          std::vector<fileplatform::Edit>{{6, 5, "c"}}}) {
        FixedEdits change(edits);
        const auto result = attempt(path, change);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.failure.text().empty());
        EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");
        EXPECT_EQ(listing(dir.path()), "Plenora.ini");
    }
}

// An empty file is one empty piece; a missing one gives none.
TEST_F(FileContract, AnEmptyFileIsOneEmptyPieceAndAMissingOneNone)
{
    std::vector<std::string> pieces;
    const auto take = [&](std::string_view piece) { pieces.emplace_back(piece); };
    EXPECT_FALSE(fileplatform::readPieces(path, take).has_value());
    EXPECT_TRUE(pieces.empty());
    put(path, "");
    EXPECT_TRUE(fileplatform::readPieces(path, take).has_value());
    EXPECT_EQ(pieces, std::vector<std::string>{""});
}

// Folders and files named in Latin, Cyrillic and CJK letters, and in the
// letters that only the Windows code page has (’ – €), and a path longer
// than Windows' MAX_PATH (260); the first save makes the folders.
TEST_F(FileContract, PathsInAnyLettersAndOfAnyLengthAreMadeReadAndWritten)
{
    const std::string longName = std::string(120, 'e') + " Плёнка";
    for (const std::string &name :
         {std::string("Zoë Müller"), std::string("Плёнка 天"), std::string("Zoë’s – €uro"), longName}) {
        const fs::path folder = dir.path() / fromUtf8(name) / fromUtf8(name);
        const fs::path file = folder / "Plenora.ini";
        if (name == longName) {
            ASSERT_GT(file.native().size(), 260U);
        }
        const auto result = attempt(file, [](const auto &) { return std::string("sun=1\n"); });
        ASSERT_TRUE(result) << name << ": " << result.failure.text();
        EXPECT_EQ(plenora::testing::readWhole(file), "sun=1\n") << name;
        EXPECT_TRUE(fileplatform::stampOf(file).has_value()) << name;
        EXPECT_TRUE(fileplatform::accessOf(file).writable) << name;
        EXPECT_TRUE(fileplatform::accessOf(folder).writable) << name;
        // MinGW's library reaches no folder past MAX_PATH: the long one is
        // found empty but for the file, and removed, by the system's own calls.
#ifdef _WIN32
        if (name == longName) {
            const std::wstring whole = LR"(\\?\)" + file.wstring();
            EXPECT_TRUE(DeleteFileW(whole.c_str()));
            EXPECT_TRUE(RemoveDirectoryW((LR"(\\?\)" + folder.wstring()).c_str())) << "nothing else was left";
            RemoveDirectoryW((LR"(\\?\)" + folder.parent_path().wstring()).c_str());
            continue;
        }
#endif
        EXPECT_EQ(listing(folder), "Plenora.ini") << name;
    }
}

TEST_F(FileContract, AReadOnlyFileIsRefusedAndKept)
{
    put(path, "[W]\r\nsun=1\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder lets the saving user in, and in it make files: only the
    // file's own rights refuse.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path report = dir.path().parent_path() / (utf8(dir.path().filename()) + ".report");
    // Given with forward slashes, as Qt gives paths: the report names the
    // file in the system's own form.
    const std::u8string given = path.generic_u8string();
    Child child({"--save-as-user", std::string(given.begin(), given.end()), "changed", utf8(report)});
    EXPECT_EQ(child.wait(), Failed);
    const std::string failure = slurp(report);
    fs::remove(report);
    const std::string shown = fileplatform::shownPath(path);
    EXPECT_NE(failure.find(shown), std::string::npos) << "the failure names the file: " << failure;
    if (fs::path::preferred_separator != '/') {
        EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
    }
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none) << "it stays read-only";
    EXPECT_EQ(listing(dir.path()), "Plenora.ini");
}

TEST_F(FileContract, ASaveThatFindsTheLockHeldIsReportedBusyAndAReaderIsNotHeld)
{
    put(path, "[W]\r\nsun=1\r\n");
    const fs::path ready = dir.path() / "ready", go = dir.path() / "go";
    Child holder({"--hold", utf8(path), utf8(ready), utf8(go)});
    waitFor(ready);

    EXPECT_EQ(plenora::testing::readWhole(path), "[W]\r\nsun=1\r\n") << "readers never take the lock";
    const auto start = std::chrono::steady_clock::now();
    const auto busy = attempt(
        path, [](const auto &) { return std::string("mine"); }, 200ms);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(busy.failure.busy) << busy.failure.text();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "it gave up before its wait was over";
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");

    put(go, "");
    EXPECT_EQ(holder.wait(), Saved);
    fs::remove(ready);
    fs::remove(go);
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\nheld\n");
    const auto after = attempt(
        path, [](const auto &current) { return *current + "mine\n"; }, 0ms);
    EXPECT_TRUE(after) << "the lock went with its holder: " << after.failure.text();
    EXPECT_FALSE(after.failure.busy);
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\nheld\nmine\n");
}

// Two processes, each saving many times at once with the other: every save
// reported done is in the file, once, whole; a save that gave up on the lock
// is told apart from a lost one.
TEST_F(FileContract, TwoProcessesSavingAtOnceLoseAndMixNothing)
{
    constexpr int Saves = 25;
    const fs::path go = dir.path() / "go";
    const fs::path reports[] = {dir.path().parent_path() / (utf8(dir.path().filename()) + ".a"),
                                dir.path().parent_path() / (utf8(dir.path().filename()) + ".b")};
    put(path, "; two savers\n");
    {
        Child first({"--append", utf8(path), "a", std::to_string(Saves), utf8(go), utf8(reports[0])});
        Child second({"--append", utf8(path), "b", std::to_string(Saves), utf8(go), utf8(reports[1])});
        put(go, "");
        EXPECT_EQ(first.wait(), Saved);
        EXPECT_EQ(second.wait(), Saved);
    }
    fs::remove(go);

    std::map<std::string, int> inFile;
    std::istringstream text(slurp(path));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "; two savers");
    int torn = 0;
    while (std::getline(text, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || line.substr(colon + 1) != std::string(2000, line[0]))
            ++torn;
        else
            ++inFile[line.substr(0, colon)];
    }
    int done = 0, busy = 0, failed = 0, lost = 0, twice = 0;
    for (int w = 0; w < 2; ++w) {
        std::istringstream report(slurp(reports[w]));
        fs::remove(reports[w]);
        std::string how;
        int i = 0;
        while (report >> how >> i) {
            const int times = inFile[std::string(1, "ab"[w]) + std::to_string(i)];
            if (how == "done") {
                ++done;
                lost += times == 0;
            } else {
                ++(how == "busy" ? busy : failed);
            }
            twice += times > 1;
        }
    }
    std::printf("two savers: %d saves done, %d busy, %d failed, %d lost, %d twice, %d torn lines\n", done, busy, failed,
                lost, twice, torn);
    EXPECT_EQ(done + busy + failed, 2 * Saves) << "each save reported";
    EXPECT_EQ(lost, 0) << "saves reported done but missing from the file";
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(torn, 0) << "lines mixed from two saves";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(listing(dir.path()), "Plenora.ini");
}

// A save killed before each of its steps, by a new file and in place: the
// next read gives the old or the whole new text, and the next save leaves
// nothing of the dead one behind.
struct KilledCase {
    std::size_t pair;
    std::size_t step;
    bool inPlace;
};

class KilledSave : public FileContract, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(KilledSave, LeavesTheOldOrTheWholeNewText)
{
    const KilledCase c = GetParam();
    const TextPair &pair = textPairs()[c.pair];
    put(path, pair.before);
    Child child(
        {"--kill", utf8(path), std::to_string(c.pair), std::to_string(c.step), c.inPlace ? "in-place" : "rename"});
    const int code = child.wait();
    ASSERT_TRUE(code == Child::KilledCode || code == Saved) << "exit code " << code;

    const std::optional<std::string> read = plenora::testing::readWhole(path);
    ASSERT_TRUE(read.has_value()) << "no file after the kill";
    EXPECT_TRUE(*read == pair.before || *read == pair.after) << "torn: " << read->size() << " bytes";
    if (code == Saved || fileplatform::AllSaveSteps[c.step] == SaveStep::Finish) {
        EXPECT_EQ(*read, pair.after) << "the save went through";
    }

    const auto next = attempt(
        path, [](const std::optional<std::string> &current) { return *current + "x=1\r\n"; }, 0ms);
    ASSERT_TRUE(next) << "the dead save holds no lock: " << next.failure.text();
    EXPECT_EQ(plenora::testing::readWhole(path), *read + "x=1\r\n");
    EXPECT_EQ(slurp(path), *read + "x=1\r\n") << "the next save completes an interrupted record";
    EXPECT_EQ(listing(dir.path()), "Plenora.ini") << "the dead save's temporary file went with the next save";
}

std::vector<KilledCase> killedCases()
{
    std::vector<KilledCase> cases;
    for (std::size_t pair = 0; pair < textPairs().size(); ++pair)
        for (std::size_t step = 0; step < fileplatform::AllSaveSteps.size(); ++step)
            for (const bool inPlace : {false, true})
                cases.push_back({pair, step, inPlace});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, KilledSave, ::testing::ValuesIn(killedCases()), [](const auto &info) {
    return std::string(textPairs()[info.param.pair].name) + "_" +
           std::string(fileplatform::nameOf(fileplatform::AllSaveSteps[info.param.step])) +
           (info.param.inPlace ? "_InPlace" : "_ByRename");
});

// A step the system refuses: the result says failure exactly when the file
// does not hold the new text, and the file reads as one of the two.
SaveStep refused = SaveStep::Finish;

StepOutcome refuseOne(SaveStep step)
{
    return step == refused ? StepOutcome::Refuse : StepOutcome::Go;
}

StepOutcome refuseNewFilesAndOne(SaveStep step)
{
    return step == refused || step == SaveStep::MakeNewFile ? StepOutcome::Refuse : StepOutcome::Go;
}

TEST_F(FileContract, ARefusedStepFailsTheSaveExactlyWhenTheFileKeepsTheOldText)
{
    for (const TextPair &pair : textPairs())
        for (const SaveStep step : fileplatform::AllSaveSteps)
            for (const bool newFilesRefused : {false, true}) {
                const std::string where = std::string(pair.name) + " " + std::string(fileplatform::nameOf(step)) +
                                          (newFilesRefused ? " in place" : "");
                put(path, pair.before);
                refused = step;
                fileplatform::watchSaveSteps(newFilesRefused ? refuseNewFilesAndOne : refuseOne);
                const auto result = attempt(path, [&](const auto &) { return pair.after; });
                fileplatform::watchSaveSteps(nullptr);
                const std::optional<std::string> read = plenora::testing::readWhole(path);
                ASSERT_TRUE(read.has_value()) << where;
                EXPECT_TRUE(*read == pair.before || *read == pair.after) << where;
                EXPECT_EQ(static_cast<bool>(result), *read == pair.after) << where << ": " << result.failure.text();
                EXPECT_FALSE(result.failure.busy) << where;
                if (!result) {
                    EXPECT_NE(result.failure.text().find(utf8(path.filename())), std::string::npos)
                        << where << ": " << result.failure.text();
                }
                if (newFilesRefused && step != SaveStep::WriteRecord) {
                    // In place, only the record's write can fail the save.
                    EXPECT_TRUE(result) << where << ": " << result.failure.text();
                    EXPECT_EQ(result.how, Replaced::InPlace) << where;
                }
                EXPECT_EQ(listing(dir.path()), "Plenora.ini") << where;
            }
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args = plenora::testing::utf8Arguments(argc, argv);
    if (args.size() >= 2 && args[1].starts_with("--") && !args[1].starts_with("--gtest"))
        return runChild(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
