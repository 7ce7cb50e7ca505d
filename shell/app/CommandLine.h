// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, answered before any window or display is needed: "--help"
// and "--version" print their text and end the program; an option the game does not
// know prints the usage on standard error and ends it with status 2. The toolkit's own
// options ("-platform xcb", "-session ID" from the session manager, "-style", ...) are
// left to the toolkit. The game takes no other arguments.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace sudoku {

enum class TCommandLineAction {
    Play,        // no option of the game's own: start the game
    ShowHelp,    // print the usage on standard output, status 0
    ShowVersion, // print the version on standard output, status 0
    Refuse,      // print the complaint and the usage on standard error, status 2
};

struct TCommandLine {
    TCommandLineAction Action = TCommandLineAction::Play;
    std::string Complaint; // with Refuse: what was wrong, in German, without the program's name
};

// The arguments after the program's name. The first of "--help" and "--version" wins; an
// argument the game does not understand before it is refused.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The short German usage text, naming the program as it was called.
std::string UsageText(const std::string& programName);

// "<program> (Sudoku) <version>".
std::string VersionText(const std::string& programName);

// All of it for main(): returns the exit status when the program ends here, or -1 when
// the game is to start.
int AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

} // namespace sudoku
