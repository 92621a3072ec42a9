// Saving the settings file when things go wrong: a table of fault cases, each
// row run in a child process, as an unprivileged user when the tests run as
// root, and each checking the bytes after.
#include "saving.h"

using namespace plenora;
using namespace plenora::testing;
using namespace std::chrono_literals;

namespace {

// ---------------------------------------------------------------------------
// The fault table

enum class After {
    Untouched, // the save fails: the same bytes, mode, owner and file
    Replaced,  // a new file with the new bytes, the old mode and owner
    InPlace,   // the same file, with the new bytes, mode and owner
    Created,   // no file before; one with the new bytes after
};

// What a row's arrange function fills in. The test sets the four paths beforehand, with stored
// equal to settings; a row that saves through links must point stored at the real file, because
// the snapshots read that one.
struct Scene {
    fs::path base;     // the row's own folder
    fs::path folder;   // the program's folder
    fs::path settings; // folder/Plenora.ini, what the program saves to
    fs::path stored;   // the file that holds the text: settings, or the end of its links
    // Rows that want no file clear this. The test then expects the bytes "<missing>" before the
    // save, so clearing it and still placing a file fails the layout check.
    std::string before = Before;
    // The expected text is worked out from tenValues() again rather than from this field, so a row
    // that set other values would need the check changed with it.
    SettingsFile::Values values = tenValues();
    std::optional<rlim_t> sizeLimit; // set for the save only
};

using Arrange = void (*)(Scene &);

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct FaultCase {
    const char *name;
    Arrange arrange;
    After after;
};

// The mode is set explicitly because the one given at creation is cut by the umask.
void makeFolder(const fs::path &path, fs::perms mode = fs::perms(0755))
{
    fs::create_directories(path);
    own(path);
    fs::permissions(path, mode);
}

// The mode comes last: an ordinary user could not write the text into a file that was already 0444
// or 0000.
void makeFile(const fs::path &path, const std::string &text, fs::perms mode)
{
    put(path, text);
    own(path);
    fs::permissions(path, mode);
}

void plainFolder(Scene &s)
{
    makeFolder(s.folder);
}

// Writes the text held in the scene at this moment, so a row that wants another text must change
// s.before first.
void placeSettings(Scene &s, fs::perms mode)
{
    makeFile(s.settings, s.before, mode);
}

// The target is stored as written, and a relative one is resolved from the link's own folder:
// "../store/real.ini" in app leads to store beside app.
void symlinkTo(const fs::path &link, const fs::path &target)
{
    fs::create_symlink(target, link);
    own(link);
}

// A text that ends just short of a page, so the new one needs a second block.
std::string nearlyAPage()
{
    // The comment line is 4003 bytes with its newline, the section header and two values add 34
    // and the last value 12: 4049 in all, 47 short of a 4096-byte page.
    std::string text = "; " + std::string(4000, '-') + "\n[RelativeWeights]\nsun=30\nmoon=0.2\n";
    text += "pluto=0.041\n";
    return text;
}

const FaultCase faultCases[] = {
    {"writable_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0640));
     },
     After::Replaced},
    {"writable_file_odd_mode_kept_on_the_new_file",
     [](Scene &s) {
         plainFolder(s);
         // Under the saver's umask of 077 a fresh file could not have the read bit for others, so
         // 0604 shows that the mode is copied from the old file.
         placeSettings(s, fs::perms(0604));
     },
     After::Replaced},
    {"no_file_yet",
     [](Scene &s) {
         plainFolder(s);
         s.before.clear();
     },
     After::Created},
    {"read_only_file",
     [](Scene &s) {
         plainFolder(s);
         // The folder is writable, so renaming a new file over this one would be permitted by the
         // system; the refusal has to come from the file's own mode.
         placeSettings(s, fs::perms(0444));
     },
     After::Untouched},
    {"no_permissions_at_all",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0));
     },
     After::Untouched},
    {"another_users_file_without_write",
     [](Scene &s) {
         if (!runAsRoot())
             throw Skip{"giving a file to another user needs root"};
         plainFolder(s);
         put(s.settings, s.before);
         fs::permissions(s.settings, fs::perms(0644)); // root's
     },
     After::Untouched},
    {"another_users_file_writable_by_group_keeps_its_owner",
     [](Scene &s) {
         if (!runAsRoot())
             throw Skip{"giving a file to another user needs root"};
         plainFolder(s);
         put(s.settings, s.before);
         // An unprivileged saver cannot give a new file to root, so replacing this one would
         // change its owner. Group write lets it write into the existing file instead.
         if (chown(s.settings.c_str(), 0, unprivilegedUser().gid) != 0)
             throw std::runtime_error("chown");
         fs::permissions(s.settings, fs::perms(0664)); // root's, the saver's group may write
     },
     After::InPlace},
    {"read_only_folder_writable_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         // Closed only after the file is in place, since an ordinary user cannot create anything
         // in a 0555 folder. The saver cannot either, which leaves writing into the old file.
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::InPlace},
    {"read_only_folder_writable_file_shrinks",
     [](Scene &s) {
         plainFolder(s);
         // The old text carries longer numbers than the new one, so an in-place write that did not
         // cut the file to its new length would leave old bytes at the end.
         s.before = applied(Before, tenValues("123456789.123456789"));
         placeSettings(s, fs::perms(0644));
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::InPlace},
    {"read_only_folder_read_only_file",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0444));
         fs::permissions(s.folder, fs::perms(0555));
     },
     After::Untouched},
    {"read_only_folder_no_file",
     [](Scene &s) {
         makeFolder(s.folder, fs::perms(0555));
         s.before.clear();
     },
     After::Untouched},
    {"symlink_relative",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         // Set before the file is made, so that file and snapshots agree. The replacement must
         // appear here, in store, while the link in app stays.
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0640));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Replaced},
    {"symlink_chain_absolute_then_relative",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         makeFolder(s.base / "links");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0600));
         // This link is resolved from links, not from app, so a saver that took every relative
         // target from the settings folder would look in the wrong place once the links are nested
         // elsewhere.
         symlinkTo(s.base / "links" / "second", "../store/real.ini");
         symlinkTo(s.settings, s.base / "links" / "second");
     },
     After::Replaced},
    {"symlink_into_read_only_folder",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0644));
         // Here app is writable and store is not: the folder of the real file decides whether it
         // can be replaced.
         fs::permissions(s.base / "store", fs::perms(0555));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::InPlace},
    {"symlink_to_read_only_file",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         makeFile(s.stored, s.before, fs::perms(0444));
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Untouched},
    {"symlink_to_missing_file",
     [](Scene &s) {
         plainFolder(s);
         makeFolder(s.base / "store");
         s.stored = s.base / "store" / "real.ini";
         s.before.clear();
         // The link dangles. The save must create the file at its far end and not put a plain file
         // in the link's place.
         symlinkTo(s.settings, "../store/real.ini");
     },
     After::Created},
    {"file_size_limit",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         // One byte more than the old text, so the old text fits and the new one, being longer by
         // more than that, does not.
         s.sizeLimit = s.before.size() + 1;
     },
     After::Untouched},
    {"file_size_limit_in_place",
     [](Scene &s) {
         plainFolder(s);
         placeSettings(s, fs::perms(0644));
         fs::permissions(s.folder, fs::perms(0555));
         // With the folder closed the save has to write into the only copy, so this row checks
         // that the old bytes survive a write that fails for size.
         s.sizeLimit = s.before.size() + 1;
     },
     After::Untouched},
    {"no_space",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=64");
         placeSettings(s, fs::perms(0644));
         makeFile(s.folder / "filler", "", fs::perms(0644));
         // Last, because both files must exist before the space is gone.
         useUpSpace(s.folder / "filler");
     },
     After::Untouched},
    {"no_inodes",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=8");
         placeSettings(s, fs::perms(0644));
         // With no inode left no second file can be made, but the existing one can still be
         // written.
         useUpInodes(s.folder);
     },
     After::InPlace},
    {"no_inodes_and_no_space_for_the_longer_text",
     [](Scene &s) {
         makeFolder(s.folder);
         mountTmpfs(s.folder, "size=64k,nr_inodes=8");
         s.before = nearlyAPage();
         placeSettings(s, fs::perms(0644));
         makeFile(s.folder / "filler", "", fs::perms(0644));
         // The filler needs an inode of its own, so it is made before they run out. Then the space
         // goes too, and the second page the new text needs cannot be had.
         useUpInodes(s.folder);
         useUpSpace(s.folder / "filler");
     },
     After::Untouched},
};

// Kept as strings so that a snapshot can travel between processes as fields. What cannot be read
// with stat stays empty, as for a file that does not exist yet.
struct Snapshot {
    std::string bytes, mode, uid, gid, inode, link, folders;
};

Snapshot snapshot(const Scene &s)
{
    Snapshot snap;
    snap.bytes = slurp(s.stored);
    struct stat st {};
    // "<missing>" can mean absent or unreadable; a stat that succeeds tells that the file is
    // there.
    if (snap.bytes == "<missing>" && !runAsRoot() && stat(s.stored.c_str(), &st) == 0) {
        // A file its own user may not read: looked at for a moment with read
        // permission (root needs none).
        chmod(s.stored.c_str(), (st.st_mode & 07777) | S_IRUSR);
        snap.bytes = slurp(s.stored);
        // Put back before the stat below, so a file of mode 0000 is recorded as 0000 and not 0400.
        chmod(s.stored.c_str(), st.st_mode & 07777);
    }
    if (stat(s.stored.c_str(), &st) == 0) {
        char mode[16];
        // The mask drops the file type bits, leaving permissions such as "0640".
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        snap.mode = mode;
        snap.uid = std::to_string(st.st_uid);
        snap.gid = std::to_string(st.st_gid);
        snap.inode = std::to_string(st.st_ino);
    }
    std::error_code ec;
    if (fs::is_symlink(s.settings, ec))
        snap.link = fs::read_symlink(s.settings, ec).string();
    snap.folders = listing(s.folder);
    // For a linked file the folder of the real one is listed too, since leftovers of a save could
    // lie in either.
    if (s.stored.parent_path() != s.folder)
        snap.folders += " | " + listing(s.stored.parent_path());
    return snap;
}

// Prefixes each field with the moment it was taken, giving keys such as "before.inode" and
// "after.inode" for the checks to compare.
void record(Fields &f, const std::string &when, const Snapshot &snap)
{
    f[when + ".bytes"] = snap.bytes;
    f[when + ".mode"] = snap.mode;
    f[when + ".uid"] = snap.uid;
    f[when + ".gid"] = snap.gid;
    f[when + ".inode"] = snap.inode;
    f[when + ".link"] = snap.link;
    f[when + ".folders"] = snap.folders;
}

class SaveFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override
    {
        // An array, because mkdtemp writes the chosen name over the X's.
        char name[] = "/tmp/plenora-save-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // The unprivileged saver must reach the row's folders.
        fs::permissions(root, fs::perms(0755));
    }
    void TearDown() override
    {
        std::error_code ec;
        // Rows leave folders at 0555, from which an ordinary user cannot delete. Each folder is
        // opened up when the iterator reaches it, before the next step descends into it; links are
        // left alone.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    fs::path root;
};

// Uses two nested processes: the outer one arranges the row and takes both snapshots, the inner
// one drops its privileges and saves. Results come back as fields, and the checks run here in the
// test's own process.
TEST_P(SaveFaults, LeavesOldBytesOrCompleteNewBytes)
{
    const FaultCase &c = GetParam();
    Scene scene;
    scene.base = root / "row";
    scene.folder = scene.base / "app";
    scene.settings = scene.folder / "Plenora.ini";
    scene.stored = scene.settings;

    const ChildEnd end = inChild([&]() -> Fields {
        Fields f;
        // Rows change this copy. The checks still take the settings path from the outer scene, so
        // a row must not move s.settings.
        Scene s = scene;
        try {
            makeFolder(s.base);
            c.arrange(s);
        } catch (const Skip &skip) {
            // The exception cannot leave this process, so the reason goes back as a field and the
            // parent does the skipping.
            f["skip"] = skip.why;
            return f;
        }
        record(f, "before", snapshot(s));
        f["before.text"] = s.before;
        // The save runs in a process of its own, as the unprivileged user; this
        // one looks at the files before and after, whatever their modes.
        const ChildEnd save = inChild([&]() -> Fields {
            umask(077); // the new file's mode must come from the old file, not the umask
            becomeSaver();
            if (s.sizeLimit) {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                // Only the soft limit is lowered, and only in the saving process, so the snapshots
                // and the test itself are not bound by it.
                limit.rlim_cur = *s.sizeLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
                // The save must ignore SIGXFSZ itself, even where the default was put back.
                signal(SIGXFSZ, SIG_DFL);
            }
            try {
                SettingsFile(s.settings).write(SettingsSection, s.values);
                return Fields{{"result", "saved"}};
            } catch (const SettingsWriteError &e) {
                return Fields{{"result", e.what()}};
            }
        });
        f["saver"] = save.exitedNormally() ? "" : save.how();
        // Copied only when present, so the parent can tell a save that gave a result from one that
        // crashed.
        for (const char *field : {"result", "crash"})
            if (save.fields.count(field))
                f[std::string("save.") + field] = save.fields.at(field);
        record(f, "after", snapshot(s));
        return f;
    });

    // The order matters: at() throws on a missing key, so a crash, a skip and a failed saver are
    // ruled out before the snapshot fields are read.
    ASSERT_TRUE(end.exitedNormally()) << "the row's process ended abnormally: " << end.how();
    const Fields &f = end.fields;
    ASSERT_EQ(f.count("crash"), 0u) << f.at("crash");
    if (f.count("skip"))
        GTEST_SKIP() << c.name << ": " << f.at("skip");
    ASSERT_EQ(f.at("saver"), "") << "the saving process ended abnormally";
    ASSERT_EQ(f.count("save.crash"), 0u) << f.at("save.crash");

    const std::string before = f.at("before.text");
    const std::string expectedNew = applied(before, tenValues());
    ASSERT_EQ(f.at("before.bytes"), before.empty() ? "<missing>" : before) << "the row's file was not laid out";

    switch (c.after) {
    case After::Untouched:
        // The message names the path the program was given, even where the file that refused lies
        // behind a link.
        EXPECT_EQ(f.at("save.result"), "Unable to write to " + scene.settings.string());
        EXPECT_EQ(f.at("after.bytes"), f.at("before.bytes")) << "the old bytes, byte for byte";
        EXPECT_EQ(f.at("after.inode"), f.at("before.inode")) << "the same file";
        break;
    case After::Replaced:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        // The old file still exists while its replacement is written, so the two cannot share an
        // inode number.
        EXPECT_NE(f.at("after.inode"), f.at("before.inode")) << "a new file renamed over the old one";
        break;
    case After::InPlace:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        EXPECT_EQ(f.at("after.inode"), f.at("before.inode")) << "written in place";
        break;
    case After::Created:
        EXPECT_EQ(f.at("save.result"), "saved");
        EXPECT_EQ(f.at("after.bytes"), expectedNew);
        // The usual 0666 for a new file, less 077, gives 0600.
        EXPECT_EQ(f.at("after.mode"), "0600") << "a new file's mode follows the umask (077 here)";
        break;
    }
    // A created file has no earlier mode or owner to compare with, and it adds an entry to the
    // listing.
    if (c.after != After::Created) {
        EXPECT_EQ(f.at("after.mode"), f.at("before.mode")) << "the mode is kept";
        EXPECT_EQ(f.at("after.uid"), f.at("before.uid")) << "the owner is kept";
        EXPECT_EQ(f.at("after.gid"), f.at("before.gid")) << "the group is kept";
        // Nothing left beside it: no temporary file, no lock file.
        EXPECT_EQ(f.at("after.folders"), f.at("before.folders"));
    }
    // Checked for created files too, where the listings before and after differ anyway.
    EXPECT_EQ(f.at("after.folders").find(".tmp-"), std::string::npos) << "a temporary file is left";
    EXPECT_EQ(f.at("after.folders").find(".lock"), std::string::npos) << "a lock file is left";
    EXPECT_EQ(f.at("after.link"), f.at("before.link")) << "a symbolic link stays the same link";
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFaults, ::testing::ValuesIn(faultCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
