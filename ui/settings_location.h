// Where the settings file lives, decided once at start-up.
#pragma once

#include <QString>

namespace plenora {

// What the executable's folder allows.
struct FolderRights {
    bool fileExists;     // the settings file is there
    bool fileWritable;   // and may be written
    bool folderWritable; // files may be made in the folder
};

// Beside the executable whenever that folder can hold the file: a portable
// folder or a build folder. An installed program's folder cannot.
constexpr bool settingsBesideExecutable(FolderRights rights)
{
    return (rights.fileExists && rights.fileWritable) || rights.folderWritable;
}

// The settings file beside the executable when its folder can hold it, else
// in userFolder (made by the first save, not here). An empty userFolder
// leaves it beside the executable.
QString settingsFilePath(const QString &executablePath, const QString &userFolder);

// The per-user configuration folder the desktop names for this program.
QString userSettingsFolder();

} // namespace plenora
