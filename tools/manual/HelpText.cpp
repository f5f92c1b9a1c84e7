// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/manual/HelpText.h"

#include <cctype>
#include <cstddef>
#include <string_view>

namespace noctarion::manual {

namespace {

// Turns a program's plain help text into a C++ header, a roff manual page and shell completion
// functions. ParseHelpText runs first, checks the layout and sorts the lines into a synopsis, a
// summary and blocks grouped under headings. HelpHeader embeds the text it kept line for line,
// ManualPage renders the blocks, and CompletionScript takes its words from OptionsOf, which reads
// the entries of the Options section. Indentation, blank lines and double spaces in the source
// therefore carry meaning. Functions that can fail write the reason to their error argument and
// return nothing or an empty string.
constexpr std::size_t MaxColumns = 80;
// HelpHeader opens its literals with R"help( and closes them with )help", so both ends must be
// built from this one value.
constexpr const char *RawDelimiter = "help";

// A final newline adds no empty line: "a\n\nb\n" gives "a", "", "b". A last line without a newline
// is still kept.
std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::size_t indentOf(const std::string &line) {
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ')
        ++indent;
    return indent;
}

// Strips spaces only. For a line of nothing but spaces, first equals the size and the result is
// empty, which is how the parser recognises a blank line.
std::string trimmed(const std::string &line) {
    const std::size_t first = indentOf(line);
    std::size_t last = line.size();
    while (last > first && line[last - 1] == ' ')
        --last;
    return line.substr(first, last - first);
}

// A text shorter than the prefix gives false, because compare clamps the length to what is there.
bool startsWith(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A heading: at the margin, ending in ':', short, after a blank line.
bool isHeading(const std::string &line, bool afterBlank) {
    return afterBlank && !line.empty() && line[0] != ' ' && line.back() == ':' && line.size() <= 40;
}

// Text for a roff line: backslashes and hyphens escaped, a leading control character made plain.
std::string roff(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // At the start of a line roff takes a dot or an apostrophe for a request and would not print
    // the line. The zero-width \& in front prevents that, so ".ini" becomes "\&.ini".
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// An entry's term: options (words starting with '-') in bold, and a term that names no option (a file, a
// variable) bold as a whole.
std::string roffTerm(const std::string &term) {
    if (term.empty() || term[0] != '-')
        return "\\fB" + roff(term) + "\\fR";
    // Goes word by word so that only the options are bold: "-z, --zone HOURS" becomes "\fB\-z\fR,
    // \fB\-\-zone\fR HOURS". The comma is taken off first and put back after the bold ends.
    std::string out;
    std::size_t start = 0;
    while (start <= term.size()) {
        std::size_t end = term.find(' ', start);
        if (end == std::string::npos)
            end = term.size();
        std::string word = term.substr(start, end - start);
        std::string tail;
        if (!word.empty() && word.back() == ',') {
            tail = ",";
            word.pop_back();
        }
        if (!out.empty())
            out += ' ';
        out += !word.empty() && word[0] == '-' ? "\\fB" + roff(word) + "\\fR" + tail : roff(word) + tail;
        start = end + 1;
    }
    return out;
}

std::string upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void writeBlocks(std::string &out, const std::vector<HelpBlock> &blocks) {
    for (const HelpBlock &block : blocks) {
        switch (block.kind) {
        case HelpBlock::Kind::Paragraph:
            out += ".PP\n";
            for (const std::string &line : block.lines)
                out += roff(line) + "\n";
            break;
        case HelpBlock::Kind::Entry:
            // .TP takes the next line as the tag and the lines after it as the indented body, so
            // the term must stay on a line of its own.
            out += ".TP\n" + roffTerm(block.term) + "\n";
            for (const std::string &line : block.lines)
                out += roff(line) + "\n";
            break;
        case HelpBlock::Kind::Literal:
            // .nf stops roff from joining lines, so a literal block keeps its line breaks. The .fi
            // and .RE below undo the mode and the indent, or they would carry on into the
            // following blocks.
            out += ".PP\n.RS 4\n.nf\n";
            for (const std::string &line : block.lines)
                out += roff(line) + "\n";
            out += ".fi\n.RE\n";
            break;
        }
    }
}

} // namespace

// On failure the result is empty and error names the line and the fault; on success error is left
// untouched.
std::optional<ParsedHelp> ParseHelpText(const std::string &text, std::string &error) {
    std::vector<std::string> lines = splitLines(text);
    std::size_t i = 0;
    // Only the comment lines at the very top are dropped; a later line starting with # is ordinary
    // text. Line numbers in errors count from the first line kept.
    while (i < lines.size() && startsWith(lines[i], "#"))
        ++i;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i));
    auto fail = [&error](std::size_t index, const std::string &fault) {
        error = "help line " + std::to_string(index + 1) + ": " + fault;
        return std::nullopt;
    };

    ParsedHelp help;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].size() > MaxColumns)
            return fail(n, "longer than " + std::to_string(MaxColumns) + " columns");
        if (lines[n].find('\t') != std::string::npos || lines[n].find('\r') != std::string::npos)
            return fail(n, "a tab or carriage return");
        // The text is rebuilt from the lines, so it ends in a newline even where the source did
        // not.
        help.printed += lines[n] + "\n";
    }
    if (lines.empty() || !startsWith(lines[0], "Usage: "))
        return fail(0, "the text starts with \"Usage: \"");
    help.synopsis.push_back(lines[0].substr(7));
    std::size_t n = 1;
    for (; n < lines.size() && startsWith(lines[n], " "); ++n) {
        // An indented line starting "or: " opens another form of the command; any other indented
        // line continues the form before it, joined by one space.
        if (startsWith(trimmed(lines[n]), "or: "))
            help.synopsis.push_back(trimmed(lines[n]).substr(4));
        else
            help.synopsis.back() += " " + trimmed(lines[n]);
    }
    // The loop above stopped at a line without a leading space, or at the end, so only a missing
    // or empty summary is left to refuse here.
    if (n >= lines.size() || lines[n].empty())
        return fail(n, "a line saying what the program does follows the synopsis");
    help.summary = lines[n++];
    if (n < lines.size() && !lines[n].empty())
        return fail(n, "a blank line follows the summary");

    // Points at the list that receives new blocks: the description until the first heading, then
    // the newest section's list.
    std::vector<HelpBlock> *blocks = &help.description;
    bool afterBlank = true;
    bool blockOpen = false;
    for (; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        if (trimmed(line).empty()) {
            afterBlank = true;
            blockOpen = false;
            continue;
        }
        const std::size_t indent = indentOf(line);
        // The block this line may continue. It is null after a blank line or a heading, so a blank
        // line always ends a block.
        HelpBlock *current = blockOpen && !blocks->empty() ? &blocks->back() : nullptr;
        if (indent == 0) {
            if (isHeading(line, afterBlank)) {
                help.sections.push_back({line.substr(0, line.size() - 1), {}});
                // Must be set again after each push_back, since the sections may have moved in
                // memory and the old pointer would dangle.
                blocks = &help.sections.back().blocks;
                blockOpen = false;
            } else if (current && current->kind == HelpBlock::Kind::Paragraph) {
                current->lines.push_back(line);
            } else {
                blocks->push_back({HelpBlock::Kind::Paragraph, {}, {line}});
                blockOpen = true;
            }
        } else if (indent == 2) {
            const std::string body = line.substr(2);
            // Two spaces in a row divide a term from its text: "  -h, --help   Show this" gives
            // the term "-h, --help" and the text "Show this". An example line meant as literal
            // must therefore hold no double space.
            const std::size_t gap = body.find("  ");
            // A term may also stand alone with its text indented deeper on the next line. Without
            // this look ahead it would be taken for a literal line.
            const bool deeperNext =
                n + 1 < lines.size() && indentOf(lines[n + 1]) > 2 && !trimmed(lines[n + 1]).empty();
            if (gap != std::string::npos) {
                blocks->push_back({HelpBlock::Kind::Entry, body.substr(0, gap), {trimmed(body.substr(gap))}});
            } else if (deeperNext) {
                blocks->push_back({HelpBlock::Kind::Entry, trimmed(body), {}});
            } else if (current && current->kind == HelpBlock::Kind::Literal) {
                current->lines.push_back(body);
            } else {
                blocks->push_back({HelpBlock::Kind::Literal, {}, {body}});
            }
            blockOpen = true;
        } else if (current && current->kind == HelpBlock::Kind::Entry) {
            current->lines.push_back(trimmed(line));
        } else if (current && current->kind == HelpBlock::Kind::Literal) {
            current->lines.push_back(line.substr(2));
        } else {
            // Reached, for example, by a deeper line after a blank one, so an entry's text cannot
            // contain a blank line.
            return fail(n, "an indented line that continues no entry");
        }
        afterBlank = false;
    }
    return help;
}

std::string VersionText(const ProgramFacts &facts) {
    return facts.program + " (Noctarion) " + facts.version + "\nCopyright (C) " + facts.date.substr(0, 4) +
           " The Noctarion developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string HelpHeader(const ParsedHelp &help, const ProgramFacts &facts, const std::string &space,
                       std::string &error) {
    const std::string close = std::string(")") + RawDelimiter + "\"";
    // A raw string ends at the first such sequence, wherever it stands, so both embedded texts are
    // checked before anything is written.
    if (help.printed.find(close) != std::string::npos ||
        VersionText(facts).find(close) != std::string::npos) {
        error = "the text holds " + close + ", which ends its raw string";
        return {};
    }
    return "// Generated by noctarion-manual from the program's help text: edit that, not this.\n"
           "#pragma once\n\n#include <string_view>\n\nnamespace " +
           space +
           " {\n\n"
           "// What --help prints.\n"
           "inline constexpr std::string_view CommandLineHelp = R\"" +
           RawDelimiter + "(" + help.printed + close +
           ";\n\n"
           "// What --version prints.\n"
           "inline constexpr std::string_view CommandLineVersion = R\"" +
           RawDelimiter + "(" + VersionText(facts) + close + ";\n\n} // namespace " + space + "\n";
}

std::string ManualPage(const ParsedHelp &help, const ProgramFacts &facts) {
    std::string out =
        ".\\\" Generated by noctarion-manual from the program's help text: edit that, not this.\n";
    out += ".TH " + roff(upper(facts.program)) + " 1 " + roff(facts.date) + " \"Noctarion " +
           roff(facts.version) + "\" \"User Commands\"\n";
    // Options and paths are not to be broken at their hyphens, nor spread out to both margins.
    out += ".nh\n.ad l\n";
    // The NAME line wants a phrase, not a sentence: "Prints the almanac." becomes "prints the
    // almanac".
    std::string summary = help.summary;
    if (!summary.empty() && summary.back() == '.')
        summary.pop_back();
    if (!summary.empty())
        summary[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(summary[0])));
    out += ".SH NAME\n" + roff(facts.program) + " \\- " + roff(summary) + "\n";
    out += ".SH SYNOPSIS\n";
    for (std::size_t i = 0; i < help.synopsis.size(); ++i) {
        if (i > 0)
            out += ".br\n";
        const std::string &line = help.synopsis[i];
        // The first word of each form, the program's name, goes in bold and the rest on the next
        // line in plain type. With no space, substr takes the whole line and nothing follows.
        const std::size_t space = line.find(' ');
        out += ".B " + roff(line.substr(0, space)) + "\n";
        if (space != std::string::npos)
            out += roff(line.substr(space + 1)) + "\n";
    }
    out += ".SH DESCRIPTION\n";
    writeBlocks(out, help.description);
    for (const HelpSection &section : help.sections) {
        out += ".SH " + roff(upper(section.title)) + "\n";
        writeBlocks(out, section.blocks);
    }
    const std::string version = VersionText(facts);
    out += ".SH COPYRIGHT\n";
    // Skips the first line of the version text, whose program and version are already in the .TH
    // line. The .br after each line keeps roff from running them together.
    for (const std::string &line : splitLines(version.substr(version.find('\n') + 1)))
        out += roff(line) + "\n.br\n";
    return out;
}

std::vector<HelpOption> OptionsOf(const ParsedHelp &help) {
    std::vector<HelpOption> options;
    for (const HelpSection &section : help.sections) {
        // The title is compared exactly, so options listed under any other heading reach the
        // manual page but not the completion.
        if (section.title != "Options")
            continue;
        for (const HelpBlock &block : section.blocks) {
            if (block.kind != HelpBlock::Kind::Entry || !startsWith(block.term, "-"))
                continue;
            // "-h, --help", "--zone HOURS|NAME|local": the names, then the value's form.
            HelpOption option;
            std::size_t start = 0;
            // For "-z, --zone HOURS|NAME" the loop collects "-z" and "--zone" and leaves start at
            // "HOURS". When no value follows, start ends one past the term and the loop for the
            // values does not run.
            while (start < block.term.size() && block.term[start] == '-') {
                std::size_t end = block.term.find(' ', start);
                if (end == std::string::npos)
                    end = block.term.size();
                std::string name = block.term.substr(start, end - start);
                if (name.back() == ',')
                    name.pop_back();
                option.names.push_back(name);
                start = end + 1;
            }
            for (std::size_t at = start; at < block.term.size();) {
                std::size_t end = block.term.find('|', at);
                if (end == std::string::npos)
                    end = block.term.size();
                option.values.push_back(block.term.substr(at, end - at));
                at = end + 1;
            }
            options.push_back(option);
        }
    }
    return options;
}

std::string CompletionScript(const ParsedHelp &help, const ProgramFacts &facts, const std::string &script,
                             std::string &error) {
    constexpr std::string_view mark = "@HELP_OPTIONS@\n";
    const std::size_t at = script.find(mark);
    // The mark has to be a whole line: its own newline is part of the search, and it must stand at
    // the start of the script or right after a newline.
    if (at == std::string::npos || (at > 0 && script[at - 1] != '\n')) {
        error = "the completion script has no line @HELP_OPTIONS@";
        return {};
    }
    // Hyphens become underscores for the shell function names: "noctarion-almanac" gives
    // "_noctarion_almanac_options" and "_noctarion_almanac_takes".
    std::string prefix = "_" + facts.program;
    for (char &c : prefix)
        if (c == '-')
            c = '_';
    // Each word goes in single quotes: only the characters of options and their forms.
    const auto quotable = [](const std::string &word) {
        // A space is refused because the words are joined by spaces, and a single quote because it
        // would end the quoted list. An empty word is refused too.
        for (const char c : word)
            if (!std::isalnum(static_cast<unsigned char>(c)) &&
                std::string_view("-_:.,[]/").find(c) == std::string_view::npos)
                return false;
        return !word.empty();
    };
    const std::vector<HelpOption> options = OptionsOf(help);
    std::string names;
    std::string arms;
    for (const HelpOption &option : options) {
        std::string values;
        for (const std::string &value : option.values) {
            if (!quotable(value)) {
                // names.front() always exists here, since OptionsOf keeps only terms that begin
                // with a hyphen and so have at least one name.
                error = "the option " + option.names.front() + " takes \"" + value +
                        "\", which a completion cannot hold";
                return {};
            }
            values += (values.empty() ? "" : " ") + value;
        }
        for (const std::string &name : option.names) {
            if (!quotable(name)) {
                error = "the option \"" + name + "\" is no word a completion can hold";
                return {};
            }
            names += (names.empty() ? "" : " ") + name;
            // Each name of an option gets its own arm with the same values. An option without a
            // value gets none and falls to the default arm, which returns 1.
            if (!option.values.empty())
                arms += "        " + name + ") echo '" + values + "' ;;\n";
        }
    }
    if (options.empty()) {
        error = "the help lists no options";
        return {};
    }
    const std::string functions =
        "# Made by noctarion-manual from the program's help text: every option it lists.\n" + prefix +
        "_options() {\n    echo '" + names +
        "'\n}\n\n"
        "# The words of the value an option takes, as its help entry writes them: a value, or a placeholder\n"
        "# in capitals (FILE, NAME); status 1 for an option that takes none.\n" +
        prefix + "_takes() {\n    case $1 in\n" + arms + "        *) return 1 ;;\n    esac\n}\n";
    // The mark's newline is cut out with it; the inserted functions end in one, so the script's
    // next line still starts at the margin.
    return script.substr(0, at) + functions + script.substr(at + mark.size());
}

} // namespace noctarion::manual
