// What the save tests share: files and bytes, child processes that save as
// the unprivileged user, the ten values of a save, and a fresh folder per test.
#pragma once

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

namespace plenora::testing {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Files and processes

inline std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void put(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The names in a folder, sorted, one string.
inline std::string listing(const fs::path &folder)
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

inline bool writeFd(int fd, std::string_view data)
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

inline std::string readFd(int fd)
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

inline std::string encode(const Fields &fields)
{
    std::string out;
    for (const auto &[name, value] : fields)
        out += name + " " + std::to_string(value.size()) + "\n" + value;
    return out;
}

inline Fields decode(std::string_view in)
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
inline ChildEnd inChild(const std::function<Fields()> &body)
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

// The saver owns the path (only root can give it away; a user owns his own).
inline void own(const fs::path &path)
{
    if (runAsRoot() && lchown(path.c_str(), unprivilegedUser().uid, unprivilegedUser().gid) != 0)
        throw std::runtime_error("lchown " + path.string() + ": " + std::strerror(errno));
}

inline void becomeSaver()
{
    if (!plenora::testing::becomeUnprivilegedUser())
        throw std::runtime_error(std::string("cannot drop to nobody: ") + std::strerror(errno));
}

// A case that cannot be arranged here, with the reason.
struct Skip {
    std::string why;
};

// A tmpfs of its own on at, seen only by this (child) process and gone with it.
inline void mountTmpfs(const fs::path &at, const std::string &options)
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
inline void useUpInodes(const fs::path &folder)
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
inline void useUpSpace(const fs::path &file)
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
inline SettingsFile::Values tenValues(const std::string &stem = "")
{
    SettingsFile::Values values;
    int i = 0;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), stem.empty() ? std::to_string(++i) + ".25" : stem);
    return values;
}

inline std::string applied(std::string content, const SettingsFile::Values &values)
{
    for (const auto &[key, value] : values)
        content = ini::writeValue(content, SettingsSection, key, value);
    return content;
}

inline const std::string Before =
    "; mine\r\n[Other]\r\nsun=keep\r\n[RelativeWeights]\r\nsun=30\r\nmoon=0.2\r\npluto=0.041\r\n";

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

} // namespace plenora::testing
