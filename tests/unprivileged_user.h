// The user that permission tests act as. File modes do not bind root, so a
// test run as root (as in CI) acts as nobody:nogroup, as `setpriv
// --reuid=nobody --regid=nogroup --clear-groups` would; otherwise as the user
// running the tests.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace plenora::testing {

struct UserIds {
    uid_t uid;
    gid_t gid;
};

inline bool runAsRoot()
{
    return geteuid() == 0;
}

inline UserIds unprivilegedUser()
{
    if (!runAsRoot())
        return {geteuid(), getegid()};
    const passwd *pw = getpwnam("nobody");
    const group *gr = getgrnam("nogroup");
    return {pw ? pw->pw_uid : 65534, gr ? gr->gr_gid : (pw ? pw->pw_gid : 65534)};
}

// Becomes that user for good; meant for a forked child. False (errno set, or
// root kept) when the drop failed.
inline bool becomeUnprivilegedUser()
{
    if (!runAsRoot())
        return true;
    const UserIds user = unprivilegedUser();
    if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)
        return false;
    return geteuid() != 0 && setuid(0) != 0;
}

} // namespace plenora::testing
