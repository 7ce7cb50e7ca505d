// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace sudoku {

namespace {

// The installed help pages relative to the program's folder, as the install rules laid
// them out (for example "../../share/sudoku/help").
#ifndef SUDOKU_INSTALLED_HELP_FROM_PROGRAM
#define SUDOKU_INSTALLED_HELP_FROM_PROGRAM ""
#endif

const char* const SettingsName = "Sudoku.ini";
const char* const AutoSaveName = "Default.sav";
const char* const ScoresName = "Score.lst";

std::string WithSeparator(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string UserDir(QStandardPaths::StandardLocation location) {
    return WithSeparator(QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString()) + "sudoku/";
}

} // namespace

TFileLocations ChooseFileLocations(const std::string& appDir, bool appDirWritable, const std::string& configDir,
                                   const std::string& dataDir) {
    TFileLocations where;
    where.Portable = appDirWritable;
    const std::string& config = appDirWritable ? appDir : configDir;
    const std::string& data = appDirWritable ? appDir : dataDir;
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

std::string UserConfigDir() {
    return UserDir(QStandardPaths::GenericConfigLocation);
}

std::string UserDataDir() {
    return UserDir(QStandardPaths::GenericDataLocation);
}

std::vector<std::string> TakeOverFiles(const std::string& appDir, const TFileLocations& locations) {
    namespace fs = std::filesystem;
    std::vector<std::string> taken;
    if (locations.Portable) return taken;
    std::error_code error;
    fs::create_directories(fs::path(locations.Settings).parent_path(), error);
    fs::create_directories(fs::path(locations.AutoSave).parent_path(), error);
    // Only the first start takes over: later, a missing "Default.sav" means a finished
    // game, which must not come back from beside the program.
    if (fs::exists(locations.Settings, error)) return taken;
    const std::pair<const char*, const std::string*> files[] = {
        {ScoresName, &locations.Scores}, {AutoSaveName, &locations.AutoSave}, {SettingsName, &locations.Settings}};
    // The settings come last: once they are there, the take-over is done.
    for (const auto& [name, target] : files) {
        const fs::path source = fs::path(appDir) / name;
        if (!fs::is_regular_file(source, error) || fs::exists(*target, error)) continue;
        if (fs::copy_file(source, *target, error)) taken.push_back(*target);
    }
    return taken;
}

TFileLocations PrepareFileLocations(const std::string& appDir) {
    const TFileLocations where =
        ChooseFileLocations(appDir, FolderWritable(appDir), UserConfigDir(), UserDataDir());
    TakeOverFiles(appDir, where);
    return where;
}

QString HelpStartPage(const std::string& appDir) {
    // decodeName: the folder name comes from the file system, in its own encoding.
    const QDir programDir(QFile::decodeName(appDir.c_str()));
    const QString beside = programDir.filePath(QStringLiteral("help/home.htm"));
    if (QFileInfo(beside).isFile()) return beside;
    const QString installedDir = QStringLiteral(SUDOKU_INSTALLED_HELP_FROM_PROGRAM);
    if (!installedDir.isEmpty()) {
        const QString installed =
            QDir::cleanPath(programDir.filePath(installedDir + QStringLiteral("/home.htm")));
        if (QFileInfo(installed).isFile()) return installed;
    }
    return beside;
}

} // namespace sudoku
