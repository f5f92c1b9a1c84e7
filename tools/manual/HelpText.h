// SPDX-License-Identifier: GPL-3.0-or-later
// A program's help text read into its parts, and the two forms made from it: the C++ header that --help
// and --version print, and the manual page (man(7) macros).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace noctarion::manual {

// A block of the text: a paragraph, an entry of a list (term and its lines), or lines shown as they are.
struct HelpBlock {
    enum class Kind { Paragraph, Entry, Literal };
    Kind kind = Kind::Paragraph;
    std::string term;
    std::vector<std::string> lines;
};

struct HelpSection {
    std::string title; // the heading without its ':'
    std::vector<HelpBlock> blocks;
};

struct ParsedHelp {
    std::string printed;               // what --help prints: the text without its comment lines
    std::vector<std::string> synopsis; // each without "Usage: " or "or: "
    std::string summary;               // the line after the synopsis
    std::vector<HelpBlock> description;
    std::vector<HelpSection> sections;
};

// The program's name, its version and its release day (YYYY-MM-DD).
struct ProgramFacts {
    std::string program;
    std::string version;
    std::string date;
};

// Reads a help text of the shape described in main.cpp; nullopt with the line and the fault in `error`.
std::optional<ParsedHelp> ParseHelpText(const std::string &text, std::string &error);

// What --version prints: name and version, copyright and licence.
std::string VersionText(const ProgramFacts &facts);

// The header with CommandLineHelp and CommandLineVersion in namespace `space`; empty (and `error`) when the
// text cannot be held in its raw string.
std::string HelpHeader(const ParsedHelp &help, const ProgramFacts &facts, const std::string &space,
                       std::string &error);

// The manual page, section 1.
std::string ManualPage(const ParsedHelp &help, const ProgramFacts &facts);

} // namespace noctarion::manual
