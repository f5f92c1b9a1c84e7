// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-almanac: the command-line almanac (see Almanac.h).
#include "almanac/Almanac.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

using namespace noctarion;

int main(int argc, char **argv) {
    // A standard stream that was closed is held by /dev/null opened for reading, so that no file the
    // command opens later takes its number, and a write to it still fails and is reported.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDONLY) != fd)
            return 1;
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return noctarion::almanac::RunAlmanac(args, std::cout, std::cerr);
}
