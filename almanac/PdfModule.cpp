// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/PdfModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace noctarion::almanac {

// Locates the shared library that writes PDFs from the place of the running program, and loads it
// on demand. PdfModulePath prefers the installed layout, /usr/bin leading to /usr/lib/noctarion,
// and otherwise names the program's own folder without checking that the file is there.
// LoadPdfModule then returns the library's entry function, or null with the reason in `error`.
std::filesystem::path PdfModulePath(const std::filesystem::path &executableFolder) {
    const std::filesystem::path installed =
        executableFolder.parent_path() / "lib" / "noctarion" / PdfModuleFileName;
    std::error_code failure;
    if (std::filesystem::is_regular_file(installed, failure))
        return installed;
    return executableFolder / PdfModuleFileName;
}

OpenMonthSheetsFunction LoadPdfModule(std::string &error) {
    std::error_code failure;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error = "the PDF writer cannot be found: " + failure.message();
        return nullptr;
    }
    const std::filesystem::path module = PdfModulePath(executable.parent_path());
    // An absolute path: dlopen then searches nowhere else.
    void *handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        error =
            "the PDF writer " + module.string() + " cannot be loaded: " + (reason ? reason : "unknown error");
        return nullptr;
    }
    void *entry = dlsym(handle, OpenMonthSheetsSymbol);
    if (!entry) {
        error = "the PDF writer " + module.string() + " has no entry " + OpenMonthSheetsSymbol;
        return nullptr;
    }
    // The library stays loaded, because the returned pointer leads into its code and closing the
    // handle could unmap it.
    return reinterpret_cast<OpenMonthSheetsFunction>(entry);
}

} // namespace noctarion::almanac
