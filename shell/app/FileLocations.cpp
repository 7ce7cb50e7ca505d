// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/FileLocations.h"

#include "InstallNames.h"
#include "files/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sudoku {

namespace {

// Decides which folders hold the settings, the automatic save and the highscores, and makes them
// ready. The program's folder is tested first: without an install marker and with write permission
// it holds everything; otherwise the folders come from the XDG variables or the home folder. An
// empty string stands for a folder that cannot be named and is passed along until a check turns it
// into a message. Choosing only joins strings; creating the folders follows it, and copying older
// files comes last because it relies on the usability flags set in between.
const char* const SettingsName = "Sudoku.ini";
const char* const AutoSaveName = "Default.sav";
const char* const ScoresName = "Score.lst";
// The name the game was installed under before it got a name of its own.
const char* const FormerName = "sudoku";

std::string WithSeparator(std::string dir) {
    // An empty string becomes "/", the root, so callers rule out an empty folder first.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string WithoutSeparator(std::string dir) {
    // Stops at one character, so "/" stays the root while "/a//" becomes "/a".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string HomeDir() {
    // An empty or relative HOME is passed over for the user database's entry; when that has no
    // absolute path either, the result is empty.
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* entry = getpwuid(geteuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') return entry->pw_dir;
    return std::string();
}

// Why the game cannot keep files in the folder, in German; empty when it can. Creates the
// folder first when it is missing.
std::string FolderTrouble(const std::string& dir) {
    if (dir.empty()) return "Es gibt keinen persönlichen Ordner (HOME ist nicht gesetzt)";
    const std::string path = WithoutSeparator(dir);
    std::error_code created;
    // An error here does not end the check: with a file at the path, stat still succeeds and the
    // S_ISDIR test gives the plainer reason.
    std::filesystem::create_directories(path, created);
    struct stat info {};
    // Why it could not be made says more than that it is not there.
    if (::stat(path.c_str(), &info) != 0) return SystemReason(created ? created.value() : errno);
    if (!S_ISDIR(info.st_mode)) return "An seiner Stelle liegt eine Datei";
    if (::access(path.c_str(), W_OK | X_OK) != 0) return SystemReason(errno);
    return std::string();
}

} // namespace

TFileLocations ChooseFileLocations(const std::string& appDir, bool portable, const std::string& configDir,
                                   const std::string& dataDir) {
    TFileLocations where;
    where.Portable = portable;
    // The file names are appended without a separator, so both folders must end in one: "/a/"
    // gives "/a/Sudoku.ini", "/a" would give "/aSudoku.ini".
    const std::string& config = portable ? appDir : configDir;
    const std::string& data = portable ? appDir : dataDir;
    where.ConfigFolder = config;
    where.DataFolder = data;
    where.Settings = config + SettingsName;
    where.AutoSave = data + AutoSaveName;
    where.Scores = data + ScoresName;
    where.SaveFolder = data;
    return where;
}

bool FolderWritable(const std::string& dir) {
    // access() knows the permission bits, access lists and read-only file systems alike.
    return !dir.empty() && access(dir.c_str(), W_OK | X_OK) == 0;
}

bool InstalledProgram(const std::string& appDir) {
    std::error_code error;
    // With the error_code overload a failed lookup yields false instead of an exception, so a
    // marker that cannot be looked up counts as absent.
    return !appDir.empty() && std::filesystem::exists(WithSeparator(appDir) + InstallMarkerName, error);
}

bool PortableProgram(const std::string& appDir) {
    return !InstalledProgram(appDir) && FolderWritable(appDir);
}

std::string XdgBaseDir(const char* variable, const char* defaultBelowHome) {
    const char* value = std::getenv(variable);
    // With HOME "/home/u", XDG_CONFIG_HOME "/cfg" gives "/cfg/", while "cfg" is relative and falls
    // through to "/home/u/.config/".
    if (value != nullptr && value[0] == '/') return WithSeparator(value);
    const std::string home = HomeDir();
    if (home.empty()) return std::string();
    return WithSeparator(home) + defaultBelowHome + "/";
}

std::string UserConfigDir() {
    const std::string base = XdgBaseDir("XDG_CONFIG_HOME", ".config");
    // An empty base stays empty; with the name appended it would become a path relative to the
    // current directory.
    return base.empty() ? base : base + InstalledName + "/";
}

std::string UserDataDir() {
    const std::string base = XdgBaseDir("XDG_DATA_HOME", ".local/share");
    return base.empty() ? base : base + InstalledName + "/";
}

std::string FormerUserConfigDir() {
    const std::string base = XdgBaseDir("XDG_CONFIG_HOME", ".config");
    // Equal names would make the former folder the present one; an empty result makes
    // TakeOverFiles skip it.
    return base.empty() || std::string(InstalledName) == FormerName ? std::string() : base + FormerName + "/";
}

std::string FormerUserDataDir() {
    const std::string base = XdgBaseDir("XDG_DATA_HOME", ".local/share");
    return base.empty() || std::string(InstalledName) == FormerName ? std::string() : base + FormerName + "/";
}

void PrepareFolders(TFileLocations& locations) {
    if (locations.Portable) return;
    std::string configTrouble = FolderTrouble(locations.ConfigFolder);
    // One folder serving both purposes is checked once and, below, reported once, with the data
    // message.
    const std::string dataTrouble =
        locations.DataFolder == locations.ConfigFolder ? configTrouble : FolderTrouble(locations.DataFolder);
    locations.ConfigUsable = configTrouble.empty();
    locations.DataUsable = dataTrouble.empty();
    std::string problem;
    if (!dataTrouble.empty()) {
        problem = "Der Ordner \"" + WithoutSeparator(locations.DataFolder) +
                  "\" für das Spiel und die Highscores kann nicht verwendet werden. " + dataTrouble +
                  ".\nDas Spiel und die Highscores lassen sich in diesem Lauf nicht speichern.";
    }
    if (!configTrouble.empty() && locations.ConfigFolder != locations.DataFolder) {
        if (!problem.empty()) problem += "\n\n";
        problem += "Der Ordner \"" + WithoutSeparator(locations.ConfigFolder) +
                   "\" für die Einstellungen kann nicht verwendet werden. " + configTrouble +
                   ".\nDie Einstellungen lassen sich in diesem Lauf nicht speichern.";
    }
    locations.Problem = problem;
}

std::vector<std::string> TakeOverFiles(const std::string& appDir, const TFileLocations& locations,
                                       const std::string& formerConfigDir, const std::string& formerDataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> taken;
    // Portable files already lie beside the program, and the copies need both folders.
    if (locations.Portable || !locations.ConfigUsable || !locations.DataUsable) return taken;
    std::error_code error;
    // Only the first start takes over: later, a missing "Default.sav" means a finished
    // game, which must not come back from elsewhere.
    if (fs::exists(locations.Settings, error)) return taken;
    struct TFile {
        const char* Name;
        const std::string* Target;
        const std::string& Former;
    };
    const TFile files[] = {{ScoresName, &locations.Scores, formerDataDir},
                           {AutoSaveName, &locations.AutoSave, formerDataDir},
                           {SettingsName, &locations.Settings, formerConfigDir}};
    // The settings come last: once they are there, the take-over is done.
    for (const TFile& file : files) {
        // The player's own folders of an earlier installation are the newer files.
        for (const std::string& folder : {file.Former, appDir}) {
            if (folder.empty()) continue;
            const fs::path source = fs::path(folder) / file.Name;
            // Once the former folder's copy exists, the same name beside the program is skipped
            // here, so the first source wins and a target already there is not replaced. When a
            // copy fails and leaves no target, the next folder is tried.
            if (!fs::is_regular_file(source, error) || fs::exists(*file.Target, error)) continue;
            if (fs::copy_file(source, *file.Target, error)) taken.push_back(*file.Target);
        }
    }
    return taken;
}

TFileLocations PrepareFileLocations(const std::string& appDir) {
    TFileLocations where =
        ChooseFileLocations(appDir, PortableProgram(appDir), UserConfigDir(), UserDataDir());
    // Creates the folders and sets the flags that TakeOverFiles reads before it copies.
    PrepareFolders(where);
    TakeOverFiles(appDir, where, FormerUserConfigDir(), FormerUserDataDir());
    return where;
}

} // namespace sudoku
