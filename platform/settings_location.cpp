/*
 * Decides where the settings file lives, turning Qt's paths into the system's own form on the way.
 * The executable's folder is checked through the file layer, and the header's constexpr rule
 * weighs the results against the per-user folder. That folder comes in as a parameter, so the
 * choice itself reads no environment variables.
 */
#include "settings_location.h"

#include "config.h"
#include "file_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>
#include <string>

namespace plenora {

namespace fs = std::filesystem;

fs::path systemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

bool inSystemLayout(const fs::path &executableFolder)
{
    fs::path folder = executableFolder;
    // A trailing slash leaves an empty filename, so "/usr/bin/" is cut to "/usr/bin" before its
    // last name is compared.
    if (folder.filename().empty())
        folder = folder.parent_path();
    if (folder.filename() != "bin")
        return false;
    const std::string metainfo = std::string(AppId) + ".metainfo.xml";
    return fileplatform::accessOf(folder.parent_path() / "share" / "metainfo" / metainfo).exists;
}

fs::path settingsFilePath(const fs::path &executable, const fs::path &userFolder)
{
    // A bare executable name has no parent and counts as the current folder, made absolute below
    // so that a later change of directory cannot move the file.
    fs::path folder = executable.has_parent_path() ? executable.parent_path() : fs::path(".");
    if (folder.is_relative())
        folder = fs::current_path() / folder;
    fs::path beside = folder / SettingsFileName;
    const fileplatform::Access file = fileplatform::accessOf(beside);
    const FolderRights rights{file.exists, file.writable, fileplatform::accessOf(folder).writable,
                              inSystemLayout(folder)};
    // A read-only file in a writable folder still counts as beside. With no user folder the path
    // beside is returned even where it cannot be written.
    if (settingsBesideExecutable(rights) || userFolder.empty())
        return beside;
    return userFolder / SettingsFileName;
}

fs::path settingsFilePath(const QString &executable, const fs::path &userFolder)
{
    return settingsFilePath(systemPath(executable), userFolder);
}

fs::path xdgConfigHome(const char *xdgConfigHomeVariable, const fs::path &home)
{
    if (xdgConfigHomeVariable && xdgConfigHomeVariable[0] == '/')
        return fs::path(xdgConfigHomeVariable);
    return home / ".config";
}

fs::path userSettingsFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt would re-encode the variables (an invalid byte becomes U+FFFD) and
    // takes a relative XDG_CONFIG_HOME; these are the rules themselves.
    const char *home = std::getenv("HOME");
    // An unset, empty or relative HOME falls back to Qt's home path.
    const fs::path homeFolder = (home && home[0] == '/') ? fs::path(home) : systemPath(QDir::homePath());
    return xdgConfigHome(std::getenv("XDG_CONFIG_HOME"), homeFolder) / systemPath(QCoreApplication::applicationName());
#else
    return systemPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
#endif
}

} // namespace plenora
