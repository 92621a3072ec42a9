// A fresh folder of the test's own under the system's temporary folder,
// removed with everything in it when the object goes, however the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        std::mt19937_64 pick(seed());
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        // A name already taken (another test, another run) gives false: try another.
        do
            path_ = base / ("plenora-test-" + std::to_string(pick()));
        while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder()
    {
        using std::filesystem::perm_options;
        using std::filesystem::perms;
        std::error_code ec;
        // A test may have taken its own rights away to make a save fail;
        // Windows removes no read-only file.
        std::filesystem::permissions(path_, perms::owner_all, perm_options::add, ec);
        for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code each;
            std::filesystem::permissions(it->path(), perms::owner_read | perms::owner_write, perm_options::add, each);
        }
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};
