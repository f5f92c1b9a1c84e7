// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon photographs at 1x lie once, in the resource file share/noctarion/moon-pictures.rcc, which both the
// window and the almanac's PDF module read. It is registered (mapped into memory, its pictures under
// ":/moon/") when the program or the module is loaded, before anything names a picture.
#include <QResource>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace noctarion {
namespace {

std::filesystem::path MoonPictureFilePath(const std::filesystem::path &executableFolder) {
    // <prefix>/bin/program finds <prefix>/share/noctarion/ as installed; a program of the build tree, a few
    // folders below its top (the tests), finds the build tree's share/noctarion/ the same way.
    constexpr int FoldersUp = 4;
    std::filesystem::path folder = executableFolder;
    for (int up = 0; up <= FoldersUp && !folder.empty(); ++up) {
        const std::filesystem::path candidate = folder / "share" / "noctarion" / "moon-pictures.rcc";
        std::error_code failure;
        if (std::filesystem::is_regular_file(candidate, failure))
            return candidate;
        if (folder == folder.parent_path())
            break;
        folder = folder.parent_path();
    }
    return executableFolder.parent_path() / "share" / "noctarion" / "moon-pictures.rcc";
}

// Registered while the program or the module is loaded, and given back as it goes (Qt keeps the mapping).
class MoonPictureRegistration {
public:
    MoonPictureRegistration() {
        std::error_code failure;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
        if (failure)
            return;
        const std::filesystem::path file = MoonPictureFilePath(executable.parent_path());
        const QString path = QString::fromStdString(file.string());
        if (QResource::registerResource(path))
            registered_ = path;
        else
            std::fprintf(stderr, "noctarion: the Moon pictures %s cannot be read; they are not shown\n",
                         file.c_str());
    }
    ~MoonPictureRegistration() {
        if (!registered_.isEmpty())
            QResource::unregisterResource(registered_);
    }
    MoonPictureRegistration(const MoonPictureRegistration &) = delete;
    MoonPictureRegistration &operator=(const MoonPictureRegistration &) = delete;

private:
    QString registered_;
};

const MoonPictureRegistration registration;

} // namespace
} // namespace noctarion
