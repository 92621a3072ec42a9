// Saving the settings file on Windows: one change that leaves the old or the
// new bytes, saves of one file excluding each other, a read-only file refused
// and kept, a lock left by a killed process holding nothing.
#include "errors.h"
#include "platform/file_platform.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

using namespace plenora;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The test program itself, started as the lock holder: it locks the lock file
// and says so by making the ready file, then waits to be killed.
constexpr const char *HoldLockArgument = "--hold-lock";

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception. Binary mode keeps "\r\n" as two bytes, which the
// byte-for-byte checks below rely on.
std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string listing(const fs::path &dir)
{
    std::string names;
    // The order of a directory iteration is unspecified, so the tests compare this listing only
    // where a single name is expected.
    for (const auto &entry : fs::directory_iterator(dir))
        names += (names.empty() ? "" : " ") + entry.path().filename().string();
    return names;
}

// Opens or creates the lock file and takes an exclusive lock on it. The share flags let others
// open or even delete the file, so it is the byte lock that excludes them and not the open handle.
// The caller owns the result: closing it, or the end of the process, gives the lock up.
HANDLE lockFileHeldByThisProcess(const fs::path &lock)
{
    HANDLE handle =
        CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The zeroed offset and a length of MAXDWORD in both halves make the range start at byte 0 and
    // reach past any real end, so even an empty file is locked. Without LOCKFILE_FAIL_IMMEDIATELY
    // the call waits for another holder.
    OVERLAPPED at{};
    if (handle != INVALID_HANDLE_VALUE && !LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &at)) {
        // The handle is closed here so that a failed lock leaks nothing and looks to the caller
        // just like a failed open.
        CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

class WindowsSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep parallel runs and neighbouring tests apart. Ids
        // are reused, so a folder left by an earlier run is cleared first.
        dir = fs::temp_directory_path() / ("plenora-save-" + std::to_string(GetCurrentProcessId()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "Plenora.ini";
    }
    void TearDown() override
    {
        // Windows deletes no read-only file, so the write right must come back before remove_all.
        // The error_code overloads keep a missing file or a failed removal from throwing out of
        // the teardown.
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    fs::path dir, path;
};

using fileplatform::replaceContent;
using fileplatform::Replaced;

TEST_F(WindowsSave, ANewFileIsMadeAndAnOldOneReplacedLeavingNothingElse)
{
    // Starts as a text, so finding nullopt afterwards proves that the callback ran and was given
    // nullopt.
    std::optional<std::string> seen = "unset";
    auto made = replaceContent(path, [&](const std::optional<std::string> &current) {
        seen = current;
        return std::string("[W]\r\nsun=1\r\n");
    });
    ASSERT_TRUE(made) << made.failure;
    EXPECT_EQ(seen, std::nullopt) << "there was no file yet";
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");

    auto replaced = replaceContent(path, [&](const std::optional<std::string> &current) {
        seen = current;
        // The dereference relies on the first save having made the file; with no file the optional
        // would be empty.
        return *current + "moon=2\r\n";
    });
    ASSERT_TRUE(replaced) << replaced.failure;
    EXPECT_EQ(replaced.how, Replaced::ByRename);
    EXPECT_EQ(seen, "[W]\r\nsun=1\r\n");
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\nmoon=2\r\n");
    EXPECT_EQ(listing(dir), "Plenora.ini") << "no new or lock file is left behind";
}

TEST_F(WindowsSave, AReadOnlyFileIsRefusedAndKept)
{
    put(path, "[W]\r\nsun=1\r\n");
    // With the write bits gone, Windows marks the file with its read-only attribute, which is
    // checked further down.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    auto result = replaceContent(path, [](const auto &) { return std::string("changed"); });
    EXPECT_FALSE(result);
    EXPECT_NE(result.failure.find("Plenora.ini"), std::string::npos) << result.failure;
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");
    EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0U) << "it stays read-only";
    EXPECT_EQ(listing(dir), "Plenora.ini");

    // Through the settings file, the user's error names the file.
    try {
        SettingsFile(path).write("W", "sun", "2");
        ADD_FAILURE() << "the save did not fail";
    } catch (const SettingsWriteError &e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
    }
}

TEST_F(WindowsSave, AnotherSaveHoldingTheLockMakesTheSaveFailButNotAReader)
{
    put(path, "[W]\r\nsun=1\r\n");
    HANDLE other = lockFileHeldByThisProcess(dir / "Plenora.ini.lock");
    ASSERT_NE(other, INVALID_HANDLE_VALUE);

    SettingsFile ini(path);
    // A short wait keeps the expected failure quick, since the lock is held by this very test
    // until the handle is closed.
    ini.setLockWait(200ms);
    EXPECT_EQ(ini.read("W", "sun", "DEF"), "1") << "readers never take the lock";
    EXPECT_THROW(ini.write("W", "sun", "2"), SettingsWriteError);
    EXPECT_EQ(slurp(path), "[W]\r\nsun=1\r\n");

    // Closing the handle releases the lock, and the same SettingsFile object can then save: the
    // earlier failure left nothing behind that blocks it.
    CloseHandle(other);
    ini.write("W", "sun", "2");
    EXPECT_EQ(slurp(path), "[W]\r\nsun=2\r\n");
}

TEST_F(WindowsSave, SavesOfOneFileExcludeEachOther)
{
    put(path, "0");
    constexpr int Rounds = 40;
    // Each round reads a number and writes it back plus one. If both threads read 7 and both wrote
    // 8, one step would be lost and the end value would fall short of 80. A failed ASSERT leaves
    // just this lambda, ending that thread's rounds.
    auto count = [&] {
        for (int i = 0; i < Rounds; ++i) {
            auto result = replaceContent(
                path, [](const std::optional<std::string> &current) { return std::to_string(std::stoi(*current) + 1); },
                30s);
            ASSERT_TRUE(result) << result.failure;
        }
    };
    std::thread first(count);
    std::thread second(count);
    first.join();
    second.join();
    EXPECT_EQ(slurp(path), std::to_string(2 * Rounds)) << "no save read what another was replacing";
    EXPECT_EQ(listing(dir), "Plenora.ini");
}

TEST_F(WindowsSave, ALockLeftByAKilledProcessDoesNotBlock)
{
    put(path, "[W]\r\nsun=1\r\n");
    wchar_t self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0U);
    const fs::path ready = dir / "ready";
    // The paths are quoted because they may hold blanks, and main() takes the holder's branch only
    // with exactly four arguments. The string is a non-const local because CreateProcessW may
    // write into its command line buffer.
    std::wstring command = L"\"" + std::wstring(self) + L"\" " + fs::path(HoldLockArgument).wstring() + L" \"" +
                           (dir / "Plenora.ini.lock").wstring() + L"\" \"" + ready.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION holder{};
    ASSERT_TRUE(
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &holder));
    // The 20 ms wait is also the pause between two looks for the ready file. The loop ends early
    // if the holder exits by itself, so a failed start can't hang the test.
    while (!fs::exists(ready) && WaitForSingleObject(holder.hProcess, 20) == WAIT_TIMEOUT) {
    }
    ASSERT_TRUE(fs::exists(ready)) << "the holder did not take the lock";
    // Removed so that the listing at the end can expect the settings file alone.
    fs::remove(ready);
    TerminateProcess(holder.hProcess, 9);
    // TerminateProcess only starts the ending; the save must not begin before the process is
    // really gone.
    WaitForSingleObject(holder.hProcess, INFINITE);
    CloseHandle(holder.hThread);
    CloseHandle(holder.hProcess);

    SettingsFile ini(path);
    ini.setLockWait(2s);
    ini.write("W", "sun", "2");
    EXPECT_EQ(slurp(path), "[W]\r\nsun=2\r\n");
    EXPECT_EQ(listing(dir), "Plenora.ini") << "the stale lock file went with the save";
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before GoogleTest starts, so the child process runs no tests. The arguments after
    // the flag are the lock file and the ready file.
    if (argc == 4 && std::string(argv[1]) == HoldLockArgument) {
        // The handle is dropped on purpose: it stays open, and the lock held, until the process
        // dies. The ready file is written after this, so its presence proves that the lock was
        // taken.
        if (lockFileHeldByThisProcess(argv[2]) == INVALID_HANDLE_VALUE)
            return 2;
        put(argv[3], "locked");
        Sleep(INFINITE);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
