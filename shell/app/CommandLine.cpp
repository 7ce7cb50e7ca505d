// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/CommandLine.h"

#include "InstallNames.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sudoku {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take for themselves,
// in Qt 6.4; Qt reads each with one dash or two.
constexpr std::array<std::string_view, 6> ToolkitSwitches = {"reverse", "widgetcount", "nograb",
                                                             "dograb",  "sync",        "testability"};
// ParseCommandLine skips the argument after one of these. An option missing here is refused, and
// one listed wrongly would swallow the next argument.
constexpr std::array<std::string_view, 17> ToolkitOptionsWithValue = {"platform",
                                                                      "platformpluginpath",
                                                                      "platformtheme",
                                                                      "plugin",
                                                                      "qwindowgeometry",
                                                                      "geometry",
                                                                      "qwindowtitle",
                                                                      "title",
                                                                      "qwindowicon",
                                                                      "icon",
                                                                      "session",
                                                                      "style",
                                                                      "stylesheet",
                                                                      "display",
                                                                      "name",
                                                                      "visual",
                                                                      "dialogs"};
// Options Qt also takes as "-option=value".
constexpr std::array<std::string_view, 3> ToolkitOptionsJoined = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N> bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <std::size_t N>
bool StartsWithAny(const std::array<std::string_view, N>& prefixes, std::string_view name) {
    // A prefix longer than the name never matches, since substr stops at the end of the name.
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

TCommandLine Refusal(std::string complaint) {
    return TCommandLine{TCommandLineAction::Refuse, std::move(complaint)};
}

// The last part of the path the program was called by: "/usr/games/sudoku" gives "sudoku". Without
// a usable argv[0] the installed name stands in.
std::string ProgramName(int argc, char** argv) {
    if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') return InstalledName;
    const std::string_view path(argv[0]);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The flush brings out errors that buffering would hide, such as a full disk: fputs alone may
// succeed while the text is still in memory.
bool Print(std::FILE* stream, const std::string& text) {
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
}

} // namespace

// Reads from left to right, and the first help, version or refused argument decides: "-h foo"
// shows the help, "foo -h" is refused. Toolkit options are only checked and stepped over.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") return TCommandLine{TCommandLineAction::ShowHelp, {}};
        if (argument == "-v" || argument == "--version")
            return TCommandLine{TCommandLineAction::ShowVersion, {}};
        // Refuses the empty argument, a lone "-", anything without a dash and "--", as the game
        // takes no file names or other operands.
        if (argument.size() < 2 || argument[0] != '-' || argument == "--")
            return Refusal("Unerwartetes Argument \"" + argument + "\"");
        std::string_view name(argument);
        // One dash or two lead to the same name, so "-style" and "--style" are both found in the
        // tables.
        name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        // Only the joined prefixes accept "=": "-style=fusion" passes, while "-title=x" ends as an
        // unknown option.
        if (Contains(ToolkitSwitches, name) || StartsWithAny(ToolkitOptionsJoined, name)) continue;
        if (Contains(ToolkitOptionsWithValue, name)) {
            if (i + 1 == arguments.size())
                return Refusal("Die Option \"" + argument + "\" braucht einen Wert");
            // Steps over the value without looking at it, so in "-title -h" the "-h" is a title
            // and no call for help.
            ++i;
            continue;
        }
        return Refusal("Unbekannte Option \"" + argument + "\"");
    }
    return TCommandLine{};
}

// Names only the game's own options, not the toolkit's. A new option needs its line here as well
// as its test in ParseCommandLine.
std::string UsageText(const std::string& programName) {
    return "Aufruf: " + programName +
           " [OPTION]\n"
           "Sudoku für eine Person, auf Spielfeldern von 8 × 8 bis 25 × 25 Feldern.\n"
           "Ohne Option startet das Spiel.\n"
           "\n"
           "  -h, --help     diesen Text zeigen und beenden\n"
           "  -v, --version  die Version zeigen und beenden\n"
           "\n"
           "Tasten im Spiel: F1 Hilfe, F2 neues Spiel, Strg+S speichern, Strg+Q beenden.\n";
}

std::string VersionText(const std::string& programName) {
    return programName + " (Sudoku) " + ProgramVersion + "\n";
}

// Returns -1 when the game should start, else the exit status: 0 for a text written, 1 for one
// that could not be written, 2 for a refused command line. It only reads argv, so the toolkit's
// options are still there afterwards.
int AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    const TCommandLine commandLine = ParseCommandLine(arguments);
    const std::string program = ProgramName(argc, argv);
    switch (commandLine.Action) {
    case TCommandLineAction::Play:
        return -1;
    case TCommandLineAction::ShowHelp:
        // A text that could not be written is a failure, as for any command-line tool.
        return Print(out, UsageText(program)) ? 0 : 1;
    case TCommandLineAction::ShowVersion:
        return Print(out, VersionText(program)) ? 0 : 1;
    case TCommandLineAction::Refuse:
        // The complaint goes to the error stream, apart from regular output. Whether it could be
        // written does not matter, the status is 2 either way.
        Print(err, program + ": " + commandLine.Complaint + "\n\n" + UsageText(program));
        return 2;
    }
    return -1;
}

} // namespace sudoku
