// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a broken promise stops the run (libFuzzer keeps the input that did it), and a
// scratch folder of this process for the files a target writes.
#pragma once

#include "tests/support/ClockText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace noctarion::fuzz {

// Stops with a message when a promise does not hold; libFuzzer saves the input as a crash.
inline void Require(bool ok, const char *what) {
    if (ok)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// A folder of this process's own, removed at exit; in memory (/dev/shm) where there is one, because a save
// flushes its file to disk on every input.
inline const std::filesystem::path &ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        for (const std::filesystem::path &base :
             {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(error)}) {
            std::string pattern = (base / "noctarion-fuzz-XXXXXX").string();
            if (!base.empty() && ::mkdtemp(pattern.data()) != nullptr)
                return std::filesystem::path(pattern);
        }
        Require(false, "a scratch folder can be made");
        return std::filesystem::path();
    }();
    static const bool removedAtExit = [] {
        return std::atexit([] {
                   std::error_code ignored;
                   std::filesystem::remove_all(ScratchFolder(), ignored);
               }) == 0;
    }();
    (void)removedAtExit;
    return folder;
}

} // namespace noctarion::fuzz
