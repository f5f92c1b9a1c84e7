// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-place-file TABLE.tsv OUT.bin: the binary table of places (places/PlaceFile.h) from its text,
// written to a temporary file beside OUT and renamed over it only when whole.
#include "places/PlaceFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: noctarion-place-file TABLE.tsv OUT.bin\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "noctarion-place-file: " << argv[1] << " cannot be read\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const std::string image = noctarion::places::PlaceFileImage(text, error);
    if (image.empty()) {
        std::cerr << "noctarion-place-file: " << argv[1] << ": " << error << '\n';
        return 1;
    }
    const std::filesystem::path out = argv[2];
    const std::filesystem::path temporary = out.string() + ".part";
    std::filesystem::create_directories(out.parent_path());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(image.data(), static_cast<std::streamsize>(image.size()));
        if (!file.flush()) {
            std::cerr << "noctarion-place-file: " << temporary << " cannot be written\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, out);
    return 0;
}
