// The Windows side of platform.h: the access checks of the settings location.
#include "platform.h"

#include <QDir>

#include <windows.h>

namespace plenora::platform {

namespace {

// Asks the system to open path with access, as a save would: the answer
// weighs the file's or folder's security, the read-only attribute and a
// write-protected medium, as a save will meet them.
bool systemGrants(const QString &path, DWORD access, DWORD flags)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle = CreateFileW(native.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        // In use by another program, which does not take the right away.
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return true;
}

} // namespace

bool mayWrite(const QString &path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // Making a file in a folder is the right to add one there (the read-only
    // attribute of a folder means nothing to Windows).
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return systemGrants(path, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS);
    // A read-only file is refused to everyone, even where the open would pass
    // (as root under Wine).
    return (attributes & FILE_ATTRIBUTE_READONLY) == 0 && systemGrants(path, GENERIC_WRITE, 0);
}

} // namespace plenora::platform
