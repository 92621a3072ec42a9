/*
 * Chooses between a settings file beside the executable and one in the user's folder, from what
 * exists there and what may be written.
 */
#include "settings_location.h"

#include "bodies.h"
#include "config.h"
#include "look.h"
#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plenora {

bool inSystemLayout(const QString &executableFolder)
{
    QDir folder(executableFolder);
    if (folder.dirName() != QLatin1String("bin") || !folder.cdUp())
        return false;
    // For /usr/bin the folder is /usr by now, so this looks in /usr/share/metainfo.
    return QFileInfo::exists(
        folder.filePath(QStringLiteral("share/metainfo/") + QLatin1String(AppId) + QStringLiteral(".metainfo.xml")));
}

QString settingsFilePath(const QString &executablePath, const QString &userFolder)
{
    const QString name = latin1Text(SettingsFileName);
    const QString folder = QFileInfo(executablePath).absolutePath();
    // Not const: it is returned, and moved out.
    QString beside = QDir(folder).filePath(name);
    const FolderRights rights{QFileInfo::exists(beside), platform::mayWrite(beside), platform::mayWrite(folder),
                              inSystemLayout(folder)};
    // With no user folder to fall back on, the place beside the executable is used even if it
    // cannot be written.
    if (settingsBesideExecutable(rights) || userFolder.isEmpty())
        return beside;
    return QDir(userFolder).filePath(name);
}

QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace plenora
