// Where the settings file lives, decided once at start-up.
#pragma once

#include <QString>

namespace plenora {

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
bool inSystemLayout(const QString &executableFolder);

// The settings file beside the executable when its folder can hold it, else
// in userFolder (made by the first save, not here). An empty userFolder
// leaves it beside the executable.
QString settingsFilePath(const QString &executablePath, const QString &userFolder);

// The per-user configuration folder the desktop names for this program.
QString userSettingsFolder();

} // namespace plenora
