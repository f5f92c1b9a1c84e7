// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-manual: turns a program's help text into the C++ header its --help and --version print and
// into its manual page, so that the two always say the same.
//
//   noctarion-manual <help text> <program> <version> <date YYYY-MM-DD> <namespace> <header> <manual page>
//                    [<completion script> <completion>]
//
// With a bash completion script, also the completion: the script with the options of the help's "Options"
// list written into it (see HelpText.h), so that it offers what --help lists.
//
// The help text is what --help prints, in a small fixed shape (lines starting with '#' at its top are
// comments and left out):
//
//   Usage: PROGRAM ...            the synopsis; indented lines continue it, "   or: ..." starts another
//   One line saying what it does  the manual's NAME line
//   (blank)
//   Paragraphs ...                the DESCRIPTION, up to the first heading
//   Heading:                      a line at the left margin ending in ':' starts a section
//     TERM   what it means        two spaces in, a gap of two or more: an entry of a list; lines indented
//                                 deeper continue it (a TERM alone on its line takes them as its text)
//     a line                      two spaces in otherwise: shown as it is (examples)
//
// Nothing is written unless the whole text has that shape.
#include "tools/manual/HelpText.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool writeFile(const std::string &path, const std::string &content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 8 && argc != 10) {
        std::fprintf(stderr, "usage: noctarion-manual <help text> <program> <version> <date> <namespace> "
                             "<header> <manual page> [<completion script> <completion>]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "noctarion-manual: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    noctarion::manual::ProgramFacts facts{argv[2], argv[3], argv[4]};
    std::string error;
    const auto help = noctarion::manual::ParseHelpText(text.str(), error);
    if (!help) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string header = noctarion::manual::HelpHeader(*help, facts, argv[5], error);
    if (header.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (argc == 10) {
        std::ifstream scriptIn(argv[8], std::ios::binary);
        std::ostringstream script;
        script << scriptIn.rdbuf();
        const std::string completion =
            scriptIn ? noctarion::manual::CompletionScript(*help, facts, script.str(), error) : "";
        if (completion.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[8], scriptIn ? error.c_str() : "cannot be read");
            return 1;
        }
        if (!writeFile(argv[9], completion)) {
            std::fprintf(stderr, "noctarion-manual: cannot write %s\n", argv[9]);
            return 1;
        }
    }
    if (!writeFile(argv[6], header) || !writeFile(argv[7], noctarion::manual::ManualPage(*help, facts))) {
        std::fprintf(stderr, "noctarion-manual: cannot write %s or %s\n", argv[6], argv[7]);
        return 1;
    }
    return 0;
}
