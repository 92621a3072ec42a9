// Saving the settings file when things go wrong: a table of fault cases (each
// row run in a child process, as an unprivileged user when the tests run as
// root, and each checking the bytes after), the lock between saves, killed
// saves, readers beside saves, and a two-process stress test (StressTwoSavers,
// run by ctest as test_settings_stress).
#include "bodies.h"
#include "errors.h"
#include "platform/file_platform.h"
#include "settings_file.h"
#include "unprivileged_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#endif

using namespace plenora;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// ---------------------------------------------------------------------------
// Files and processes

std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The names in a folder, sorted, one string.
std::string listing(const fs::path &folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.insert(it->path().filename().string());
    std::string out;
    for (const auto &n : names)
        out += (out.empty() ? "" : " ") + n;
    return out;
}

bool writeFd(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string readFd(int fd)
{
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// Named fields with lengths, so any bytes cross the pipe from a child.
using Fields = std::map<std::string, std::string>;

std::string encode(const Fields &fields)
{
    std::string out;
    for (const auto &[name, value] : fields)
        out += name + " " + std::to_string(value.size()) + "\n" + value;
    return out;
}

Fields decode(std::string_view in)
{
    Fields out;
    while (!in.empty()) {
        const auto space = in.find(' '), nl = in.find('\n');
        if (space == std::string_view::npos || nl == std::string_view::npos || space > nl)
            break;
        const std::string name(in.substr(0, space));
        const std::size_t size = std::stoul(std::string(in.substr(space + 1, nl - space - 1)));
        out[name] = std::string(in.substr(nl + 1, size));
        in.remove_prefix(std::min(in.size(), nl + 1 + size));
    }
    return out;
}

struct ChildEnd {
    int status = 0;
    Fields fields;
    bool exitedNormally() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::string how() const
    {
        if (WIFSIGNALED(status))
            return std::string("killed by signal ") + strsignal(WTERMSIG(status));
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
};

// Runs body in a forked child; what it returns comes back through a pipe. The
// child ends with _exit, so nothing of the test process runs twice.
ChildEnd inChild(const std::function<Fields()> &body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        Fields out;
        try {
            out = body();
        } catch (const std::exception &e) {
            out["crash"] = e.what();
        }
        writeFd(fds[1], encode(out));
        _exit(0);
    }
    ::close(fds[1]);
    ChildEnd end;
    end.fields = decode(readFd(fds[0]));
    ::close(fds[0]);
    waitpid(pid, &end.status, 0);
    return end;
}

// The fault cases save as the unprivileged user (nobody:nogroup when run as root).
using plenora::testing::runAsRoot;
using plenora::testing::unprivilegedUser;

// The saver owns the path (only root can give it away; a user owns his own).
void own(const fs::path &path)
{
    if (runAsRoot() && lchown(path.c_str(), unprivilegedUser().uid, unprivilegedUser().gid) != 0)
        throw std::runtime_error("lchown " + path.string() + ": " + std::strerror(errno));
}

void becomeSaver()
{
    if (!plenora::testing::becomeUnprivilegedUser())
        throw std::runtime_error(std::string("cannot drop to nobody: ") + std::strerror(errno));
}

// A case that cannot be arranged here, with the reason.
struct Skip {
    std::string why;
};

// A tmpfs of its own on at, seen only by this (child) process and gone with it.
void mountTmpfs(const fs::path &at, const std::string &options)
{
#if !defined(__linux__)
    throw Skip{"a private tmpfs mount is arranged on Linux only"};
#else
    if (!runAsRoot())
        throw Skip{"mounting a small tmpfs needs root (the tests run as uid " + std::to_string(geteuid()) + ")"};
    if (unshare(CLONE_NEWNS) != 0)
        throw Skip{std::string("cannot make a mount namespace (unshare: ") + std::strerror(errno) + ")"};
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        throw Skip{std::string("cannot make mounts private: ") + std::strerror(errno)};
    const std::string all = options + ",mode=0755,uid=" + std::to_string(unprivilegedUser().uid) +
                            ",gid=" + std::to_string(unprivilegedUser().gid);
    if (mount("plenora-test", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, all.c_str()) != 0)
        throw Skip{std::string("cannot mount a tmpfs: ") + std::strerror(errno)};
#endif
}

// Takes every free inode of the file system that holds folder.
void useUpInodes(const fs::path &folder)
{
    for (int i = 0; i < 100000; ++i) {
        const int fd = ::open((folder / ("inode" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == ENOSPC)
                return;
            throw std::runtime_error(std::string("filling inodes: ") + std::strerror(errno));
        }
        ::close(fd);
    }
    throw std::runtime_error("the inodes do not run out");
}

// Fills the file system that holds file (made beforehand) to the last block.
void useUpSpace(const fs::path &file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0)
        throw std::runtime_error(std::string("filling space: ") + std::strerror(errno));
    const std::string block(4096, 'x');
    for (int i = 0; i < 1000000; ++i)
        if (::write(fd, block.data(), block.size()) < 0)
            break;
    while (::write(fd, "x", 1) == 1) {
    }
    ::close(fd);
}

// ---------------------------------------------------------------------------
// What a save writes

// The ten keys of the adjust panel, in tag order, with new values.
SettingsFile::Values tenValues(const std::string &stem = "")
{
    SettingsFile::Values values;
    int i = 0;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), stem.empty() ? std::to_string(++i) + ".25" : stem);
    return values;
}

std::string applied(std::string content, const SettingsFile::Values &values)
{
    for (const auto &[key, value] : values)
        content = ini::writeValue(content, SettingsSection, key, value);
    return content;
}

const std::string Before =
    "; mine\r\n[Other]\r\nsun=keep\r\n[RelativeWeights]\r\nsun=30\r\nmoon=0.2\r\npluto=0.041\r\n";

// ---------------------------------------------------------------------------
// The fault table

enum class After {
    Untouched, // the save fails: the same bytes, mode, owner and file
    Replaced,  // a new file with the new bytes, the old mode and owner
    InPlace,   // the same file, with the new bytes, mode and owner
    Created,   // no file before; one with the new bytes after
};

struct Scene {
    fs::path base;     // the row's own folder
    fs::path folder;   // the program's folder
    fs::path settings; // folder/Plenora.ini, what the program saves to
    fs::path stored;   // the file that holds the text: settings, or the end of its links
    std::string before = Before;
    SettingsFile::Values values = tenValues();
    std::optional<rlim_t> sizeLimit; // set for the save only
};

using Arrange = void (*)(Scene &);

struct FaultCase {
    const char *name;
    Arrange arrange;
    After after;
};

void makeFolder(const fs::path &path, fs::perms mode = fs::perms(0755))
{
    fs::create_directories(path);
    own(path);
    fs::permissions(path, mode);
}

void makeFile(const fs::path &path, const std::string &text, fs::perms mode)
{
    put(path, text);
    own(path);
    fs::permissions(path, mode);
}

void plainFolder(Scene &s)
{
    makeFolder(s.folder);
}

void placeSettings(Scene &s, fs::perms mode)
{
    makeFile(s.settings, s.before, mode);
}

void symlinkTo(const fs::path &link, const fs::path &target)
{
    fs::create_symlink(target, link);
    own(link);
}

// A text that ends just short of a page, so the new one needs a second block.
std::string nearlyAPage()
{
    std::string text = "; " + std::string(4000, '-') + "\n[RelativeWeights]\nsun=30\nmoon=0.2\n";
    text += "pluto=0.041\n";
    return text;
}

const FaultCase faultCases[] = {
    {"writable_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0640));
     },
     After::Replaced},
    {"writable_file_odd_mode_kept_on_the_new_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0604));
     },
     After::Replaced},
    {"no_file_yet",
     [](Scene &s) {
         plainFolder(s);
         s.before.clear();
     },
     After::Created},
    {"read_only_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0444));
     },
     After::Untouched},
    {"no_permissions_at_all",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0));
     },
     After::Untouched},
    {"another_users_file_without_write",
     [](Scene &s) {
         if (!runAsRoot())
             throw Skip{"giving a file to another user needs root"};
         plainFolder(s);
         put(s.settings, s.before);
         fs::permissions(s.settings, fs::perms(0644)); // root's
     },
     After::Untouched},
    {"another_users_file_writable_by_group_keeps_its_owner",
     [](Scene &s) {
         if (!runAsRoot())
             throw Skip{"giving a file to another user needs root"};
         plainFolder(s);
         put(s.settings, s.before);
         if (chown(s.settings.c_str(), 0, unprivilegedUser().gid) != 0)
             throw std::runtime_error("chown");
         fs::permissions(s.settings, fs::perms(0664)); // root's, the saver's group may write
     },
     After::InPlace},
    {"read_only_folder_writable_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::InPlace},
    {"read_only_folder_writable_file_shrinks",
     [](Scene &s) {
         plainFolder(s);
         s.before = applied(Before, tenValues("123456789.123456789"));
         placeSettings(s, fs::perms(0644));
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::InPlace},
    {"read_only_folder_read_only_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0444));
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::Untouched},
    {"read_only_folder_no_file",
     [](Scene &s) {
         makeFolder(s.folder, fs::perms(0555));
         s.before.clear();
     },
     After::Untouched},
    {"symlink_relative",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0640));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Replaced},
    {"symlink_chain_absolute_then_relative",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         makeFolder(s.base / "links");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0600));
         symlinkTo(s.base / "links" / "second", "../store/real.ini");
         symlinkTo(s.settings, s.base / "links" / "second");
     },
     After::Replaced},
    {"symlink_into_read_only_folder",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0644));
         fs::permissions(s.base / "store", fs::perms(0555));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::InPlace},
    {"symlink_to_read_only_file",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0444));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Untouched},
    {"symlink_to_missing_file",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         s.before.clear();
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Created},
    {"file_size_limit",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         s.sizeLimit = s.before.size() + 1;
     },
     After::Untouched},
    {"file_size_limit_in_place",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         fs::permissions(s.folder, fs::perms(0555));
         s.sizeLimit = s.before.size() + 1;
     },
     After::Untouched},
    {"no_space",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=64");
         placeSettings(s, fs::perms(0644));
         makeFile(s.folder / "filler", "", fs::perms(0644));
         useUpSpace(s.folder / "filler");
     },
     After::Untouched},
    {"no_inodes",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=8");
         placeSettings(s, fs::perms(0644));
         useUpInodes(s.folder);
     },
     After::InPlace},
    {"no_inodes_and_no_space_for_the_longer_text",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=8");
         s.before = nearlyAPage();
         placeSettings(s, fs::perms(0644));
         makeFile(s.folder / "filler", "", fs::perms(0644));
         useUpInodes(s.folder);
         useUpSpace(s.folder / "filler");
     },
     After::Untouched},
};

struct Snapshot {
    std::string bytes, mode, uid, gid, inode, link, folders;
};

Snapshot snapshot(const Scene &s)
{
    Snapshot snap;
    snap.bytes = slurp(s.stored);
    struct stat st {};
    if (snap.bytes == "<missing>" && !runAsRoot() && stat(s.stored.c_str(), &st) == 0) {
        // A file its own user may not read: looked at for a moment with read
        // permission (root needs none).
        chmod(s.stored.c_str(), (st.st_mode & 07777) | S_IRUSR);
        snap.bytes = slurp(s.stored);
        chmod(s.stored.c_str(), st.st_mode & 07777);
    }
    if (stat(s.stored.c_str(), &st) == 0) {
        char mode[16];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        snap.mode = mode;
        snap.uid = std::to_string(st.st_uid);
        snap.gid = std::to_string(st.st_gid);
        snap.inode = std::to_string(st.st_ino);
    }
    std::error_code ec;
    if (fs::is_symlink(s.settings, ec))
        snap.link = fs::read_symlink(s.settings, ec).string();
    snap.folders = listing(s.folder);
    if (s.stored.parent_path() != s.folder)
        snap.folders += " | " + listing(s.stored.parent_path());
    return snap;
}

void record(Fields &f, const std::string &when, const Snapshot &snap)
{
    f[when + ".bytes"] = snap.bytes;
    f[when + ".mode"] = snap.mode;
    f[when + ".uid"] = snap.uid;
    f[when + ".gid"] = snap.gid;
    f[when + ".inode"] = snap.inode;
    f[when + ".link"] = snap.link;
    f[when + ".folders"] = snap.folders;
}

class SaveFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/plenora-save-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // The unprivileged saver must reach the row's folders.
        fs::permissions(root, fs::perms(0755));
    }
    void TearDown() override
    {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_P(SaveFaults, LeavesOldBytesOrCompleteNewBytes)
{
    const FaultCase &c = GetParam();
    Scene scene;
    scene.base = root / "row";
    scene.folder = scene.base / "app";
    scene.settings = scene.folder / "Plenora.ini";
    scene.stored = scene.settings;

    const ChildEnd end = inChild([&]() -> Fields {
        Fields f;
        Scene s = scene;
        try {
            makeFolder(s.base);
            c.arrange(s);
        } catch (const Skip &skip) {
            f["skip"] = skip.why;
            return f;
        }
        record(f, "before", snapshot(s));
        f["before.text"] = s.before;
        // The save runs in a process of its own, as the unprivileged user; this
        // one looks at the files before and after, whatever their modes.
        const ChildEnd save = inChild([&]() -> Fields {
            umask(077); // the new file's mode must come from the old file, not the umask
            becomeSaver();
            if (s.sizeLimit) {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = *s.sizeLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
                // The save must ignore SIGXFSZ itself, even where the default was put back.
                signal(SIGXFSZ, SIG_DFL);
            }
            try {
                SettingsFile(s.settings).write(SettingsSection, s.values);
                return Fields{{"result", "saved"}};
            } catch (const SettingsWriteError &e) {
                return Fields{{"result", e.what()}};
            }
        });
        f["saver"] = save.exitedNormally() ? "" : save.how();
        for (const char *field : {"result", "crash"})
            if (save.fields.count(field))
                f[std::string("save.") + field] = save.fields.at(field);
        record(f, "after", snapshot(s));
        return f;
    });

    ASSERT_TRUE(end.exitedNormally()) << "the row's process ended abnormally: " << end.how();
    const Fields &f = end.fields;
    ASSERT_EQ(f.count("crash"), 0u) << f.at("crash");
    if (f.count("skip"))
        GTEST_SKIP() << c.name << ": " << f.at("skip");
    ASSERT_EQ(f.at("saver"), "") << "the saving process ended abnormally";
    ASSERT_EQ(f.count("save.crash"), 0u) << f.at("save.crash");

    const std::string before = f.at("before.text");
    const std::string expectedNew = applied(before, tenValues());
    ASSERT_EQ(f.at("before.bytes"), before.empty() ? "<missing>" : before) << "the row's file was not laid out";

    switch (c.after) {
    case After::Untouched:
        EXPECT_EQ(f.at("save.result"), "Unable to write to " + scene.settings.string());
        EXPECT_EQ(f.at("after.bytes"), f.at("before.bytes")) << "the old bytes, byte for byte";
        EXPECT_EQ(f.at("after.inode"), f.at("before.inode")) << "the same file";
        break;
    case After::Replaced:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        EXPECT_NE(f.at("after.inode"), f.at("before.inode")) << "a new file renamed over the old one";
        break;
    case After::InPlace:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        EXPECT_EQ(f.at("after.inode"), f.at("before.inode")) << "written in place";
        break;
    case After::Created:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        EXPECT_EQ(f.at("after.mode"), "0600") << "a new file's mode follows the umask (077 here)";
        break;
    }
    if (c.after != After::Created) {
        EXPECT_EQ(f.at("after.mode"), f.at("before.mode")) << "the mode is kept";
        EXPECT_EQ(f.at("after.uid"), f.at("before.uid")) << "the owner is kept";
        EXPECT_EQ(f.at("after.gid"), f.at("before.gid")) << "the group is kept";
        // Nothing left beside it: no temporary file, no lock file.
        EXPECT_EQ(f.at("after.folders"), f.at("before.folders"));
    }
    EXPECT_EQ(f.at("after.folders").find(".tmp-"), std::string::npos) << "a temporary file is left";
    EXPECT_EQ(f.at("after.folders").find(".lock"), std::string::npos) << "a lock file is left";
    EXPECT_EQ(f.at("after.link"), f.at("before.link")) << "a symbolic link stays the same link";
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFaults, ::testing::ValuesIn(faultCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// One folder for the tests below

class SaveOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/plenora-save-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        path = dir / "Plenora.ini";
    }
    void TearDown() override
    {
        // rm walks paths longer than PATH_MAX relative to open folders;
        // std::filesystem does not.
        EXPECT_EQ(std::system(("rm -rf " + dir.string()).c_str()), 0);
    }
    fs::path dir, path;
};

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

// ---------------------------------------------------------------------------
// Two processes saving at once (test_settings_stress)

TEST_F(SaveOnDisk, StressTwoSavers)
{
    constexpr int Rounds = 300;
    // A save that gave up on the other's lock is reported busy: its keys keep
    // the other save's values or the old ones, and that is no lost write.
    constexpr int BusyExit = 4;
    int lostKeys = 0, mixedFiles = 0, failedSaves = 0, busySaves = 0, roundsWithLoss = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Even rounds: both save all ten keys. Odd rounds: one saves only
        // sun, the other only moon.
        const bool allTen = round % 2 == 0;
        const std::string old = "old" + std::to_string(round), va = "a" + std::to_string(round),
                          vb = "b" + std::to_string(round);
        put(path, applied("; stress\n", tenValues(old)));
        SettingsFile::Values wa = allTen ? tenValues(va) : SettingsFile::Values{{"sun", va}};
        SettingsFile::Values wb = allTen ? tenValues(vb) : SettingsFile::Values{{"moon", vb}};

        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t pids[2];
        for (int w = 0; w < 2; ++w) {
            pids[w] = fork();
            if (pids[w] == 0) {
                ::close(gate[1]);
                char c;
                while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
                }
                try {
                    SettingsFile(path).write(SettingsSection, w == 0 ? wa : wb);
                } catch (const SettingsWriteError &e) {
                    _exit(e.busy() ? BusyExit : 3);
                } catch (...) {
                    _exit(3);
                }
                _exit(0);
            }
        }
        ::close(gate[0]);
        ::close(gate[1]); // both start at once
        bool done[2] = {false, false};
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            waitpid(pids[w], &status, 0);
            done[w] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (WIFEXITED(status) && WEXITSTATUS(status) == BusyExit)
                ++busySaves;
            else if (!done[w])
                ++failedSaves;
        }

        const std::string content = slurp(path);
        int lostHere = 0, fromA = 0, fromB = 0;
        for (const auto &[key, unused] : tenValues()) {
            const std::string value = ini::readValue(content, SettingsSection, key, "DEF");
            const bool byA = allTen || key == "sun", byB = allTen || key == "moon";
            const bool saved = (byA && done[0]) || (byB && done[1]);
            if (!saved) {
                EXPECT_EQ(value, old) << "round " << round << ": a key no finished save wrote changed";
                continue;
            }
            if (value == va && byA && done[0])
                ++fromA;
            else if (value == vb && byB && done[1])
                ++fromB;
            else
                ++lostHere;
        }
        if (allTen && fromA && fromB)
            ++mixedFiles;
        lostKeys += lostHere;
        roundsWithLoss += lostHere > 0;
    }
    std::printf("stress: %d rounds (two processes saving at once), %d keys lost in %d rounds, %d files mixing "
                "both savers, %d failed saves, %d saves that gave up on the other's lock\n",
                Rounds, lostKeys, roundsWithLoss, mixedFiles, failedSaves, busySaves);
    EXPECT_EQ(lostKeys, 0) << "keys that a finished save wrote, holding neither finished writer's value";
    EXPECT_EQ(mixedFiles, 0) << "saves interleaved";
    EXPECT_EQ(failedSaves, 0) << "saves that failed for another reason than the other's lock";
    EXPECT_EQ(listing(dir), "Plenora.ini");
}

} // namespace
