// Where the settings file lives: beside the executable when its folder can
// hold the file, else in the user's configuration folder.
#include "bodies.h"
#include "config.h"
#include "platform/file_platform.h"
#include "platform/settings_location.h"
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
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
    return systemPath(path);
}

// The decision is checked on real folders, as the users who meet it see them:
// writable, read-only for an unprivileged user, and the package's layout.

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
// neither. The location asks the file layer, which also takes paths of any
// length.
TEST(SettingsLocation, TheFileLayerAsksTheSystem)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath(QStringLiteral("Plenora.ini"));
    const auto mayWrite = [](const QString &path) { return fileplatform::accessOf(sys(path)).writable; };
    EXPECT_TRUE(mayWrite(root.path()));
    EXPECT_FALSE(mayWrite(file));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    EXPECT_TRUE(mayWrite(file));
    ASSERT_TRUE(made.setPermissions(ReadOnly));
    // Root is not bound by the mode on POSIX; the read-only attribute binds everyone on Windows.
#ifdef Q_OS_UNIX
    const bool boundByTheMode = ::geteuid() != 0;
#else
    const bool boundByTheMode = true;
#endif
    EXPECT_EQ(mayWrite(file), !boundByTheMode);
    ASSERT_TRUE(made.setPermissions(Writable));
    EXPECT_FALSE(mayWrite(root.filePath(QStringLiteral("missing/Plenora.ini"))));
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

// Folders named in Latin, Cyrillic and CJK letters, and in the letters only
// the Windows code page has (’ – €), as a portable folder and as the user's
// own (a user named Пётр): the settings file is decided where the rules say,
// saved there and read back, and a report names it in the system's own form.
struct LettersCase {
    const char16_t *folder;
    bool packageLayout; // the executable in bin/ beside share/metainfo: the user's folder is used
};

void PrintTo(const LettersCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.folder).toStdString();
}

class FolderInAnyLetters : public ::testing::TestWithParam<LettersCase> {};

TEST_P(FolderInAnyLetters, KeepsItsFileWhereTheRulesSay)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    const QString name = QString::fromUtf16(GetParam().folder);
    const QString app = top.filePath(name + (GetParam().packageLayout ? QStringLiteral("/bin") : QString()));
    const QString user = top.filePath(QStringLiteral("users/") + name + QStringLiteral("/AppData/Local/Plenora"));
    ASSERT_TRUE(top.mkpath(app));
    if (GetParam().packageLayout) {
        ASSERT_TRUE(top.mkpath(name + QStringLiteral("/share/metainfo")));
        QFile metainfo(top.filePath(name + QStringLiteral("/share/metainfo/") + QLatin1String(AppId) +
                                    QStringLiteral(".metainfo.xml")));
        ASSERT_TRUE(metainfo.open(QIODevice::WriteOnly));
    }
    const QString expected = (GetParam().packageLayout ? user : app) + QStringLiteral("/Plenora.ini");

    const fs::path decided = settingsFilePath(app + QStringLiteral("/Plenora.exe"), systemPath(user));
    EXPECT_EQ(QString::fromStdString(fileplatform::shownPath(decided)), QDir::toNativeSeparators(expected));
    SettingsFile(decided).write(SettingsSection, "sun", "30");
    EXPECT_TRUE(QFile::exists(expected)) << "saved where Qt finds the same name";
    EXPECT_EQ(SettingsFile(decided).read(SettingsSection, "sun", "27.072"), "30");
    EXPECT_EQ(settingsFilePath(app + QStringLiteral("/Plenora.exe"), systemPath(user)), decided)
        << "the next start decides the same place";
}

INSTANTIATE_TEST_SUITE_P(Names, FolderInAnyLetters,
                         ::testing::Values(LettersCase{u"Zoë Müller", false},
                                           LettersCase{u"Program Data Zoë/Плёнка 天", false},
                                           LettersCase{u"Zoë’s – €uro", false}, LettersCase{u"Пётр", true},
                                           LettersCase{u"山田 – ’€", true}),
                         [](const auto &info) { return "case_" + std::to_string(info.index); });

TEST(SettingsLocation, WithoutAUserFolderStaysBesideTheExecutable)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString app = root.filePath(QStringLiteral("missing-app-folder"));
    EXPECT_EQ(settingsFilePath(app + QStringLiteral("/Plenora"), fs::path()),
              sys(app + QStringLiteral("/Plenora.ini")));
}

#ifdef Q_OS_UNIX
// The XDG base-directory rules for the user's folder, in the system's bytes.
struct XdgCase {
    const char *name;
    const char *variable; // XDG_CONFIG_HOME; nullptr: not set
    const char *expected;
};

void PrintTo(const XdgCase &c, std::ostream *os)
{
    *os << c.name;
}

class XdgConfigHome : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgConfigHome, FollowsTheRulesAndKeepsTheBytes)
{
    EXPECT_EQ(xdgConfigHome(GetParam().variable, "/home/u").native(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, XdgConfigHome,
                         ::testing::Values(XdgCase{"not_set", nullptr, "/home/u/.config"},
                                           XdgCase{"empty", "", "/home/u/.config"},
                                           XdgCase{"absolute", "/srv/cfg", "/srv/cfg"},
                                           // The rules say a relative path is to be ignored.
                                           XdgCase{"relative_is_ignored", "relcfg", "/home/u/.config"},
                                           XdgCase{"dot_relative_is_ignored", "./cfg", "/home/u/.config"},
                                           XdgCase{"bytes_that_are_no_utf8_are_kept",
                                                   "/c\xe9"
                                                   "fg",
                                                   "/c\xe9"
                                                   "fg"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A folder whose name is no valid UTF-8 is the folder the settings go to,
// byte for byte, up to the save that makes it.
TEST(SettingsLocation, AUserFolderInBytesThatAreNoUtf8IsUsedAsItIs)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const fs::path home = sys(root.path());
    const fs::path user = xdgConfigHome((home.native() + "/c\xe9"
                                                         "fg")
                                            .c_str(),
                                        home) /
                          "Plenora";
    // The package's layout: the settings always go to the user's folder.
    const QDir prefix(root.path());
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("bin")) && prefix.mkpath(QStringLiteral("share/metainfo")));
    QFile metainfo(
        prefix.filePath(QStringLiteral("share/metainfo/") + QLatin1String(AppId) + QStringLiteral(".metainfo.xml")));
    ASSERT_TRUE(metainfo.open(QIODevice::WriteOnly));
    metainfo.close();
    const fs::path decided = settingsFilePath(home / "bin" / "plenora", user);
    const std::string expected = home.native() + "/c\xe9"
                                                 "fg/Plenora/Plenora.ini";
    EXPECT_EQ(decided.native(), expected);
    SettingsFile(decided).write(SettingsSection, "sun", "5");
    EXPECT_TRUE(fs::is_regular_file(fs::path(expected))) << "the save made the folder the user named";
}

// A portable folder so deep that the path of its settings file is longer than
// the system takes in one call: the file beside the program is still found.
TEST(SettingsLocation, ADeepPortableFolderKeepsItsFile)
{
    char made[] = "/tmp/plenora-deep-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    fs::path deep = made;
    while (deep.native().size() < 4200)
        deep /= std::string(200, 'p');
    // The save makes the folders, a component at a time.
    SettingsFile(deep / "Plenora.ini").write(SettingsSection, "sun", "5");
    const fs::path decided = settingsFilePath(deep / "Plenora", "/home/u/.config/Plenora");
    EXPECT_EQ(decided, deep / "Plenora.ini");
    EXPECT_EQ(SettingsFile(decided).read(SettingsSection, "sun", "27.072"), "5");
    // rm walks long paths relative to open folders; std::filesystem does not.
    EXPECT_EQ(std::system(("rm -rf " + std::string(made)).c_str()), 0);
}
#endif

} // namespace
