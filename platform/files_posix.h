// The POSIX file layer's common ground: descriptors, paths of any length
// reached a folder at a time, whole reads and writes. Only the POSIX layer's
// own files include this.
#pragma once

#include "file_platform.h"
#include "text_read.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace plenora::fileplatform::posix {

// The step and the file it concerns are passed as they are, without building a
// string first, so nothing can change errno before it is read.
[[noreturn]] inline void fail(const char *sentence, const std::string &name, int error)
{
    throw SaveFailure{sentence, name, std::generic_category().message(error)};
}

[[noreturn]] inline void failErrno(const char *sentence, const std::string &name)
{
    const int error = errno;
    fail(sentence, name, error);
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes, keeping errno as it was: an error being reported stays.
    void reset()
    {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
        fd_ = -1;
    }
    // Closes and reports the error close gives (a delayed write error on some
    // file systems).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

template <class F>
auto retryOnInterrupt(F call)
{
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// A file reached through its open folder.
struct Place {
    Fd folder;
    std::string name;  // the last component
    std::string shown; // the whole path, for messages
};

// Throws when the folder cannot be opened (or made, with create).
Place placeOf(const std::filesystem::path &path, bool create);

// The file a chain of symbolic links ends at (the path itself when it is no
// link, or does not exist), opened through its folder. Only the last
// component is followed: links among the folders are resolved by the system
// as usual.
Place resolveLinks(std::filesystem::path path, bool create);

inline bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool writeAll(int fd, std::string_view data, off_t offset);

// The whole file from its start; false (errno set) on a read error.
bool readAll(int fd, std::string &content, std::size_t sizeHint);

// Reads the open file's text from its start, handing it to take in pieces
// (at least one) read into buffer; false (errno set) on a read error.
bool readText(int fd, std::string &buffer, const std::function<void(std::string_view)> &take, TextRead &read);

int fsyncFd(int fd);

} // namespace plenora::fileplatform::posix
