// Saving the settings file on disk: the bytes of a batch, the lock between
// saves, a failed save's details, killed saves, long paths, and readers
// beside saves.
#include "saving.h"

using namespace plenora;
using namespace plenora::testing;
using namespace std::chrono_literals;

namespace {

TEST_F(SaveOnDisk, ABatchGivesTheBytesOfOneWritePerKeyInOrder)
{
    const std::string starts[] = {
        "",
        Before,
        "[RelativeWeights]\nsun=1\nsun=2\n",
        "; x\n[relativeweights]\r\nPLUTO=1\r\n\r\n[Other]\r\nmoon=3",
        "[RelativeWeights]\nmars=1\r",
        "[Other]\na=b",
    };
    for (const std::string &start : starts) {
        const fs::path one = dir / "one.ini", batch = dir / "batch.ini";
        if (!start.empty()) {
            put(one, start);
            put(batch, start);
        }
        for (const auto &[key, value] : tenValues())
            SettingsFile(one).write(SettingsSection, key, value);
        SettingsFile(batch).write(SettingsSection, tenValues());
        EXPECT_EQ(slurp(batch), slurp(one)) << "starting from: " << start;
        fs::remove(one);
        fs::remove(batch);
    }
    EXPECT_EQ(listing(dir), "");
}

TEST_F(SaveOnDisk, AnotherSaveHoldingTheLockMakesTheSaveFailAfterTheWaitButNotAReader)
{
    put(path, Before);
    // Another save in the middle of its change: it holds the file's lock.
    const int other = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);

    SettingsFile ini(path);
    ini.setLockWait(200ms);
    EXPECT_EQ(ini.read(SettingsSection, "moon", "DEF"), "0.2") << "readers never take the lock";
    const auto start = std::chrono::steady_clock::now();
    try {
        ini.write(SettingsSection, tenValues());
        ADD_FAILURE() << "the save did not wait for the other one";
    } catch (const SettingsWriteError &e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
        EXPECT_EQ(e.details(), "Another save of this file is in progress.");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "it gave up before its wait was over";
    EXPECT_EQ(slurp(path), Before);

    ::close(other);
    ini.write(SettingsSection, tenValues());
    EXPECT_EQ(slurp(path), applied(Before, tenValues()));
}

TEST_F(SaveOnDisk, AFailedSaveSaysWhyInItsDetails)
{
    put(path, Before);
    fs::permissions(path, fs::perms(0444));
    fs::permissions(dir, fs::perms(0755)); // the unprivileged saver reaches the file
    const ChildEnd end = inChild([&]() -> Fields {
        becomeSaver();
        try {
            SettingsFile(path).write(SettingsSection, tenValues());
            return {{"result", "saved"}};
        } catch (const SettingsWriteError &e) {
            return {{"result", e.what()}, {"details", e.details()}};
        }
    });
    ASSERT_TRUE(end.exitedNormally()) << end.how();
    EXPECT_EQ(end.fields.at("result"), "Unable to write to " + path.string());
    EXPECT_EQ(end.fields.at("details"), "Open for writing " + path.string() + ": Permission denied.");
}

// A dead save holds no lock, and the temporary file it left is removed by the
// next save; a live save's temporary file is left alone.
TEST_F(SaveOnDisk, WhatAKilledSaveLeftIsClearedByTheNextSave)
{
    put(path, Before);
    const std::string dead = "Plenora.ini.tmp-0123456789abcdef", live = "Plenora.ini.tmp-fedcba9876543210";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        flock(fd, LOCK_EX);
        const int temp = ::open((dir / dead).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        flock(temp, LOCK_EX);
        ::write(temp, "half", 4);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // One that still lives, as far as its lock says.
    const int liveFd = ::open((dir / live).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_EQ(flock(liveFd, LOCK_EX), 0);
    ASSERT_EQ(listing(dir), "Plenora.ini " + dead + " " + live);

    // No wait at all: the dead holder holds nothing.
    SettingsFile ini(path);
    ini.setLockWait(0ms);
    ini.write(SettingsSection, tenValues());
    EXPECT_EQ(slurp(path), applied(Before, tenValues()));
    EXPECT_EQ(listing(dir), "Plenora.ini " + live) << "the dead save's file went; the live one's stays";
    ::close(liveFd);
}

// The first save makes the folders it needs, private as XDG asks.
TEST_F(SaveOnDisk, TheFirstSaveMakesTheMissingFolders)
{
    const fs::path deep = dir / "config" / "Plenora" / "Plenora.ini";
    SettingsFile(deep).write(SettingsSection, tenValues());
    EXPECT_EQ(slurp(deep), applied("", tenValues()));
    EXPECT_EQ(fs::status(dir / "config").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "config" / "Plenora").permissions(), fs::perms::owner_all);
}

// A path longer than the system takes in one call (PATH_MAX): reached a
// folder at a time, for reading, saving by rename and the stamp.
TEST_F(SaveOnDisk, APathLongerThanTheSystemTakesIsReadAndWritten)
{
    fs::path deep = dir;
    std::string chain;
    const std::string part(200, 'd');
    while (deep.native().size() < 4200) {
        deep /= part;
        chain += "/" + part;
    }
    const fs::path file = deep / "Plenora.ini";
    ASSERT_GT(file.native().size(), 4096u);
    SettingsFile ini(file);
    EXPECT_EQ(ini.read(SettingsSection, "sun", "27.072"), "27.072") << "no file yet";
    ini.write(SettingsSection, tenValues()); // makes the folders
    EXPECT_EQ(ini.read(SettingsSection, "sun", "27.072"), "1.25");
    ini.write(SettingsSection, "sun", "5");
    EXPECT_EQ(SettingsFile(file).read(SettingsSection, "sun", "27.072"), "5");
    EXPECT_TRUE(fileplatform::stampOf(file).has_value());
    EXPECT_TRUE(fileplatform::accessOf(file).writable);
    EXPECT_TRUE(fileplatform::accessOf(deep).writable);
}

// A change of the file is seen by the next read, even one in the same second
// that keeps the size; an unchanged file is not read again.
TEST_F(SaveOnDisk, AReadSeesEveryChangeAndReadsOnlyAChangedFile)
{
    put(path, "[RelativeWeights]\nsun=1\n");
    SettingsFile ini(path);
    EXPECT_EQ(ini.read(SettingsSection, "sun", "D"), "1");
    put(path, "[RelativeWeights]\nsun=2\n"); // same size, same moment, same file
    EXPECT_EQ(ini.read(SettingsSection, "sun", "D"), "2");
    SettingsFile(path).write(SettingsSection, "sun", "3"); // another writer, a new file
    EXPECT_EQ(ini.read(SettingsSection, "sun", "D"), "3");
    fs::remove(path);
    EXPECT_EQ(ini.read(SettingsSection, "sun", "D"), "D");
}

// A save killed at any moment leaves the old bytes or the complete new ones.
TEST_F(SaveOnDisk, AKilledSaveLeavesOldOrNewBytes)
{
    const std::string a = applied(Before, tenValues("1.5")), b = applied(Before, tenValues("22.75"));
    std::mt19937 random(12345);
    int rounds = 0, leftovers = 0;
    std::map<std::string, int> seen;
    for (; rounds < 60; ++rounds) {
        put(path, Before);
        const pid_t pid = fork();
        if (pid == 0) {
            SettingsFile ini(path);
            for (int i = 0;; ++i) {
                try {
                    ini.write(SettingsSection, tenValues(i % 2 ? "22.75" : "1.5"));
                } catch (...) {
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string now = slurp(path);
        ++seen[now == Before ? "old" : now == a ? "a" : now == b ? "b" : "torn"];
        ASSERT_TRUE(now == Before || now == a || now == b) << "round " << rounds << ": " << now;
        // A killed process cannot remove its temporary file: the next save does.
        SettingsFile(path).write(SettingsSection, "sun", "after");
        for (const auto &entry : fs::directory_iterator(dir))
            if (entry.path().filename() != "Plenora.ini")
                ++leftovers;
    }
    EXPECT_EQ(leftovers, 0) << "temporary files of killed saves that a later save left";
    std::printf("killed saves: %d rounds, old %d, first values %d, second values %d, temporary files left after "
                "the next save %d\n",
                rounds, seen["old"], seen["a"], seen["b"], leftovers);
}

// Readers never take the lock and still see only whole files.
TEST_F(SaveOnDisk, ReadersBesideSavesSeeOldOrNewBytesOnly)
{
    put(path, Before);
    const std::string a = applied(Before, tenValues("1.5")), b = applied(Before, tenValues("22.75"));
    const pid_t pid = fork();
    if (pid == 0) {
        SettingsFile ini(path);
        for (int i = 0; i < 200; ++i)
            ini.write(SettingsSection, tenValues(i % 2 ? "22.75" : "1.5"));
        _exit(0);
    }
    int reads = 0, torn = 0;
    for (int status = 0; waitpid(pid, &status, WNOHANG) == 0; ++reads) {
        const std::string now = slurp(path);
        if (now != Before && now != a && now != b)
            ++torn;
    }
    std::printf("reads beside 200 saves: %d, torn %d\n", reads, torn);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(slurp(path), b);
}

} // namespace
