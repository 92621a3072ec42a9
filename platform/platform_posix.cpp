// The POSIX side of platform.h: the access checks of the settings location.
#include "platform.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace plenora::platform {

bool mayWrite(const QString &path)
{
    const QFileInfo info(path);
    // The effective user's rights, as the kernel will judge the save (so a
    // root process may write a folder whatever its mode, but not on a
    // read-only mount); a folder must also be searchable to make a file in it.
    const int mode = info.isDir() ? (W_OK | X_OK) : W_OK;
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

} // namespace plenora::platform
