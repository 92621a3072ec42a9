#include "settings_location.h"

#include "bodies.h"
#include "look.h"
#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plenora {

QString settingsFilePath(const QString &executablePath, const QString &userFolder)
{
    const QString name = latin1Text(SettingsFileName);
    const QString folder = QFileInfo(executablePath).absolutePath();
    const QString beside = QDir(folder).filePath(name);
    const FolderRights rights{QFileInfo::exists(beside), platform::mayWrite(beside), platform::mayWrite(folder)};
    if (settingsBesideExecutable(rights) || userFolder.isEmpty())
        return beside;
    return QDir(userFolder).filePath(name);
}

QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace plenora
