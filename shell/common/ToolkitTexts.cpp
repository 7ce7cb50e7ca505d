// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/common/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sudoku {

bool InstallGermanToolkitTexts() {
    static bool installed = false;
    if (installed) return true;
    // Owned by the application, so it is there as long as anything is translated.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    installed = QCoreApplication::installTranslator(translator);
    return installed;
}

} // namespace sudoku
