// Where the settings file lives, decided once at start-up. Paths are kept in
// the system's own bytes from the environment to the file: a folder name that
// is no valid UTF-8 is still the folder the user named.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace plenora {

inline constexpr std::string_view SettingsFileName = "Plenora.ini";

// What the executable's folder allows.
struct FolderRights {
    bool fileExists;     // the settings file is there
    bool fileWritable;   // and may be written
    bool folderWritable; // files may be made in the folder
    bool systemLayout;   // the folder is the bin/ of a package's standard layout
};

// Beside the executable whenever that folder can hold the file: a portable
// folder or a build folder. An installed program's folder cannot; nor is a
// package's bin/ one, even where root may write it, since the package
// manager would leave the file behind there.
constexpr bool settingsBesideExecutable(FolderRights rights)
{
    return !rights.systemLayout && ((rights.fileExists && rights.fileWritable) || rights.folderWritable);
}

// The standard layout that the Debian package installs: the executable in
// PREFIX/bin, its metainfo in PREFIX/share/metainfo.
bool inSystemLayout(const std::filesystem::path &executableFolder);

// The settings file beside the executable when its folder can hold it, else
// in userFolder (made by the first save, not here). An empty userFolder
// leaves it beside the executable. Paths of any length are looked at.
std::filesystem::path settingsFilePath(const std::filesystem::path &executable,
                                       const std::filesystem::path &userFolder);
// The same for the executable's path as Qt gives it.
std::filesystem::path settingsFilePath(const QString &executable, const std::filesystem::path &userFolder);

// A path as Qt gives it, as the system takes it: on Windows its UTF-16 with
// backslashes (never through the ANSI code page, which has no letter for
// most of the world's names); elsewhere the bytes Qt's file calls would use.
std::filesystem::path systemPath(const QString &path);

// The per-user configuration folder for this program: on Linux and the other
// free systems by the XDG base-directory rules (below); elsewhere the one
// the desktop names.
std::filesystem::path userSettingsFolder();

// The XDG rules: $XDG_CONFIG_HOME when set to an absolute path (a relative
// one is ignored, as the rules require), else home/.config. The bytes are
// kept as given.
std::filesystem::path xdgConfigHome(const char *xdgConfigHomeVariable, const std::filesystem::path &home);

} // namespace plenora
