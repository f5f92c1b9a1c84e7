// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving "ncpref.ini": round trips, failures that keep the store or the old file as they were.
#include "prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace noctarion;

namespace {

using namespace noctarion::prefs;
namespace fs = std::filesystem;

// Gives each test a fresh temporary folder and the path of a preferences file in it, then removes
// the folder whatever the test did to it. The tests put bytes, links or other kinds of file at
// that path, call load or save, and compare the store, the bytes on disk and the names left in the
// folder. The list of names matters as much as the bytes, because a save works through a temporary
// file beside its target, which must be gone afterwards whether the save succeeded or failed.
class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in the string itself, so the folder
        // may only be taken from pattern after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / name;
    }
    // A test that stopped early may have left the folder read-only, and then its entries could not
    // be removed; the owner's rights are added back first. The error_code overloads keep a failed
    // cleanup from throwing.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // Binary mode keeps the line ends exactly as given. An existing file is truncated but keeps
    // its permissions, and the temporary stream is closed at the end of the statement, so the
    // bytes are on file before the next call.
    static void writeBytes(const fs::path &path, const std::string &bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Stream buffer iterators skip no white space, so the result is byte for byte. A file that
    // cannot be opened reads as empty.
    static std::string readBytes(const fs::path &path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator has no defined order; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    const std::string name{DefaultPreferencesFileName}; // the file's name, as the window gives it
    fs::path folder;
    fs::path file;
};

// The value stored beforehand differs from the default, so a failed load that reset the store
// would show.
TEST_F(PrefsFile, MissingFileFailsAndKeepsTheStore) {
    PreferencesStore store;
    store.put(FishDaysLine, "1");
    EXPECT_FALSE(loadPreferencesFile(store, file));
    EXPECT_FALSE(loadPreferencesFile(store, folder)); // a folder is no file
    EXPECT_EQ(store.get(FishDaysLine), "1");
    EXPECT_EQ(store.lineCount(), PreferenceLineCount);
}

// Something other than a regular file named ncpref.ini, made in the test's folder.
struct FileKind {
    const char *name;
    // Makes the object at the given path, which must be free. It returns nothing, because the
    // ASSERT macros inside it can only leave a void function.
    std::function<void(const fs::path &)> make;
    fs::file_type type; // as the name is seen through a link
};

void makeSocket(const fs::path &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, as the copy below also needs room for the terminating zero.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    // Binding is what creates the socket file.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd); // the socket file stays
}

const FileKind nonRegularKinds[] = {
    {"FIFO", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo},
    {"folder", [](const fs::path &p) { fs::create_directory(p); }, fs::file_type::directory},
    {"socket", makeSocket, fs::file_type::socket},
    {"link to /dev/null", [](const fs::path &p) { fs::create_symlink("/dev/null", p); },
     fs::file_type::character},
};

// Runs call; where it has not returned within seconds (blocked in open() of a FIFO), fails, opens the FIFO
// for both ends without waiting to release it, and returns what the call then returns.
bool returnsAtOnce(const std::function<bool()> &call, const fs::path &path) {
    // The async policy forces a thread of its own. With a deferred call, wait_for would never
    // report a timeout and get would run the call, and block, on the test's own thread.
    std::future<bool> result = std::async(std::launch::async, call);
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // A non-fatal failure, so that the lines below still release the blocked thread; otherwise
        // get would wait for ever.
        ADD_FAILURE() << "blocked on " << path;
        const int release = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (release >= 0)
            ::close(release);
    }
    return result.get();
}

TEST_F(PrefsFile, NoRegularFileNeitherLoadsNorBlocksNorIsReplaced) {
    for (const FileKind &kind : nonRegularKinds) {
        SCOPED_TRACE(kind.name);
        // Removes a link itself and not what it points to, which matters for the link to
        // /dev/null.
        fs::remove_all(file);
        kind.make(file);

        PreferencesStore store;
        store.put(FishDaysLine, "1");
        EXPECT_FALSE(returnsAtOnce([&] { return loadPreferencesFile(store, file); }, file));
        // The stored 1 is on the sixth line and the rest are defaults: the failed load changed
        // nothing.
        EXPECT_EQ(store.text(), "59\r\n199\r\n0\r\n12\r\n0\r\n1\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");

        EXPECT_FALSE(returnsAtOnce([&] { return savePreferencesFile(store, file); }, file));
        // status follows links, so the link to /dev/null shows the type of the device.
        EXPECT_EQ(fs::status(file).type(), kind.type);
        EXPECT_EQ(entries(), std::vector<std::string>{name});
    }
    // A save through the link would put its temporary file beside the link's target, thus in /dev.
    // Searching backwards from position 0 can match only at the start of the name.
    for (const fs::directory_entry &entry : fs::directory_iterator("/dev"))
        EXPECT_NE(entry.path().filename().string().rfind("null.tmp-", 0), 0U) << entry.path();
}

// A store never loaded holds the defaults, and each line, the last included, ends with a carriage
// return and a line feed.
TEST_F(PrefsFile, SaveWithoutAFileCreatesTwelveLines) {
    const PreferencesStore defaults;
    ASSERT_TRUE(savePreferencesFile(defaults, file));
    EXPECT_EQ(readBytes(file), "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

TEST_F(PrefsFile, RoundTripWithEveryLineEnd) {
    // Twelve settings, each different from its default except where noted by none, and a
    // thirteenth line that no setting uses and that must survive the round trip.
    const std::string lines[] = {"0", "361", "13", "24", "1", "1", "0.5", "99", "01", "1", "1", "1", "kept"};
    const char *lineEnds[] = {"\r\n", "\n", "\r"};
    std::string expected;
    for (const std::string &line : lines)
        expected += line + "\r\n";
    for (const char *lineEnd : lineEnds) {
        std::string onDisk;
        for (const std::string &line : lines)
            onDisk += line + lineEnd;
        // The file of the previous round, already in the saved form, is overwritten with the next
        // kind of line end.
        writeBytes(file, onDisk);

        PreferencesStore store;
        ASSERT_TRUE(loadPreferencesFile(store, file));
        // Lines are counted from 0, so the index equal to the number of settings is the thirteenth
        // line.
        EXPECT_EQ(store.get(PreferenceLineCount), "kept");
        ASSERT_TRUE(savePreferencesFile(store, file));
        EXPECT_EQ(readBytes(file), expected);
        ASSERT_TRUE(savePreferencesFile(store, file));
        EXPECT_EQ(readBytes(file), expected); // saving twice writes the same bytes
    }
}

// 3 GB (sparse: zero bytes past the twelve lines) is read only as far as the bound.
TEST_F(PrefsFile, HugeFileLoadsItsFirstLinesAndSavesWithinTheBound) {
    const std::string twelve = "0\n361\n13\n24\n1\n1\n0.5\n99\n01\n1\n1\n1\n";
    writeBytes(file, twelve);
    // The wide type is needed: 3 shifted left by 30 is 3221225472, too much for a 32-bit int.
    fs::resize_file(file, std::uintmax_t{3} << 30);

    PreferencesStore store;
    ASSERT_TRUE(loadPreferencesFile(store, file));
    EXPECT_EQ(store.lineCount(), PreferenceLineCount); // the line of zero bytes the bound cuts is left out
    ASSERT_TRUE(savePreferencesFile(store, file));
    EXPECT_EQ(readBytes(file), "0\r\n361\r\n13\r\n24\r\n1\r\n1\r\n0.5\r\n99\r\n01\r\n1\r\n1\r\n1\r\n");
}

TEST_F(PrefsFile, ShortFileIsSavedWithEveryLine) {
    writeBytes(file, "120\r\n300\r\n");
    PreferencesStore store;
    ASSERT_TRUE(loadPreferencesFile(store, file));
    store.put(FishDaysLine, "1"); // a setting whose line the file lacked can be stored
    ASSERT_TRUE(savePreferencesFile(store, file));
    EXPECT_EQ(readBytes(file), "120\r\n300\r\n0\r\n12\r\n0\r\n1\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");
}

TEST_F(PrefsFile, SaveThatCannotBeginFails) {
    const PreferencesStore store;
    // A missing parent folder is not created by a save.
    EXPECT_FALSE(savePreferencesFile(store, folder / "missing" / name));

    fs::create_directory(file); // a folder stands where the file should go
    EXPECT_FALSE(savePreferencesFile(store, file));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

// A failed save tells why, as the file replacement words it.
TEST_F(PrefsFile, AFailedSaveTellsWhy) {
    // Each obstacle is made only when its case runs, since make is called inside the loop after
    // the previous obstacle has been removed.
    const struct {
        const char *name;
        std::function<fs::path()> make; // the path to save to
        std::string reason;
    } cases[] = {
        {"no folder", [&] { return folder / "missing" / name; }, std::strerror(ENOENT)},
        {"a folder of that name",
         [&] {
             fs::create_directory(file);
             return file;
         },
         "is a folder"},
        {"a FIFO of that name",
         [&] {
             ::mkfifo(file.c_str(), 0644);
             return file;
         },
         "is no regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file);
        std::string reason;
        EXPECT_FALSE(savePreferencesFile(PreferencesStore(), c.make(), reason));
        // Only a part of the message is compared, so the words around the reason may vary.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    fs::remove_all(file);
    // The text set beforehand shows that a successful save clears the reason.
    std::string reason = "left over";
    EXPECT_TRUE(savePreferencesFile(PreferencesStore(), file, reason));
    EXPECT_EQ(reason, "");
}

TEST_F(PrefsFile, SaveIntoReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    writeBytes(file, "old\r\n");
    // The old file itself stays writable, but no entry can be added to the folder. The save needs
    // its temporary file there, so it must fail rather than write over the old file in place.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(savePreferencesFile(PreferencesStore(), file));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readBytes(file), "old\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

// A disk that fills up midway: the file size limit makes the write fail after a few bytes.
TEST_F(PrefsFile, WriteFailingMidwayKeepsTheOldFileAndRemovesTheTemporary) {
    const std::string old = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n";
    writeBytes(file, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The first two lines, "59" and "199" with their line ends, take 4 + 5 = 9 bytes, so the limit
    // of 8 cuts the text within the second. Only the soft limit is lowered, so that it can be
    // raised again.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after limit and handler are restored: the limit holds
    // for the whole process and would also cut test output that goes to a file.
    const bool saved_ok = savePreferencesFile(PreferencesStore(), file);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

TEST_F(PrefsFile, SaveKeepsThePermissionBitsAndLetsTheOwnerReadAndWrite) {
    // The new mode is the old one without its special bits, plus read and write for the owner:
    // 0220 becomes 0620 and 04755 becomes 0755.
    struct {
        fs::perms old;
        fs::perms saved;
    } const cases[] = {
        {fs::perms(0644), fs::perms(0644)},
        {fs::perms(0600), fs::perms(0600)},
        {fs::perms(0640), fs::perms(0640)},
        {fs::perms(0604), fs::perms(0604)},
        {fs::perms(0200), fs::perms(0600)},
        {fs::perms(0220), fs::perms(0620)},
        // No set-user-id, set-group-id or sticky bit on a text file.
        {fs::perms(04755), fs::perms(0755)},
        {fs::perms(02644), fs::perms(0644)},
        {fs::perms(01644), fs::perms(0644)},
        {fs::perms(07700), fs::perms(0700)},
    };
    for (const auto &c : cases) {
        writeBytes(file, "old\r\n");
        fs::permissions(file, c.old);
        ASSERT_TRUE(savePreferencesFile(PreferencesStore(), file)) << std::oct << static_cast<int>(c.old);
        // The mask covers the set-id and sticky bits too; perms::all has only the nine read, write
        // and execute bits and would hide one that was kept.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, c.saved)
            << std::oct << static_cast<int>(c.old);
        EXPECT_EQ(readBytes(file).substr(0, 4), "59\r\n");
    }
}

// Replacing a file by renaming needs rights on the folder only, so these saves could succeed
// there. They must still be refused, because the owner has taken the write permission from the
// file.
TEST_F(PrefsFile, SaveOverAFileTheUserCannotWriteFails) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file in place";
    for (const fs::perms mode : {fs::perms::none, fs::perms(0444), fs::perms(0400)}) {
        writeBytes(file, "old\r\n");
        fs::permissions(file, mode);
        EXPECT_FALSE(savePreferencesFile(PreferencesStore(), file)) << std::oct << static_cast<int>(mode);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
        // Must come after the mode check and before the read: a file of mode 0 cannot be read, nor
        // could the next round open it for writing.
        fs::permissions(file, fs::perms(0600));
        EXPECT_EQ(readBytes(file), "old\r\n");
        EXPECT_EQ(entries(), std::vector<std::string>{name});
    }
}

// The temporary files of saves killed midway are removed by the next save: only those of this file's name,
// of this user, whose writer has ended.
TEST_F(PrefsFile, SaveRemovesTheLeftoversOfKilledSaves) {
    // The child supplies the number of a process that has certainly ended.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips exit handlers and the flushing of buffers copied from the parent, which could
    // print test output twice.
    if (child == 0)
        ::_exit(0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    const std::string running = std::to_string(::getpid());
    const auto leftover = [&](const std::string &suffix) { return name + ".tmp-" + suffix; };

    // Process numbers lie below pid_max; the count is 32 bits; neither is written with a leading zero.
    long long pidMax = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    // Also fails if the file could not be read, as pidMax is then 0.
    ASSERT_GT(pidMax, child);
    // The names have the form file name, ".tmp-", process number, "-", count. The last count,
    // 4294967295, is the greatest of 32 bits.
    const std::vector<std::string> removed = {leftover(ended + "-0"), leftover(ended + "-17"),
                                              leftover(ended + "-4294967295")};
    // Each name breaks one rule: the writer still runs (this process, process 1), a part is
    // missing or malformed, a number is out of range, or the name belongs to another file. The
    // count 4294967296 is one too many, and pidMax itself is already no valid process number.
    std::vector<std::string> kept = {leftover(running + "-3"),
                                     leftover("1-0"),
                                     leftover(ended + "-x"),
                                     leftover("+" + ended + "-0"),
                                     leftover(ended),
                                     leftover(ended + "-"),
                                     leftover("0" + ended + "-0"),
                                     leftover(ended + "-00"),
                                     leftover(ended + "-01"),
                                     leftover(ended + "-4294967296"),
                                     leftover(ended + "-99999999999999999999"),
                                     leftover(std::to_string(pidMax) + "-0"),
                                     leftover("99999999-0"),
                                     leftover("0-0"),
                                     "other.ini.tmp-" + ended + "-0",
                                     name + ".tmp" + ended + "-0"};
    for (const std::string &name : removed)
        writeBytes(folder / name, "59\r\n");
    for (const std::string &name : kept)
        writeBytes(folder / name, "59\r\n");
    kept.push_back(leftover(ended + "-1")); // a folder
    fs::create_directory(folder / kept.back());
    kept.push_back(leftover(ended + "-2")); // a link to a file
    fs::create_symlink(folder / kept.front(), folder / kept.back());
    // Only root can give a file away, so this case is added only then.
    if (::geteuid() == 0) { // a file of another user
        kept.push_back(leftover(ended + "-4"));
        writeBytes(folder / kept.back(), "59\r\n");
        ASSERT_EQ(::chown((folder / kept.back()).c_str(), 65534, 65534), 0);
    }

    ASSERT_TRUE(savePreferencesFile(PreferencesStore(), file));
    // The saved file is itself an entry of the folder, and entries returns its names sorted, so
    // the expected list is sorted too.
    kept.push_back(name);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
}

TEST_F(PrefsFile, SaveKeepsPermissionsAndFollowsALink) {
    const fs::path real = folder / "real.ini";
    writeBytes(real, "old\r\n");
    // Mode 0640, so a new file with ordinary default permissions would be noticed.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, file);

    ASSERT_TRUE(savePreferencesFile(PreferencesStore(), file));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readBytes(real).substr(0, 4), "59\r\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The temporary file is gone, and the link and its target remain two separate entries.
    EXPECT_EQ(entries(), (std::vector<std::string>{name, "real.ini"}));
}

// A link is followed to the file it names and kept, also where that file is not yet made; a link that leads
// to no file that could be made is refused and nothing changes.
TEST_F(PrefsFile, SaveWritesTheTargetOfALinkAndKeepsTheLink) {
    const struct {
        const char *kind;
        // The targets are relative and so are resolved from the folder that holds the link, not
        // from the working directory.
        std::vector<std::pair<std::string, std::string>> links; // name, target
        const char *written;                                    // the file made, or nullptr: refused
    } cases[] = {
        {"to a file not yet made", {{"ncpref.ini", "real.ini"}}, "real.ini"},
        {"through a second link", {{"ncpref.ini", "second"}, {"second", "real.ini"}}, "real.ini"},
        {"to a file in a subfolder", {{"ncpref.ini", "sub/real.ini"}}, "sub/real.ini"},
        {"into a missing folder", {{"ncpref.ini", "missing/real.ini"}}, nullptr},
        {"to itself", {{"ncpref.ini", "ncpref.ini"}}, nullptr},
        {"in a loop of two", {{"ncpref.ini", "second"}, {"second", "ncpref.ini"}}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        for (const fs::directory_entry &entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        fs::create_directory(folder / "sub");
        for (const auto &[link, target] : c.links)
            fs::create_symlink(target, folder / link);
        // Taken after the links are made, so a refused save can be compared with the exact state
        // it found.
        const std::vector<std::string> before = entries();

        EXPECT_EQ(savePreferencesFile(PreferencesStore(), file), c.written != nullptr);
        for (const auto &[link, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
            // Compares the text stored in the link, which must still be the relative target and
            // not a resolved path.
            EXPECT_EQ(fs::read_symlink(folder / link), target) << link;
        }
        if (c.written) {
            EXPECT_EQ(readBytes(folder / c.written).substr(0, 4), "59\r\n");
            // symlink_status does not follow links, so this shows that the file written is a
            // regular file itself.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / c.written)));
        } else {
            EXPECT_EQ(entries(), before);
        }
    }
}

// In a sticky folder that everyone may write, such as /tmp, a link another user made is not followed: it
// may have been planted to make this user's save write a file of theirs. The links of this user and of the
// folder's owner are followed, as links elsewhere are.
TEST_F(PrefsFile, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    constexpr uid_t Other = 65534; // nobody
    const fs::path shared = folder / "shared";
    const fs::path victim = folder / "victim.ini";
    const struct {
        const char *kind;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool victimExists;
        bool chained; // the planted link is reached through a link of this user's in `folder`
        bool followed;
    } cases[] = {
        {"another user's link to a file", 01777, ::geteuid(), Other, true, false, false},
        {"another user's link to a missing file", 01777, ::geteuid(), Other, false, false, false},
        {"reached through a link of this user's", 01777, ::geteuid(), Other, true, true, false},
        {"this user's link", 01777, ::geteuid(), ::geteuid(), true, false, true},
        {"the folder owner's link", 01777, Other, Other, true, false, true},
        {"another user's link, folder not sticky", 0777, ::geteuid(), Other, true, false, true},
        {"another user's link, folder not for everyone", 01770, ::geteuid(), Other, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        for (const fs::directory_entry &entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        fs::create_directory(shared);
        if (c.victimExists)
            writeBytes(victim, "the victim's own\n");
        const fs::path planted = shared / name;
        fs::create_symlink(victim, planted);
        if (::lchown(planted.c_str(), c.linkOwner, static_cast<gid_t>(-1)) != 0 ||
            ::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "a link or folder of another user cannot be made here: " << std::strerror(errno);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const fs::path saved = c.chained ? folder / "mine.ini" : planted;
        if (c.chained)
            fs::create_symlink(planted, saved);

        std::string reason;
        EXPECT_EQ(savePreferencesFile(PreferencesStore(), saved, reason), c.followed) << reason;
        EXPECT_TRUE(fs::is_symlink(planted));
        if (c.followed) {
            EXPECT_EQ(readBytes(victim).substr(0, 4), "59\r\n");
            continue;
        }
        EXPECT_EQ(reason,
                  "cannot write " + saved.string() + ": " +
                      (c.chained ? "its link " + planted.string() + " is one of" : "it is a link of") +
                      " another user (uid 65534) in the shared folder " + shared.string() +
                      "; such a link is not followed");
        if (c.victimExists) {
            EXPECT_EQ(readBytes(victim), "the victim's own\n");
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim)));
        }
        EXPECT_EQ(fs::directory_iterator(shared)->path(), planted); // no temporary file beside it
    }
}

} // namespace
