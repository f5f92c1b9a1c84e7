// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live: the desktop's folder from XDG_CONFIG_HOME and HOME, the folder made private, and
// the file the almanac reads.
#include "prefs/SettingsFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace noctarion::prefs;

namespace {

// Both variables are passed in as arguments, so the cases need not touch the environment of the
// test process. A null stands for an unset variable, and an empty one counts the same. With no
// absolute path in either, the result is an empty path.
TEST(SettingsFolder, ComesFromXdgConfigHomeElseHome) {
    const struct {
        const char *xdgConfigHome;
        const char *home;
        const char *folder;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config/noctarion"},
        {nullptr, "/home/u", "/home/u/.config/noctarion"},
        {"", "/home/u", "/home/u/.config/noctarion"},
        {"relative/config", "/home/u", "/home/u/.config/noctarion"}, // not absolute: ignored
        {nullptr, nullptr, ""},
        {nullptr, "home", ""},
    };
    // The message replaces a null by "(unset)", because streaming a null char pointer is
    // undefined.
    for (const auto &c : cases)
        EXPECT_EQ(DesktopSettingsFolder(c.xdgConfigHome, c.home), fs::path(c.folder))
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

// Gives each test an empty folder under the system's temporary one and deletes it afterwards. The
// process id in the name keeps test processes running at once apart.
class SettingsFolderOnDisk : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("noctarion-settings-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left; a missing folder is no
        // error here.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(SettingsFolderOnDisk, MissingFoldersAreMadeForTheOwnerAlone) {
    const fs::path folder = root_ / "config" / "noctarion";
    std::string error;
    ASSERT_TRUE(MakeSettingsFolder(folder, error)) << error;
    // The parent was missing too, so it must be as private as the folder itself.
    for (const fs::path &made : {root_ / "config", folder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // The mask drops the file type bits and leaves the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(MakeSettingsFolder(folder, error)) << "an existing folder is kept";

    // A plain file stands where a parent folder is needed, so the folder can't be made and the
    // error must name the path.
    std::ofstream(root_ / "file") << "x";
    EXPECT_FALSE(MakeSettingsFolder(root_ / "file" / "noctarion", error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
    EXPECT_FALSE(MakeSettingsFolder({}, error));
}

TEST_F(SettingsFolderOnDisk, TheAlmanacReadsTheWorkingFolderFirst) {
    // The first argument is the file itself, the second only a folder. The files are then created
    // one at a time, desktop first, to show that the working one wins once it exists.
    const fs::path working = root_ / "work" / "ncpref.ini";
    const fs::path desktop = root_ / "config";
    fs::create_directories(working.parent_path());
    fs::create_directories(desktop);
    EXPECT_EQ(AlmanacPreferencesFile(working, desktop), working) << "neither: the working folder's defaults";
    std::ofstream(desktop / "ncpref.ini") << "1\r\n";
    EXPECT_EQ(AlmanacPreferencesFile(working, desktop), desktop / "ncpref.ini");
    std::ofstream(working) << "1\r\n";
    EXPECT_EQ(AlmanacPreferencesFile(working, desktop), working);
    EXPECT_EQ(AlmanacPreferencesFile(working, {}), working);
}

} // namespace
