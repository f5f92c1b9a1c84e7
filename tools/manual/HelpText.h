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

// An option of the help's "Options" list: its names ("-h", "--help") and the words of the value it takes
// ("--format text|csv|json": "text", "csv", "json"; "--output FILE": "FILE"), none for a switch. A word
// without capitals is a value itself; one without small letters (FILE, NAME, HH:MM[:SS]) stands for one.
struct HelpOption {
    std::vector<std::string> names;
    std::vector<std::string> values;
};
std::vector<HelpOption> OptionsOf(const ParsedHelp &help);

// The bash completion: `script` with its line "@HELP_OPTIONS@" replaced by two functions made from the
// options, _<program>_options (every option name) and _<program>_takes OPTION (the words of its value;
// status 1 for a switch or no option), the program's hyphens written as underscores. Empty (and `error`)
// when the script has no such line or an option holds a character the functions cannot quote.
std::string CompletionScript(const ParsedHelp &help, const ProgramFacts &facts, const std::string &script,
                             std::string &error);

} // namespace noctarion::manual
