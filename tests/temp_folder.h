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
        std::error_code ec;
        // A test may have taken its own rights away to make a save fail.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};
