// noctarion-almanac: the command-line almanac (see Almanac.h).
#include "tools/almanac/Almanac.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return noctarion::almanac::RunAlmanac(args, std::cout, std::cerr);
}
