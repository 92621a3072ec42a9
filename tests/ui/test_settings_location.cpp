// Where the settings file lives: beside the executable when its folder can
// hold the file, else in the user's configuration folder.
#include "config.h"
#include "platform.h"
#include "settings_location.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#ifdef Q_OS_UNIX
#include "unprivileged_user.h"

#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace plenora;
namespace fs = std::filesystem;

namespace {

fs::path sys(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

struct RightsCase {
    const char *name;
    FolderRights rights;
    bool beside;
};

void PrintTo(const RightsCase &c, std::ostream *os)
{
    *os << c.name;
}

class Decision : public ::testing::TestWithParam<RightsCase> {};

TEST_P(Decision, FollowsWhatTheFolderAllows)
{
    EXPECT_EQ(settingsBesideExecutable(GetParam().rights), GetParam().beside);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decision,
    ::testing::Values(RightsCase{"writable_folder_no_file", {false, false, true, false}, true},
                      RightsCase{"writable_folder_writable_file", {true, true, true, false}, true},
                      // The user's own file, kept read-only: a save reports it.
                      RightsCase{"writable_folder_read_only_file", {true, false, true, false}, true},
                      RightsCase{"read_only_folder_writable_file", {true, true, false, false}, true},
                      RightsCase{"read_only_folder_read_only_file", {true, false, false, false}, false},
                      RightsCase{"read_only_folder_no_file", {false, false, false, false}, false},
                      // Root may write /usr/bin, but a file left there outlives the package.
                      RightsCase{"package_layout_writable_folder", {false, false, true, true}, false},
                      RightsCase{"package_layout_writable_file", {true, true, true, true}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// An executable's folder laid out for a case: the folder's mode and, when
// given, the settings file's.
struct Layout {
    const char *name;
    QFile::Permissions folder;
    bool withFile;
    QFile::Permissions file;
    bool beside;
};

void PrintTo(const Layout &l, std::ostream *os)
{
    *os << l.name;
}

constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions ReadOnlyFolder = ReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions Writable = ReadOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions WritableFolder = ReadOnlyFolder | QFile::WriteOwner;

class RealFolder : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Anyone may pass through, so an unprivileged user sees the layout.
        ASSERT_TRUE(QFile::setPermissions(root.path(), ReadOnlyFolder | QFile::WriteOwner));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("app")));
        app = root.filePath(QStringLiteral("app"));
        user = root.filePath(QStringLiteral("config/Plenora"));
        const Layout &layout = GetParam();
        if (layout.withFile) {
            QFile file(app + QStringLiteral("/Plenora.ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            ASSERT_TRUE(file.setPermissions(layout.file));
        }
        ASSERT_TRUE(QFile::setPermissions(app, layout.folder));
    }
    void TearDown() override { QFile::setPermissions(app, WritableFolder); }

    fs::path expected() const { return sys((GetParam().beside ? app : user) + QStringLiteral("/Plenora.ini")); }
    fs::path decided() const { return settingsFilePath(app + QStringLiteral("/Plenora"), sys(user)); }

    QTemporaryDir root;
    QString app;
    QString user;
};

// Writable folders: whoever runs the test may write them.
class WritableExecutableFolder : public RealFolder {};

TEST_P(WritableExecutableFolder, KeepTheFileBesideTheExecutable)
{
    EXPECT_EQ(decided(), expected());
    EXPECT_FALSE(QFile::exists(user)) << "the decision makes no folder";
}

INSTANTIATE_TEST_SUITE_P(Layouts, WritableExecutableFolder,
                         ::testing::Values(Layout{"no_file", WritableFolder, false, {}, true},
                                           Layout{"read_only_file", WritableFolder, true, ReadOnly, true}),
                         [](const auto &info) { return std::string(info.param.name); });

#ifdef Q_OS_UNIX
// Runs check in a child process as a user without privileges: root may
// write any folder, so an installed program's folder is only seen as it is
// by the user who starts it. True when check held there.
bool asUnprivilegedUser(const std::function<bool()> &check)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (!plenora::testing::becomeUnprivilegedUser())
            _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Folders an installed program lies in: the user may not write them.
class ReadOnlyFolderForTheUser : public RealFolder {};

TEST_P(ReadOnlyFolderForTheUser, KeepTheFileInTheUsersFolderUnlessTheFileMayBeWritten)
{
    const fs::path want = expected();
    EXPECT_TRUE(asUnprivilegedUser([&] { return decided() == want; }))
        << "as an unprivileged user the settings file is not at " << want;
    EXPECT_FALSE(QFile::exists(user)) << "the decision makes no folder";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadOnlyFolderForTheUser,
                         ::testing::Values(Layout{"no_file", ReadOnlyFolder, false, {}, false},
                                           Layout{"read_only_file", ReadOnlyFolder, true, ReadOnly, false},
                                           Layout{"writable_file", ReadOnlyFolder, true, Writable, true}),
                         [](const auto &info) { return std::string(info.param.name); });
#endif

// The rights the save will meet, as the system judges them: a file the user
// made read-only is not writable, its folder still is, a missing one is
// neither.
TEST(SettingsLocation, MayWriteAsksTheSystem)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath(QStringLiteral("Plenora.ini"));
    EXPECT_TRUE(platform::mayWrite(root.path()));
    EXPECT_FALSE(platform::mayWrite(file));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    EXPECT_TRUE(platform::mayWrite(file));
    ASSERT_TRUE(made.setPermissions(ReadOnly));
    // Root is not bound by the mode on POSIX; the read-only attribute binds everyone on Windows.
#ifdef Q_OS_UNIX
    const bool boundByTheMode = ::geteuid() != 0;
#else
    const bool boundByTheMode = true;
#endif
    EXPECT_EQ(platform::mayWrite(file), !boundByTheMode);
    ASSERT_TRUE(made.setPermissions(Writable));
    EXPECT_FALSE(platform::mayWrite(root.filePath(QStringLiteral("missing/Plenora.ini"))));
}

// The package's layout, laid out in a folder the test may write: the file
// still goes to the user's folder, while the same folder without the
// metainfo beside it (a build or portable folder named bin) keeps it.
TEST(SettingsLocation, PackageLayoutUsesTheUsersFolderEvenWhereItsFolderMayBeWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir prefix(root.path());
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("bin")));
    const QString exe = prefix.filePath(QStringLiteral("bin/plenora"));
    const QString user = prefix.filePath(QStringLiteral("config/Plenora"));
    EXPECT_EQ(settingsFilePath(exe, sys(user)), sys(prefix.filePath(QStringLiteral("bin/Plenora.ini"))));

    ASSERT_TRUE(prefix.mkpath(QStringLiteral("share/metainfo")));
    QFile metainfo(
        prefix.filePath(QStringLiteral("share/metainfo/") + QLatin1String(AppId) + QStringLiteral(".metainfo.xml")));
    ASSERT_TRUE(metainfo.open(QIODevice::WriteOnly));
    metainfo.close();
    EXPECT_EQ(settingsFilePath(exe, sys(user)), sys(user + QStringLiteral("/Plenora.ini")));
    EXPECT_FALSE(inSystemLayout(sys(prefix.filePath(QStringLiteral("share")))));
}

TEST(SettingsLocation, WithoutAUserFolderStaysBesideTheExecutable)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString app = root.filePath(QStringLiteral("missing-app-folder"));
    EXPECT_EQ(settingsFilePath(app + QStringLiteral("/Plenora"), fs::path()),
              sys(app + QStringLiteral("/Plenora.ini")));
}

} // namespace
