// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DesignFaces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <optional>

namespace sudoku {

namespace {

const char* const Family = "Tahoma";
// Regular and bold; the wine folder names them so.
const char* const WineFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

QString& Folder() {
    static QString folder = QStringLiteral("/usr/share/wine/fonts/");
    return folder;
}

bool Listed() {
    // The exact family, not QFontDatabase::hasFamily(), which would also accept a family
    // that fontconfig merely substitutes for it.
    return QFontDatabase::families().contains(QLatin1String(Family), Qt::CaseInsensitive);
}

// The font files fontconfig has under the family, asked directly. Qt's list is normally
// fontconfig's, but read once, at its first use; and a Qt built without fontconfig reads
// only its own font folder.
QStringList FontconfigFiles() {
    QStringList files;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (pattern != nullptr && objects != nullptr &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family))) {
        if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* file = nullptr;
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                    files << QFile::decodeName(reinterpret_cast<const char*>(file));
            }
            FcFontSetDestroy(set);
        }
    }
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    files.sort();
    return files;
}

// Whether the files made the family known.
bool Load(const QStringList& files) {
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(file);
    return !files.isEmpty() && Listed();
}

TDesignFace Find() {
    if (Listed()) return TDesignFace::Listed;
    if (Load(FontconfigFiles())) return TDesignFace::Fontconfig;
    QStringList wine;
    for (const char* file : WineFiles)
        if (const QString path = QDir(Folder()).filePath(QLatin1String(file)); QFile::exists(path))
            wine << path;
    if (Load(wine)) return TDesignFace::WineFolder;
    return TDesignFace::Missing;
}

std::optional<TDesignFace>& Found() {
    static std::optional<TDesignFace> found;
    return found;
}

} // namespace

TDesignFace LoadDesignFaces() {
    std::optional<TDesignFace>& found = Found();
    if (!found) found = Find();
    return *found;
}

void SetDesignFaceFolder(const QString& folder) {
    Folder() = folder;
}

} // namespace sudoku
